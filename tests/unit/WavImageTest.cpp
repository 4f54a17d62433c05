// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the format and the samples of WAV file images, well made, unusual and broken; the
// reader never looks outside the image (each case is an exactly sized buffer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "WavFixture.h"
#include "platform/WavImage.h"

namespace {
using TBytes = std::vector<std::uint8_t>;

// A RIFF image of the given chunks, each (id, body); odd bodies get their pad byte unless last.
TBytes Riff(const std::vector<std::pair<const char*, TBytes>>& chunks, bool padLast = true) {
    TBytes body;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        PutTag(body, chunks[i].first);
        PutLE(body, static_cast<std::uint32_t>(chunks[i].second.size()), 4);
        body.insert(body.end(), chunks[i].second.begin(), chunks[i].second.end());
        if (chunks[i].second.size() % 2 && (padLast || i + 1 < chunks.size())) body.push_back(0);
    }
    TBytes out;
    PutTag(out, "RIFF");
    PutLE(out, static_cast<std::uint32_t>(4 + body.size()), 4);
    PutTag(out, "WAVE");
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TBytes Fmt(int tag, int channels, int rate, int bits) {
    TBytes f;
    PutLE(f, static_cast<std::uint32_t>(tag), 2);
    PutLE(f, static_cast<std::uint32_t>(channels), 2);
    PutLE(f, static_cast<std::uint32_t>(rate), 4);
    PutLE(f, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    PutLE(f, static_cast<std::uint32_t>(channels * bits / 8), 2);
    PutLE(f, static_cast<std::uint32_t>(bits), 2);
    return f;
}

// The extensible form: the plain fields, 22 more bytes, and the sub-format's identifier.
TBytes Extensible(int channels, int rate, int bits, std::uint16_t subFormat) {
    TBytes f = Fmt(0xFFFE, channels, rate, bits);
    PutLE(f, 22, 2);
    PutLE(f, static_cast<std::uint32_t>(bits), 2);
    PutLE(f, 0, 4);  // channel mask
    PutLE(f, subFormat, 2);
    const std::uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    f.insert(f.end(), tail, tail + 14);
    return f;
}

TEST(WavImageTest, ReadsTheFormatAndFindsTheSamples) {
    struct TCase {
        const char* What;
        TBytes Image;
        int Channels, Rate, Bits;
        std::size_t SampleBytes;
    };
    const TBytes five = {1, 2, 3, 4, 5};
    const std::vector<TCase> cases = {
        {"plain 8-bit mono", MakeRamp(5), 1, 11025, 8, 5},
        {"16-bit stereo", MakeWav(44100, 16, 2, TBytes(16, 7)), 2, 44100, 16, 16},
        {"odd data ending the file without its pad byte",
         Riff({{"fmt ", Fmt(1, 1, 11025, 8)}, {"data", five}}, false), 1, 11025, 8, 5},
        {"other chunks before and between",
         Riff({{"LIST", TBytes(3, 'x')},
               {"fmt ", Fmt(1, 1, 8000, 8)},
               {"fact", TBytes(4, 0)},
               {"data", five}}),
         1, 8000, 8, 5},
        {"data before fmt", Riff({{"data", five}, {"fmt ", Fmt(1, 1, 22050, 8)}}), 1, 22050, 8, 5},
        {"extensible PCM", Riff({{"fmt ", Extensible(2, 48000, 16, 1)}, {"data", TBytes(8, 0)}}), 2,
         48000, 16, 8},
        {"a half frame at the end is left out", MakeWav(22050, 16, 2, TBytes(7, 1)), 2, 22050, 16,
         4},
    };
    for (const TCase& c : cases) {
        const auto wav = ParseWavImage(c.Image.data(), c.Image.size());
        ASSERT_TRUE(wav) << c.What;
        EXPECT_EQ(wav->Channels, c.Channels) << c.What;
        EXPECT_EQ(wav->SampleRate, c.Rate) << c.What;
        EXPECT_EQ(wav->BitsPerSample, c.Bits) << c.What;
        EXPECT_EQ(wav->SampleBytes, c.SampleBytes) << c.What;
        ASSERT_GE(wav->Samples, c.Image.data()) << c.What;
        EXPECT_LE(wav->Samples + wav->SampleBytes, c.Image.data() + c.Image.size()) << c.What;
    }
}

TEST(WavImageTest, ADataChunkCutShortPlaysWhatIsThere) {
    TBytes image = MakeRamp(100);
    image.resize(44 + 37);  // the header still claims 100 samples
    const auto wav = ParseWavImage(image.data(), image.size());
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->SampleBytes, 37u);
    EXPECT_EQ(wav->Samples, image.data() + 44);
}

TEST(WavImageTest, WhatIsNoPlayableImageGivesNothing) {
    const TBytes five = {1, 2, 3, 4, 5};
    const TBytes empty = MakeRamp(0);
    TBytes hugeChunk = Riff({{"JUNK", {}}});
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;  // 4 GB claimed
    const std::vector<std::pair<const char*, TBytes>> cases = {
        {"empty", {}},
        {"a text file", TBytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"the header only", TBytes(empty.begin(), empty.begin() + 12)},
        {"no data chunk", Riff({{"fmt ", Fmt(1, 1, 11025, 8)}})},
        {"no fmt chunk", Riff({{"data", five}})},
        {"fmt too short", Riff({{"fmt ", TBytes(14, 1)}, {"data", five}})},
        {"compressed", Riff({{"fmt ", Fmt(2, 1, 11025, 4)}, {"data", five}})},
        {"floating point", Riff({{"fmt ", Fmt(3, 1, 11025, 32)}, {"data", TBytes(8, 0)}})},
        {"extensible, not PCM", Riff({{"fmt ", Extensible(1, 11025, 16, 3)}, {"data", five}})},
        {"24 bits", Riff({{"fmt ", Fmt(1, 1, 11025, 24)}, {"data", TBytes(6, 0)}})},
        {"no channels", Riff({{"fmt ", Fmt(1, 0, 11025, 8)}, {"data", five}})},
        {"six channels", Riff({{"fmt ", Fmt(1, 6, 11025, 8)}, {"data", TBytes(12, 0)}})},
        {"rate 0", Riff({{"fmt ", Fmt(1, 1, 0, 8)}, {"data", five}})},
        {"a chunk claiming 4 GB", hugeChunk},
        {"RIFF of another kind",
         [] {
             TBytes b = MakeRamp(4);
             b[8] = 'A', b[9] = 'V', b[10] = 'I', b[11] = ' ';
             return b;
         }()},
    };
    for (const auto& [what, image] : cases)
        EXPECT_FALSE(ParseWavImage(image.empty() ? nullptr : image.data(), image.size())) << what;
}

TEST(WavImageTest, PeakIsTheLargestMagnitudeAsAFractionOfFullScale) {
    const TBytes image8 = MakeWav(8000, 8, 1, {128, 160, 0, 128});
    EXPECT_DOUBLE_EQ(WavPeak(*ParseWavImage(image8.data(), image8.size())), 1.0);
    TBytes samples16;
    PutLE(samples16, 0x4000, 2);  // +16384
    PutLE(samples16, 0xE000, 2);  // -8192
    const TBytes image16 = MakeWav(8000, 16, 1, samples16);
    EXPECT_DOUBLE_EQ(WavPeak(*ParseWavImage(image16.data(), image16.size())), 0.5);
    const TBytes silent = MakeWav(8000, 8, 1, {128, 128});
    EXPECT_DOUBLE_EQ(WavPeak(*ParseWavImage(silent.data(), silent.size())), 0.0);
}
}  // namespace

