// SPDX-License-Identifier: GPL-3.0-or-later
// The sound output on a real SDL device: SDL's disk driver writes every sample the device is
// given to a file, which is read back and compared with what was played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/SdlSoundOutput.h"
#include "platform/WavImage.h"
#include "sound/DoomBank.h"
#include "sound/WaveList.h"

namespace fs = std::filesystem;
using TSamples = std::vector<std::int16_t>;

namespace {
constexpr int Start = 0, Victory = 7;

class SoundCapture : public ::testing::Test {
protected:
    void SetUp() override {
        File = fs::temp_directory_path() /
               ("kestrove-sound-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", File.c_str(), 1);
        // One buffer a millisecond: the device runs some twenty times faster than real time.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Output = std::make_unique<TSdlSoundOutput>();
        ASSERT_TRUE(Output->Open());
        Bank = std::make_unique<TWaveList>(*Output);
        Bank->ReadWaves(DoomBankPayload());
        ASSERT_EQ(Bank->Count(), 8);
    }
    void TearDown() override {
        Bank.reset();
        Output.reset();
        fs::remove(File);
    }

    // What the device is given for wave i of the bank.
    TSamples Converted(int i) const {
        const TWave& wave = Bank->Items(i);
        return Output->Convert(wave.Data().data(), wave.Size());
    }
    std::size_t Frames() const {
        std::error_code error;
        const auto bytes = fs::file_size(File, error);
        return error ? 0 : static_cast<std::size_t>(bytes) / 2 / Output->DeviceChannels();
    }
    // Waits until the device has taken at least `frames` more frames than now.
    void Await(std::size_t frames) const {
        const std::size_t target = Frames() + frames;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Frames() < target && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GE(Frames(), target) << "the device stopped taking samples";
    }
    // Closes the device and reads everything it was given.
    TSamples Capture() {
        Bank.reset();
        Output.reset();
        std::ifstream in(File, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        TSamples samples(bytes.size() / 2);
        std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    fs::path File;
    std::unique_ptr<TSdlSoundOutput> Output;
    std::unique_ptr<TWaveList> Bank;
};

// Where `sound` begins in `captured`: found by a stretch of it that is loud, so silence before a
// sound cannot be mistaken for its start. npos when it is not there.
std::size_t Find(const TSamples& captured, const TSamples& sound) {
    std::size_t loud = 0;
    while (loud < sound.size() && std::abs(sound[loud]) < 2000) ++loud;
    if (loud + 256 > sound.size()) return std::string::npos;
    const auto at = std::search(captured.begin(), captured.end(), sound.begin() + loud,
                                sound.begin() + loud + 256);
    if (at == captured.end() || static_cast<std::size_t>(at - captured.begin()) < loud)
        return std::string::npos;
    return static_cast<std::size_t>(at - captured.begin()) - loud;
}

bool Silent(const TSamples& s, std::size_t from, std::size_t to) {
    return std::all_of(s.begin() + from, s.begin() + std::min(to, s.size()),
                       [](std::int16_t v) { return v == 0; });
}

// Root mean square of windows of `seconds`, for samples at `rate` (8-bit unsigned or 16-bit).
template <typename T>
std::vector<double> Envelope(const T* samples, std::size_t n, double rate, double seconds,
                             double (*level)(T)) {
    const std::size_t w = static_cast<std::size_t>(rate * seconds);
    std::vector<double> out;
    for (std::size_t at = 0; at + w <= n; at += w) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + w; ++i) sum += level(samples[i]) * level(samples[i]);
        out.push_back(std::sqrt(sum / static_cast<double>(w)));
    }
    return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= n, mb /= n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

TEST_F(SoundCapture, TheStartGameWaveReachesTheDeviceWholeAndAlone) {
    // A short buffer: a sound is heard within some 25 ms of being asked for.
    EXPECT_LE(Output->BufferFrames(), Output->DeviceRate() * 25 / 1000 + 1);
    ASSERT_EQ(Output->DeviceChannels(), 1);
    const TSamples start = Converted(Start);
    // 1.62 s of the wave at the device's rate.
    ASSERT_NEAR(static_cast<double>(start.size()) / Output->DeviceRate(), 17867.0 / 11025, 0.01);

    Bank->Play(Start);
    Await(start.size() + Output->DeviceRate() / 10);
    const TSamples captured = Capture();

    const std::size_t at = Find(captured, start);
    ASSERT_NE(at, std::string::npos) << "the start wave is not in what the device was given";
    ASSERT_LE(at + start.size(), captured.size());
    EXPECT_TRUE(std::equal(start.begin(), start.end(), captured.begin() + at));
    EXPECT_TRUE(Silent(captured, 0, at));
    EXPECT_TRUE(Silent(captured, at + start.size(), captured.size()));
}

// The captured sound is the bank's own, not only what Convert made of it: its loudness over time
// follows that of the 8-bit samples in the bank.
TEST_F(SoundCapture, TheCapturedLoudnessFollowsTheBanksOwnSamples) {
    const TWave& wave = Bank->Items(Start);
    const auto wav = ParseWavImage(wave.Data().data(), wave.Size());
    ASSERT_TRUE(wav);
    const std::vector<double> source =
        Envelope<std::uint8_t>(wav->Samples, wav->SampleBytes, wav->SampleRate, 0.05,
                               [](std::uint8_t v) { return (v - 128) / 128.0; });
    const TSamples start = Converted(Start);
    const double rate = Output->DeviceRate();
    Bank->Play(Start);
    Await(start.size() + Output->DeviceRate() / 10);
    const TSamples captured = Capture();
    std::size_t first = 0;
    while (first < captured.size() && captured[first] == 0) ++first;
    ASSERT_LT(first, captured.size()) << "nothing was heard";
    const std::vector<double> heard =
        Envelope<std::int16_t>(captured.data() + first, captured.size() - first, rate, 0.05,
                               [](std::int16_t v) { return v / 32768.0; });
    ASSERT_GE(heard.size(), source.size());
    EXPECT_GT(Correlation(source, heard), 0.98);
    for (std::size_t i = 0; i < source.size(); ++i)
        EXPECT_NEAR(heard[i], source[i], 0.03) << "window " << i;
}

TEST_F(SoundCapture, ALaterPlayCutsTheSoundOffAndTheEmptyWaveSilences) {
    const TSamples victory = Converted(Victory), start = Converted(Start);
    Bank->Play(Victory);
    Await(Output->DeviceRate() / 2);  // half a second of the tune
    Bank->Play(Start);
    Await(start.size() + Output->DeviceRate() / 10);
    Output->PlayCopy(nullptr, 0);  // an empty wave: nothing more
    Bank->Play(Victory);
    Output->PlayCopy(reinterpret_cast<const std::uint8_t*>("RIFF....WAVEjunk"),
                     16);  // not playable
    Await(Output->DeviceRate() / 10);
    const TSamples captured = Capture();

    const std::size_t tune = Find(captured, victory);
    const std::size_t cut = Find(captured, start);
    ASSERT_NE(tune, std::string::npos);
    ASSERT_NE(cut, std::string::npos);
    ASSERT_GT(cut, tune);
    // The tune up to the cut, then the whole start wave, then silence: the tune does not go on,
    // and the second tune was silenced by the image that plays nothing.
    ASSERT_LT(cut - tune, victory.size());
    EXPECT_TRUE(
        std::equal(victory.begin(), victory.begin() + (cut - tune), captured.begin() + tune));
    EXPECT_TRUE(std::equal(start.begin(), start.end(), captured.begin() + cut));
    const std::size_t after = cut + start.size();
    const std::size_t second = Find(TSamples(captured.begin() + after, captured.end()), victory);
    if (second != std::string::npos) {
        // The second tune may have started before the junk arrived; it then stops at once.
        const std::size_t begin = after + second;
        std::size_t end = begin;
        while (end < captured.size() && end - begin < victory.size() &&
               captured[end] == victory[end - begin])
            ++end;
        EXPECT_LT(end - begin, victory.size());
        EXPECT_TRUE(Silent(captured, end, captured.size()));
    } else {
        EXPECT_TRUE(Silent(captured, after, captured.size()));
    }
}

TEST_F(SoundCapture, TheBeepSoundsOverAPlayingWaveWhichGoesOn) {
    const TSamples victory = Converted(Victory);
    const int rate = Output->DeviceRate();
    Bank->Play(Victory);
    Await(rate / 5);
    Output->Beep();
    Await(rate / 2);
    Bank->Stop();
    Await(rate / 10);
    const TSamples captured = Capture();

    const std::size_t tune = Find(captured, victory);
    ASSERT_NE(tune, std::string::npos);
    // What differs from the tune is the beep: a burst of about 160 ms, after which the tune
    // is heard unchanged until Stop.
    std::size_t first = std::string::npos, last = 0, end = tune;
    for (std::size_t i = tune; i < captured.size() && i - tune < victory.size(); ++i) {
        if (captured[i] == 0 && Silent(captured, i, i + 64)) break;  // stopped
        end = i + 1;
        if (captured[i] != victory[i - tune]) {
            if (first == std::string::npos) first = i;
            last = i;
        }
    }
    ASSERT_NE(first, std::string::npos) << "no beep was heard";
    const double beep = static_cast<double>(last - first) / rate;
    EXPECT_GT(beep, 0.10);
    EXPECT_LT(beep, 0.17);
    EXPECT_GT(static_cast<double>(end - last) / rate, 0.2);  // the tune went on
    EXPECT_TRUE(Silent(captured, end, captured.size()));
}

// The device opened on a thread of its own, as at the game's start-up: a sound asked for before
// the opening is done waits for it and reaches the device whole, whether the opening was begun
// before, by the sound itself, or once a hold on it was released.
TEST_F(SoundCapture, OpenedInTheBackgroundTheFirstSoundPlaysWhole) {
    enum TBegun { Before, BySound, OnRelease };
    for (TBegun begun : {Before, BySound, OnRelease}) {
        SCOPED_TRACE(begun == Before ? "begun before" : begun == BySound ? "by the sound" : "held");
        Bank.reset();
        Output.reset();
        fs::remove(File);
        Output = std::make_unique<TSdlSoundOutput>();
        if (begun == Before) Output->OpenInBackground();
        if (begun == OnRelease) Output->HoldOpening();
        Bank = std::make_unique<TWaveList>(*Output);
        Bank->ReadWaves(DoomBankPayload());
        Bank->Play(Victory);
        Bank->Play(Start);
        if (begun == OnRelease) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(fs::exists(File)) << "the device opened while held";
            Output->ReleaseOpening();
        }
        ASSERT_TRUE(Output->Open());
        const TSamples start = Converted(Start), victory = Converted(Victory);
        Await(start.size() + Output->DeviceRate() / 10);
        const TSamples captured = Capture();
        const std::size_t at = Find(captured, start);
        ASSERT_NE(at, std::string::npos) << "the start wave is not in what the device was given";
        ASSERT_LE(at + start.size(), captured.size());
        EXPECT_TRUE(std::equal(start.begin(), start.end(), captured.begin() + at));
        // Asked for before the device could open, the first sound never started: the last one
        // waiting is the one that plays. (Otherwise the device may have opened in between, and
        // the second cut the first off, as any new sound does.)
        if (begun == OnRelease) {
            EXPECT_EQ(Find(captured, victory), std::string::npos);
        }
    }
}

// A sound asked of a closed device is handed over before the device is unpaused: SDL's first
// call back finds it, and the device is given the whole sound, on every one of several cold
// starts. (Handed over after the unpausing, it started one buffer late in most cold starts.)
TEST_F(SoundCapture, TheFirstSoundOfAClosedDeviceIsNotOneBufferLate) {
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Bank.reset();
        Output.reset();
        fs::remove(File);
        Output = std::make_unique<TSdlSoundOutput>();
        Bank = std::make_unique<TWaveList>(*Output);
        Bank->ReadWaves(DoomBankPayload());
        Bank->Play(Start);
        for (int i = 0; i < 2000 && Output->DeviceRate() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const TSamples start = Converted(Start);
        ASSERT_FALSE(start.empty());
        Await(start.size());
        EXPECT_EQ(Output->LateStarts(), 0);
        const TSamples captured = Capture();
        // Before it, only the silence SDL plays while the device is still paused, whole buffers.
        const std::size_t at = Find(captured, start);
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(std::equal(start.begin(), start.end(), captured.begin() + at));
    }
}

TEST(SoundWithoutDevice, StaysSilentWithoutAnError) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TSdlSoundOutput output;
    TWaveList bank(output);
    bank.ReadWaves(DoomBankPayload());
    bank.Play(Start);
    output.Beep();
    bank.Stop();
    EXPECT_FALSE(output.Open());
    EXPECT_EQ(output.DeviceRate(), 0);

    // Tried in the background: the same silence, whether anything is asked of it or not.
    for (bool play : {true, false}) {
        TSdlSoundOutput early;
        early.OpenInBackground();
        if (!play) continue;  // only destroyed, while its opening may still run
        early.Beep();
        early.Stop();
        EXPECT_FALSE(early.Open());
    }
}
// Without the SDL library the output is as silent, and as quiet about it.
TEST(SoundWithoutLibrary, StaysSilentWithoutAnError) {
    TSdlSoundOutput output("libkestrove-no-such-sdl.so.0");
    TWaveList bank(output);
    bank.ReadWaves(DoomBankPayload());
    bank.Play(Start);
    output.Beep();
    EXPECT_FALSE(output.Open());
    bank.Play(Victory);
    bank.Stop();
    EXPECT_EQ(output.DeviceRate(), 0);
}
}  // namespace
