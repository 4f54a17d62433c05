// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's position command: loads a DEBUG.BIN into the engine, prints the board and the
// verdict of the deduction analysis, and can replay mouse moves on the position and write the
// result.
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "Commands.h"
#include "DebugFile.h"
#include "Moves.h"
#include "SkinCheck.h"
#include "engine/Game.h"
#include "engine/NullHost.h"

namespace {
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

TArguments ParseArguments(const std::vector<std::string>& argv) {
    TArguments args;
    bool haveFile = false;
    const std::size_t argc = argv.size();
    for (std::size_t i = 0; i < argc; ++i) {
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
    for (int r = 0; r < game.FieldHeight(); ++r) {
        line.clear();
        for (int c = 0; c < game.FieldWidth(); ++c) line += CellChar(game.Cells()[c][r]);
        std::cout << line << '\n';
    }
}

int Run(const TArguments& args) {
    if (args.Help) {
        std::cout << Usage;
        return 0;
    }
    if (!args.Skin.empty()) {
        PrintSkinReport(args.Skin, std::cout);
        std::cout.flush();
        return std::cout ? 0 : 2;
    }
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
        std::cout << "state: GameState=" << int(game->GameState())
                  << " MinesLeft=" << game->MinesLeft() << " SafeLeft=" << game->SafeLeft()
                  << " UnresolvedCount=" << game->UnresolvedCount()
                  << " UsefulClicks=" << game->UsefulClicks()
                  << " ReleaseCount=" << game->ReleaseCount() << '\n';
        std::cout << "sounds:";
        if (host.Sounds.empty()) std::cout << " none";
        for (int s : host.Sounds) std::cout << ' ' << s;
        std::cout << "\nmessages: ";
        if (host.Messages.empty()) std::cout << "none";
        for (std::size_t i = 0; i < host.Messages.size(); ++i)
            std::cout << (i ? " | " : "") << host.Messages[i];
        std::cout << '\n';
    }
    std::cout << "verdict: NotSolvable=" << int(game->NotSolvable())
              << " SolveReason=" << game->SolveReason() << " HintX=" << game->HintX()
              << " HintY=" << game->HintY() << '\n';
    const std::string report = game->LossReportText();
    std::cout << "report: " << (report.empty() ? "none" : report) << '\n';
    std::cout.flush();
    return std::cout ? 0 : 2;
}
}  // namespace

int RunPositionCommand(const std::vector<std::string>& args) {
    return Run(ParseArguments(args));
}
