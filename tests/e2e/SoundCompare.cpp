// SPDX-License-Identifier: GPL-3.0-or-later
// Looks for a wave of the built-in bank in what SDL's disk driver captured from the game:
// converted for the device as the game converts it, it must be there whole, every sample equal.
// usage: e2e_sound_compare CAPTURE.raw INDEX   (exit 0 when found, 1 when not, 2 on bad input)
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SdlSoundOutput.h"
#include "sound/DoomBank.h"
#include "sound/WaveList.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: e2e_sound_compare CAPTURE.raw INDEX\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> captured(bytes.size() / 2);
    std::copy_n(bytes.data(), captured.size() * 2, reinterpret_cast<char*>(captured.data()));

    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the same device format as the capture's, unheard
    TSdlSoundOutput output;
    if (!output.Open()) {
        std::cerr << "e2e_sound_compare: no dummy audio device\n";
        return 2;
    }
    TWaveList bank(output);
    bank.ReadWaves(DoomBankPayload());
    const TWave& wave = bank.Items(std::stoi(argv[2]));
    const std::vector<std::int16_t> sound = output.Convert(wave.Data().data(), wave.Size());
    // Found by its first loud stretch, then compared whole from its first sample.
    std::size_t loud = 0;
    while (loud < sound.size() && std::abs(sound[loud]) < 2000) ++loud;
    if (loud + 256 > sound.size()) {
        std::cerr << "e2e_sound_compare: wave " << argv[2] << " is too quiet to look for\n";
        return 2;
    }
    const auto at = std::search(captured.begin(), captured.end(), sound.begin() + loud,
                                sound.begin() + loud + 256);
    if (at == captured.end()) {
        std::cout << "wave " << wave.Name << " not in the " << captured.size()
                  << " captured samples\n";
        return 1;
    }
    const std::size_t start = static_cast<std::size_t>(at - captured.begin()) - loud;
    const bool whole = start + sound.size() <= captured.size() &&
                       std::equal(sound.begin(), sound.end(), captured.begin() + start);
    std::cout << "wave " << wave.Name << " at sample " << start << " of " << captured.size()
              << (whole ? ", whole" : ", not whole") << '\n';
    return whole ? 0 : 1;
}
