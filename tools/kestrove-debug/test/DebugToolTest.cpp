// SPDX-License-Identifier: GPL-3.0-or-later
// kestrove-debug end to end: positions dumped by the engine, read and replayed by the real tool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Board.h"
#include "RecorderHost.h"
#include "SkinFixture.h"
#include "TempFolder.h"
#include "WadFiles.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct TRun {
    int Status = -1;
    std::string Out, Err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Inspector : public ::testing::Test {
protected:
    void SetUp() override { Dir = Temp.Path(); }

    // The tool's run, with standard input from the file stdinFile when one is given. A run that
    // has not ended after ten seconds is killed and gets the status -1.
    TRun Run(const std::vector<std::string>& args, const std::string& stdinFile = {}) const {
        std::vector<std::string> all = {KESTROVE_DEBUG};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string out = (Dir / "stdout").string(), err = (Dir / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (!stdinFile.empty())
            posix_spawn_file_actions_addopen(&actions, 0, stdinFile.c_str(), O_RDONLY, 0);
        pid_t pid = 0;
        TRun run;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
                if (waited == 1000) {
                    kill(pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    status = -1;
                    break;
                }
                usleep(10000);
            }
            if (status == -1)
                run.Status = -1;
            else
                run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        run.Out = ReadAll(out);
        run.Err = ReadAll(err);
        return run;
    }

    TTempFolder Temp{"debug"};
    fs::path Dir;
};

// A Beginner position with an indirect deduction: the 1s at (0, 1) and (1, 1) share the mine at
// (1, 0), so (2, 0) is safe.
const std::vector<std::string> Position = {".*.     ", "111     ", "        ", "        ",
                                           "        ", "        ", "        ", "        "};

TEST_F(Inspector, ReadsADumpAndReplaysMovesAsTheGameWould) {
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    host.Player = &player;
    game.Beginner1Click();
    LoadBoard(game, Position);
    const std::string in = (Dir / "DEBUG.BIN").string();
    game.DumpDebugFile(in);

    const std::string rest =
        "00000\n11100000\n00000000\n00000000\n00000000\n00000000\n00000000\n00000000\n";
    TRun run = Run({in});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out, ".*." + rest +
                           "verdict: NotSolvable=0 SolveReason=2 HintX=1 HintY=1\n"
                           "report: NOT SAVED - You could solve indirectly [1, 1]\n");

    // A wrong flag put and taken off again, the safe cell opened (now the 1 there decides the
    // mine), then the mine opened: a loss with the report of the last pass.
    const std::string moves = "R:0,0 R:0,0 down:L:2,0 move:2,0 up:2,0 L:1,0";
    const std::string out = (Dir / "OUT.BIN").string();
    run = Run({in, "--play", moves, "--out", out});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, ".X1" + rest +
                           "state: GameState=4 MinesLeft=1 SafeLeft=1 UnresolvedCount=2 "
                           "UsefulClicks=2 ReleaseCount=5\n"
                           "sounds: 2 3 5\n"
                           "messages: NOT SAVED - The field is actually solved [2, 0]\n"
                           "verdict: NotSolvable=0 SolveReason=1 HintX=2 HintY=0\n"
                           "report: NOT SAVED - The field is actually solved [2, 0]\n");

    // The same moves played here give the same file.
    game.AnalyseField();
    std::istringstream words(moves);
    for (std::string word; words >> word;) {
        const int c = word[word.size() - 3] - '0', r = word.back() - '0';
        if (word[0] == 'R') game.pbGameMouseDown(ssRight, c, r);
        if (word[0] == 'L' || word.rfind("down:L", 0) == 0) game.pbGameMouseDown(ssLeft, c, r);
        if (word[0] == 'm') game.pbGameMouseMove(ssLeft, c, r);
        if (word[0] != 'd' && word[0] != 'm') game.pbGameMouseUp(0, c, r);
    }
    const std::string expected = (Dir / "EXPECTED.BIN").string();
    game.DumpDebugFile(expected);
    EXPECT_EQ(ReadAll(out), ReadAll(expected));
}

TEST_F(Inspector, ReadsStandardInputForADash) {
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    host.Player = &player;
    game.Beginner1Click();
    LoadBoard(game, Position);
    const std::string in = (Dir / "DEBUG.BIN").string();
    game.DumpDebugFile(in);
    const TRun fromFile = Run({in});
    const TRun fromInput = Run({"-"}, in);
    EXPECT_EQ(fromInput.Status, 0) << fromInput.Err;
    EXPECT_EQ(fromInput.Out, fromFile.Out);
}

