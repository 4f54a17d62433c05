// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TSoundOutput that keeps what it was asked to do, and which sound a real output would be
// playing after it, for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundOutput.h"
#include "platform/WavImage.h"

class TRecordingOutput : public TSoundOutput {
public:
    // "play N" (N bytes of a playable image), "play nothing" (an empty or unplayable image),
    // "stop", "beep".
    std::vector<std::string> Calls;
    // The image now sounding, as copied at its Play; empty when silent.
    std::vector<std::uint8_t> Playing;
    int Beeps = 0;

    void Play(TSoundImage image) noexcept override {
        if (image && ParseWavImage(image->data(), image->size())) {
            Calls.push_back("play " + std::to_string(image->size()));
            Playing = *image;
        } else {
            Calls.push_back("play nothing");
            Playing.clear();
        }
    }
    void Stop() noexcept override {
        Calls.push_back("stop");
        Playing.clear();
    }
    void Beep() noexcept override {
        Calls.push_back("beep");
        ++Beeps;
    }
};
