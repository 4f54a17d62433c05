// SPDX-License-Identifier: GPL-3.0-or-later
// The wave list: its items, playing by index, and the "LesWaves" payload in both directions,
// including payloads it did not write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordingOutput.h"
#include "TempFolder.h"
#include "WavFixture.h"
#include "sound/WaveList.h"

namespace fs = std::filesystem;

namespace {
using TBytes = std::vector<std::uint8_t>;

// A payload built field by field, as a stranger to the writer would.
struct TPayload {
    TBytes Bytes;
    TPayload& Int(std::int32_t v) {
        PutLE(Bytes, static_cast<std::uint32_t>(v), 4);
        return *this;
    }
    TPayload& Raw(const std::string& s) {
        Bytes.insert(Bytes.end(), s.begin(), s.end());
        return *this;
    }
    TPayload& Raw(const TBytes& b) {
        Bytes.insert(Bytes.end(), b.begin(), b.end());
        return *this;
    }
    TPayload& Record(const std::string& name, const TBytes& wave) {
        return Int(static_cast<std::int32_t>(name.size()))
            .Raw(name)
            .Int(static_cast<std::int32_t>(wave.size()))
            .Raw(wave);
    }
};

// A list of waves with the given names and contents, without files.
void Fill(TWaveList& list, const std::vector<std::pair<std::string, TBytes>>& waves) {
    TPayload p;
    p.Int(static_cast<std::int32_t>(waves.size()));
    for (const auto& [name, data] : waves) p.Record(name, data);
    list.ReadWaves(p.Bytes);
}

class WaveListTest : public ::testing::Test {
protected:
    TRecordingOutput Output;
    TWaveList List{Output};
};

TEST_F(WaveListTest, ThreeWavesRoundTripInOrderAndTheWriterIsByteExact) {
    const TBytes a = MakeRamp(10), b = MakeRamp(3, 200), c = MakeRamp(1000, 7, 22050);
    Fill(List, {{"start", a}, {"", b}, {"victory", c}});
    TBytes payload;
    List.WriteWaves(payload);

    TPayload expected;
    expected.Int(3).Record("start", a).Record("", b).Record("victory", c);
    EXPECT_EQ(payload, expected.Bytes);

    TWaveList back(Output);
    back.ReadWaves(payload);
    ASSERT_EQ(back.Count(), 3);
    const std::vector<std::pair<std::string, TBytes>> want = {
        {"start", a}, {"", b}, {"victory", c}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.Items(i).Name, want[i].first) << i;
        EXPECT_EQ(back.Items(i).Data(), want[i].second) << i;
    }
}

TEST_F(WaveListTest, AnEmptyListStoresNothingAndCountsOfZeroOrLessAddNothing) {
    TBytes payload = {0xAB};
    List.WriteWaves(payload);
    EXPECT_EQ(payload, TBytes{0xAB});  // written after what the stream held: nothing

    for (std::int32_t count : {0, -1, INT32_MIN}) {
        TPayload p;
        p.Int(count).Record("ignored", MakeRamp(4));  // what follows a count <= 0 is not read
        List.ReadWaves(p.Bytes);
        EXPECT_EQ(List.Count(), 0) << count;
    }
    List.ReadWaves({});  // no stored property at all
    EXPECT_EQ(List.Count(), 0);
}

TEST_F(WaveListTest, ARecordOfSizeZeroIsAnEmptyWaveAndTheNextRecordFollowsIt) {
    const TBytes next = MakeRamp(5);
    TPayload p;
    p.Int(2).Record("silent", {}).Record("next", next);
    List.ReadWaves(p.Bytes);
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Items(0).Name, "silent");
    EXPECT_EQ(List.Items(0).Size(), 0u);
    EXPECT_EQ(List.Items(1).Name, "next");
    EXPECT_EQ(List.Items(1).Data(), next);
}

TEST_F(WaveListTest, ANameIsCutAtItsFirstZeroByte) {
    TPayload p;
    p.Int(1).Int(7).Raw(std::string("dea\0d\0x", 7)).Int(2).Raw("ab");
    List.ReadWaves(p.Bytes);
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Items(0).Name, "dea");
    EXPECT_EQ(List.Items(0).Data(), (TBytes{'a', 'b'}));
}

TEST_F(WaveListTest, ReadingAppendsToTheWavesAlreadyHeld) {
    List.Add("");
    Fill(List, {{"one", MakeRamp(2)}});
    Fill(List, {{"two", MakeRamp(3)}, {"three", MakeRamp(4)}});
    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Items(0).Name, "");
    EXPECT_EQ(List.Items(1).Name, "one");
    EXPECT_EQ(List.Items(2).Name, "two");
    EXPECT_EQ(List.Items(3).Name, "three");
}

TEST_F(WaveListTest, AnIndexOutsideTheListIsAListIndexError) {
    Fill(List, {{"a", MakeRamp(2)}, {"b", MakeRamp(3)}});
    EXPECT_THROW(List.Items(2), TListIndexError);
    EXPECT_THROW(List.Items(-1), TListIndexError);
    EXPECT_THROW(List.Play(2), TListIndexError);
    EXPECT_THROW(List.Delete(2), TListIndexError);
    EXPECT_THROW(List.Insert(3, ""), TListIndexError);
    EXPECT_TRUE(Output.Calls.empty());  // a refused Play reaches no output
    try {
        List.Items(2);
    } catch (const TListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (2)");
    }
    List.Insert(2, "");  // index Count is where Insert appends
    EXPECT_EQ(List.Count(), 3);
}