TEST_F(Inspector, CustomFieldTakesItsWidthFromTheOption) {
    TRecorderHost host;
    TGame game(host);
    TPlayer player("Ann");
    player.LastSize = LevelCustom;
    host.Player = &player;
    LoadBoard(game, {"*1 ", "11 "});
    const std::string in = (Dir / "DEBUG.BIN").string();
    game.DumpDebugFile(in);
    const TRun run = Run({in, "--width", "3", "--options", "marks,nosolve"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // With "nosolve" no pass runs: the verdict is the one of a fresh start.
    EXPECT_EQ(run.Out,
              "*10\n110\nverdict: NotSolvable=0 SolveReason=0 HintX=-1 HintY=-1\nreport: none\n");
}

std::string Record(std::uint32_t level, std::int32_t mines, std::int32_t left,
                   std::int32_t unresolved, std::uint32_t mine, std::uint32_t image) {
    const std::uint32_t values[6] = {level,
                                     static_cast<std::uint32_t>(mines),
                                     static_cast<std::uint32_t>(left),
                                     static_cast<std::uint32_t>(unresolved),
                                     mine,
                                     image};
    std::string bytes;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
    return bytes;
}

std::string Records(int count, std::uint32_t level, std::int32_t mines = 1, std::int32_t left = 1,
                    std::int32_t unresolved = 5) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += Record(level, mines, left, unresolved, i == 0, 0);
    return bytes;
}

TEST_F(Inspector, PrintsItsVersionAlone) {
    const TRun run = Run({"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.rfind("kestrove-debug (Kestrove 2000) " KESTROVE_VERSION "\n", 0), 0u)
        << run.Out;
    EXPECT_NE(run.Out.find("GPL version 3 or later"), std::string::npos);
    EXPECT_EQ(run.Err, "");
    const TRun more = Run({"--version", "DEBUG.BIN"});
    EXPECT_EQ(more.Status, 2);
    EXPECT_EQ(more.Out, "");
    EXPECT_NE(more.Err.find("--version"), std::string::npos);
}

TEST_F(Inspector, RefusesBadInputWithOneLineAndStatusTwo) {
    const struct {
        const char* Name;
        std::string Bytes;
        std::vector<std::string> Args;  // after the file
        const char* Reason;             // a part of the reason given
    } cases[] = {
        {"empty", "", {}, "empty"},
        {"partial record", Records(64, 0) + "x", {}, "24-byte records"},
        {"counters disagree", Records(63, 0) + Record(0, 1, 2, 5, 0, 0), {}, "MinesLeft"},
        {"level out of range", Records(64, 7), {}, "level"},
        {"bad image", Records(63, 0) + Record(0, 1, 1, 5, 0, 16), {}, "Image"},
        {"bad mine flag", Records(63, 0) + Record(0, 1, 1, 5, 2, 0), {}, "Mine"},
        {"preset of the wrong size", Records(63, 0), {}, "Beginner"},
        {"preset width contradicted", Records(64, 0), {"--width", "4"}, "--width"},
        {"custom without width", Records(10, 3), {}, "--width"},
        {"width does not divide", Records(10, 3), {"--width", "3"}, "rows of 3"},
        {"width out of range", Records(10, 3), {"--width", "0"}, "--width"},
        {"unknown option name", Records(64, 0), {"--options", "marks,sparkle"}, "sparkle"},
        {"unknown switch", Records(64, 0), {"--fast"}, "--fast"},
        {"missing value", Records(64, 0), {"--play"}, "--play"},
        {"malformed move", Records(64, 0), {"--play", "L:1,1 L:2"}, "L:2"},
        {"unknown button", Records(64, 0), {"--play", "down:LX:1,1"}, "down:LX:1,1"},
        {"unknown move", Records(64, 0), {"--play", "jump:1,1"}, "jump:1,1"},
        // Counters that no game reaches.
        {"more mines than cells", Records(64, 0, 65, 65, 64), {}, "MineCount 65"},
        {"fewer than no mines", Records(64, 0, -1, -1, 64), {}, "MineCount -1"},
        {"more mines left than mines", Records(64, 0, 1, 2, 64), {}, "MinesLeft 2"},
        {"more flags than cells", Records(64, 0, 1, -64, 64), {}, "MinesLeft -64"},
        {"unresolved far below zero",
         Records(9, 3, 1, 1, static_cast<std::int32_t>(0x80000001u)),
         {"--width", "3"},
         "UnresolvedCount -2147483647"},
        {"more unresolved than cells",
         Records(9, 3, 1, 1, 10),
         {"--width", "3"},
         "UnresolvedCount 10"},
    };
    for (const auto& c : cases) {
        const std::string file = (Dir / "DEBUG.BIN").string();
        std::ofstream(file, std::ios::binary) << c.Bytes;
        std::vector<std::string> args = {file};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 2) << c.Name;
        EXPECT_EQ(run.Out, "") << c.Name;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << c.Name << ": " << run.Err;
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << c.Name << ": " << run.Err;
    }
    // The far ends of what a game can dump: every cell a mine, or every cell flagged.
    for (const std::string& bytes : {Records(9, 3, 9, 0, 0), Records(9, 3, 0, -9, 9)}) {
        const std::string file = (Dir / "DEBUG.BIN").string();
        std::ofstream(file, std::ios::binary) << bytes;
        const TRun run = Run({file, "--width", "3"});
        EXPECT_EQ(run.Status, 0) << run.Err;
    }

    // Only a regular file is opened, so nothing waits for a writer at the end of a named pipe.
    const std::string fifo = (Dir / "FIFO.BIN").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& notAFile : {fifo, Dir.string(), std::string("/dev/null")}) {
        const TRun run = Run({notAFile});
        EXPECT_EQ(run.Status, 2) << notAFile;
        EXPECT_NE(run.Err.find("not a regular file"), std::string::npos) << run.Err;
    }

    const TRun missing = Run({(Dir / "nothing.bin").string()});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("No such file"), std::string::npos) << missing.Err;
    EXPECT_EQ(Run({}).Status, 2);

    const TRun help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("down:B:C,R"), std::string::npos);
    EXPECT_NE(help.Out.find("F  flag on a mine"), std::string::npos);
}

