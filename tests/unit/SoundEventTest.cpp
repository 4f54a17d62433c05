// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound an event gives under the skin and the player's sound options, through a recorder
// of the sound output, with the long "Victory" of the last game still playing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "RecordingOutput.h"
#include "WavFixture.h"
#include "sound/uSound.h"

namespace {
using TCalls = std::vector<std::string>;

struct TCase {
    const char* What;
    bool DefaultSkin;
    bool SoundOn;
    bool Switch;  // the event's own switch; every other event stays on
    int Event;
    TCalls Calls;
    int NowPlaying;  // the wave sounding afterwards: 7 (still the victory), -1 silent, or its index
};

class SoundEventTest : public ::testing::TestWithParam<TCase> {};

TEST_P(SoundEventTest, RulesInOrder) {
    const TCase& c = GetParam();
    TRecordingOutput output;
    TWaveList list(output);
    std::vector<std::vector<std::uint8_t>> waves;
    for (int i = 0; i < 8; ++i) {
        // A skin folder without "DEAD.WAV": event 5 holds an empty wave.
        waves.push_back(i == 5 ? std::vector<std::uint8_t>{} : MakeRamp(10 + 100 * i));
        list.Add("");
        list.Items(i).SetData(waves.back());
    }
    list.Play(7);
    output.Calls.clear();

    TPlayer player("Ann");
    player.SoundON = c.SoundOn;
    if (c.Event >= 0 && c.Event < 8) player.Sound[static_cast<std::size_t>(c.Event)] = c.Switch;
    PlaySoundEvent(c.Event, c.DefaultSkin, player, list, output);

    EXPECT_EQ(output.Calls, c.Calls);
    if (c.NowPlaying < 0)
        EXPECT_TRUE(output.Playing.empty());
    else
        EXPECT_EQ(output.Playing, waves[static_cast<std::size_t>(c.NowPlaying)]);
}

const std::string Size3 = "play " + std::to_string(44 + 10 + 300);
const std::string Size6 = "play " + std::to_string(44 + 10 + 600);

INSTANTIATE_TEST_SUITE_P(
    Rules, SoundEventTest,
    ::testing::Values(
        TCase{"default skin plays no wave", true, true, true, 3, {}, 7},
        TCase{"default skin beeps for best times", true, true, true, 6, {"beep"}, 7},
        TCase{"default skin before a switch that is off", true, true, false, 3, {}, 7},
        TCase{"sounds off: silent, the victory goes on", false, false, true, 0, {}, 7},
        TCase{"sounds off: best times beeps", false, false, true, 6, {"beep"}, 7},
        TCase{"switch on plays its wave, cutting the victory", false, true, true, 3, {Size3}, 3},
        TCase{"best times switched on plays its wave, no beep", false, true, true, 6, {Size6}, 6},
        TCase{"switch off silences the victory", false, true, false, 3, {"stop"}, -1},
        TCase{"best times switched off beeps and silences",
              false,
              true,
              false,
              6,
              {"beep", "stop"},
              -1},
        TCase{"a missing skin file is an empty wave that silences",
              false,
              true,
              true,
              5,
              {"play nothing"},
              -1},
        TCase{"no event 8", false, true, true, 8, {}, 7},
        TCase{"no event -1", true, true, true, -1, {}, 7}),
    [](const ::testing::TestParamInfo<TCase>& info) {
        std::string name;
        for (const char* p = info.param.What; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(SoundEventListTest, AListWithoutTheEventsWaveIsSilentInsteadOfAnError) {
    TRecordingOutput output;
    TWaveList empty(output);  // a bank that could not be read
    TPlayer player("Ann");
    EXPECT_NO_THROW(PlaySoundEvent(0, false, player, empty, output));
    EXPECT_EQ(output.Calls, TCalls{"stop"});
}
}  // namespace
