/*
 * Tests the copy of unsaved work that outlives a crash: how it is encoded, when RecoveryKeeper
 * writes or removes it, and which copies are offered afterwards. Keep puts the encoded project
 * together with its name, path, stamp and the writing process into the keeper's file, steered by
 * state.geaendert. OrphanedCopies later reads the recovery folder and uses the process identity to
 * leave out copies whose program still runs.
 */
#include "project/recovery_copy.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "../resources/temp_folder.h"
#include "project/project_file.h"
#include "project_file_samples.h"
#include "support/ended_process.h"

namespace vorlan {
namespace {

RecoveryCopy SampleCopy() {
    RecoveryCopy copy;
    copy.process = {4242, 987654};
    copy.writtenAt = 1'800'000'000;
    copy.uhrTypName = "Quin 4";
    copy.projektName = "Halle";
    copy.projektPfad = "/media/stick/Kunde Meier/Halle.cld";
    copy.dateiStand = FileStamp{2049, 77, 1234, 1'700'000'000'123'456'789};
    // The length is given because the data starts with a zero byte. Ten bytes are written out and
    // the literal's closing zero is the eleventh, so zeros at both ends have to survive the
    // encoding.
    copy.projectBytes = std::string("\0\x01project\xff", 11);
    return copy;
}

TEST(RecoveryCopyTest, EncodesEveryFieldAndRefusesWhatIsNoWholeCopy) {
    // A project that was never saved has no name, path or stamp; the missing stamp must come back
    // as missing, not as a stamp of zeros.
    RecoveryCopy unsaved = SampleCopy();
    unsaved.projektName.clear();
    unsaved.projektPfad.clear();
    unsaved.dateiStand.reset();
    for (const RecoveryCopy& copy : {SampleCopy(), unsaved})
        EXPECT_EQ(DecodeRecoveryCopy(EncodeRecoveryCopy(copy)), copy);

    const std::string bytes = EncodeRecoveryCopy(SampleCopy());
    // Cut anywhere, or with a byte more, it is no copy.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(DecodeRecoveryCopy(bytes.substr(0, length)), std::nullopt) << length;
    EXPECT_EQ(DecodeRecoveryCopy(bytes + "x"), std::nullopt);
    std::string otherMagic = bytes;
    otherMagic[0] = 'W';
    EXPECT_EQ(DecodeRecoveryCopy(otherMagic), std::nullopt);
}

class RecoveryKeeperTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::string recovery = folder / "recovery/";
    ProjectState state;
    std::vector<m_felder> entries = test::SampleEntries();

    void SetUp() override {
        std::filesystem::create_directories(recovery);
        state.uhrTypName = "Tala L4";
        state.modellFamilie = familie::kTalaList;
        state.projektName = "Halle";
        // The content is no real project: the keeper needs only path and stamp, and the unchanged
        // word later shows that it left the file alone.
        state.projektPfad = folder.Write("stick/Halle.cld", "saved");
        state.dateiStand = StampOfFile(state.projektPfad);
        state.kanalName = {"Hof", "", "", ""};
    }

    std::optional<RecoveryCopy> OnDisk(const RecoveryKeeper& keeper) const {
        return DecodeRecoveryCopy(test::TempFolder::Read(keeper.File()));
    }
};

TEST_F(RecoveryKeeperTest, KeepsACopyOnlyWhileThereAreUnsavedChanges) {
    RecoveryKeeper keeper(recovery);
    // true means that nothing failed, not that a copy exists: without changes there is nothing to
    // write.
    ASSERT_TRUE(keeper.Keep(state, entries));
    EXPECT_FALSE(std::filesystem::exists(keeper.File()));

    state.geaendert = true;
    const auto before = std::time(nullptr);
    ASSERT_TRUE(keeper.Keep(state, entries));
    const std::optional<RecoveryCopy> copy = OnDisk(keeper);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->process, CurrentProcess());
    EXPECT_EQ(copy->uhrTypName, "Tala L4");
    EXPECT_EQ(copy->projektName, "Halle");
    EXPECT_EQ(copy->projektPfad, state.projektPfad);
    EXPECT_EQ(copy->dateiStand, state.dateiStand);
    EXPECT_GE(copy->writtenAt, before);
    EXPECT_LE(copy->writtenAt, std::time(nullptr));
    const auto content = DecodeProjectFile(copy->projectBytes, familie::kTalaList);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->entries, entries);
    EXPECT_EQ(content->kanalName[0], "Hof");

    // The next change replaces the copy; the project file itself is never touched.
    entries.pop_back();
    ASSERT_TRUE(keeper.Keep(state, entries));
    EXPECT_EQ(DecodeProjectFile(OnDisk(keeper)->projectBytes, familie::kTalaList)->entries,
              entries);
    EXPECT_EQ(test::TempFolder::Read(state.projektPfad), "saved");
    EXPECT_EQ(std::filesystem::directory_iterator(recovery)->path().string(), keeper.File());

    // Saved or given up: the copy goes.
    state.geaendert = false;
    ASSERT_TRUE(keeper.Keep(state, entries));
    EXPECT_FALSE(std::filesystem::exists(keeper.File()));
    state.geaendert = true;
    ASSERT_TRUE(keeper.Keep(state, entries));
    // Discard removes the copy while geaendert is still set.
    keeper.Discard();
    EXPECT_FALSE(std::filesystem::exists(keeper.File()));
}

TEST_F(RecoveryKeeperTest, ACopyThatCannotBeWrittenSaysWhy) {
    state.geaendert = true;
    // The keeper does not create its folder, so the write fails and the reason goes into error.
    RecoveryKeeper missing(folder / "no such folder/");
    std::string error;
    EXPECT_FALSE(missing.Keep(state, entries, &error));
    EXPECT_FALSE(error.empty());
    // Without a folder there is no copy to keep, and no failure.
    EXPECT_TRUE(RecoveryKeeper("").Keep(state, entries));
}

// After a crash the copies of instances still running are theirs; only the others are offered.
TEST_F(RecoveryKeeperTest, OrphanedCopiesAreThoseOfEndedInstancesNewestFirst) {
    // File name and project name are the same, so the path of a found copy can be checked from its
    // content.
    const auto write = [&](const std::string& name, ProcessIdentity process, std::int64_t at) {
        RecoveryCopy copy = SampleCopy();
        copy.process = process;
        copy.writtenAt = at;
        copy.projektName = name;
        folder.Write("recovery/" + name + ".recovery", EncodeRecoveryCopy(copy));
    };
    const ProcessIdentity ended = test::EndedProcess();
    write("alt", ended, 100);
    write("neu", ended, 300);
    // The number of the ended process with another start time is no running process either. The
    // copies are not written in the order of their times, so 300, 200, 100 in the result comes
    // from sorting.
    write("mitte", {ended.pid, ended.startTicks + 1}, 200);
    // The newest copy, but left out because the test's own process still runs.
    write("laufend", CurrentProcess(), 400);
    // The first of these two has the right extension but no whole copy in it; the second is a
    // whole copy under another extension.
    folder.Write("recovery/kaputt.recovery", "VORLAN-RECOVERY 1\nx");
    folder.Write("recovery/fremd.txt", EncodeRecoveryCopy(SampleCopy()));

    std::vector<std::string> names;
    for (const FoundCopy& found : OrphanedCopies(recovery)) {
        names.push_back(found.copy.projektName);
        EXPECT_EQ(found.file, recovery + found.copy.projektName + ".recovery");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"neu", "mitte", "alt"}));
    EXPECT_TRUE(OrphanedCopies(folder / "none/").empty());
}

}  // namespace
}  // namespace vorlan
