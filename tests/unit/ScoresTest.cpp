// SPDX-License-Identifier: GPL-3.0-or-later
// Best-time tables and the record picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <sstream>

#include "TempFolder.h"
#include "players/RecordPicture.h"
#include "players/Scores.h"

namespace fs = std::filesystem;

namespace {
void SetTimes(TPlayer& p, int level, std::initializer_list<int> times, double date = 40000.0) {
    auto& table = p.BestTimes[level];
    int i = 0;
    for (int t : times) {
        table[i]->Score = t;
        table[i]->Name = p.Name;
        table[i]->Date = date + i;
        ++i;
    }
    SortScores(table);
}

}  // namespace

TEST(AddScore, PlacesAndTableGrowth) {
    {  // ten defaults: a 999-second game is newer than the placeholders and goes first
        TPlayer p("Ann");
        EXPECT_EQ(AddScore(p, LevelBeginner, 999, 45000.5, false), 1);
        EXPECT_EQ(p.BestTimes[0][0]->Name, "Ann");
        EXPECT_EQ(p.BestTimes[0].size(), 11u);
    }
    {  // slower than ten real times: place 11, kept in memory
        TPlayer p("Ann");
        SetTimes(p, LevelExpert, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        EXPECT_EQ(AddScore(p, LevelExpert, 101, 45000.0, true), 11);
        EXPECT_EQ(p.BestTimes[2].size(), 11u);
        EXPECT_EQ(p.BestTimes[2][10]->Score, 101);
    }
    {  // equal to place 3: the newer entry takes place 3, the old one moves to 4
        TPlayer p("Ann");
        SetTimes(p, LevelIntermediate, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
        const TScore* old3 = p.BestTimes[1][2].get();
        EXPECT_EQ(AddScore(p, LevelIntermediate, 30, 45000.0, false), 3);
        EXPECT_EQ(p.BestTimes[1][3].get(), old3);
        EXPECT_EQ(p.BestTimes[1][2]->Date, 45000.0);
    }
    {  // the same entry twice is added once and keeps its place
        TPlayer p("Ann");
        SetTimes(p, LevelBeginner, {10, 20, 30});
        EXPECT_EQ(AddScore(p, LevelBeginner, 25, 45000.0, false), 3);
        EXPECT_EQ(AddScore(p, LevelBeginner, 40, 45001.0, false), 5);
        EXPECT_EQ(AddScore(p, LevelBeginner, 25, 45000.0, false), 3);
        EXPECT_EQ(p.BestTimes[0].size(), 12u);
        // ... but another date or name is a new entry
        EXPECT_EQ(AddScore(p, LevelBeginner, 25, 45002.0, false), 3);
        EXPECT_EQ(p.BestTimes[0].size(), 13u);
    }
    {  // Custom has no table
        TPlayer p("Ann");
        EXPECT_EQ(AddScore(p, LevelCustom, 5, 45000.0, true), 0);
    }
}

TEST(AddScore, ExtremeStoredScoresStillSort) {
    TPlayer p("Ann");
    SetTimes(
        p, LevelBeginner,
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 5});
    EXPECT_EQ(p.BestTimes[0][0]->Score, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(p.BestTimes[0][1]->Score, 5);
    EXPECT_EQ(p.BestTimes[0].back()->Score, std::numeric_limits<std::int32_t>::max());
}

TEST(TableAverage, WholeSecondsOfTheFirstTen) {
    TPlayer p("Ann");
    EXPECT_EQ(TableAverage(p.BestTimes[0]), 999);
    SetTimes(p, LevelBeginner, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    AddScore(p, LevelBeginner, 500, 45000.0, false);  // place 11 does not count
    EXPECT_EQ(TableAverage(p.BestTimes[0]), 55);
    SetTimes(p, LevelIntermediate, {1});
    EXPECT_EQ(TableAverage(p.BestTimes[1]), 899);
}

TEST(DayCount, CalendarDates) {
    struct Case {
        double Count;
        int Y, M, D;
    };
    for (const Case& c :
         {Case{36424.0, 1999, 9, 21}, Case{36424.99, 1999, 9, 21}, Case{0.0, 1899, 12, 30},
          Case{-1.25, 1899, 12, 29}, Case{2.0, 1900, 1, 1}, Case{60.0, 1900, 2, 28},
          Case{61.0, 1900, 3, 1}, Case{45000.0, 2023, 3, 15}}) {
        const TCalendarDate d = DateOfDayCount(c.Count);
        ASSERT_TRUE(d.Valid) << c.Count;
        EXPECT_EQ(d.Year, c.Y) << c.Count;
        EXPECT_EQ(d.Month, c.M) << c.Count;
        EXPECT_EQ(d.Day, c.D) << c.Count;
        EXPECT_EQ(DayCountOf(c.Y, c.M, c.D), std::trunc(c.Count)) << c.Count;
    }
    for (double bad : {std::nan(""), 1e300, -1e300, std::numeric_limits<double>::infinity(), 3e6})
        EXPECT_FALSE(DateOfDayCount(bad).Valid) << bad;
    const double now = NowAsDayCount();
    EXPECT_GT(now, DayCountOf(2020, 1, 1));
    EXPECT_TRUE(DateOfDayCount(now).Valid);
}

// ---- record picture ----

namespace {
// Reads back what EmbedBits hid, marking every channel it visits.
struct TBitReader {
    const TPixelImage& Image;
    std::set<std::uint64_t> Visited;  // pixel * 3 + channel
    std::uint64_t Read(std::uint64_t start, std::uint64_t stride, std::uint64_t count,
                       std::vector<std::uint8_t>& out) {
        out.assign((count + 7) / 8, 0);
        std::uint64_t o = 0, c = 0;
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t p = start + o;
            const std::uint32_t px = Image.Pixels.at(p);
            const std::uint32_t rgb =
                ((px >> 16) & 0xFF) | (px & 0xFF00) | ((px & 0xFF) << 16);  // red low
            out[i / 8] |= static_cast<std::uint8_t>(((rgb >> (8 * c)) & 1u) << (i % 8));
            Visited.insert(p * 3 + c);
            c += stride;
            o += c / 3;
            c %= 3;
        }
        return start + o + 1;
    }
    std::uint64_t Value(std::uint64_t& at, std::uint64_t stride, int bits) {
        std::vector<std::uint8_t> b;
        at = Read(at, stride, bits, b);
        std::uint64_t v = 0;
        for (std::size_t i = b.size(); i-- > 0;) v = (v << 8) | b[i];
        return v;
    }
};

TPixelImage Pattern(int w, int h) {
    TPixelImage img(w, h);
    for (std::size_t i = 0; i < img.Pixels.size(); ++i)
        img.Pixels[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF);
    return img;
}

TPixelImage ReadBmp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPixelImage img;
    EXPECT_TRUE(DecodeBmp32(bytes, img)) << path;
    return img;
}
}  // namespace

TEST(RecordPicture, BitsReadBackFromTheWrittenBmp) {
    TTempFolder dir("scores");
    const TPixelImage original = Pattern(300, 200);
    const std::string path =
        SaveRecordPicture("P", LevelBeginner, 42, original, dir.Path().string());
    ASSERT_EQ(path, (dir.Path() / "P0.bmp").string());

    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 54u + 300 * 200 * 4);
    EXPECT_EQ(bytes[28], 32);  // bits per pixel

    const TPixelImage img = ReadBmp(path);
    ASSERT_EQ(img.Width, 300);
    ASSERT_EQ(img.Height, 200);

    // step = 180000 / 72 = 2500 = 0x09C4, its 16 bits in red, green, blue of pixels 0..5
    const int stepBits[16] = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t px = img.Pixels[i / 3];
        const int shift = 16 - 8 * (i % 3);
        EXPECT_EQ((px >> shift) & 1u, static_cast<unsigned>(stepBits[i])) << "bit " << i;
    }

    TBitReader reader{img, {}};
    std::uint64_t at = 0;
    const std::uint64_t step = reader.Value(at, 1, 16);
    EXPECT_EQ(step, 2500u);
    EXPECT_EQ(at, 6u);
    EXPECT_EQ(reader.Value(at, step, 8), 1u);
    EXPECT_EQ(static_cast<char>(reader.Value(at, step, 8)), 'P');
    EXPECT_EQ(reader.Value(at, step, 8), 0u);
    EXPECT_EQ(reader.Value(at, step, 32), 42u);

    // Nothing but the visited lowest bits changed, and the picture is otherwise the window's.
    for (std::size_t p = 0; p < img.Pixels.size(); ++p)
        for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const std::uint32_t mask = reader.Visited.count(p * 3 + c) ? 0xFEu : 0xFFu;
            ASSERT_EQ((img.Pixels[p] >> shift) & mask, (original.Pixels[p] >> shift) & mask)
                << p << "/" << c;
        }
}

