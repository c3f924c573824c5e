// The CSV export of one project per family against files checked by hand.

#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace vorlan::test {
namespace {

// The path starts from the source folder given by the build, so the tests find the files from any
// working directory.
std::string Expected(const std::string& name) {
    return TempFolder::Read(std::string(VORLAN_SOURCE_DIR) + "/tests/models/expected/" + name);
}

// Exports into the bench's own temporary folder and reads the file back for a comparison of the
// whole content. EXPECT is used because ASSERT cannot return from a function that gives a value.
std::string Export(EditorBench& bench) {
    const std::string path = bench.folder / "export.csv";
    EXPECT_TRUE(bench.editor->ExportCsv(path));
    return TempFolder::Read(path);
}

TEST(CsvExportTest, TalaAstro) {
    EditorBench bench(familie::kTalaAstro, 2);
    // The offset is set before the astro times are computed, and every change to an entry comes
    // before With, which adds copies. A later change to the local entry would not reach the
    // editor.
    m_felder astro = Weekly(modus::kAstro, {0, 1}, kAllDays, 0, 0, false);
    astro.astroOffset = -15;
    bench.editor->ComputeAstroTimes(astro);
    m_felder night = Weekly(modus::kNight, {1}, {5, 6}, 22, 0);
    // Makes this an inactive row, next to the active ones.
    night.belegt = 0;
    bench.With({Weekly(modus::kSwitch, {0}, {0, 1, 2, 3, 4}, 6, 30), astro, night,
                Period({1}, 8, 1, 8, 14)});
    EXPECT_EQ(Export(bench), Expected("tala_astro.csv"));
}

TEST(CsvExportTest, TalaList) {
    EditorBench bench(familie::kTalaList, 3);
    // Cycle 0 is switched on with a pulse of 1:30 and a pause of 5:00 before the entry that names
    // it through zyklusNr is added.
    bench.state.zyklen.SetActive(0, true);
    bench.state.zyklen.SetPulse(0, DateTime::TimeOn1980(0, 1, 30));
    bench.state.zyklen.SetPause(0, DateTime::TimeOn1980(0, 5, 0));
    m_felder cycle = Weekly(modus::kCycle, {2}, {5}, 9, 0);
    cycle.zyklusNr = 0;
    m_felder holiday = Period({0}, 12, 24, 12, 26, false);
    holiday.zusatz = {0, 1, 0};
    bench.With({Weekly(modus::kSwitch, {0}, {0}, 7, 0),
                Weekly(modus::kImpulse, {1}, kAllDays, 8, 15).Length(0, 5), cycle, holiday});
    EXPECT_EQ(Export(bench), Expected("tala_list.csv"));
}

TEST(CsvExportTest, Mero) {
    EditorBench bench(familie::kMero, 4);
    m_felder period = Period({1}, 7, 1, 7, 31);
    period.zusatz = {1, 0, 1};
    m_felder impulse = Weekly(modus::kImpulse, {2}, {6}, 12, 0);
    impulse.impulsDauer = DateTime::TimeOn1980(0, 1, 30);
    bench.With({Weekly(modus::kSwitch, {0, 3}, {0, 1, 2, 3, 4}, 18, 0, false), period, impulse});
    EXPECT_EQ(Export(bench), Expected("mero.csv"));
}

TEST(CsvExportTest, Quin) {
    EditorBench bench(familie::kQuin, 4);
    // First and last day are both 24 December, so the entry covers a single date.
    m_felder dated = Period({0}, 12, 24, 12, 24).At(10, 0);
    dated.art = art::kDate;
    dated.zusatz = {0, 0, 1};
    m_felder range = Period({1}, 5, 1, 5, 3);
    range.art = 5;
    range.modus = modus::kSpecialDayRange;
    range.zusatz = {1, 0, 0};
    m_felder cycle = Weekly(modus::kCycle, {2, 3}, {0, 1}, 5, 0);
    cycle.art = 3;
    cycle.zyklusNr = 1;
    m_felder unused = Weekly(modus::kImpulse, {3}, {3}, 0, 10);
    unused.impulsDauer = DateTime::TimeOn1980(0, 59, 59);
    unused.belegt = 0;
    bench.With({dated, range, cycle, unused});
    EXPECT_EQ(Export(bench), Expected("quin.csv"));
}

// The folders in the path are never created, so the file cannot be opened. The message is built
// from the test texts: %1 becomes the path and %2 the reason, "Ordner fehlt".
TEST(CsvExportTest, AFileThatCannotBeWrittenIsReported) {
    EditorBench bench(familie::kMero, 1);
    const std::string path = bench.folder / "missing/folder/export.csv";
    EXPECT_FALSE(bench.editor->ExportCsv(path));
    // Stops the test if there is no message, as the lines below read the first one.
    ASSERT_EQ(bench.port.shown.size(), 1u);
    EXPECT_EQ(bench.port.shown[0].icon, MessageIcon::Warning);
    // One sentence in the program's language that names the file and the reason.
    EXPECT_EQ(bench.port.shown[0].text, path + " nicht geschrieben (Ordner fehlt)");
}

}  // namespace
}  // namespace vorlan::test
