// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file as a skin folder brings it, hostile headers included: the image read as the sound
// output reads it, and the device's samples made of it a piece at a time as SDL's audio thread
// asks for them, for devices of several rates and channel counts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/WavImage.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct TDevice {
    int Rate, Channels;
};
constexpr TDevice Devices[] = {{22050, 1}, {44100, 2}, {48000, 6}, {8000, 1}};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto wav = ParseWavImage(data, size);
    if (!wav) return 0;
    if (wav->Samples < data ||
        wav->SampleBytes > static_cast<std::size_t>(data + size - wav->Samples))
        Broken("the samples lie outside the image");
    if (wav->SampleBytes % static_cast<std::size_t>(wav->FrameBytes()) != 0)
        Broken("samples that are no whole frames");
    const double peak = WavPeak(*wav);
    if (!(peak >= 0.0 && peak <= 1.0)) Broken("a peak outside 0 to 1");

    for (const TDevice& device : Devices) {
        // Two readers of the same sound, one in the device's buffers, one in pieces of every
        // size from 1 to 61 frames: they must give the same frames, as many as the rates say.
        TWavConverter whole(*wav, device.Rate, device.Channels);
        TWavConverter pieces(*wav, device.Rate, device.Channels);
        const std::size_t channels = static_cast<std::size_t>(device.Channels);
        std::vector<std::int16_t> a(512 * channels), b(61 * channels);
        std::size_t frames = 0, piece = 1, bAt = 0, bHave = 0;
        while (const std::size_t got = whole.Read(a.data(), 512)) {
            for (std::size_t i = 0; i < got * channels; ++i) {
                if (bAt == bHave) {
                    bHave = pieces.Read(b.data(), piece) * channels;
                    bAt = 0;
                    piece = piece % 61 + 1;
                    if (bHave == 0) Broken("read in pieces, the sound ended early");
                }
                if (a[i] != b[bAt++]) Broken("pieces of another size gave other samples");
            }
            frames += got;
            if (got < 512) break;
        }
        if (bAt != bHave || pieces.Read(b.data(), 1) != 0)
            Broken("read in pieces, the sound went on");
        if (!whole.Done() || whole.Read(a.data(), 1) != 0) Broken("a sound without an end");
        // ceil(source frames * device rate / source rate)
        const std::uint64_t want =
            (static_cast<std::uint64_t>(wav->Frames()) * device.Rate + wav->SampleRate - 1) /
            wav->SampleRate;
        if (frames != want) Broken("as many device frames as the rates do not give");
    }
    return 0;
}
