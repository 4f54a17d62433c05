// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in "<Doom>" sound bank as the build synthesized it: the payload, each wave's name,
// format and size, and a loudness that fits a game sound (heard at once, ending in silence).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RecordingOutput.h"
#include "platform/WavImage.h"
#include "sound/DoomBank.h"
#include "sound/WaveList.h"

namespace {
struct TExpected {
    const char* Name;
    int Rate;
    std::size_t Bytes;
    double Seconds;
};
const TExpected Bank[8] = {
    {"start", 11025, 17911, 1.6},    {"noway", 11025, 3954, 0.35},
    {"setmine", 11025, 2307, 0.2},   {"single", 11025, 2540, 0.2},
    {"double", 22050, 4582, 0.2},    {"dead", 11025, 18636, 1.7},
    {"besttime", 11025, 13081, 1.2}, {"victory", 22050, 509100, 23.0},
};

// Root mean square of the 8-bit samples [from, to) as a fraction of full scale.
double Rms(const TWavFormat& wav, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double v = (wav.Samples[i] - 128) / 128.0;
        sum += v * v;
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(DoomBankTest, EightWavesOfTheirNamesFormatsAndSizesInOneLesWavesPayload) {
    EXPECT_EQ(DoomBankPayload().size(), 572227u);
    TRecordingOutput output;
    TWaveList list(output);
    list.ReadWaves(DoomBankPayload());
    ASSERT_EQ(list.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const TExpected& want = Bank[i];
        const TWave& wave = list.Items(i);
        SCOPED_TRACE(want.Name);
        EXPECT_EQ(wave.Name, want.Name);
        EXPECT_EQ(wave.Size(), want.Bytes);
        const auto wav = ParseWavImage(wave.Data().data(), wave.Size());
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->SampleRate, want.Rate);
        EXPECT_EQ(wav->Channels, 1);
        EXPECT_EQ(wav->BitsPerSample, 8);
        EXPECT_EQ(wav->SampleBytes, want.Bytes - 44);  // the whole image but its header
        EXPECT_NEAR(wav->Seconds(), want.Seconds, 0.1);
    }
    // Written back, the list gives the same bytes.
    std::vector<std::uint8_t> again;
    list.WriteWaves(again);
    EXPECT_TRUE(
        std::equal(again.begin(), again.end(), DoomBankPayload().begin(), DoomBankPayload().end()));
}

TEST(DoomBankTest, EachSoundIsLoudWithoutClippingStartsAtOnceAndEndsInSilence) {
    TWaveList list;
    list.ReadWaves(DoomBankPayload());
    for (int i = 0; i < list.Count(); ++i) {
        const TWave& wave = list.Items(i);
        SCOPED_TRACE(wave.Name);
        const TWavFormat wav = *ParseWavImage(wave.Data().data(), wave.Size());
        const std::size_t ms = static_cast<std::size_t>(wav.SampleRate) / 1000;
        const std::size_t n = wav.SampleBytes;
        const double peak = WavPeak(wav);
        EXPECT_GT(peak, 0.8);
        EXPECT_LT(peak, 0.99);  // headroom: no sample at the rails
        // Heard within 20 ms of the event: a game sound is not late.
        EXPECT_GT(Rms(wav, 0, 20 * ms), 0.02);
        // Loud enough over its first part (a tenth of the sound, at least 50 ms).
        EXPECT_GT(Rms(wav, 0, std::max(n / 10, 50 * ms)), 0.05);
        // The last 5 ms are all but silent, so the end makes no click.
        EXPECT_LT(Rms(wav, n - 5 * ms, n), 0.01);
    }
}
}  // namespace
