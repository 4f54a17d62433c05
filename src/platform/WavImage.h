// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a WAV file image holds, read without copying: the PCM format and where the samples are.
#include <cstddef>
#include <cstdint>
#include <optional>

struct TWavFormat {
    int Channels = 0;       // 1 or 2
    int SampleRate = 0;     // frames per second
    int BitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    const std::uint8_t* Samples = nullptr;
    std::size_t SampleBytes = 0;  // whole frames only

    int FrameBytes() const { return Channels * BitsPerSample / 8; }
    std::size_t Frames() const { return SampleBytes / static_cast<std::size_t>(FrameBytes()); }
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
};

// Reads a RIFF "WAVE" image: a "fmt " chunk of uncompressed PCM (the plain form or the extensible
// form with a PCM sub-format), one or two channels of 8 or 16 bits, and a "data" chunk, in either
// order. A data chunk that claims more bytes than the image holds is taken as far as it goes, so
// a file cut short still plays what it has. Anything else gives nothing. Never reads outside
// [image, image + size).
std::optional<TWavFormat> ParseWavImage(const std::uint8_t* image, std::size_t size);

// The largest sample magnitude as a fraction of full scale (0 to 1).
double WavPeak(const TWavFormat& wav);
