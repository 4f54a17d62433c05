// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: its own two options, Qt's options passed through, the rest refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {
TCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "kestrove");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, OwnOptionsAndQtOptions) {
    struct {
        std::vector<const char*> Args;
        TCommandLine::TAction Action;
    } cases[] = {
        {{}, TCommandLine::Run},
        {{"--help"}, TCommandLine::Help},
        {{"-h"}, TCommandLine::Help},
        {{"--version"}, TCommandLine::Version},
        {{"--version", "--help"}, TCommandLine::Version},  // the first decides
        {{"--help", "--bogus"}, TCommandLine::Refuse},     // a refusal wins over both
        {{"-platform", "offscreen", "--version"}, TCommandLine::Version},
        {{"-platform", "offscreen"}, TCommandLine::Run},
        {{"--platform", "xcb", "-display", ":1"}, TCommandLine::Run},
        {{"-style", "Fusion", "-reverse"}, TCommandLine::Run},
        {{"-style=Fusion", "-stylesheet=a.qss"}, TCommandLine::Run},
        {{"-qwindowgeometry", "300x200+0+0", "-session", "abc"}, TCommandLine::Run},
        // A Qt option's value is never read as an option of the game.
        {{"-qwindowtitle", "--version"}, TCommandLine::Run},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char* a : c.Args) shown += std::string(a) + " ";
        EXPECT_EQ(Parse(c.Args).Action, c.Action) << shown;
    }
}

TEST(CommandLine, RefusalsNameTheArgument) {
    struct {
        std::vector<const char*> Args;
        std::string Error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--platform=xcb"}, "unknown option '--platform=xcb'"},  // Qt takes its value apart only
        {{"-platform"}, "option '-platform' needs a value"},
        {{"game.reg"}, "unexpected argument 'game.reg'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--"}, "unknown option '--'"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = Parse(c.Args);
        EXPECT_EQ(line.Action, TCommandLine::Refuse) << c.Error;
        EXPECT_EQ(line.Error, c.Error);
    }
}
