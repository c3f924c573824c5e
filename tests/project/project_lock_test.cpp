#include "project/project_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "../resources/temp_folder.h"
#include "support/ended_process.h"

namespace vorlan {
namespace {

using test::EndedProcess;

class ProjectLockTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::string locks = folder / "locks/";
    std::string project = folder.Write("Kunde/Halle.cld", "project");
    // The other instance: the process that started this test runs while it does.
    ProcessIdentity other = *RunningProcess(::getppid());

    void SetUp() override { std::filesystem::create_directories(locks); }

    std::vector<std::string> LockFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(locks))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST(ProcessIdentityTest, RunsOnlyWhileTheSameProcessRuns) {
    const ProcessIdentity self = CurrentProcess();
    EXPECT_TRUE(IsRunning(self));
    // The number alone is not enough: a later process may get it.
    EXPECT_FALSE(IsRunning({self.pid, self.startTicks + 1}));
    EXPECT_FALSE(IsRunning(EndedProcess()));
    // Killed but not yet reaped by its parent, it runs no more either.
    pid_t zombie = 0;
    const ProcessIdentity ended = EndedProcess(false, &zombie);
    bool stopped = false;
    for (int i = 0; i < 200 && !stopped; ++i) {
        stopped = !IsRunning(ended);
        ::usleep(5000);
    }
    EXPECT_TRUE(stopped);
    EXPECT_EQ(::waitpid(zombie, nullptr, 0), zombie);  // it was not reaped before
    EXPECT_FALSE(IsRunning({0, 0}));
    EXPECT_EQ(DecodeProcess(EncodeProcess(self) + "\n"), self);
    for (const char* bad : {"", "12", "12 x", "-3 4", "12 4 5", "x 4"})
        EXPECT_EQ(DecodeProcess(bad), std::nullopt) << bad;
}

TEST_F(ProjectLockTest, AnotherRunningInstanceIsSeenThroughAnyPathToTheFile) {
    ProjectLock theirs(locks, other);
    theirs.Hold(project);
    ProjectLock mine(locks);
    EXPECT_EQ(mine.OtherHolder(project), other);
    std::filesystem::create_symlink(folder / "Kunde", folder / "Stick");
    EXPECT_EQ(mine.OtherHolder(folder / "Stick/Halle.cld"), other);
    EXPECT_EQ(mine.OtherHolder(folder / "Kunde/../Kunde/Halle.cld"), other);
    EXPECT_EQ(mine.OtherHolder(folder.Write("Kunde/Lager.cld", "")), std::nullopt);
    // Its own lock is no other instance's.
    EXPECT_EQ(theirs.OtherHolder(project), std::nullopt);

    // Taking it over is refused: the lock stays theirs, also after this instance lets go.
    mine.Hold(project);
    mine.Hold({});
    EXPECT_EQ(mine.OtherHolder(project), other);
    theirs.Hold({});
    EXPECT_EQ(mine.OtherHolder(project), std::nullopt);
    EXPECT_TRUE(LockFiles().empty());
}

// A lock left by a crash or a kill is stale: the file counts as open nowhere and the next
// instance takes the lock.
TEST_F(ProjectLockTest, StaleAndDamagedLocksCountAsNone) {
    const ProcessIdentity self = CurrentProcess();
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"ended process", EncodeProcess(EndedProcess())},
        {"number taken by a later process", EncodeProcess({other.pid, other.startTicks + 7})},
        {"not a lock", "\x01garbage"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        {
            ProjectLock theirs(locks, other);
            theirs.Hold(project);
            ASSERT_EQ(LockFiles().size(), 1u);
            folder.Write("locks/" + LockFiles()[0], c.content);
        }
        ProjectLock mine(locks, self);
        EXPECT_EQ(mine.OtherHolder(project), std::nullopt) << c.what;
        mine.Hold(project);
        ProjectLock third(locks, other);
        EXPECT_EQ(third.OtherHolder(project), self) << c.what;
        mine.Hold({});
        EXPECT_TRUE(LockFiles().empty()) << c.what;
    }
}

TEST_F(ProjectLockTest, TheLockFollowsTheFileAndGoesWithTheInstance) {
    ProjectLock observer(locks, other);
    const std::string second = folder.Write("Kunde/Lager.cld", "");
    {
        ProjectLock mine(locks);
        mine.Hold(project);
        mine.Hold(second);
        EXPECT_EQ(observer.OtherHolder(project), std::nullopt);
        EXPECT_EQ(observer.OtherHolder(second), CurrentProcess());
        EXPECT_EQ(LockFiles().size(), 1u);
    }
    EXPECT_TRUE(LockFiles().empty());
    // Without a lock folder nothing is kept and nothing is reported.
    ProjectLock none("");
    none.Hold(project);
    EXPECT_EQ(none.OtherHolder(project), std::nullopt);
}

}  // namespace
}  // namespace vorlan
