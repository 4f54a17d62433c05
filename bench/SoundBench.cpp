// The sound bank's two costs the player could notice, each beside its limit proxy measured in the
// same run.
//
// BM_PlayWave/i: what Play does before it returns for wave i of the built-in bank: read the WAV
// image and convert it to the device's format (SDL's dummy device, 22050 Hz, 16 bits). A sound
// asked for during one device buffer should start with the next, so the limit is one buffer
// period; `buffer_ratio` is one Play's conversion / the device's buffer period (512 frames at the
// device's rate). Goal: buffer_ratio <= 0.25, for the 23-second victory tune too. The limit proxy
// `copy_ratio` compares it with copying the converted samples once (timed in the same
// iterations): the conversion's cost over plain memory traffic.
//
// BM_ReadBank: reading the whole LesWaves payload into a wave list at start-up; its proxy is one
// copy of the payload into a fresh buffer, timed in the same iterations. Goal: ratio <= 4.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "platform/SdlSoundOutput.h"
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
        auto* o = new TSdlSoundOutput;
        o->Open();
        return o;
    }();
    return *output;
}

void BM_PlayWave(benchmark::State& state) {
    TSdlSoundOutput& device = DummyDevice();
    if (device.DeviceRate() == 0) {
        state.SkipWithError("no dummy audio device");
        return;
    }
    TWaveList bank(device);
    bank.ReadWaves(DoomBankPayload());
    const TWave& wave = bank.Items(static_cast<int>(state.range(0)));
    double convert = 0, copy = 0;
    std::size_t samples = 0;
    std::vector<std::int16_t> target;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::vector<std::int16_t> converted = device.Convert(wave.Data().data(), wave.Size());
        benchmark::DoNotOptimize(converted.data());
        const auto t1 = Clock::now();
        target.resize(converted.size());
        std::memcpy(target.data(), converted.data(), converted.size() * 2);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        convert += Seconds(t1 - t0);
        copy += Seconds(t2 - t1);
        samples = converted.size();
    }
    const double n = static_cast<double>(state.iterations());
    const double buffer = static_cast<double>(device.BufferFrames()) / device.DeviceRate();
    state.SetLabel(wave.Name);
    state.counters["buffer_ratio"] = convert / n / buffer;
    state.counters["copy_ratio"] = convert / copy;
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_PlayWave)->DenseRange(0, 7)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
