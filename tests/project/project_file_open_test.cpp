/*
 * Exercises the way of a project file into the running program. OpenProjectFile reads the file,
 * checks it against OpenSettings and adjusts its entries to the clock; ApplyLoadedProject then
 * puts the result into a ProjectState and an entry list, within the limit of places.
 * ListProjectFiles is checked as the filter that offers files for opening. The tests write real
 * files into a temporary folder and read refusals back from the scripted user's recorded messages.
 */
#include "project/project_file_open.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../resources/temp_folder.h"
#include "project_file_samples.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

// folder is declared first because texts takes its path from it during construction. texts exists
// before SetUp writes STRINGS.TXT, so the strings have to be looked up in the file later than
// that.
class OpenTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    CVermischtes texts{folder / "INI"};
    test::ScriptedUser port;
    OpenSettings settings;

    void SetUp() override {
        // The file holds single-byte text, where \xE4 is ä, while the messages are expected in
        // UTF-8. The literal is split there because the d that follows is a hex digit and would
        // join the escape.
        folder.Write("INI/STRINGS.TXT",
                     "[SLD]\n6=Nicht gefunden:\n7=Besch\xE4"
                     "digt\n10=Fremder Uhrentyp\n"
                     "[ALL]\n20=Kein Platz\n[DATEI]\n10=Projekt: %1, Programm: %2\n"
                     "401=%1 nicht lesbar (%2)\n402=ein Ordner\n");
        settings.uhrTypName = "Tala L4";
        settings.modellFamilie = familie::kTalaList;
        settings.kanalAnzahl = 4;
        // Tala L4 may also open files of Tala L2; the compatibility test and the list test depend
        // on this entry.
        settings.clockTypeMapPath = folder.Write("INI/CLOCKTYPEMAP.INI", "[Tala L4]\n1=Tala L2\n");
        settings.location = test::SampleLocation();
        settings.referenceDate = test::SampleReferenceDate();
    }

    // The family goes to the encoder and is separate from content.modellFamilie, which Content
    // takes from settings. The content must be encodable, since the result is dereferenced at
    // once.
    std::string WriteProject(const std::string& name, const ProjectFileContent& content,
                             int family) {
        return folder.Write("p/" + name, *EncodeProjectFile(content, family));
    }

    ProjectFileContent Content(const std::string& clock, std::vector<m_felder> entries = {}) {
        ProjectFileContent c;
        c.uhrTypName = clock;
        c.projektBeschreibung = "Halle";
        c.kanalName = {"Hof", "Tor", "", ""};
        c.kanalNameGesetzt = {1, 1, 0, 0};
        c.uhrTypCode = 0x1234;
        c.modellFamilie = settings.modellFamilie;
        c.zyklen.SetActive(2, true);
        c.entries = std::move(entries);
        return c;
    }

    // port.shown keeps growing, so a test with several phases clears it before it calls this
    // again.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> texts;
        for (const auto& shown : port.shown) {
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
            texts.push_back(shown.text);
        }
        return texts;
    }
};

TEST_F(OpenTest, RefusalsShowTheirMessage) {
    const std::string missing = folder / "p/missing.cld";
    EXPECT_FALSE(OpenProjectFile(missing, settings, texts, port));
    const std::string foreign = WriteProject("foreign.cld", Content("Mero 4"), 2);
    EXPECT_FALSE(OpenProjectFile(foreign, settings, texts, port));
    const std::string header = folder.Write("p/header.cld", std::string(99, 'x'));
    EXPECT_FALSE(OpenProjectFile(header, settings, texts, port));
    const std::string full = *EncodeProjectFile(Content("Tala L4"), 2);
    const std::string cut = folder.Write("p/cut.cld", full.substr(0, full.size() - 1));
    EXPECT_FALSE(OpenProjectFile(cut, settings, texts, port));
    EXPECT_FALSE(OpenProjectFile(folder / "p", settings, texts, port));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Nicht gefunden:\n" + missing,
                                                    "Fremder Uhrentyp\n" + foreign +
                                                        "\nProjekt: Mero 4, Programm: Tala L4",
                                                    "Beschädigt\n" + header, "Beschädigt\n" + cut,
                                                    folder / "p" + " nicht lesbar (ein Ordner)"}));

    // Without key 10 a foreign clock type is reported with the text of key 7, and without the
    // [DATEI] section the line naming both clock types is left out.
    folder.Write("INI/STRINGS.TXT",
                 "[SLD]\n7=Besch\xE4"
                 "digt\n");
    port.shown.clear();
    EXPECT_FALSE(OpenProjectFile(foreign, settings, texts, port));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Beschädigt\n" + foreign});
}

