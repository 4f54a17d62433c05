// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL output on SDL's "dummy" driver: the samples it makes of WAV images, what a sound costs
// it to start, and a device that runs only while there is something to hear.
#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "WavFixture.h"
#include "platform/SdlSoundOutput.h"

namespace {
class SdlSoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Waits up to 10 s for `done`; the result says whether it came.
bool Eventually(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The threads SDL runs for an audio device (it names them "SDLAudioP<n>").
int AudioThreads() {
    int n = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        n += name.rfind("SDLAudio", 0) == 0;
    }
    return n;
}

// Bytes the C library's heap has handed out, large blocks included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(SdlSoundOutputTest, ConvertsToTheDeviceFormatAndRateEvenWhenNothingIsLeft) {
    TSdlSoundOutput output;
    ASSERT_TRUE(output.Open());
    const int rate = output.DeviceRate(), channels = output.DeviceChannels();
    ASSERT_GT(rate, 0);

    // A second of 8-bit mono comes out as about a second of device frames.
    const std::vector<std::uint8_t> second = MakeRamp(11025);
    const std::size_t frames = output.Convert(second.data(), second.size()).size() / channels;
    EXPECT_NEAR(static_cast<double>(frames), rate, rate * 0.01);

    // One frame at the highest rate read resamples to at most one device frame, without a fault.
    const std::vector<std::uint8_t> blip = MakeWav(384000, 16, 2, {1, 2, 3, 4});
    EXPECT_LE(output.Convert(blip.data(), blip.size()).size(), static_cast<std::size_t>(channels));

    const std::vector<std::uint8_t> none = MakeWav(22050, 16, 1, {});
    EXPECT_TRUE(output.Convert(none.data(), none.size()).empty());
}

// A sound of half an hour (8-bit, 1 kHz: 22 times as many 16-bit frames at the device's rate)
// starts without a copy of its image or of its samples: the output shares the image, and
// converts it a device buffer at a time as it plays.
TEST_F(SdlSoundOutputTest, PlayTakesNoMemoryThatGrowsWithTheSound) {
    TSdlSoundOutput output;
    ASSERT_TRUE(output.Open());
    const auto image = std::make_shared<const std::vector<std::uint8_t>>(
        MakeWav(1000, 8, 1, std::vector<std::uint8_t>(2'000'000, 200)));
    const std::size_t before = HeapInUse();
    output.Play(image);
    const std::size_t after = HeapInUse();
    EXPECT_LT(after, before + 256 * 1024) << "Play took " << (after - before) << " bytes";
    EXPECT_EQ(image.use_count(), 2);  // shared, not copied
    output.Stop();
    EXPECT_EQ(image.use_count(), 1);
}

TEST_F(SdlSoundOutputTest, NothingToHearLoadsNothing) {
    TSdlSoundOutput output;
    const std::vector<std::uint8_t> silent = MakeWav(22050, 16, 1, {});
    output.Stop();
    output.PlayCopy(nullptr, 0);
    output.PlayCopy(reinterpret_cast<const std::uint8_t*>("RIFF....WAVEjunk"), 16);
    output.PlayCopy(silent.data(), silent.size());
    output.Stop();
    EXPECT_FALSE(output.LibraryLoaded());
    EXPECT_FALSE(output.DeviceOpen());
}

// Opened for a sound or a beep, closed once both have been silent for the linger, opened again
// for the next: no audio thread is left running between sounds.
TEST_F(SdlSoundOutputTest, TheDeviceRunsOnlyWhileThereIsSomethingToHear) {
    TSdlSoundOutput output(TSdlSoundOutput::DefaultLibrary, std::chrono::milliseconds(20));
    const int before = AudioThreads();
    const std::vector<std::uint8_t> blip = MakeRamp(500);  // 45 ms
    for (const char* what : {"a sound", "a beep", "a sound again"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "a beep")
            output.Beep();
        else
            output.PlayCopy(blip.data(), blip.size());
        ASSERT_TRUE(Eventually([&] { return output.DeviceOpen(); })) << "never opened";
        ASSERT_TRUE(Eventually([&] { return !output.DeviceOpen(); })) << "never closed";
        EXPECT_EQ(AudioThreads(), before);
    }
    EXPECT_TRUE(output.LibraryLoaded());
}
}  // namespace
