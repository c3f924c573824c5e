/*
 * Exercises replacing a file and reading one with a size limit, against real files, links,
 * folders, devices and FIFOs in a temporary folder. The write tests compare both the content and
 * the folder listing afterwards, since a leftover temporary file would show only in the listing.
 * Two tests change process-wide state, a resource limit and signal handlers, and put it back
 * before they check most of their results.
 */
#include "resources/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "temp_folder.h"

namespace vorlan {
namespace {

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to make comparisons with a
    // fixed list possible.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileReplacing, KeepsModeAndTheLinkPointingAtTheFile) {
    test::TempFolder folder;
    const std::string target = folder.Write("data/real.cld", "old");
    ::chmod(target.c_str(), 0640);
    std::filesystem::create_symlink(target, folder / "link.cld");

    std::string error;
    // The write goes through the link. Renaming a new file over the link's own path would turn the
    // link into a plain file and leave the target with its old content.
    ASSERT_TRUE(WriteFileReplacing(folder / "link.cld", "new", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.cld"));
    EXPECT_EQ(test::TempFolder::Read(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permission bits, including
    // setuid, setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(folder / "data"), std::vector<std::string>{"real.cld"});
}

// A write that fails half-way (here: the file size limit) must leave the old content and no
// stray temporary file.
TEST(FileReplacing, FailedWriteLeavesTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.Write("p/project.cld", "the old project");
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, to 8 bytes against the 100 to be written. The hard limit
    // stays, so the process may raise the soft one again without privileges.
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is stored and checked later, so that the limit and the handler are restored
    // before an expectation can print or fail.
    const bool written = WriteFileReplacing(path, std::string(100, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, SystemErrorText(EFBIG));
    EXPECT_EQ(test::TempFolder::Read(path), "the old project");
    EXPECT_EQ(FolderEntries(folder / "p"), std::vector<std::string>{"project.cld"});
}

TEST(FileReplacing, ReportsAMissingFolder) {
    test::TempFolder folder;
    std::string error;
    EXPECT_FALSE(WriteFileReplacing(folder / "missing/x", "x", &error));
    EXPECT_EQ(error, SystemErrorText(ENOENT));
    std::string bytes;
    EXPECT_EQ(ReadFileBytes(folder / "missing/x", bytes), ReadStatus::Missing);
    // A folder exists but cannot be read as a file, so it counts as Failed and not as Missing.
    EXPECT_EQ(ReadFileBytes(folder.Path(), bytes, &error), ReadStatus::Failed);
    EXPECT_EQ(error, SystemErrorText(EISDIR));
}

// Folders, devices and FIFOs are never renamed over.
TEST(FileReplacing, RefusesWhatIsNoFile) {
    test::TempFolder folder;
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "dir");
    for (const std::string& path : {fifo, folder / "dir"}) {
        std::string error;
        EXPECT_FALSE(WriteFileReplacing(path, "x", &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    // The test itself makes only dir and fifo; home is part of the temporary folder from the
    // start.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"dir", "fifo", "home"}));
}

TEST(BoundedRead, ReadsUpToTheLimitAndRefusesTheRest) {
    test::TempFolder folder;
    folder.Write("ten", "0123456789");
    std::filesystem::create_directory(folder / "dir");
    struct Case {
        std::string path;
        std::size_t maxBytes;
        ReadStatus status;
        std::string bytes;
        std::string error;
    };
    // The limit is inclusive: ten bytes pass with a limit of 10 and are refused with 9. The
    // devices are refused for their type, whatever the limit.
    const Case cases[] = {
        {folder / "ten", 10, ReadStatus::Ok, "0123456789", ""},
        {folder / "ten", 9, ReadStatus::TooLarge, "", "larger than 9 bytes"},
        {folder / "ten", 0, ReadStatus::TooLarge, "", "larger than 0 bytes"},
        {folder / "missing", 10, ReadStatus::Missing, "", SystemErrorText(ENOENT)},
        {folder / "dir", 10, ReadStatus::Failed, "", SystemErrorText(EISDIR)},
        {"/dev/zero", 10, ReadStatus::Failed, "", "not a regular file"},
        {"/dev/null", 10, ReadStatus::Failed, "", "not a regular file"},
    };
    for (const Case& c : cases) {
        // The buffer starts with old content to prove that a failed read empties it and does not
        // leave earlier bytes for the caller.
        std::string bytes = "stale";
        std::string error;
        EXPECT_EQ(ReadFileBytes(c.path, bytes, &error, c.maxBytes), c.status) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
}

// A FIFO has no size to look at: the read itself stops one byte past the limit.
TEST(BoundedRead, StopsReadingAnEndlessFifo) {
    test::TempFolder folder;
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Once the reader has closed the FIFO, a write raises SIGPIPE, which would end the whole test
    // process. Ignored, it makes write return -1, and the writer's loop ends.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    // Opening a FIFO for writing blocks until a reader opens it, so the writer needs its own
    // thread, with the read below on the main one.
    std::thread writer([&] {
        const int out = ::open(fifo.c_str(), O_WRONLY);
        const std::string block(4096, 'x');
        // Ends when the reader closes the FIFO.
        while (out >= 0 && ::write(out, block.data(), block.size()) > 0) {
        }
        if (out >= 0)
            ::close(out);
    });
    std::string bytes;
    // The limit is passed within the 25th block, as 25 times 4096 is 102400.
    EXPECT_EQ(ReadFileBytes(fifo, bytes, nullptr, 100000), ReadStatus::TooLarge);
    // The writer must be finished before the handler is restored, or its last write could still
    // raise the signal.
    writer.join();
    std::signal(SIGPIPE, oldHandler);
    EXPECT_TRUE(bytes.empty());
}

TEST(BoundedRead, FileStartReadsOnlyFiles) {
    test::TempFolder folder;
    folder.Write("ten", "0123456789");
    EXPECT_EQ(ReadFileStart(folder / "ten", 4), "0123");
    EXPECT_EQ(ReadFileStart(folder / "ten", 40), "0123456789");
    EXPECT_FALSE(ReadFileStart(folder / "missing", 4));
    EXPECT_FALSE(ReadFileStart(folder.Path(), 4));
    EXPECT_FALSE(ReadFileStart("/dev/zero", 4));
    const std::string fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileStart(fifo, 4));  // returns at once, no writer needed
}

}  // namespace
}  // namespace vorlan
