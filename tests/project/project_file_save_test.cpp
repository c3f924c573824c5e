#include "project/project_file_save.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "../resources/temp_folder.h"
#include "project/project_file_open.h"
#include "project_file_samples.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

class FakeProjectFilePort : public test::ScriptedUser, public ProjectFilePort {
  public:
    std::deque<std::optional<std::string>> names;
    int nameDialogs = 0;

    std::vector<std::string> offered;

    std::optional<std::string> AskProjectName(const std::string& offer) override {
        ++nameDialogs;
        offered.push_back(offer);
        if (names.empty())
            throw std::logic_error("unexpected name dialog");
        auto name = names.front();
        names.pop_front();
        return name;
    }
    SaveAnswer AskSaveChanges(const std::string&) override {
        throw std::logic_error("unexpected save question");
    }
};

class SaveTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    CVermischtes texts{folder / "INI"};
    FakeProjectFilePort port;
    ProjectState state;
    std::vector<m_felder> entries = test::SampleEntries();

    void SetUp() override {
        folder.Write("INI/STRINGS.TXT",
                     "[SLD]\n3=Die Datei\n4=existiert. \xDC"
                     "berschreiben?\n12=Nichts gespeichert:\n13=Kein Dateiname\n"
                     "19=Zeichen in %1\n");
        std::filesystem::create_directories(folder / "p");
        state.projektOrdner = folder / "p/";
        state.uhrTypName = "Tala L4";
        state.uhrGruppe = "Profi";
        state.modellFamilie = familie::kTalaList;
        state.maxPlaetze = 100;
        state.kanalAnzahl = 4;
        state.projektBeschreibung = "Hallenbeleuchtung";
        state.kanalName = {"Hof", "", "Tor", ""};
        state.zyklen.SetActive(0, true);
    }

    std::string Question(const std::string& path) const {
        return "Die Datei " + path + "\nexistiert. Überschreiben?";
    }
};

TEST_F(SaveTest, NewProjectAsksForANameUntilOneMayBeWritten) {
    const std::string taken = folder.Write("p/Halle.cld", "keep");
    port.names = {"", "a/b", ".", "..", "Halle", "Halle 2"};
    port.answers = {false};
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
    EXPECT_EQ(port.nameDialogs, 6);
    // No file name: empty, with a folder, the folder itself and its parent.
    ASSERT_EQ(port.shown.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(port.shown[i].text, "Kein Dateiname") << i;
        EXPECT_EQ(port.shown[i].icon, MessageIcon::Warning) << i;
    }
    EXPECT_EQ(port.shown[4].text, Question(taken));
    EXPECT_TRUE(port.shown[4].question);
    EXPECT_TRUE(port.shown[4].destructive);
    EXPECT_EQ(test::TempFolder::Read(taken), "keep");
    EXPECT_EQ(state.projektName, "Halle 2");
    EXPECT_EQ(state.projektPfad, folder / "p/Halle 2.cld");

    const auto read =
        DecodeProjectFile(test::TempFolder::Read(state.projektPfad), familie::kTalaList);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->projektBeschreibung, "Hallenbeleuchtung");
    EXPECT_EQ(read->entries, entries);
    EXPECT_TRUE(read->zyklen.IsActive(0));
}

TEST_F(SaveTest, CancellingTheNameDialogWritesNothing) {
    folder.Write("p/Halle.cld", "keep");
    port.names = {"Halle", std::nullopt};
    port.answers = {false};
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port));
    EXPECT_EQ(state.projektName, "");
    EXPECT_EQ(state.projektPfad, "");
    EXPECT_EQ(test::TempFolder::Read(folder / "p/Halle.cld"), "keep");
}

TEST_F(SaveTest, AnotherFileIsOverwrittenOnlyWhenAllowedTheProjectsOwnWithoutAsking) {
    state.projektName = "Halle";
    const std::string path = folder.Write("p/Halle.cld", "old");
    port.answers = {false, true};
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port));
    EXPECT_EQ(test::TempFolder::Read(path), "old");
    EXPECT_EQ(state.projektPfad, "");
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
    EXPECT_NE(test::TempFolder::Read(path), "old");
    EXPECT_EQ(state.projektPfad, path);
    EXPECT_EQ(port.shown.size(), 2u);

    // Saved or opened from this file, the project writes it again without a question.
    entries.pop_back();
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
    EXPECT_EQ(port.shown.size(), 2u);
    EXPECT_EQ(DecodeProjectFile(test::TempFolder::Read(path), familie::kTalaList)->entries,
              entries);

    // A name just entered that belongs to another file is asked about.
    folder.Write("p/Lager.cld", "other");
    state.projektName.clear();
    port.names = {"Lager", std::nullopt};
    port.answers = {false};
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port));
    EXPECT_EQ(port.shown.back().text, Question(folder / "p/Lager.cld"));
    EXPECT_EQ(test::TempFolder::Read(folder / "p/Lager.cld"), "other");
    EXPECT_EQ(port.nameDialogs, 2);
}

TEST_F(SaveTest, FailuresShowTheReasonAndChangeNothing) {
    state.projektName = "Halle";
    state.projektOrdner = folder / "missing/";
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port));
    ASSERT_EQ(port.shown.size(), 1u);
    // In the program's language with the file, the system's reason in brackets.
    EXPECT_EQ(port.shown[0].text, "Nichts gespeichert:\n" + folder / "missing/Halle.cld" + "\n(" +
                                      strerror(ENOENT) + ")");
    EXPECT_EQ(port.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(state.projektPfad, "");

    port.shown.clear();
    state.projektOrdner = folder / "p/";
    state.autor = "Pfeil →";
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port));
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_NE(port.shown[0].text.find("Zeichen in Pfeil →"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "p/Halle.cld"));
}

// A project saved by the program, opened and saved again gives the same bytes, in every family.
TEST_F(SaveTest, SavedOpenedAndSavedAgainIsByteIdentical) {
    OpenSettings settings;
    settings.uhrTypName = state.uhrTypName;
    settings.kanalAnzahl = 4;
    settings.location = test::SampleLocation();
    settings.referenceDate = test::SampleReferenceDate();
    for (int family : {familie::kTalaAstro, familie::kTalaList, familie::kMero, familie::kQuin}) {
        state.modellFamilie = settings.modellFamilie = family;
        state.projektName = "Runde " + std::to_string(family);
        ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
        const std::string first = test::TempFolder::Read(state.projektPfad);

        const auto loaded = OpenProjectFile(state.projektPfad, settings, texts, port);
        ASSERT_TRUE(loaded);
        ProjectState reopened = state;
        reopened.projektBeschreibung.clear();
        reopened.zyklen = CZyklus();
        std::vector<m_felder> reopenedEntries;
        ApplyLoadedProject(*loaded, reopened, reopenedEntries, AllWriteBoxes(4), texts, port);
        EXPECT_EQ(reopenedEntries, entries) << family;
        port.answers = {true};
        ASSERT_TRUE(SaveProjectFile(reopened, reopenedEntries, texts, port));
        EXPECT_EQ(test::TempFolder::Read(state.projektPfad), first) << family;
    }
}

}  // namespace
}  // namespace vorlan