TEST(RecordPicture, OnlyANewFirstPlaceOfAWonGameWritesOne) {
    std::vector<std::string> calls;
    TSaveRecordPicture save = [&](const std::string& name, int level, std::int32_t seconds) {
        calls.push_back(name + "/" + std::to_string(level) + "/" + std::to_string(seconds));
    };
    TPlayer p("P");
    SetTimes(p, LevelIntermediate, {20, 30});
    EXPECT_EQ(AddScore(p, LevelIntermediate, 25, 45000.0, true, save), 2);
    EXPECT_EQ(AddScore(p, LevelIntermediate, 5, 45000.0, false, save), 1);  // an import
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(AddScore(p, LevelIntermediate, 4, 45000.0, true, save), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"P/1/4"});
}

TEST(RecordPicture, AFailedPictureLeavesTheEntryInTheTable) {
    TSaveRecordPicture failing = [](const std::string&, int, std::int32_t) {
        throw std::runtime_error("disk full");
    };
    TPlayer p("P");
    std::string error;
    EXPECT_EQ(AddScore(p, LevelBeginner, 4, 45000.0, true, failing, &error), 1);
    EXPECT_EQ(error, "disk full");
    EXPECT_EQ(p.BestTimes[0][0]->Score, 4);
    // Without a place for the message the error goes on, after the table has the entry.
    EXPECT_THROW(AddScore(p, LevelBeginner, 3, 45000.0, true, failing), std::runtime_error);
    EXPECT_EQ(p.BestTimes[0][0]->Score, 3);
}

