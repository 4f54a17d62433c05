// SPDX-License-Identifier: GPL-3.0-or-later
// The samples the SDL output makes of WAV images, on SDL's "dummy" driver (which plays nowhere).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <vector>

#include "platform/SdlSoundOutput.h"
#include "support/WavFixture.h"

TEST(SdlSoundOutputTest, ConvertsToTheDeviceFormatAndRateEvenWhenNothingIsLeft) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    TSdlSoundOutput output;
    ASSERT_TRUE(output.Open());
    const int rate = output.DeviceRate(), channels = output.DeviceChannels();
    ASSERT_GT(rate, 0);

    // A second of 8-bit mono comes out as about a second of device frames.
    const std::vector<std::uint8_t> second = MakeRamp(11025);
    const std::size_t frames = output.Convert(second.data(), second.size()).size() / channels;
    EXPECT_NEAR(static_cast<double>(frames), rate, rate * 0.01);

    // One frame at the highest rate read resamples to less than one device frame: no samples,
    // and no fault on the way there.
    const std::vector<std::uint8_t> blip = MakeWav(384000, 16, 2, {1, 2, 3, 4});
    EXPECT_LE(output.Convert(blip.data(), blip.size()).size(), static_cast<std::size_t>(channels));

    const std::vector<std::uint8_t> none = MakeWav(22050, 16, 1, {});
    EXPECT_TRUE(output.Convert(none.data(), none.size()).empty());
}