// The device's format, a piece at a time: the same frames however they are asked for, channels
// spread or mixed down, 8-bit widened, the rate changed by interpolation.
TEST(WavConverterTest, GivesTheSameFramesInAnyPiecesAndInTheDevicesFormat) {
    struct TCase {
        const char* What;
        TBytes Image;
        int Rate, Channels;
        std::vector<std::int16_t> Want;  // the first frames
        std::size_t Frames;
    };
    TBytes stereo;  // 16-bit frames (1000, 3000), (-1000, -3000)
    for (int v : {1000, 3000, -1000, -3000}) PutLE(stereo, static_cast<std::uint16_t>(v), 2);
    const std::vector<TCase> cases = {
        {"8-bit mono widened, same rate",
         MakeWav(8000, 8, 1, {128, 192, 64}),
         8000,
         1,
         {0, 16384, -16384},
         3},
        {"mono spread to two channels", MakeWav(8000, 8, 1, {192}), 8000, 2, {16384, 16384}, 1},
        {"stereo mixed down", MakeWav(8000, 16, 2, stereo), 8000, 1, {2000, -2000}, 2},
        {"stereo to six channels fills the first two",
         MakeWav(8000, 16, 2, stereo),
         8000,
         6,
         {1000, 3000, 0, 0, 0, 0},
         2},
        {"doubled rate interpolates",
         MakeWav(8000, 8, 1, {128, 192}),
         16000,
         1,
         {0, 8192, 16384, 16384},
         4},
        {"halved rate skips", MakeWav(16000, 8, 1, {128, 160, 192, 224}), 8000, 1, {0, 16384}, 2},
    };
    for (const TCase& c : cases) {
        const auto wav = ParseWavImage(c.Image.data(), c.Image.size());
        ASSERT_TRUE(wav) << c.What;
        const std::vector<std::int16_t> whole = ConvertWav(*wav, c.Rate, c.Channels);
        EXPECT_EQ(whole.size(), c.Frames * c.Channels) << c.What;
        EXPECT_TRUE(std::equal(c.Want.begin(), c.Want.end(), whole.begin())) << c.What;
    }

    // A long sound at an odd ratio, read in pieces of every size from 1 to 37 frames.
    TBytes samples(50000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 7 + i / 100);
    const TBytes image = MakeWav(11025, 8, 1, samples);
    const auto wav = ParseWavImage(image.data(), image.size());
    ASSERT_TRUE(wav);
    const std::vector<std::int16_t> whole = ConvertWav(*wav, 44100, 2);
    EXPECT_EQ(whole.size(), 4 * samples.size() * 2);
    TWavConverter converter(*wav, 44100, 2);
    std::vector<std::int16_t> pieces, piece(37 * 2);
    for (std::size_t n = 1;; n = n % 37 + 1) {
        const std::size_t got = converter.Read(piece.data(), n);
        pieces.insert(pieces.end(), piece.begin(), piece.begin() + got * 2);
        if (got < n) break;
    }
    EXPECT_TRUE(converter.Done());
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(converter.Read(piece.data(), 5), 0u);
}