TEST(RecordPicture, NamesLevelsAndSizesThatWriteNothing) {
    TTempFolder dir("scores");
    const std::string d = dir.Path().string();
    EXPECT_EQ(SaveRecordPicture("P", LevelIntermediate, 1, Pattern(300, 200), d),
              (dir.Path() / "P1.bmp").string());
    EXPECT_EQ(SaveRecordPicture("P", LevelExpert, 1, Pattern(300, 200), d),
              (dir.Path() / "P2.bmp").string());
    for (const char* bad :
         {"", "<Overall>", "a/b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b", "a|b"})
        EXPECT_EQ(SaveRecordPicture(bad, LevelBeginner, 1, Pattern(300, 200), d), "") << bad;
    EXPECT_EQ(SaveRecordPicture("P", LevelCustom, 1, Pattern(300, 200), d), "");
    // (1 + 8) * 8 = 72 bits need 24 pixels
    EXPECT_EQ(SaveRecordPicture("P", LevelBeginner, 1, Pattern(23, 1), d), "");
    EXPECT_NE(SaveRecordPicture("P", LevelBeginner, 1, Pattern(24, 1), d), "");
    EXPECT_EQ(SaveRecordPicture("P", LevelBeginner, 1, TPixelImage(), d), "");
}

TEST(RecordPicture, ACapacityThatOnlyJustSufficesNeverWritesOutside) {
    // A long name on a tiny picture: step 1, and the runs' rounding to whole pixels walks past
    // the last pixel. Checked element access in the reader would throw if the writer had gone
    // there; here we check the writer kept to the picture and the file is whole.
    const std::string name(40, 'n');
    const std::uint64_t need = (name.size() + 8) * 8;  // 384 bits
    TPixelImage img = Pattern(static_cast<int>(need / 3), 1);
    const auto before = img.Pixels.size();
    ASSERT_TRUE(EmbedRecord(img, name, LevelExpert, 77));
    EXPECT_EQ(img.Pixels.size(), before);
    std::uint8_t bytes[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    TPixelImage copy = img;
    // A run that starts past the end changes nothing and still reports where it ended.
    EXPECT_GT(EmbedBits(copy, before + 3, 1, 32, bytes), before);
    EXPECT_EQ(copy.Pixels, img.Pixels);
    TTempFolder dir("scores");
    EXPECT_NE(SaveRecordPicture(name, LevelExpert, 77, img, dir.Path().string()), "");
}

TEST(RecordPicture, AFailedWriteReportsAndKeepsTheEntry) {
    TTempFolder dir("scores");
    const std::string missing = (dir.Path() / "no" / "such" / "folder").string();
    EXPECT_THROW(SaveRecordPicture("P", LevelBeginner, 1, Pattern(300, 200), missing),
                 std::runtime_error);

    // A folder that exists but refuses the file: an existing picture stays as it was.
    const fs::path target = dir.Path() / "P0.bmp";
    { std::ofstream(target) << "old"; }
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (access(dir.Path().c_str(), W_OK) != 0) {  // root ignores the mode
        EXPECT_THROW(
            SaveRecordPicture("P", LevelBeginner, 1, Pattern(300, 200), dir.Path().string()),
            std::runtime_error);
        std::ifstream in(target);
        std::string content;
        in >> content;
        EXPECT_EQ(content, "old");
    }
    fs::permissions(dir.Path(), fs::perms::owner_all);
}

TEST(Bmp32, DecodeRejectsDamagedFiles) {
    const std::string good = EncodeBmp32(Pattern(3, 2));
    TPixelImage img;
    ASSERT_TRUE(DecodeBmp32(good, img));
    EXPECT_EQ(img.Pixels, Pattern(3, 2).Pixels);
    EXPECT_FALSE(DecodeBmp32(good.substr(0, good.size() - 1), img));
    EXPECT_FALSE(DecodeBmp32("BM", img));
    std::string huge = good;
    huge[18] = '\xFF';
    huge[19] = '\xFF';
    huge[20] = '\xFF';
    huge[21] = '\x7F';
    EXPECT_FALSE(DecodeBmp32(huge, img));
}
