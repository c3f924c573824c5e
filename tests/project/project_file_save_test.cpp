/*
 * Checks how SaveProjectFile finds its target, asks before it overwrites and updates the state. A
 * project with a path goes back to that file, one with only a name goes into projektOrdner, and a
 * nameless one or SaveTarget::Choose goes through a dialog first. After a successful save
 * projektPfad, projektName and dateiStand describe the written file, and the next save relies on
 * them to tell the project's own file from a foreign or changed one. The fake port supplies
 * scripted answers, and the files are read back to prove what was written.
 */
#include "project/project_file_save.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "../resources/temp_folder.h"
#include "project/file_stamp.h"
#include "project/project_file_open.h"
#include "project_file_samples.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

// Answers the name and file dialogs from queues, one element per dialog in the order filled;
// std::nullopt stands for Cancel. A dialog that was not scripted throws, which fails the test
// instead of popping from an empty queue or repeating a dialog without end.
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
    std::deque<std::optional<std::string>> savePaths;
    std::vector<SaveFileRequest> saveRequests;
    std::optional<std::string> AskSaveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        if (savePaths.empty())
            throw std::logic_error("unexpected save file dialog");
        auto path = savePaths.front();
        savePaths.pop_front();
        return path;
    }
    // The first buttons of the overwrite questions.
    std::vector<std::string> overwriteButtons;
    // Passes the question on to AskYesNoDestructive, so it uses up an element of answers and
    // appears in shown like the others. The button text is kept separately because that call does
    // not carry it.
    bool AskOverwrite(const std::string& text, const std::string& overwriteText) override {
        overwriteButtons.push_back(overwriteText);
        return AskYesNoDestructive(text, MessageIcon::Warning);
    }
    SaveAnswer AskSaveChanges(const std::string&) override {
        throw std::logic_error("unexpected save question");
    }
};

// Starts as a project that was never saved: projektName and projektPfad are empty, and a test sets
// what it needs before the first save. SetUp creates p/ because saving does not create a missing
// folder.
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

    // Joins the texts of keys 3 and 4 around the path, with the Ü already converted to UTF-8.
    std::string Question(const std::string& path) const {
        return "Die Datei " + path + "\nexistiert. Überschreiben?";
    }
};

TEST_F(SaveTest, NewProjectAsksForANameUntilOneMayBeWritten) {
    const std::string taken = folder.Write("p/Halle.cld", "keep");
    // The first four names are refused with a warning each. Halle exists and the scripted No leads
    // back to the dialog; Halle 2 is free. Six dialogs thus leave four warnings and one question.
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
    // After the No to the existing file the second dialog is cancelled. Name and path must stay
    // empty, because a path set here would make Halle.cld count as the project's own.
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
    // The project has a name but no path yet, so p/Halle.cld counts as another file although the
    // name matches. No ends the first save without a name dialog, which would throw here; Yes on
    // the second call writes the file and sets projektPfad.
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

    // A file chosen under another name that belongs to another file is asked about, with No
    // the default; No brings the dialog back in the folder of that file.
    folder.Write("p/Lager.cld", "other");
    // The dialog returns Lager, but the question must name Lager.cld: the extension is added
    // before the check, otherwise the existing file would go unnoticed. std::nullopt then cancels
    // the second dialog.
    port.savePaths = {folder / "p/Lager", std::nullopt};
    port.answers = {false};
    EXPECT_FALSE(SaveProjectFile(state, entries, texts, port, SaveTarget::Choose));
    EXPECT_EQ(port.shown.back().text, Question(folder / "p/Lager.cld"));
    EXPECT_TRUE(port.shown.back().destructive);
    EXPECT_EQ(test::TempFolder::Read(folder / "p/Lager.cld"), "other");
    ASSERT_EQ(port.saveRequests.size(), 2u);
    EXPECT_EQ(port.saveRequests[1].folder, folder / "p/");
    EXPECT_EQ(port.saveRequests[1].name, "Lager.cld");
    EXPECT_EQ(state.projektPfad, path);
}

// A project opened from a stick or a customer folder belongs to its file: saving writes that
// file, never the project folder's file of the same name, also after the project folder moved.
TEST_F(SaveTest, AnOpenedProjectIsSavedBackIntoItsOwnFile) {
    const std::string unrelated = folder.Write("p/Halle.cld", "unrelated");
    const std::string own = folder.Write("stick/Halle.cld", "opened");
    state.projektPfad = own;
    state.projektName = "Halle";
    // The stamp matches the file on the disk, so the save has no reason to ask about a change from
    // outside.
    state.dateiStand = StampOfFile(own);
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(DecodeProjectFile(test::TempFolder::Read(own), familie::kTalaList)->entries, entries);
    EXPECT_EQ(test::TempFolder::Read(unrelated), "unrelated");

    // This folder does not exist, so the save can only succeed by taking its path from
    // projektPfad.
    state.projektOrdner = folder / "elsewhere/";
    // One entry less makes the content differ, so the comparison below fails if the file is not
    // written again.
    entries.pop_back();
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port));
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(DecodeProjectFile(test::TempFolder::Read(own), familie::kTalaList)->entries, entries);
    EXPECT_EQ(SaveTargetPath(state), own);
}

