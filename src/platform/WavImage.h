// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a WAV file image holds, read without copying: the PCM format and where the samples are.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// Turns the samples of a WAV image into a device's format a piece at a time: interleaved 16-bit
// frames of `channels` channels at `rate` frames a second, resampled by linear interpolation.
// It holds no buffer of its own, so a sound of any length costs the same memory to play, and the
// frames it gives do not depend on how many are asked for at a time. Mono goes to every channel;
// stereo is mixed down for one channel and fills the first two of more.
class TWavConverter {
public:
    TWavConverter() = default;  // gives nothing
    TWavConverter(const TWavFormat& wav, int rate, int channels);

    // Writes up to `frames` device frames to `out` and returns how many it wrote: fewer only
    // once the sound is at its end.
    std::size_t Read(std::int16_t* out, std::size_t frames);
    bool Done() const { return Frame >= SourceFrames; }
    int Channels() const { return DeviceChannels; }

private:
    int Sample(std::size_t frame, int channel) const;

    TWavFormat Wav;
    int DeviceRate = 1, DeviceChannels = 1;
    std::size_t SourceFrames = 0;
    // Where the next device frame lies in the source: a frame and a fraction of the next one,
    // counted in 1/DeviceRate, so that no error builds up over a long sound.
    std::size_t Frame = 0;
    std::uint64_t Fraction = 0;
    // How far one device frame moves in the source, in the same units.
    std::size_t StepFrames = 0;
    std::uint64_t StepFraction = 0;
};

// The whole of a sound in a device's format, as a TWavConverter gives it.
std::vector<std::int16_t> ConvertWav(const TWavFormat& wav, int rate, int channels);
