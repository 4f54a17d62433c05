// SPDX-License-Identifier: GPL-3.0-or-later
// DEBUG.BIN: sizes, record layout, replacement, and failures reported with the system's reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "Board.h"
#include "GameProbe.h"
#include "RecorderHost.h"
#include "TempFolder.h"
#include "platform/Paths.h"

namespace {
namespace fs = std::filesystem;

class DebugDump : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = Temp.Path();
        Path = (Dir / "DEBUG.BIN").string();
        Host.Player = &Player;
    }

    std::vector<unsigned char> Bytes() const {
        std::ifstream in(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::uint32_t Word(const std::vector<unsigned char>& b, std::size_t offset) {
        return b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 |
               static_cast<std::uint32_t>(b[offset + 3]) << 24;
    }

    TTempFolder Temp{"dump"};
    fs::path Dir;
    std::string Path;
    TRecorderHost Host;
    TGame Game{Host};
    TPlayer Player{"Ann"};
};

TEST_F(DebugDump, OneRecordPerCellAndReplacedNotAppended) {
    Game.Expert1Click();
    Game.DumpDebugFile(Path);
    EXPECT_EQ(fs::file_size(Path), 11520u);
    Game.Beginner1Click();
    Game.DumpDebugFile(Path);
    EXPECT_EQ(fs::file_size(Path), 1536u);
    Game.DumpDebugFile(Path);
    EXPECT_EQ(fs::file_size(Path), 1536u);
}

TEST_F(DebugDump, RecordsInRowOrderWithLevelAndCounters) {
    Game.Beginner1Click();
    // Row 1 of a Beginner field: a wrong flag at column 2, the mine at column 3.
    LoadBoard(Game, {"        ", "  f*    ", "        ", "        ", "        ", "        ",
                     "        ", "        "});
    TGameProbe::MinesLeft(Game) = -1;  // as after more flags than mines
    Game.DumpDebugFile(Path);
    std::vector<unsigned char> b = Bytes();
    ASSERT_EQ(b.size(), 1536u);
    const std::size_t at = (1 * 8 + 2) * 24;
    EXPECT_EQ(at, 240u);
    EXPECT_EQ(Word(b, at + 0), 0u);  // LastSize: Beginner
    EXPECT_EQ(Word(b, at + 4), 1u);  // MineCount
    EXPECT_EQ(Word(b, at + 8), 0xFFFFFFFFu);
    EXPECT_EQ(Word(b, at + 12), static_cast<std::uint32_t>(Game.UnresolvedCount()));
    EXPECT_EQ(Word(b, at + 16), 0u);       // Mine
    EXPECT_EQ(Word(b, at + 20), 1u);       // Image: flag
    EXPECT_EQ(Word(b, at + 24 + 16), 1u);  // column 3: the mine
    EXPECT_EQ(Word(b, at + 24 + 20), 0u);

    Game.LoseGame(3, 1);
    Game.DumpDebugFile(Path);
    b = Bytes();
    EXPECT_EQ(Word(b, at + 20), static_cast<std::uint32_t>(Tile::WrongFlag));
    EXPECT_EQ(Word(b, at + 24 + 20), static_cast<std::uint32_t>(Tile::Exploded));
}

TEST_F(DebugDump, NoFieldGivesAnEmptyFile) {
    Game.DumpDebugFile(Path);
    ASSERT_TRUE(fs::exists(Path));
    EXPECT_EQ(fs::file_size(Path), 0u);
}

TEST_F(DebugDump, FailuresNameTheFileAndTheReason) {
    Game.Beginner1Click();
    // A pipe in the dump's place is refused, not written into: the write would wait for a
    // reader for good.
    const fs::path pipe = Dir / "pipe.bin";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string Path;
        const char* Reason;
    } cases[] = {{(Dir / "missing" / "DEBUG.BIN").string(), "does not exist"},
                 {"/dev/full", "not a regular file"},
                 {pipe.string(), "not a regular file"}};
    for (const auto& c : cases) {
        try {
            Game.DumpDebugFile(c.Path);
            ADD_FAILURE() << "no error for " << c.Path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.Path), std::string::npos) << e.what();
        }
    }
}

TEST_F(DebugDump, WithoutAPathWritesIntoTheGamesFolder) {
    Game.Beginner1Click();
    const std::string path = WritableDataDir() + "DEBUG.BIN";
    Game.DumpDebugFile();
    EXPECT_EQ(fs::file_size(path), 1536u);
    fs::remove(path);
}
}  // namespace
