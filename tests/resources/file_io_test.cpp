#include "resources/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "temp_folder.h"

namespace vorlan {
namespace {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileReplacing, KeepsModeAndTheLinkPointingAtTheFile) {
    testing::TempFolder folder;
    const std::string target = folder.Write("data/real.cld", "old");
    ::chmod(target.c_str(), 0640);
    std::filesystem::create_symlink(target, folder / "link.cld");

    std::string error;
    ASSERT_TRUE(WriteFileReplacing(folder / "link.cld", "new", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.cld"));
    EXPECT_EQ(testing::TempFolder::Read(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(folder / "data"), std::vector<std::string>{"real.cld"});
}

// A write that fails half-way (here: the file size limit) must leave the old content and no
// stray temporary file.
TEST(FileReplacing, FailedWriteLeavesTheOldFile) {
    testing::TempFolder folder;
    const std::string path = folder.Write("p/project.cld", "the old project");
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = WriteFileReplacing(path, std::string(100, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, SystemErrorText(EFBIG));
    EXPECT_EQ(testing::TempFolder::Read(path), "the old project");
    EXPECT_EQ(FolderEntries(folder / "p"), std::vector<std::string>{"project.cld"});
}

TEST(FileReplacing, ReportsAMissingFolder) {
    testing::TempFolder folder;
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(folder / "missing/x", "x", &error));
    EXPECT_EQ(error, SystemErrorText(ENOENT));
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(folder / "missing/x", bytes), ReadStatus::Missing);
    EXPECT_EQ(ReadFileBytes(folder.Path(), bytes, &error), ReadStatus::Failed);
    EXPECT_EQ(error, SystemErrorText(EISDIR));
}

}  // namespace
}  // namespace vorlan
