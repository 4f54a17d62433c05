// SPDX-License-Identifier: GPL-3.0-or-later
// kestrove-debug: examines the game's files outside the game. Each command lives in its own file:
// --bank (Bank.cpp) prints the built-in sound bank and --wad (WadMaps.cpp) reads WAD maps, each
// chosen wherever it stands on the line; otherwise the arguments name a DEBUG.BIN to examine, or
// a skin folder with --skin (Position.cpp). Whatever is refused ends with one line on standard
// error and the exit status 2.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Bank.h"
#include "app/VersionText.h"
#include "Commands.h"
#include "DebugFile.h"
#include "NewBoard.h"
#include "WadMaps.h"

const char* const Usage =
    "Usage: kestrove-debug FILE [--width N] [--options LIST] [--play \"MOVES\"] [--out OUT.BIN]\n"
    "       kestrove-debug --bank\n"
    "       kestrove-debug --skin DIR\n"
    "       kestrove-debug --wad WADFILE [--map NAME [--size W H]]\n"
    "       kestrove-debug --new W H MINES --first C R [--no-guess] [--open5] [--seed N] --out "
    "FILE\n"
    "       kestrove-debug --help | --version\n"
    "\n"
    "Loads FILE, a DEBUG.BIN written by Kestrove 2000 (\"-\": standard input), as a game in\n"
    "progress, runs the deduction analysis as the release that led to the position would have,\n"
    "prints the board and ends with\n"
    "  verdict: NotSolvable=<0|1> SolveReason=<0..3> HintX=<n> HintY=<n>\n"
    "  report: <the text a loss would show now, or none>\n"
    "\n"
    "Options:\n"
    "  --width N       columns of the field; needed for a Custom level (the presets know theirs)\n"
    "  --options LIST  comma-separated settings of the player: marks, errorcorrection, nosolve\n"
    "                  (without them: no \"?\" marks, no error correction, \"Save if not "
    "solveable\" on)\n"
    "  --play \"MOVES\"  mouse events in cell coordinates, separated by spaces, handed to the "
    "game's\n"
    "                  press, move and release handling:\n"
    "                    down:B:C,R  a press; B = the buttons held after it, from L, R, M (e.g. "
    "down:LR:4,2)\n"
    "                    move:C,R    the pointer moves to column C, row R\n"
    "                    up:C,R      a release\n"
    "                    L:C,R  R:C,R  C:C,R   a left click, a right click, a chord (both "
    "buttons)\n"
    "                  After the moves the board is followed by the lines\n"
    "                    state: GameState=.. MinesLeft=.. SafeLeft=.. UnresolvedCount=.. "
    "UsefulClicks=.. ReleaseCount=..\n"
    "                    sounds: <the sound events raised, in order, or none>\n"
    "                    messages: <the texts of the message boxes shown, separated by \" | \", or "
    "none>\n"
    "                  A game won here only raises the \"Victory\" sound (no best time is kept); a "
    "new\n"
    "                  game started by the moves places its mines from a fixed seed.\n"
    "  --out OUT.BIN   write the resulting position as a DEBUG.BIN\n"
    "  --skin DIR      instead of a FILE: reads the skin folder DIR the way the game applies a\n"
    "                  skin (file names in any letter case) and prints one line for each of its\n"
    "                  pieces:\n"
    "                    strip: NAME ok | missing | invalid WxH (want WxH) | invalid, not a "
    "bitmap\n"
    "                    wave: NAME ok bytes=N | missing | invalid\n"
    "                    color: R,G,B | system N | default\n"
    "                  Whatever is missing or invalid the game replaces by its default (a silent\n"
    "                  sound for a wave).\n"
    "  --help          this text\n"
    "  --version       the version and the licence\n"
    "\n"
    "Board: one line per row, one character per cell:\n"
    "  .  covered, no mine          *  covered, mine\n"
    "  f  flag, no mine             F  flag on a mine\n"
    "  ?  \"?\" mark, no mine         !  \"?\" mark on a mine\n"
    "  0-8  opened cell showing its number (0: empty)\n"
    "  X  the exploded mine         w  wrong flag (a flag on a cell without a mine, after a loss)\n"
    "  m  a mine shown after a loss   p  a pressed \"?\" (a look the game never stores)\n"
    "\n"
    "--bank prints the built-in \"<Doom>\" sound bank, one line per wave,\n"
    "  wave: NAME bytes=N rate=HZ bits=B channels=C seconds=S peak=P\n"
    "(peak: the largest sample as a fraction of full scale), then\n"
    "  payload: <bytes of the whole bank>\n"
    "\n"
    "With --wad, reads a DOOM-format WAD file instead: without --map it lists the file's maps, "
    "one\n"
    "per line; with --map NAME it prints the field the map shapes at W columns by H rows (1 to\n"
    "201; without --size the map's own block grid, up to 201), one line per row:\n"
    "  .  plain cell    #  cell marked by the map's outline    *  a mine (a monster or a start)\n"
    "then the lines\n"
    "  mines: <the number of mines>\n"
    "  grid: <block columns> x <block rows>\n"
    "\n"
    "With --new, makes a board of W columns, H rows and MINES mines as the game does at a first\n"
    "release on column C, row R (a size equal to a preset plays as that preset), and writes the\n"
    "field as the game leaves it after that release (mines placed, area opened, its counters)\n"
    "to FILE as a DEBUG.BIN. --no-guess makes a board that never needs a guess, --open5 asks for\n"
    "the first opening's share of a preset level. The same --seed gives the same board; without\n"
    "it the seed is random. Prints one line:\n"
    "  placement: <milliseconds> ms layouts=<layouts drawn> seed=<seed>[ guess-free=yes|no]\n"
    "\n"
    "Exit status: 0 when done, 2 when the file, an option or a move is refused (the reason is one\n"
    "line on standard error) or the output file cannot be written.\n";

int main(int argc, char** argv) {
    try {
        if (std::any_of(argv + 1, argv + argc,
                        [](const char* a) { return a == std::string("--version"); })) {
            if (argc > 2) throw TRefusal("--version takes no other arguments");
            std::cout << VersionText("kestrove-debug", KESTROVE_VERSION) << std::flush;
            return std::cout ? 0 : 2;
        }
        if (std::any_of(argv + 1, argv + argc,
                        [](const char* a) { return a == std::string("--bank"); })) {
            if (argc > 2) throw TRefusal("--bank takes no other arguments");
            PrintBank(std::cout);
            std::cout.flush();
            return std::cout ? 0 : 2;
        }
        if (IsWadCommand(argc, argv)) return RunWadCommand(argc, argv, Usage);
        if (IsNewBoardCommand(argc, argv)) return RunNewBoardCommand(argc, argv);
        return RunPositionCommand(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "kestrove-debug: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "kestrove-debug: unexpected failure\n";
    }
    return 2;
}