TEST_F(WaveListTest, WavesFromFilesKeepTheirBaseNameAndAMissingFileStillFillsItsPlace) {
    const TTempFolder temp("wavelist");
    const fs::path& dir = temp.Path();
    const TBytes image = MakeRamp(300);
    std::ofstream(dir / "Start.Game.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));

    List.Add((dir / "Start.Game.wav").string());
    List.Add((dir / "NOWAY.WAV").string());  // not there
    List.Add("");
    List.Insert(0, (dir / "sub.dir" / "lost").string());
    fs::remove_all(dir);

    ASSERT_EQ(List.Count(), 4);
    EXPECT_EQ(List.Items(0).Name, "lost");
    EXPECT_EQ(List.Items(0).Size(), 0u);
    EXPECT_EQ(List.Items(1).Name, "Start.Game");
    EXPECT_EQ(List.Items(1).Data(), image);
    EXPECT_EQ(List.Items(2).Name, "NOWAY");
    EXPECT_EQ(List.Items(2).Size(), 0u);
    EXPECT_EQ(List.Items(3).Name, "");

    List.Delete(0);
    EXPECT_EQ(List.Items(0).Name, "Start.Game");
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
}

TEST_F(WaveListTest, PlayingAnEmptyWaveSilencesTheOneThatIsPlaying) {
    const TBytes long_sound = MakeRamp(5000, 0, 22050);
    Fill(List, {{"victory", long_sound}, {"", {}}});
    List.Play(0);
    EXPECT_EQ(Output.Playing, long_sound);
    List.Play(1);
    EXPECT_TRUE(Output.Playing.empty());
    List.Play(0);
    List.Stop();
    EXPECT_EQ(Output.Calls,
              (std::vector<std::string>{"play 5044", "play nothing", "play 5044", "stop"}));
}

TEST_F(WaveListTest, FreeingAWaveThatPlaysLeavesTheSoundToTheOutputsCopy) {
    Fill(List, {{"victory", MakeRamp(400)}});
    List.Play(0);
    List.Clear();
    EXPECT_EQ(Output.Playing, MakeRamp(400));
    EXPECT_EQ(Output.Calls, (std::vector<std::string>{"play 444"}));
}

// Payloads the writer never makes: each ends in TWaveStreamError, the list keeps what it held,
// and nothing is read outside the payload (each case is its own exactly sized buffer).
TEST_F(WaveListTest, ADamagedPayloadIsAnErrorAndLeavesTheListAsItWas) {
    const TBytes w = MakeRamp(6);  // 50 bytes
    struct TCase {
        const char* What;
        TBytes Payload;
    };
    const std::vector<TCase> cases = {
        {"three bytes", {1, 0, 0}},
        {"a count far beyond the bytes", TPayload().Int(INT32_MAX).Record("a", w).Bytes},
        {"one record short", TPayload().Int(2).Record("a", w).Bytes},
        {"negative name length", TPayload().Int(1).Int(-1).Int(0).Bytes},
        {"name past the end", TPayload().Int(1).Int(100).Raw("abc").Int(0).Bytes},
        {"negative wave size", TPayload().Int(1).Int(1).Raw("a").Int(INT32_MIN).Bytes},
        {"wave size past the end", TPayload().Int(1).Int(1).Raw("a").Int(51).Raw(w).Bytes},
        {"wave size cut off", TPayload().Int(1).Int(1).Raw("a").Raw("\x06\x00").Bytes},
        {"a bad second record", TPayload().Int(2).Record("a", w).Int(9).Raw("b").Bytes},
    };
    Fill(List, {{"kept", w}});
    for (const TCase& c : cases) {
        EXPECT_THROW(List.ReadWaves(c.Payload), TWaveStreamError) << c.What;
        ASSERT_EQ(List.Count(), 1) << c.What;
        EXPECT_EQ(List.Items(0).Name, "kept");
    }
    // Every cut of a sound payload short of its end is damaged.
    TPayload whole;
    whole.Int(2).Record("one", w).Record("two", {});
    for (std::size_t n = 1; n < whole.Bytes.size(); ++n) {
        const TBytes cut(whole.Bytes.begin(), whole.Bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(List.ReadWaves(cut), TWaveStreamError) << n << " bytes";
    }
    EXPECT_EQ(List.Count(), 1);
}

TEST_F(WaveListTest, TheErrorOfADamagedPayloadSaysWhereItWentWrong) {
    try {
        List.ReadWaves(TPayload().Int(2).Record("a", MakeRamp(1)).Int(1).Raw("b").Int(99).Bytes);
        FAIL() << "no error";
    } catch (const TWaveStreamError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Damaged sound bank: wave 2 has a wave size of 99 bytes, but only 0 follow "
                  "(at byte 67)");
    }
}
}  // namespace
