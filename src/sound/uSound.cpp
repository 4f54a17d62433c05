// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/uSound.h"

#include "engine/GameTypes.h"

namespace {
void PlayEvent(int event, bool defaultSkinActive, const TPlayer& player, TWaveList& current,
               TSoundOutput& output) {
    if (event < 0 || event >= static_cast<int>(player.Sound.size())) return;
    const bool alert = event == seBestTimes;
    if (defaultSkinActive || !player.SoundON) {
        if (alert) output.Beep();
        return;
    }
    if (player.Sound[static_cast<std::size_t>(event)]) {
        // Both built-in lists hold a wave per event; a bank that could not be read holds none,
        // and is then as silent as a skin without the file.
        if (event < current.Count())
            current.Play(event);
        else
            current.Stop();
        return;
    }
    if (alert) output.Beep();
    current.Stop();
}
}  // namespace

void PlaySoundEvent(int event, bool defaultSkinActive, const TPlayer& player, TWaveList& current,
                    TSoundOutput& output) noexcept {
    try {
        PlayEvent(event, defaultSkinActive, player, current, output);
    } catch (...) {
        // Whatever goes wrong in sound stays here: the event is not heard, and the game goes on.
        output.Stop();
    }
}
