// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file as a skin folder brings it: the image read as the sound output reads it, and the
// samples it would hand to the audio device (SDL's "dummy" driver, which plays nowhere) made.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/SdlSoundOutput.h"
#include "platform/WavImage.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

TSdlSoundOutput& Device() {
    static TSdlSoundOutput* device = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto* output = new TSdlSoundOutput;  // lives to the end of the run, its thread too
        if (!output->Open()) Broken("SDL's dummy audio driver cannot be opened");
        return output;
    }();
    return *device;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSdlSoundOutput& device = Device();
    const auto wav = ParseWavImage(data, size);
    const auto samples = device.Convert(data, size);
    if (!wav) {
        if (!samples.empty()) Broken("samples made of an image that is no WAV file");
        return 0;
    }
    if (wav->Samples < data ||
        wav->SampleBytes > static_cast<std::size_t>(data + size - wav->Samples))
        Broken("the samples lie outside the image");
    if (wav->SampleBytes % static_cast<std::size_t>(wav->FrameBytes()) != 0)
        Broken("samples that are no whole frames");
    const double peak = WavPeak(*wav);
    if (!(peak >= 0.0 && peak <= 1.0)) Broken("a peak outside 0 to 1");
    if (samples.size() % static_cast<std::size_t>(device.DeviceChannels()) != 0)
        Broken("converted samples that are no whole frames");
    return 0;
}