TEST_F(OpenTest, CompatibleTypesOpenButTheRunningTypeStays) {
    const auto loaded =
        OpenProjectFile(WriteProject("alt.proj.cld", Content("Tala L2"), 2), settings, texts, port);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(port.shown.empty());
    // Only the last extension is cut off: alt.proj.cld gives alt.proj.
    EXPECT_EQ(loaded->projektName, "alt.proj");
    EXPECT_EQ(loaded->content.uhrTypName, "Tala L2");

    ProjectState state;
    state.uhrTypName = "Tala L4";
    state.maxPlaetze = 100;
    // One old entry is in the list to show that applying a project without entries empties it.
    std::vector<m_felder> entries = {test::SampleEntries()[0]};
    ApplyLoadedProject(*loaded, state, entries, AllWriteBoxes(4), texts, port);
    EXPECT_EQ(state.uhrTypName, "Tala L4");
    EXPECT_EQ(state.projektName, "alt.proj");
    EXPECT_EQ(state.projektPfad, folder / "p/alt.proj.cld");
    EXPECT_EQ(state.projektBeschreibung, "Halle");
    EXPECT_EQ(state.kanalName[1], "Tor");
    EXPECT_EQ(state.kanalNameGesetzt, (std::array<std::int32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(state.uhrTypCode, 0x1234);
    EXPECT_TRUE(state.zyklen.IsActive(2));
    EXPECT_TRUE(entries.empty());
    state.uhrGruppe = "Profi";
    EXPECT_EQ(DocumentTitle(state), "Profi Tala L4<alt.proj>");
}

TEST_F(OpenTest, APathWithoutFolderKeepsTheName) {
    WriteProject("x.cld", Content("Tala L4"), 2);
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder / "p");
    const auto loaded = OpenProjectFile("x.cld", settings, texts, port);
    // The working directory belongs to the whole process, so it is put back before the first
    // assertion that could leave the test.
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->projektName);
}

// A Tala clock carries one period entry per channel.
TEST_F(OpenTest, TalaFamiliesKeepOnePeriodPerChannel) {
    const m_felder weekly = test::SampleEntries()[0];
    const std::vector<m_felder> file = {
        test::Entry(art::kPeriod, 0, {1, 0, 0, 0}),  // takes channel 1
        test::Entry(art::kPeriod, 0, {1, 1, 0, 0}),  // loses channel 1, takes 2
        test::Entry(art::kPeriod, 0, {1, 0, 0, 0}),  // loses its only channel, still loads
        weekly,
        test::Entry(art::kPeriod, 0, {0, 0, 1, 1}),  // takes 3; the clock has no channel 4
        test::Entry(art::kPeriod, 0, {0, 0, 0, 1}),  // every channel is taken: dropped
    };
    // With three channels the flag for channel 4 is neither claimed nor cleared, so the fifth
    // entry keeps {0, 0, 1, 1}. Channels 1 to 3 are taken by then, the sixth entry goes, and six
    // become five.
    settings.kanalAnzahl = 3;
    for (int family : {familie::kTalaAstro, familie::kTalaList}) {
        settings.modellFamilie = family;
        const auto loaded = OpenProjectFile(WriteProject("t.cld", Content("Tala L4", file), family),
                                            settings, texts, port);
        ASSERT_TRUE(loaded);
        const auto& e = loaded->content.entries;
        ASSERT_EQ(e.size(), 5u) << family;
        EXPECT_EQ(e[0].kanal, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
        EXPECT_EQ(e[1].kanal, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));
        EXPECT_EQ(e[2].kanal, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(e[3], weekly);
        EXPECT_EQ(e[4].kanal, (std::array<std::uint8_t, 4>{0, 0, 1, 1}));
    }
    // For kMero the same list comes back unchanged, overlapping periods and channel 4 included.
    settings.modellFamilie = familie::kMero;
    const auto mero =
        OpenProjectFile(WriteProject("m.cld", Content("Tala L4", file), 3), settings, texts, port);
    ASSERT_TRUE(mero);
    EXPECT_EQ(mero->content.entries, file);
}

TEST_F(OpenTest, TalaAstroRecomputesAstroTimesForTheReferenceDate) {
    m_felder astro = test::Entry(0, modus::kAstro, {1, 0, 0, 0});
    astro.schaltzustand = 1;
    astro.astroOffset = 30;
    astro.uhrzeit = astro.astroZeit = DateTime::TimeOnDayZero(12, 0, 0);  // stale
    m_felder periodAstro = test::Entry(art::kPeriod, modus::kAstro, {0, 1, 0, 0});
    const std::vector<m_felder> file = {astro, periodAstro};

    settings.modellFamilie = familie::kTalaAstro;
    const auto loaded =
        OpenProjectFile(WriteProject("a.cld", Content("Tala L4", file), 1), settings, texts, port);
    ASSERT_TRUE(loaded);
    // The stale 12:00 gives way to the time for the sample location and date: astroZeit becomes
    // 16:28, and the offset of 30 minutes makes uhrzeit 16:58. The period entry keeps its values
    // although it is marked kAstro too.
    const m_felder& e = loaded->content.entries.at(0);
    EXPECT_EQ(e.astroZeit, DateTime::TimeOnDayZero(16, 28, 0));
    EXPECT_EQ(e.uhrzeit, DateTime::TimeOnDayZero(16, 58, 0));
    EXPECT_EQ(loaded->content.entries.at(1), periodAstro);

    // kTalaList leaves stored astro times alone, so the 12:00 survives.
    settings.modellFamilie = familie::kTalaList;
    const auto list =
        OpenProjectFile(WriteProject("l.cld", Content("Tala L4", file), 2), settings, texts, port);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->content.entries.at(0), astro);
}

