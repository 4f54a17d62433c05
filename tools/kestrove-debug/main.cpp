// kestrove-debug: loads a DEBUG.BIN into the engine, prints the board and the verdict of the
// deduction analysis, and can replay mouse moves on the position and write the result.
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "DebugFile.h"
#include "Moves.h"
#include "SkinCheck.h"
#include "WadMaps.h"
#include "engine/Game.h"
#include "engine/NullHost.h"

namespace {
const char* const Usage =
    "Usage: kestrove-debug FILE [--width N] [--options LIST] [--play \"MOVES\"] [--out OUT.BIN]\n"
    "       kestrove-debug --skin DIR\n"
    "       kestrove-debug --wad WADFILE [--map NAME [--size W H]]\n"
    "       kestrove-debug --help\n"
    "\n"
    "Loads FILE, a DEBUG.BIN written by Kestrove 2000, as a game in progress, runs the deduction\n"
    "analysis as the release that led to the position would have, prints the board and ends with\n"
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
    "\n"
    "Board: one line per row, one character per cell:\n"
    "  .  covered, no mine          *  covered, mine\n"
    "  f  flag, no mine             F  flag on a mine\n"
    "  ?  \"?\" mark, no mine         !  \"?\" mark on a mine\n"
    "  0-8  opened cell showing its number (0: empty)\n"
    "  X  the exploded mine         w  wrong flag (a flag on a cell without a mine, after a loss)\n"
    "  m  a mine shown after a loss   p  a pressed \"?\" (a look the game never stores)\n"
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
    "Exit status: 0 when done, 2 when the file, an option or a move is refused (the reason is one\n"
    "line on standard error) or the output file cannot be written.\n";

// The engine's window: draws nothing, keeps the sounds and the message boxes in order.
class TInspectorHost : public TNullHost {
public:
    void PlaySoundEvent(int event) override { Sounds.push_back(event); }
    void ShowInfo(const std::string& text) override { Messages.push_back(text); }
    // No best-time table here: only the sound that starts the entry of a won game.
    void RecordBestTime() override { PlaySoundEvent(seVictory); }

    std::vector<int> Sounds;
    std::vector<std::string> Messages;
};

struct TArguments {
    std::string File;
    int Width = 0;
    bool Marks = false, ErrorCorrection = false, NoSolve = false;
    bool Play = false;
    std::string Moves;
    std::string Out;
    bool Help = false;
    std::string Skin;
};

int ParseWidth(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        throw TRefusal("--width takes a number of columns from 1 to 201, not \"" + text + "\"");
    const int width = std::stoi(text);
    if (width < 1 || width > MaxFieldSize)
        throw TRefusal("--width takes a number of columns from 1 to 201, not \"" + text + "\"");
    return width;
}

void ParseOptions(const std::string& list, TArguments& args) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (name == "marks")
            args.Marks = true;
        else if (name == "errorcorrection")
            args.ErrorCorrection = true;
        else if (name == "nosolve")
            args.NoSolve = true;
        else
            throw TRefusal("unknown option \"" + name +
                           "\" in --options (use marks, errorcorrection, nosolve)");
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

TArguments ParseArguments(int argc, char** argv) {
    TArguments args;
    bool haveFile = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            const std::size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                inlineValue = true;
            }
        }
        auto takeValue = [&]() -> std::string {
            if (inlineValue) return value;
            if (i + 1 >= argc) throw TRefusal(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            args.Help = true;
        } else if (arg == "--width") {
            args.Width = ParseWidth(takeValue());
        } else if (arg == "--options") {
            ParseOptions(takeValue(), args);
        } else if (arg == "--play") {
            args.Play = true;
            args.Moves = takeValue();
        } else if (arg == "--skin") {
            args.Skin = takeValue();
            if (args.Skin.empty()) throw TRefusal("--skin needs a folder");
        } else if (arg == "--out") {
            args.Out = takeValue();
            if (args.Out.empty()) throw TRefusal("--out needs a file name");
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw TRefusal("unknown option " + arg + " (see --help)");
        } else if (haveFile) {
            throw TRefusal("more than one FILE given: " + args.File + " and " + arg);
        } else {
            args.File = arg;
            haveFile = true;
        }
    }
    if (!args.Skin.empty() && haveFile)
        throw TRefusal("--skin reads a skin folder, not a FILE as well (see --help)");
    if (!args.Help && !haveFile && args.Skin.empty()) throw TRefusal("no FILE given (see --help)");
    return args;
}

