// SPDX-License-Identifier: GPL-3.0-or-later
// The sound bank's costs the player could notice, each beside its limit proxy measured in the
// same run.
//
// BM_PlayWave/i: what Play costs the window thread for wave i of the built-in bank, and for a
// 20 MB sound of 8-bit samples at 1 kHz (i = 8, 5.5 hours: the largest a skin's file may hold),
// on SDL's dummy device (22050 Hz, 16 bits) kept open. A sound asked for during one device buffer
// should start with the next, so the limit is one buffer period: `buffer_ratio` is one Play /
// the device's buffer period (512 frames at the device's rate). Goal: buffer_ratio <= 0.25,
// whatever the sound's length. `heap_KiB` is what the heap grew by over one Play (the image is
// shared, not copied, and nothing is converted ahead): goal 0, the same for every length.
//
// BM_ConvertBuffer/i: converting one device buffer of wave i on SDL's audio thread, where the
// conversion now runs; `buffer_ratio` = that / the buffer period (goal <= 0.25), and its proxy
// `copy_ratio` = that / copying the buffer's converted samples once (timed in the same
// iterations): the conversion's cost over plain memory traffic.
//
// BM_ReadBank: reading the whole LesWaves payload into a wave list at start-up; its proxy is one
// copy of the payload into a fresh buffer, timed in the same iterations. Goal: ratio <= 4.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/SdlSoundOutput.h"
#include "platform/WavImage.h"
#include "sound/DoomBank.h"
#include "sound/WaveList.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

TSdlSoundOutput& DummyDevice() {
    static TSdlSoundOutput* output = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Open for the whole run: what is measured is playing on an open device.
        auto* o = new TSdlSoundOutput(TSdlSoundOutput::DefaultLibrary, std::chrono::hours(1));
        o->Open();
        return o;
    }();
    return *output;
}

// Wave i of the bank, or for 8 the 20 MB sound.
TSoundImage Sound(int i) {
    if (i < 8) {
        TWaveList bank(DummyDevice());
        bank.ReadWaves(DoomBankPayload());
        return bank.Items(i).Image();
    }
    std::vector<std::uint8_t> image;
    const std::uint32_t bytes = 20u << 20;
    const std::uint8_t header[44] = {'R', 'I', 'F',  'F',  0,   0,   0,    0,    'W', 'A',  'V',
                                     'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,    0,
                                     1,   0,   0xE8, 0x03, 0,   0,   0xE8, 0x03, 0,   0,    1,
                                     0,   8,   0,    'd',  'a', 't', 'a',  0,    0,   0x40, 0x01};
    image.assign(header, header + 44);
    image.resize(44 + bytes);
    for (std::uint32_t j = 0; j < bytes; ++j)
        image[44 + j] = static_cast<std::uint8_t>(128 + (j % 64));
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(image));
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double BufferPeriod(const TSdlSoundOutput& device) {
    return static_cast<double>(device.BufferFrames()) / device.DeviceRate();
}

void BM_PlayWave(benchmark::State& state) {
    TSdlSoundOutput& device = DummyDevice();
    if (device.DeviceRate() == 0) {
        state.SkipWithError("no dummy audio device");
        return;
    }
    const TSoundImage image = Sound(static_cast<int>(state.range(0)));
    double play = 0, grown = 0;
    for (auto _ : state) {
        const std::size_t heap = HeapInUse();
        const auto t0 = Clock::now();
        device.Play(image);
        const auto t1 = Clock::now();
        grown += static_cast<double>(HeapInUse()) - static_cast<double>(heap);
        state.SetIterationTime(Seconds(t1 - t0));
        play += Seconds(t1 - t0);
    }
    device.Stop();
    const double n = static_cast<double>(state.iterations());
    state.counters["buffer_ratio"] = play / n / BufferPeriod(device);
    state.counters["heap_KiB"] = grown / n / 1024;
    state.counters["image_MiB"] = static_cast<double>(image->size()) / (1 << 20);
}
BENCHMARK(BM_PlayWave)->DenseRange(0, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ConvertBuffer(benchmark::State& state) {
    TSdlSoundOutput& device = DummyDevice();
    if (device.DeviceRate() == 0) {
        state.SkipWithError("no dummy audio device");
        return;
    }
    const TSoundImage image = Sound(static_cast<int>(state.range(0)));
    const auto wav = ParseWavImage(image->data(), image->size());
    const std::size_t frames = static_cast<std::size_t>(device.BufferFrames());
    const std::size_t samples = frames * static_cast<std::size_t>(device.DeviceChannels());
    std::vector<std::int16_t> buffer(samples), target(samples);
    TWavConverter converter(*wav, device.DeviceRate(), device.DeviceChannels());
    double convert = 0, copy = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (converter.Read(buffer.data(), frames) < frames)
            converter = TWavConverter(*wav, device.DeviceRate(), device.DeviceChannels());
        benchmark::DoNotOptimize(buffer.data());
        const auto t1 = Clock::now();
        std::memcpy(target.data(), buffer.data(), samples * 2);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        convert += Seconds(t1 - t0);
        copy += Seconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["buffer_ratio"] = convert / n / BufferPeriod(device);
    state.counters["copy_ratio"] = convert / copy;
}
BENCHMARK(BM_ConvertBuffer)->DenseRange(0, 8)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadBank(benchmark::State& state) {
    const auto payload = DoomBankPayload();
    double read = 0, copy = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            TWaveList bank(DummyDevice());
            bank.ReadWaves(payload);
            benchmark::DoNotOptimize(bank.Count());
        }
        const auto t1 = Clock::now();
        {
            std::vector<std::uint8_t> plain(payload.begin(), payload.end());
            benchmark::DoNotOptimize(plain.data());
        }
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        read += Seconds(t1 - t0);
        copy += Seconds(t2 - t1);
    }
    state.counters["ratio"] = read / copy;
}
BENCHMARK(BM_ReadBank)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
