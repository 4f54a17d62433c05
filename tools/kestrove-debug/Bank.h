// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kestrove-debug --bank: the built-in "<Doom>" sound bank, one line per wave.
#include <ostream>

// Prints "wave: NAME bytes=N rate=HZ bits=B channels=C seconds=S peak=P" per wave (a wave that is
// no playable WAV image: "wave: NAME bytes=N invalid"), then "payload: N". Throws TWaveStreamError
// for a damaged payload.
void PrintBank(std::ostream& out);
