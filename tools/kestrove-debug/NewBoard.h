// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kestrove-debug --new: makes a board as the game does at a first release and writes it as a
// DEBUG.BIN.

// True when the command line asks for a new board (it holds --new).
bool IsNewBoardCommand(int argc, char** argv);
// Runs it; returns the exit status. Throws TRefusal for a refused argument.
int RunNewBoardCommand(int argc, char** argv);
