// SPDX-License-Identifier: GPL-3.0-or-later
#include "Moves.h"

#include <sstream>

#include "DebugFile.h"

namespace {
// Coordinates far outside any field still mean "outside"; bounding them keeps the engine's
// neighbour arithmetic away from overflow.
constexpr long CoordinateLimit = 100000;

[[noreturn]] void Malformed(const std::string& move, const std::string& why) {
    throw TRefusal("malformed move \"" + move + "\": " + why);
}

int ParseCoordinate(const std::string& text, const std::string& move) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    if (i == text.size()) Malformed(move, "a coordinate must be a whole number");
    long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') Malformed(move, "a coordinate must be a whole number");
        value = value * 10 + (text[i] - '0');
        if (value > CoordinateLimit) Malformed(move, "a coordinate is out of range");
    }
    return static_cast<int>(text[0] == '-' ? -value : value);
}

void ParseCell(const std::string& text, const std::string& move, int& c, int& r) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) Malformed(move, "the cell must be written C,R");
    c = ParseCoordinate(text.substr(0, comma), move);
    r = ParseCoordinate(text.substr(comma + 1), move);
}

TShiftState ParseButtons(const std::string& text, const std::string& move) {
    if (text.empty()) Malformed(move, "a press needs the buttons held, from L, R and M");
    TShiftState buttons = 0;
    for (char ch : text) {
        TShiftState button;
        switch (ch) {
            case 'L':
                button = ssLeft;
                break;
            case 'R':
                button = ssRight;
                break;
            case 'M':
                button = ssMiddle;
                break;
            default:
                Malformed(move, std::string("unknown button '") + ch + "' (use L, R and M)");
        }
        if (buttons & button) Malformed(move, std::string("button '") + ch + "' given twice");
        buttons |= button;
    }
    return buttons;
}
}  // namespace

std::vector<TMouseEvent> ParseMoves(const std::string& moves) {
    std::vector<TMouseEvent> events;
    std::istringstream words(moves);
    std::string move;
    while (words >> move) {
        const std::size_t colon = move.find(':');
        if (colon == std::string::npos)
            Malformed(move, "expected down:B:C,R, move:C,R, up:C,R, L:C,R, R:C,R or C:C,R");
        const std::string kind = move.substr(0, colon), rest = move.substr(colon + 1);
        int c = 0, r = 0;
        if (kind == "down") {
            const std::size_t second = rest.find(':');
            if (second == std::string::npos) Malformed(move, "a press is written down:B:C,R");
            const TShiftState buttons = ParseButtons(rest.substr(0, second), move);
            ParseCell(rest.substr(second + 1), move, c, r);
            events.push_back({TMouseEvent::Down, buttons, c, r});
        } else if (kind == "move" || kind == "up") {
            ParseCell(rest, move, c, r);
            events.push_back({kind == "up" ? TMouseEvent::Up : TMouseEvent::Move, 0, c, r});
        } else if (kind == "L" || kind == "R" || kind == "C") {
            ParseCell(rest, move, c, r);
            const TShiftState buttons = kind == "L"   ? ssLeft
                                        : kind == "R" ? ssRight
                                                      : (ssLeft | ssRight);
            events.push_back({TMouseEvent::Down, buttons, c, r});
            events.push_back({TMouseEvent::Up, 0, c, r});
        } else {
            Malformed(move, "expected down:B:C,R, move:C,R, up:C,R, L:C,R, R:C,R or C:C,R");
        }
    }
    return events;
}