// ---- --wad: the maps of a WAD file and the fields they shape ----

// --new makes the board of a first release: a seed gives its board again, the board read back
// holds the level's mines and an opened area at the first cell.
TEST_F(Inspector, NewBoardsAsTheFirstReleaseMakesThem) {
    const std::string a = (Dir / "A.BIN").string(), b = (Dir / "B.BIN").string(),
                      c = (Dir / "C.BIN").string(), d = (Dir / "D.BIN").string();
    auto make = [&](const std::string& out, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--new", "30", "16",    "99", "--first",
                                         "0",     "15", "--out", out};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args);
    };
    TRun run = make(a, {"--no-guess", "--seed", "11"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(std::regex_match(
        run.Out, std::regex("placement: [0-9.e+-]+ ms layouts=[0-9]+ seed=11 guess-free=yes\n")))
        << run.Out;
    ASSERT_EQ(make(b, {"--seed", "11", "--no-guess"}).Status, 0);
    EXPECT_EQ(ReadAll(a), ReadAll(b));
    ASSERT_EQ(make(c, {"--seed", "12", "--no-guess"}).Status, 0);
    EXPECT_NE(ReadAll(a), ReadAll(c));
    ASSERT_EQ(make(d, {"--no-guess"}).Status, 0);  // a random seed
    EXPECT_NE(ReadAll(a), ReadAll(d));

    run = Run({a});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::vector<std::string> board(16);
    for (std::string& row : board) std::getline(lines, row);
    int mines = 0;
    for (const std::string& row : board)
        mines += static_cast<int>(std::count(row.begin(), row.end(), '*'));
    EXPECT_EQ(mines, 99);
    EXPECT_EQ(board[15][0], '0');  // the first cell opened an area
    EXPECT_NE(run.Out.find("verdict: NotSolvable=0"), std::string::npos);

    // Plain placement with the open share of a preset.
    run = Run({"--new", "8", "8", "10", "--first", "3", "3", "--open5", "--seed", "4", "--out", a});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.find("guess-free"), std::string::npos);

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--new", "30", "16"},
          {"--new", "30", "16", "480", "--first", "0", "0", "--out", a},
          {"--new", "30", "16", "99", "--first", "30", "0", "--out", a},
          {"--new", "30", "16", "99", "--first", "0", "0"},
          {"--new", "0", "16", "9", "--first", "0", "0", "--out", a},
          {"--new", "30", "16", "99", "--first", "0", "0", "--seed", "-3", "--out", a},
          {"--new", "30", "16", "99", "--first", "0", "0", "--out", (Dir / "no" / "x").string()}}) {
        run = Run(bad);
        EXPECT_EQ(run.Status, 2) << bad.size();
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
}

