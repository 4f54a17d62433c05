// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning a sound event into a sound, under the skin and the player's sound options.
#include "platform/SoundOutput.h"
#include "players/uPlayer.h"
#include "sound/WaveList.h"

// Plays sound event `event` (0 to 7), first matching rule first:
//   1. the "<Default>" skin is applied: "Best times" (6) beeps, nothing else happens;
//   2. sounds are off (SoundON): "Best times" beeps, nothing else happens;
//   3. the event is switched on: wave `event` of `current` plays, cutting off any sound;
//   4. otherwise "Best times" beeps, and `current` stops whatever still plays.
// "Best times" is thus never silent. Returns at once; the sound plays on. A list without a wave
// for the event counts as holding an empty one there, and an event outside 0 to 7 does nothing.
// Never throws: a failure in sound leaves the event unheard.
void PlaySoundEvent(int event, bool defaultSkinActive, const TPlayer& player, TWaveList& current,
                    TSoundOutput& output) noexcept;