// An entry needs one place for each of its channels whose write box is checked. One that does not
// fit is refused with a warning, and the entries after it are still tried.
TEST_F(OpenTest, EntriesBeyondThePlaceLimitAreRefused) {
    const std::vector<m_felder> file = {
        test::Entry(0, 0, {1, 1, 0, 0}),
        test::Entry(0, 0, {1, 1, 0, 0}),
        test::Entry(0, 0, {0, 0, 1, 0}),
        test::Entry(0, 0, {0, 1, 0, 0}),
    };
    const auto loaded =
        OpenProjectFile(WriteProject("p.cld", Content("Tala L4", file), 2), settings, texts, port);
    ASSERT_TRUE(loaded);
    ProjectState state;
    state.maxPlaetze = 2;
    state.belegtePlaetze = 99;  // left over from the closed project
    std::vector<m_felder> entries;
    // Channel 2's write box is not checked: its channel takes no place.
    ApplyLoadedProject(*loaded, state, entries, {true, false, true, true}, texts, port);
    // file[0] and file[1] take one place each and fill the limit of 2. file[2] would be the third
    // and is refused, while file[3] has only the unchecked channel 2, needs no place and stays.
    // The old count of 99 has no effect.
    EXPECT_EQ(entries, (std::vector<m_felder>{file[0], file[1], file[3]}));
    EXPECT_EQ(state.belegtePlaetze, 2);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Kein Platz"});
    EXPECT_EQ(port.beeps, 1);

    port.shown.clear();
    state.maxPlaetze = 3;
    ApplyLoadedProject(*loaded, state, entries, AllWriteBoxes(4), texts, port);
    // With every box checked and 3 places, file[0] takes 2, file[1] would make 4 and is refused,
    // file[2] takes the third, and file[3] is refused.
    EXPECT_EQ(entries, (std::vector<m_felder>{file[0], file[2]}));
    EXPECT_EQ(state.belegtePlaetze, 3);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Kein Platz", "Kein Platz"}));
}

TEST_F(OpenTest, LoadListShowsTheProjectsTheClockMayOpen) {
    // Written out of order to show the sorting by name. The extension matches in either case; the
    // foreign type, the other extension and the seven-byte file are passed over.
    WriteProject("b.CLD", Content("Tala L2"), 2);
    WriteProject("a.cld", Content("Tala L4"), 2);
    WriteProject("c.cld", Content("Mero 4"), 2);
    WriteProject("d.txt", Content("Tala L4"), 2);
    folder.Write("p/short.cld", "Tala L4");
    const auto items =
        ListProjectFiles(folder / "p/", settings.uhrTypName, settings.clockTypeMapPath);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "a");
    EXPECT_EQ(items[0].path, folder / "p/a.cld");
    EXPECT_EQ(items[1].name, "b");
    EXPECT_TRUE(ListProjectFiles(folder / "none/", "Tala L4", "").empty());
}

}  // namespace
}  // namespace vorlan
