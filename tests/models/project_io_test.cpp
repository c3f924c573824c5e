// Saving and opening a project through the editor.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "project/project_file.h"
#include "project/project_file_open.h"

namespace vorlan::test {
namespace {

// Writes a project file of the given clock type into the bench's project folder.
std::string WriteProject(const EditorBench& bench, const std::string& name,
                         const std::string& clockType, std::vector<m_felder> entries) {
    // Each field set here lands in the encoded file; the family is the bench's own, so a refusal
    // can be traced to the clock type passed in.
    ProjectFileContent content;
    content.uhrTypName = clockType;
    content.projektBeschreibung = "Halle";
    content.kanalName = {"Hof", "Tor", "", ""};
    content.uhrTypCode = 0x10;
    content.modellFamilie = bench.state.modellFamilie;
    content.zyklen.SetActive(2, true);
    content.entries = std::move(entries);
    // value() throws when there is nothing encoded, so a broken fixture stops the test here
    // instead of passing for a refused file.
    return bench.folder.Write("projects/" + name + ".cld",
                              EncodeProjectFile(content, bench.state.modellFamilie).value());
}

// The first scripted name, "alt", belongs to a file on disk, so the save asks whether to replace
// it. The answer is no, which leads back to the name dialog, where "neu" is free and gets written.
TEST(ProjectIoTest, SaveAsksForANameUntilOneMayBeWritten) {
    EditorBench bench(familie::kTalaList, 2);
    bench.folder.Write("projects/alt.cld", "old");
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    bench.port.names = {"alt", "neu"};
    bench.port.answers = {false};
    ASSERT_TRUE(editor.SaveProject());
    EXPECT_EQ(bench.port.nameDialogs, 2);
    EXPECT_EQ(bench.port.Messages(),
              std::vector<std::string>{"Die Datei " + (bench.folder / "projects/alt.cld") +
                                       "\nexistiert. Ersetzen?"});
    // Name and path follow the file that was written, not the name turned down before it.
    EXPECT_EQ(bench.state.projektName, "neu");
    EXPECT_EQ(bench.state.projektPfad, bench.folder / "projects/neu.cld");
    EXPECT_EQ(TempFolder::Read(bench.folder / "projects/alt.cld"), "old");

    // Saved again into its own file: no question.
    ASSERT_TRUE(editor.SaveProject());
    // `shown` keeps growing over both saves: the 1 is the question of the first save, and the
    // second has added nothing.
    EXPECT_EQ(bench.port.shown.size(), 1u);
    // Saving under another file is the save file dialog's, also when cancelled.
    bench.port.savePaths = {std::nullopt};
    // The scripted empty path is a cancelled dialog, so the save reports failure and the project
    // keeps the file it had.
    EXPECT_FALSE(editor.SaveProject(SaveTarget::Choose));
    EXPECT_EQ(bench.port.saveRequests.size(), 1u);
    EXPECT_EQ(bench.state.projektPfad, bench.folder / "projects/neu.cld");
}

// The file asks for 2 + 1 + 2 + 1 = 6 places, one per channel of an entry, but the second bench
// holds 4. The first two entries take 3, the second period gets the last one for a single channel,
// and the cycle entry gets none.
TEST(ProjectIoTest, OpenRebuildsRowsPlacesCyclesAndTheYearOverview) {
    EditorBench saver(familie::kTalaList, 2);
    saver.state.zyklen.SetActive(2, true);
    m_felder cycle = Weekly(modus::kCycle, {1}, {0});
    cycle.zyklusNr = 2;
    saver.With({Weekly(modus::kSwitch, {0, 1}, kAllDays), Period({0}, 8, 1, 8, 14),
                Period({0, 1}, 9, 1, 9, 2), cycle});
    saver.port.names = {"halle"};
    ASSERT_TRUE(saver.editor->SaveProject());

    EditorBench bench(familie::kTalaList, 2, 4);
    // The saved bytes are copied over because the second bench opens the project from its own
    // folder.
    bench.folder.Write("projects/halle.cld", TempFolder::Read(saver.state.projektPfad));
    YearGrid grid;
    ASSERT_TRUE(bench.editor->OpenProject(grid, bench.folder / "projects/halle.cld"));
    const CClockEditor& editor = *bench.editor;
    // The second period loses channel 1; the cycle entry no longer fits.
    ASSERT_EQ(editor.RowCount(), 3);
    EXPECT_EQ(bench.port.Messages(), std::vector<std::string>{"Uhr voll"});
    // Of the channels {0, 1} index 1 is the one that stays set.
    EXPECT_EQ(editor.Entries()[2].kanal, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
    EXPECT_TRUE(editor.AllChannelsTaken());
    EXPECT_EQ(bench.state.belegtePlaetze, 4);
    EXPECT_EQ(editor.RowMask(1), Family(2)->RowMask(art::kPeriod, 0, 2));
    // The list counts from 1, so the cycle with index 2 reads "Zyklus 3". This bench never
    // activated it: it came with the file, even though its entry found no room.
    EXPECT_EQ(editor.ModeItems().back().text, "Zyklus 3");
    EXPECT_EQ(bench.state.projektName, "halle");
    // Opening does not count as a change, not even when entries were cut down on the way in.
    EXPECT_FALSE(bench.state.geaendert);
    EXPECT_EQ(DocumentTitle(bench.state), "Gruppe Uhr A<halle>");
    // Week 31 begins the August holiday.
    EXPECT_NE(grid[0].symbol[static_cast<std::size_t>(31 - FirstViewWeek(bench.state.bezugsJahr))],
              0);
}

// The entry is stored with 12:00, yet its cell has to show the time worked out for the reference
// date. That date is set before the open, so 16:28 proves that the open itself fills in the astro
// time.
TEST(ProjectIoTest, OpenShowsTodaysAstroTimes) {
    EditorBench bench(familie::kTalaAstro, 1);
    m_felder astro = Weekly(modus::kAstro, {0}, kAllDays, 12, 0, true);
    WriteProject(bench, "astro", "Uhr A", {astro});
    bench.editor->OnReferenceDateChosen(DateTime::FromDate(2011, 12, 21));
    YearGrid grid;
    ASSERT_TRUE(bench.editor->OpenProject(grid, bench.folder / "projects/astro.cld"));
    EXPECT_EQ(bench.editor->Cell(0, 4).text, "16:28");
}

TEST(ProjectIoTest, TheLoadDialogListsCompatibleProjects) {
    EditorBench bench(familie::kMero, 2);
    WriteProject(bench, "eigen", "Uhr A", {});
    WriteProject(bench, "fremd", "Uhr B", {Weekly(modus::kSwitch, {0}, {0})});
    WriteProject(bench, "anders", "Uhr C", {});
    // An empty path makes OpenProject ask through the load dialog: the first run is cancelled, the
    // second picks "fremd".
    bench.port.fileChoices = {std::nullopt, "fremd"};
    YearGrid grid;
    EXPECT_FALSE(bench.editor->OpenProject(grid, ""));
    ASSERT_TRUE(bench.editor->OpenProject(grid, ""));
    ASSERT_EQ(bench.port.fileLists.size(), 2u);
    std::vector<std::string> names;
    for (const ProjectFileItem& item : bench.port.fileLists[0])
        names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"eigen", "fremd"}));
    // The one row is the entry of "fremd"; "eigen" was written without entries.
    EXPECT_EQ(bench.editor->RowCount(), 1);
    EXPECT_EQ(bench.state.projektName, "fremd");
    // The project keeps the clock type it runs as.
    EXPECT_EQ(bench.state.uhrTypName, "Uhr A");
}

// One path does not exist and the other holds a foreign clock type. Both opens report their reason
// and fail before the row and its occupied place are touched.
TEST(ProjectIoTest, RefusedFilesLeaveTheProjectAlone) {
    EditorBench bench(familie::kQuin, 2);
    CClockEditor& editor = bench.With({Weekly(modus::kSwitch, {0}, {0})});
    WriteProject(bench, "anders", "Uhr C", {});
    YearGrid grid;
    EXPECT_FALSE(editor.OpenProject(grid, bench.folder / "projects/fehlt.cld"));
    EXPECT_FALSE(editor.OpenProject(grid, bench.folder / "projects/anders.cld"));
    EXPECT_EQ(
        bench.port.Messages(),
        (std::vector<std::string>{"Nicht gefunden:\n" + (bench.folder / "projects/fehlt.cld"),
                                  "Falscher Uhrentyp\n" + (bench.folder / "projects/anders.cld")}));
    EXPECT_EQ(editor.RowCount(), 1);
    EXPECT_EQ(bench.state.belegtePlaetze, 1);
}

}  // namespace
}  // namespace vorlan::test
