// SPDX-License-Identifier: GPL-3.0-or-later
// kestrove-debug --bank: the built-in sound bank as the real tool prints it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {
struct TResult {
    int Status = -1;
    std::vector<std::string> Lines;
};

// Runs the tool with `arguments` (already quoted for the shell), standard error into the lines.
TResult RunTool(const std::string& arguments) {
    TResult result;
    const std::string command = std::string("'") + KESTROVE_DEBUG + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int status = pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) result.Lines.push_back(line);
    return result;
}

TEST(BankCommand, OneLinePerWaveInEventOrderThenThePayloadSize) {
    const TResult run = RunTool("--bank");
    ASSERT_EQ(run.Status, 0);
    ASSERT_EQ(run.Lines.size(), 9u);
    const char* const names[8] = {"start",  "noway", "setmine",  "single",
                                  "double", "dead",  "besttime", "victory"};
    const int bytes[8] = {17911, 3954, 2307, 2540, 4582, 18636, 13081, 509100};
    const int rates[8] = {11025, 11025, 11025, 11025, 22050, 11025, 11025, 22050};
    const std::regex line(
        R"(wave: (\w+) bytes=(\d+) rate=(\d+) bits=8 channels=1 seconds=(\d+\.\d\d) peak=(0\.\d\d))");
    for (int i = 0; i < 8; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.Lines[i], m, line)) << run.Lines[i];
        EXPECT_EQ(m[1], names[i]);
        EXPECT_EQ(std::stoi(m[2]), bytes[i]);
        EXPECT_EQ(std::stoi(m[3]), rates[i]);
        // seconds: the samples after the 44-byte header at the wave's rate, to two decimals
        EXPECT_NEAR(std::stod(m[4]), (bytes[i] - 44.0) / rates[i], 0.005) << names[i];
    }
    EXPECT_EQ(run.Lines[8], "payload: 572227");
}

TEST(BankCommand, OtherArgumentsAreRefusedOnOneLine) {
    for (const char* arguments : {"--bank extra", "DEBUG.BIN --bank"}) {
        const TResult run = RunTool(arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        ASSERT_EQ(run.Lines.size(), 1u) << arguments;
        EXPECT_EQ(run.Lines[0], "kestrove-debug: --bank takes no other arguments");
    }
}
}  // namespace
