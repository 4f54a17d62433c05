// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/BuiltInSounds.h"

#include "sound/DoomBank.h"
#include "sound/WaveList.h"

void ReadBuiltInWaves(TWaveList& list) {
    list.ReadWaves(DoomBankPayload());
}
