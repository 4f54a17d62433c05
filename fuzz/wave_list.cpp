// SPDX-License-Identifier: GPL-3.0-or-later
// A "LesWaves" payload as the game reads its built-in sound bank: the waves appended to a list,
// each then looked at as a WAV image, as the sound output does before it plays one.
//
// A damaged payload must leave the list as it was; one that reads must come out of the writer
// as a payload that reads to the same waves.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/WavImage.h"
#include "sound/WaveList.h"

namespace {
class TNoOutput : public TSoundOutput {
public:
    void Play(TSoundImage) noexcept override {}
    void Stop() noexcept override {}
    void Beep() noexcept override {}
};

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TNoOutput silent;
    TWaveList list(silent);
    list.Add("");  // a wave that was there before
    try {
        list.ReadWaves(std::span(data, size));
    } catch (const TWaveStreamError&) {
        if (list.Count() != 1) Broken("a damaged payload changed the list");
        return 0;
    }

    std::vector<std::uint8_t> stream;
    list.WriteWaves(stream);
    TWaveList again(silent);
    again.ReadWaves(stream);
    if (again.Count() != list.Count()) Broken("a written payload reads back another count");
    for (int i = 0; i < list.Count(); ++i) {
        const TWave& wave = list.Items(i);
        if (again.Items(i).Name != wave.Name || again.Items(i).Data() != wave.Data())
            Broken("a written payload reads back other waves");
        const auto wav = ParseWavImage(wave.Data().data(), wave.Size());
        if (!wav) continue;
        const std::uint8_t* end = wave.Data().data() + wave.Size();
        if (wav->Samples < wave.Data().data() || wav->Samples > end ||
            wav->SampleBytes > static_cast<std::size_t>(end - wav->Samples))
            Broken("the samples of a wave lie outside it");
        const double peak = WavPeak(*wav);
        if (!(peak >= 0.0 && peak <= 1.0)) Broken("a peak outside 0 to 1");
    }
    return 0;
}
