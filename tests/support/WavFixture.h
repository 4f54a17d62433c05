// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small WAV file images made in memory, for tests.
#include <cstdint>
#include <string>
#include <vector>

inline void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A canonical 44-byte-header PCM image holding `samples` as its data bytes.
inline std::vector<std::uint8_t> MakeWav(int rate, int bits, int channels,
                                         const std::vector<std::uint8_t>& samples) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    PutLE(out, static_cast<std::uint32_t>(36 + samples.size()), 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<std::uint32_t>(channels), 2);
    PutLE(out, static_cast<std::uint32_t>(rate), 4);
    PutLE(out, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    PutLE(out, static_cast<std::uint32_t>(channels * bits / 8), 2);
    PutLE(out, static_cast<std::uint32_t>(bits), 2);
    PutTag(out, "data");
    PutLE(out, static_cast<std::uint32_t>(samples.size()), 4);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

// An 8-bit mono image of n samples counting up from `first`.
inline std::vector<std::uint8_t> MakeRamp(int n, std::uint8_t first = 0, int rate = 11025) {
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(first + i);
    return MakeWav(rate, 8, 1, samples);
}
