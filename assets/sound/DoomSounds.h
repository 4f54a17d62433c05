// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight sounds of the "<Doom>" bank; each fills its whole buffer at the given rate.
#include "Synth.h"

void MakeStart(synth::TBuffer& s, double rate);
void MakeNoWay(synth::TBuffer& s, double rate);
void MakeSetMine(synth::TBuffer& s, double rate);
void MakeSingle(synth::TBuffer& s, double rate);
void MakeDouble(synth::TBuffer& s, double rate);
void MakeDead(synth::TBuffer& s, double rate);
void MakeBestTime(synth::TBuffer& s, double rate);
void MakeVictory(synth::TBuffer& s, double rate);
