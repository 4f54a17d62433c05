// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer against real files: what reading refuses (without ever waiting on a pipe or
// reading a device without end), and what replacing keeps (mode, group, links, write protection)
// and cleans up (temporary files of killed writers).
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "TextFiles.h"
#include "Unprivileged.h"
#include "platform/FileIO.h"

namespace {
namespace fs = std::filesystem;
using fileio::TReadStatus;
using fileio::TReplaceResult;

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override { Dir = Temp.Path(); }
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(Dir / name, std::ios::binary) << text;
        return Dir / name;
    }
    TTempFolder Temp{"fileio"};
    fs::path Dir;
};

TEST_F(FileIOTest, ReadingTakesOnlyRegularFilesWithinTheBound) {
    ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Dir / "zero");
    fs::create_directory(Dir / "folder");
    Write("big", std::string(101, 'x'));
    const struct {
        std::string Name;
        TReadStatus Status;
        const char* Reason;
    } cases[] = {
        {"pipe", TReadStatus::NotRegular, "is a named pipe, not a regular file"},
        {"zero", TReadStatus::NotRegular, "is a device, not a regular file"},
        {"folder", TReadStatus::NotRegular, "is a folder, not a regular file"},
        {"none", TReadStatus::Missing, "does not exist"},
        {"big", TReadStatus::TooLarge, "is larger than 100 bytes"},
    };
    for (const auto& c : cases) {
        const fileio::TReadResult r = fileio::ReadFile(Dir / c.Name, 100);
        EXPECT_EQ(r.Status, c.Status) << c.Name;
        EXPECT_NE(r.Reason.find(c.Reason), std::string::npos) << r.Reason;
        EXPECT_NE(r.Reason.find((Dir / c.Name).string()), std::string::npos) << r.Reason;
        EXPECT_EQ(r.Reason.find('\n'), std::string::npos) << r.Reason;
        EXPECT_TRUE(r.Bytes.empty()) << c.Name;
    }
    const fileio::TReadResult ok = fileio::ReadFile(Write("small", "abc"), 3);
    EXPECT_TRUE(ok.Ok()) << ok.Reason;
    EXPECT_EQ(ok.Bytes, "abc");
    // A file the system measures as empty but that has content is read as far as the bound.
    const fileio::TReadResult proc = fileio::ReadFile("/proc/self/status", 1 << 20);
    EXPECT_TRUE(proc.Ok()) << proc.Reason;
    EXPECT_NE(proc.Bytes.find("Pid:"), std::string::npos);
    EXPECT_EQ(fileio::ReadFile("/proc/self/status", 10).Status, TReadStatus::TooLarge);
}

TEST_F(FileIOTest, PiecesReadAtOffsetsReportAFileThatEndsEarly) {
    fileio::TReadOnlyFile file;
    ASSERT_TRUE(file.Open(Write("data", "0123456789")).Ok());
    EXPECT_EQ(file.Size(), 10u);
    char buf[4];
    EXPECT_EQ(file.ReadAt(6, buf, 4), "");
    EXPECT_EQ(std::string(buf, 4), "6789");
    EXPECT_NE(file.ReadAt(8, buf, 4).find("ends at byte 10"), std::string::npos);
    ASSERT_EQ(::mkfifo((Dir / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(file.Open(Dir / "pipe").Status, TReadStatus::NotRegular);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(FileIOTest, ReplacingKeepsModeAndLinksAndLeavesNoTemporaryFile) {
    const fs::path target = Write("kept.ini", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink("kept.ini", Dir / "link.ini");
    ASSERT_TRUE(fileio::ReplaceFile(Dir / "link.ini", "new").Ok());
    EXPECT_TRUE(fs::is_symlink(Dir / "link.ini"));
    EXPECT_EQ(ReadText(target), "new");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // A link that leads nowhere yet gets its file made where it leads.
    fs::create_symlink("made.ini", Dir / "dangling.ini");
    ASSERT_TRUE(fileio::ReplaceFile(Dir / "dangling.ini", "made").Ok());
    EXPECT_EQ(ReadText(Dir / "made.ini"), "made");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Dir)) ++files;
    EXPECT_EQ(files, 4);
}

TEST_F(FileIOTest, AWriteProtectedFileIsNeverReplaced) {
    const fs::path target = Write("players.ini", "theirs");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    // Root could write it, and anyone may rename over it in a writable folder: neither happens.
    const TReplaceResult r = fileio::ReplaceFile(target, "ours");
    EXPECT_EQ(r.Kind, TReplaceResult::WriteProtected);
    EXPECT_EQ(r.Reason, "it is write-protected");
    EXPECT_EQ(ReadText(target), "theirs");
    fileio::ReplaceFile(Dir / "other", "x");  // the folder is still writable
    EXPECT_EQ(ReadText(Dir / "other"), "x");
}

TEST_F(FileIOTest, StaleTemporariesOfGoneWritersAreRemovedAtTheNextWrite) {
    // A writer that is gone: a child that has been waited for.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = ".players.ini." + std::to_string(gone) + ".3.tmp";
    const std::string alive = ".players.ini." + std::to_string(::getppid()) + ".1.tmp";
    Write(stale, "half");
    Write(alive, "being written");
    Write(".players.ini.tmp", "not of our naming");
    Write("x." + std::to_string(gone) + ".1.tmp", "not hidden");
    EXPECT_TRUE(fileio::IsTemporaryName(stale));
    ASSERT_TRUE(fileio::ReplaceFile(Dir / "players.ini", "text").Ok());
    EXPECT_FALSE(fs::exists(Dir / stale));
    EXPECT_TRUE(fs::exists(Dir / alive));
    EXPECT_TRUE(fs::exists(Dir / ".players.ini.tmp"));
    EXPECT_TRUE(fs::exists(Dir / ("x." + std::to_string(gone) + ".1.tmp")));
}

TEST_F(FileIOTest, TheGroupIsKeptOrItsLossReported) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file a group its writer lacks";
    const fs::path target = Write("shared.ini", "old");
    // Root keeps any group.
    ASSERT_EQ(::chown(target.c_str(), 0, unprivileged::kNobody), 0);
    TReplaceResult r = fileio::ReplaceFile(target, "root's");
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(r.GroupNotice, "");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, unprivileged::kNobody);
    // "nobody" writing its own file of group root cannot keep that group, and says so.
    ASSERT_EQ(::chown(Dir.c_str(), unprivileged::kNobody, unprivileged::kNobody), 0);
    ASSERT_EQ(::chown(target.c_str(), unprivileged::kNobody, 0), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(unprivileged::kNobody) != 0 ||
            ::setuid(unprivileged::kNobody) != 0)
            ::_exit(3);
        const TReplaceResult inChild = fileio::ReplaceFile(target, "nobody's");
        ::_exit(!inChild.Ok()                                                               ? 1
                : inChild.GroupNotice.find("could not keep its group") == std::string::npos ? 2
                                                                                            : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot give up root";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadText(target), "nobody's");
}

}  // namespace