// The loaded position as a game in progress: the clock counts as running (no placement), the
// counters as the file gives them, SafeLeft from the cells.
void LoadPosition(TGame& game, const TDebugPosition& position) {
    game.FieldWidth = position.Width;
    game.FieldHeight = position.Height;
    game.MineCount = position.MineCount;
    game.ClearField();
    std::int32_t safeLeft = 0;
    for (int r = 0; r < position.Height; ++r)
        for (int c = 0; c < position.Width; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * position.Width + c;
            TFieldCell& cell = game.Cells[c][r];
            cell.Mine = position.Mine[i];
            cell.Image = position.Image[i];
            cell.QuestionMark = cell.Image == Tile::Question;
            if (!cell.Mine && !(cell.Image >= Tile::Eight && cell.Image <= Tile::Empty)) ++safeLeft;
        }
    game.MinesLeft = position.MinesLeft;
    game.UnresolvedCount = position.UnresolvedCount;
    game.SafeLeft = safeLeft;
    game.UsefulClicks = 0;
    game.ReleaseCount = 1;
    game.ElapsedSeconds = 0;
    game.GameState = gsPlaying;
    game.PressedCell = TCellPos{};
    game.StartClock();
}

void Replay(TGame& game, const std::vector<TMouseEvent>& events) {
    TShiftState held = 0;
    for (const TMouseEvent& e : events) {
        switch (e.Kind) {
            case TMouseEvent::Down:
                held = e.Buttons;
                game.pbGameMouseDown(e.Buttons, e.C, e.R);
                break;
            case TMouseEvent::Move:
                game.pbGameMouseMove(held, e.C, e.R);
                break;
            case TMouseEvent::Up:
                held = 0;
                game.pbGameMouseUp(0, e.C, e.R);
                break;
        }
    }
}

char CellChar(const TFieldCell& cell) {
    switch (cell.Image) {
        case Tile::Covered:
            return cell.Mine ? '*' : '.';
        case Tile::Flag:
            return cell.Mine ? 'F' : 'f';
        case Tile::Question:
            return cell.Mine ? '!' : '?';
        case Tile::Exploded:
            return 'X';
        case Tile::WrongFlag:
            return 'w';
        case Tile::Mine:
            return 'm';
        case Tile::QuestionPressed:
            return 'p';  // a look the game never stores
        default:
            return static_cast<char>('0' + (Tile::Empty - cell.Image));
    }
}

void PrintBoard(const TGame& game) {
    std::string line;
    for (int r = 0; r < game.FieldHeight; ++r) {
        line.clear();
        for (int c = 0; c < game.FieldWidth; ++c) line += CellChar(game.Cells[c][r]);
        std::cout << line << '\n';
    }
}

int Run(const TArguments& args) {
    std::vector<TMouseEvent> events;
    if (args.Play) events = ParseMoves(args.Moves);
    const TDebugPosition position = ReadDebugFile(args.File, args.Width);

    TInspectorHost host;
    auto game = std::make_unique<TGame>(host);
    game->SeedRandom(0);
    TPlayerSettings player("");
    player.LastSize = static_cast<std::uint8_t>(position.Level);
    player.Marks = args.Marks;
    player.ErrorCorrection = args.ErrorCorrection;
    player.UseSolveable = !args.NoSolve;
    host.Player = &player;

    LoadPosition(*game, position);
    host.Sounds.clear();
    host.Messages.clear();
    game->AnalyseField();
    Replay(*game, events);

    if (!args.Out.empty()) {
        try {
            game->DumpDebugFile(args.Out);
        } catch (const std::exception& e) {
            throw TRefusal(std::string("cannot write the position: ") + e.what());
        }
    }

    PrintBoard(*game);
    if (args.Play) {
        std::cout << "state: GameState=" << int(game->GameState) << " MinesLeft=" << game->MinesLeft
                  << " SafeLeft=" << game->SafeLeft << " UnresolvedCount=" << game->UnresolvedCount
                  << " UsefulClicks=" << game->UsefulClicks
                  << " ReleaseCount=" << game->ReleaseCount << '\n';
        std::cout << "sounds:";
        if (host.Sounds.empty()) std::cout << " none";
        for (int s : host.Sounds) std::cout << ' ' << s;
        std::cout << "\nmessages: ";
        if (host.Messages.empty()) std::cout << "none";
        for (std::size_t i = 0; i < host.Messages.size(); ++i)
            std::cout << (i ? " | " : "") << host.Messages[i];
        std::cout << '\n';
    }
    std::cout << "verdict: NotSolvable=" << int(game->NotSolvable)
              << " SolveReason=" << game->SolveReason << " HintX=" << game->HintX
              << " HintY=" << game->HintY << '\n';
    const std::string report = game->LossReportText();
    std::cout << "report: " << (report.empty() ? "none" : report) << '\n';
    std::cout.flush();
    return std::cout ? 0 : 2;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        if (IsWadCommand(argc, argv)) return RunWadCommand(argc, argv, Usage);
        const TArguments args = ParseArguments(argc, argv);
        if (args.Help) {
            std::cout << Usage;
            return 0;
        }
        if (!args.Skin.empty()) {
            PrintSkinReport(args.Skin, std::cout);
            std::cout.flush();
            return std::cout ? 0 : 2;
        }
        return Run(args);
    } catch (const TRefusal& e) {
        std::cerr << "kestrove-debug: " << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "kestrove-debug: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "kestrove-debug: unexpected failure\n";
    }
    return 2;
}
