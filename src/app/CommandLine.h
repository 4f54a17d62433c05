// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line, read before the application object exists: `--help` and `--version`
// need no display, and a mistyped option is refused rather than silently ignored. The options Qt
// reads itself (-platform, -display, -style, ...) pass through to it untouched.
#include <string>

struct TCommandLine {
    enum TAction { Run, Help, Version, Refuse };
    TAction Action = Run;
    std::string Error;  // with Refuse: the one-line reason
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of `kestrove --help`; printed to standard error, after the reason, on a refusal.
extern const char* const KestroveUsage;
