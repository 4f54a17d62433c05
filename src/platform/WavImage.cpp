// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
std::uint32_t U32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
bool Is(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t FormatPcm = 1, FormatExtensible = 0xFFFE;
// The tail of the PCM sub-format identifier that follows its first two bytes (1, 0).
constexpr std::uint8_t PcmSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                               0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
}  // namespace

std::optional<TWavFormat> ParseWavImage(const std::uint8_t* image, std::size_t size) {
    if (!image || size < 12 || !Is(image, "RIFF") || !Is(image + 8, "WAVE")) return std::nullopt;
    TWavFormat wav;
    bool haveFormat = false, haveData = false;
    std::size_t dataBytes = 0;
    std::size_t at = 12;
    while (size - at >= 8 && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = image + at;
        const std::uint64_t length = U32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t present =
            static_cast<std::size_t>(std::min<std::uint64_t>(length, size - body));
        if (Is(chunk, "fmt ") && !haveFormat) {
            if (present < 16) return std::nullopt;
            const std::uint8_t* f = image + body;
            std::uint16_t tag = U16(f);
            if (tag == FormatExtensible) {
                if (present < 40 || U16(f + 24) != FormatPcm ||
                    std::memcmp(f + 26, PcmSubFormatTail, sizeof PcmSubFormatTail) != 0)
                    return std::nullopt;
                tag = FormatPcm;
            }
            if (tag != FormatPcm) return std::nullopt;
            wav.Channels = U16(f + 2);
            const std::uint32_t rate = U32(f + 4);
            wav.BitsPerSample = U16(f + 14);
            if (wav.Channels < 1 || wav.Channels > 2) return std::nullopt;
            if (wav.BitsPerSample != 8 && wav.BitsPerSample != 16) return std::nullopt;
            if (rate < 1000 || rate > 384000) return std::nullopt;
            wav.SampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (Is(chunk, "data") && !haveData) {
            wav.Samples = image + body;
            dataBytes = present;
            haveData = true;
        }
        // Chunks are word-aligned: an odd length is followed by a pad byte.
        const std::uint64_t next = body + length + (length & 1);
        if (next >= size) break;
        at = static_cast<std::size_t>(next);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    wav.SampleBytes = dataBytes - dataBytes % static_cast<std::size_t>(wav.FrameBytes());
    return wav;
}

double WavPeak(const TWavFormat& wav) {
    int peak = 0;
    if (wav.BitsPerSample == 8) {
        for (std::size_t i = 0; i < wav.SampleBytes; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(wav.Samples[i]) - 128));
        return peak / 128.0;
    }
    for (std::size_t i = 0; i + 1 < wav.SampleBytes; i += 2)
        peak = std::max(
            peak, std::abs(static_cast<int>(static_cast<std::int16_t>(U16(wav.Samples + i)))));
    return peak / 32768.0;
}

TWavConverter::TWavConverter(const TWavFormat& wav, int rate, int channels)
    : Wav(wav),
      DeviceRate(std::max(rate, 1)),
      DeviceChannels(std::max(channels, 1)),
      SourceFrames(wav.FrameBytes() > 0 ? wav.Frames() : 0),
      StepFrames(static_cast<std::size_t>(wav.SampleRate / DeviceRate)),
      StepFraction(static_cast<std::uint64_t>(wav.SampleRate % DeviceRate)) {}

int TWavConverter::Sample(std::size_t frame, int channel) const {
    const std::uint8_t* p = Wav.Samples + frame * static_cast<std::size_t>(Wav.FrameBytes());
    if (Wav.BitsPerSample == 8) return (static_cast<int>(p[channel]) - 128) * 256;
    return static_cast<std::int16_t>(U16(p + 2 * channel));
}

std::size_t TWavConverter::Read(std::int16_t* out, std::size_t frames) {
    std::size_t made = 0;
    for (; made < frames && Frame < SourceFrames; ++made) {
        const std::size_t next = Frame + 1 < SourceFrames ? Frame + 1 : Frame;
        const auto at = [&](int channel) {
            const std::int64_t a = Sample(Frame, channel), b = Sample(next, channel);
            return static_cast<int>(a + (b - a) * static_cast<std::int64_t>(Fraction) / DeviceRate);
        };
        int left = at(0), right = left;
        if (Wav.Channels == 2) {
            right = at(1);
            if (DeviceChannels == 1) left = (left + right) / 2;
        }
        for (int c = 0; c < DeviceChannels; ++c) {
            const int value = c == 0 ? left : c == 1 ? right : Wav.Channels == 1 ? left : 0;
            *out++ = static_cast<std::int16_t>(value);
        }
        Frame += StepFrames;
        Fraction += StepFraction;
        if (Fraction >= static_cast<std::uint64_t>(DeviceRate)) {
            Fraction -= static_cast<std::uint64_t>(DeviceRate);
            ++Frame;
        }
    }
    return made;
}

std::vector<std::int16_t> ConvertWav(const TWavFormat& wav, int rate, int channels) {
    TWavConverter converter(wav, rate, channels);
    std::vector<std::int16_t> out;
    std::int16_t piece[4096];
    const std::size_t frames =
        sizeof piece / sizeof piece[0] / static_cast<std::size_t>(converter.Channels());
    while (const std::size_t got = converter.Read(piece, frames))
        out.insert(out.end(), piece, piece + got * static_cast<std::size_t>(converter.Channels()));
    return out;
}
