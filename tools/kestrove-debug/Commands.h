// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inspector's commands. Each lives in its own file and runs on its arguments: it writes
// what it finds to standard output, throws TRefusal (DebugFile.h) with a one-line reason for
// input it will not work on, and returns the exit status.
#include <string>
#include <vector>

// The help text of the whole tool (main.cpp).
extern const char* const Usage;

// kestrove-debug FILE ...: the position in a DEBUG.BIN; --skin DIR: a skin folder; --help
// (Position.cpp). The WAD command is in WadMaps.h.
int RunPositionCommand(const std::vector<std::string>& args);
