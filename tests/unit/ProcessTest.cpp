// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs and waiting for them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "platform/Process.h"

namespace {
namespace fs = std::filesystem;

TEST(SplitCommandLine, WordsQuotesAndEscapes) {
    using W = std::vector<std::string>;
    const std::pair<std::string, W> cases[] = {
        {"control.exe main.cpl", {"control.exe", "main.cpl"}},
        {"  spaced \t out  ", {"spaced", "out"}},
        {"\"two words\" one", {"two words", "one"}},
        {"a\"b c\"d", {"ab cd"}},
        {"empty \"\" word", {"empty", "", "word"}},
        {"back\\ slash \\\"", {"back slash", "\""}},
        {"", {}},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(SplitCommandLine(line), words) << line;
}

TEST(RunAndWait, TellsWhetherTheProgramStartedNotHowItEnded) {
    EXPECT_TRUE(RunAndWait("true"));
    EXPECT_TRUE(RunAndWait("false"));
    EXPECT_TRUE(RunAndWait(std::vector<std::string>{"sh", "-c", "exit 3"}));
    EXPECT_FALSE(RunAndWait("no-such-program-of-kestrove"));
    EXPECT_FALSE(RunAndWait("/etc"));  // a folder, not a program
    EXPECT_FALSE(RunAndWait(""));
    EXPECT_FALSE(RunAndWait(std::vector<std::string>{}));
}

TEST(RunAndWait, ReturnsOnlyOnceTheProgramHasEnded) {
    TTempFolder dir("process");
    const fs::path done = dir.Path() / "done";
    ASSERT_TRUE(RunAndWait({"sh", "-c", "sleep 0.2; echo ended > \"$0\"", done.string()}));
    std::ifstream in(done);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "ended");
}

TEST(RunAndWait, ChildStartsWithoutTheGamesDescriptorsAndSignalSettings) {
    TTempFolder dir("process");
    // A descriptor left open across exec, and signals the game catches, blocks or ignores.
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 3);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    sigaction(SIGTERM, &ignore, &before);
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);

    const fs::path report = dir.Path() / "report";
    const std::string script =
        "[ -e /proc/self/fd/" + std::to_string(open) +
        " ] && echo inherited >> \"$0\"; kill -USR1 $$; kill -TERM $$; echo survived >> \"$0\"";
    EXPECT_TRUE(RunAndWait({"sh", "-c", script, report.string()}));

    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    sigaction(SIGTERM, &before, nullptr);
    ::close(open);
    EXPECT_FALSE(fs::exists(report)) << "the child kept a descriptor or a signal setting";
}

TEST(StartProcess, WaitGivesTheExitStatus) {
    const pid_t pid = StartProcess({"sh", "-c", "exit 7"});
    ASSERT_GT(pid, 0);
    const int status = WaitProcess(pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(WaitProcess(pid), -1);  // already reaped
}

TEST(FindProgram, LooksInPathForExecutableFiles) {
    EXPECT_EQ(FindProgram("sh").empty(), false);
    EXPECT_TRUE(FindProgram("no-such-program-of-kestrove").empty());
    EXPECT_TRUE(FindProgram("").empty());
    EXPECT_EQ(FindProgram("/bin/sh"), "/bin/sh");
    EXPECT_TRUE(FindProgram("/etc/passwd").empty());  // not executable

    TTempFolder dir("process");
    fs::create_directory(dir.Path() / "tool");  // a folder of a program's name is no program
    const char* path = std::getenv("PATH");
    const std::string saved = path ? path : "";
    setenv("PATH", dir.Path().c_str(), 1);
    EXPECT_TRUE(FindProgram("tool").empty());
    setenv("PATH", saved.c_str(), 1);
}
}  // namespace