TEST_F(Inspector, ListsTheMapsOfAWadAndPrintsTheFieldAMapShapes) {
    // MAP01: 3 x 2 blocks, lines in blocks 0 and 4; vertices 0..300 by 0..200; a monster at
    // (250, 100), a start at (50, 50) and a lamp.
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{250, 100, 3001}, {50, 50, 1}, {150, 100, 2028}}),
                VertexesLump({{0, 0}, {300, 200}}),
                BlockMapLump(3, 2, {{}, {1, 2}}, {1, 0, 0, 0, 1, 0}));
    builder.Lump("MAPINFO").Lump("E2M9");
    const std::string file = (Dir / "maps.wad").string();
    {
        const TBytes bytes = builder.Bytes();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    TRun run = Run({"--wad", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "MAP01\nMAPINFO\nE2M9\n");

    // At the grid's own size: block 0 in the top right under the start at
    // (round(250 / 300 * 3), round(0.5)) = (2, 0), block 4 (column 1, row 1) at (1, 1), the
    // monster at (round(0.5), 1) = (0, 1). At 6 x 4 each block and thing spreads by 2.
    run = Run({"--wad", file, "--map", "MAP01"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "..*\n*#.\nmines: 2\ngrid: 3 x 2\n");
    run = Run({"--wad", file, "--map", "MAP01", "--size", "6", "4"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, ".....#\n.....*\n.*.#..\n......\nmines: 2\ngrid: 3 x 2\n");
}

TEST_F(Inspector, RefusesBadWadsAndOptionsWithOneLine) {
    const std::string bad = (Dir / "bad.wad").string();
    std::ofstream(bad, std::ios::binary) << "pwad" << std::string(8, '\0');
    TWadBuilder builder;
    builder.Map("MAP01", ThingsLump({{1, 1, 1}}), VertexesLump({{0, 0}, {8, 0}}),
                BlockMapLump(1, 1, {{}}));
    const std::string flat = (Dir / "flat.wad").string();
    {
        const TBytes bytes = builder.Bytes();
        std::ofstream(flat, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    // A named pipe has no writer; opening it must not wait for one.
    const std::string pipe = (Dir / "pipe.wad").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::vector<std::string> Args;
        std::string Reason;
    } cases[] = {
        {{"--wad", bad}, "Invalid WAD signature in " + bad},
        {{"--wad", pipe}, "is a named pipe, not a regular file"},
        {{"--wad", (Dir / "none.wad").string()}, "Cannot open"},
        {{"--wad", flat, "--map", "MAP01"}, "one line"},
        {{"--wad", flat, "--map", "MAP02"}, "lists no map MAP02"},
        {{"--wad", flat, "--map", "MAP01", "--size", "0", "5"}, "--size"},
        {{"--wad", flat, "--map", "MAP01", "--size", "5", "202"}, "--size"},
        {{"--wad", flat, "--map", "MAP01", "--size", "5"}, "--size"},
        {{"--wad", flat, "--size", "5", "5"}, "--map"},
        {{"--wad"}, "--wad"},
        {{"--wad", flat, "--width", "3"}, "--width"},
    };
    for (const auto& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Reason;
        EXPECT_EQ(run.Out, "") << c.Reason;
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
    }
}

TEST_F(Inspector, ReadsTheFreedoomMaps) {
    const std::string doom2 = "/usr/share/games/doom/freedoom2.wad";
    const std::string doom1 = "/usr/share/games/doom/freedoom1.wad";
    if (!fs::exists(doom1) || !fs::exists(doom2)) GTEST_SKIP() << "freedoom is not installed";
    TRun run = Run({"--wad", doom1});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, 10), "E1M1\nE1M2\n");
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 36);
    run = Run({"--wad", doom2});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 32);

    run = Run({"--wad", doom2, "--map", "MAP01", "--size", "30", "16"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::istringstream lines(run.Out);
    std::string line;
    int rows = 0, marked = 0;
    while (std::getline(lines, line) && line.rfind("mines:", 0) != 0) {
        EXPECT_EQ(line.size(), 30u);
        EXPECT_EQ(line.find_first_not_of(".#*"), std::string::npos) << line;
        marked += static_cast<int>(std::count(line.begin(), line.end(), '#'));
        ++rows;
    }
    EXPECT_EQ(rows, 16);
    EXPECT_GT(marked, 30);
    EXPECT_NE(line.find_first_of("123456789"), std::string::npos) << line;
    std::getline(lines, line);
    EXPECT_EQ(line, "grid: 20 x 28");
}

TEST_F(Inspector, ReadsASkinFolderAsTheGameDoes) {
    const fs::path skin = Dir / "Broken";
    auto write = [&](const char* name, const auto& bytes) {
        std::ofstream(skin / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    fs::create_directories(skin);
    write("mines.bmp", MakeStrip(16, 16, 16, 1));  // one row too many
    write("SMILES.BMP", MakeStrip(17, 18, 5));
    write("Numbers.Bmp", std::string("not a bitmap"));
    write("Start.wav", MakeRamp(100));
    write("NOWAY.WAV", std::string("RIFF...."));
    write("data.ini", std::string("[Colors]\nBaseColorR=255\nBaseColorG=0\nBaseColorB=0\n"));
    TRun run = Run({"--skin", skin.string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Out,
              "strip: MINES invalid 16x257 (want 16x256)\n"
              "strip: SMILES ok\n"
              "strip: NUMBERS invalid, not a bitmap (want 13x276)\n"
              "wave: start ok bytes=144\n"
              "wave: noway invalid\n"
              "wave: setmine missing\nwave: single missing\nwave: double missing\n"
              "wave: dead missing\nwave: besttime missing\nwave: victory missing\n"
              "color: 255,0,0\n");

    // Pipes and devices count as missing, and the report says why; a strip cut short and a
    // wave over the bound are invalid. None of them keeps the inspector waiting.
    const fs::path hostile = Dir / "Hostile";
    fs::create_directories(hostile);
    ASSERT_EQ(::mkfifo((hostile / "START.WAV").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((hostile / "MINES.BMP").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", hostile / "NOWAY.WAV");
    std::string cut(reinterpret_cast<const char*>(MakeStrip(17, 18, 5).data()), 3000);
    std::ofstream(hostile / "SMILES.BMP", std::ios::binary) << cut;
    std::ofstream(hostile / "DEAD.WAV").close();
    fs::resize_file(hostile / "DEAD.WAV", (16u << 20) + 1);
    run = Run({"--skin", hostile.string()});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string h = hostile.string();
    EXPECT_EQ(run.Out, "strip: MINES missing: \"" + h +
                           "/MINES.BMP\" is a named pipe, not a regular file\n"
                           "strip: SMILES invalid, its pixel data is cut short (want 17x90)\n"
                           "strip: NUMBERS missing\n"
                           "wave: start missing: \"" +
                           h +
                           "/START.WAV\" is a named pipe, not a regular file\n"
                           "wave: noway missing: \"" +
                           h +
                           "/NOWAY.WAV\" is a device, not a regular file\n"
                           "wave: setmine missing\nwave: single missing\nwave: double missing\n"
                           "wave: dead invalid, larger than 16777216 bytes\n"
                           "wave: besttime missing\nwave: victory missing\n"
                           "color: default\n");

    // Only R: the value names a system colour by its low byte.
    write("data.ini", std::string("[Colors]\nBaseColorR=192\n"));
    run = Run({"--skin", skin.string() + "/"});
    EXPECT_NE(run.Out.find("\ncolor: system 192\n"), std::string::npos) << run.Out;

    fs::create_directories(Dir / "Empty");
    run = Run({"--skin=" + (Dir / "Empty").string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out.rfind("strip: MINES missing\nstrip: SMILES missing\n", 0), 0u) << run.Out;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 12);
    EXPECT_NE(run.Out.find("wave: victory missing\ncolor: default\n"), std::string::npos);

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--skin", (Dir / "Nowhere").string()},
          std::vector<std::string>{"--skin", (skin / "SMILES.BMP").string()},
          std::vector<std::string>{"--skin"}, std::vector<std::string>{"--skin", ""},
          std::vector<std::string>{"--skin", skin.string(), "DEBUG.BIN"}}) {
        const TRun refused = Run(args);
        EXPECT_EQ(refused.Status, 2) << args.back();
        EXPECT_EQ(refused.Out, "");
        EXPECT_EQ(std::count(refused.Err.begin(), refused.Err.end(), '\n'), 1) << refused.Err;
    }
}
}  // namespace
