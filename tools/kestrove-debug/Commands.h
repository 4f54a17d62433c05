#pragma once
// The inspector's commands. Each lives in its own file and runs on its own arguments: it writes
// what it finds to standard output, throws TRefusal (DebugFile.h) with a one-line reason for
// input it will not work on, and returns the exit status.
#include <string>
#include <vector>

using TCommandRun = int (*)(const std::vector<std::string>& args);

// kestrove-debug FILE ...: the position in a DEBUG.BIN (Position.cpp). Also --help.
int RunPositionCommand(const std::vector<std::string>& args);
