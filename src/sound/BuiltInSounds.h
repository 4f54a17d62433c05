// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "<Doom>" sound bank compiled into the program.
class TWaveList;

// Appends the eight built-in waves to `list`. A damaged bank raises the reader's error and adds
// nothing; a missing one adds nothing.
void ReadBuiltInWaves(TWaveList& list);