TEST_F(SaveTest, SaveAsWritesIntoAnyFolderUnderTheNameChosen) {
    state.projektName = "Halle";
    // The project owns p/Halle.cld, so the dialog is expected to start with that folder and name.
    state.projektPfad = folder.Write("p/Halle.cld", "own");
    state.dateiStand = StampOfFile(state.projektPfad);
    std::filesystem::create_directories(folder / "Kunde Meier");
    port.savePaths = {folder / "Kunde Meier/Halle Nord"};
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port, SaveTarget::Choose));
    ASSERT_EQ(port.saveRequests.size(), 1u);
    EXPECT_EQ(port.saveRequests[0].folder, folder / "p/");
    EXPECT_EQ(port.saveRequests[0].name, "Halle.cld");
    EXPECT_EQ(port.saveRequests[0].filter, texts.GetString("SLD", "17"));
    // The extension is added; the project now belongs to the new file.
    const std::string written = folder / "Kunde Meier/Halle Nord.cld";
    EXPECT_EQ(state.projektPfad, written);
    EXPECT_EQ(state.projektName, "Halle Nord");
    // The stamp has to move to the new file along with the path; the second save below asks
    // nothing because the chosen file is then the project's own and unchanged.
    EXPECT_EQ(state.dateiStand, StampOfFile(written));
    EXPECT_TRUE(DecodeProjectFile(test::TempFolder::Read(written), familie::kTalaList));
    EXPECT_EQ(test::TempFolder::Read(folder / "p/Halle.cld"), "own");

    // Its own file chosen again is no other file: no question.
    port.savePaths = {written};
    ASSERT_TRUE(SaveProjectFile(state, entries, texts, port, SaveTarget::Choose));
    EXPECT_TRUE(port.shown.empty());
}

// Another program or instance saved the file in between: its work is not overwritten without
// a question that names the file, and Abbrechen (the default) leaves it.
TEST_F(SaveTest, AFileChangedOnTheDiskIsOverwrittenOnlyWhenAllowed) {
    folder.Write("INI/STRINGS.TXT",
                 "[SLD]\n12=Nichts gespeichert:\n[DATEI]\n1=%1 wurde ge\xE4ndert.\n"
                 "2=\xDC"
                 "berschreiben\n");
    CVermischtes changedTexts{folder / "INI"};
    state.projektName = "Halle";
    // No file of this name exists yet, so the first save asks nothing and records path and stamp
    // of what it wrote.
    ASSERT_TRUE(SaveProjectFile(state, entries, changedTexts, port));
    const std::string path = state.projektPfad;
    // Writing past SaveProjectFile leaves state.dateiStand as it was, so it no longer fits the
    // file.
    folder.Write("p/Halle.cld", "saved by the other window");

    port.answers = {false, true};
    EXPECT_FALSE(SaveProjectFile(state, entries, changedTexts, port));
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_EQ(port.shown[0].text, path + " wurde geändert.");
    EXPECT_EQ(port.overwriteButtons, std::vector<std::string>{"Überschreiben"});
    EXPECT_EQ(test::TempFolder::Read(path), "saved by the other window");

    // Yes overwrites the file and renews the stamp, so the third call finds its own file and the
    // count stays at two questions.
    ASSERT_TRUE(SaveProjectFile(state, entries, changedTexts, port));
    EXPECT_TRUE(DecodeProjectFile(test::TempFolder::Read(path), familie::kTalaList));
    // Written by this instance, the file is its own again.
    ASSERT_TRUE(SaveProjectFile(state, entries, changedTexts, port));
    EXPECT_EQ(port.shown.size(), 2u);
}

TEST_F(SaveTest, FailuresShowTheReasonAndChangeNothing) {
    state.projektName = "Halle";
    // The missing folder makes the write fail with ENOENT. projektPfad must stay empty so that the
    // state does not claim a file that was never written.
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
    // The arrow is a character the project file cannot hold. The message names the text concerned,
    // and no file is left behind, not even an empty one.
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
        // Emptied so that the byte comparison shows that ApplyLoadedProject brings both back from
        // the file.
        reopened.projektBeschreibung.clear();
        reopened.zyklen = CZyklus();
        std::vector<m_felder> reopenedEntries;
        ApplyLoadedProject(*loaded, reopened, reopenedEntries, AllWriteBoxes(4), texts, port);
        // Opening adjusts periods and astro times for Tala families, so this holds only while the
        // sample entries have at most one period per channel and astro times that fit the sample
        // location and date.
        EXPECT_EQ(reopenedEntries, entries) << family;
        port.answers = {true};
        ASSERT_TRUE(SaveProjectFile(reopened, reopenedEntries, texts, port));
        EXPECT_EQ(test::TempFolder::Read(state.projektPfad), first) << family;
    }
}

}  // namespace
}  // namespace vorlan
