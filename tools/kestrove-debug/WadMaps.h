// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kestrove-debug --wad: lists the maps of a WAD file, or prints the field a map shapes.

// True when the command line asks for the WAD mode (it holds --wad).
bool IsWadCommand(int argc, char** argv);
// Runs the WAD mode (--help prints usage); returns the exit status. Throws TRefusal for a refused
// file or option.
int RunWadCommand(int argc, char** argv, const char* usage);
