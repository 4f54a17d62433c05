#include "DebugFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/Game.h"

namespace {
constexpr int RecordSize = 24;
constexpr long MaxRecords = static_cast<long>(MaxFieldSize) * MaxFieldSize;
const char* const LevelNames[4] = {"Beginner", "Intermediate", "Expert", "Custom"};
constexpr int PresetWidth[3] = {8, 16, 30};
constexpr int PresetHeight[3] = {8, 16, 16};

std::uint32_t GetLE32(const unsigned char* in) {
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}
}  // namespace

TDebugPosition ReadDebugFile(const std::string& path, int width) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw TRefusal(path + " is a folder, not a DEBUG.BIN file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TRefusal("cannot read " + path + ": " + std::strerror(errno));
    // Read at most one record more than the largest field, so a huge file costs nothing.
    std::vector<unsigned char> bytes(static_cast<std::size_t>((MaxRecords + 1) * RecordSize));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) throw TRefusal("cannot read " + path + ": " + std::strerror(errno));
    return ParseDebugFile(bytes.data(), static_cast<std::size_t>(in.gcount()), width, path);
}

TDebugPosition ParseDebugFile(const unsigned char* data, std::size_t length, int width,
                              const std::string& path) {
    if (width < 0 || width > MaxFieldSize)
        throw TRefusal("a field is 1 to 201 columns wide, not " + std::to_string(width));
    if (length == 0) throw TRefusal(path + " is empty: it holds no cell");
    if (length > static_cast<std::size_t>(MaxRecords * RecordSize))
        throw TRefusal(path + " holds more records than a field of 201 x 201 cells has");
    const long size = static_cast<long>(length);
    if (size % RecordSize != 0)
        throw TRefusal(path + " is " + std::to_string(size) +
                       " bytes long, not a whole number of 24-byte records");
    const long records = size / RecordSize;

    TDebugPosition position;
    const unsigned char* first = data;
    const std::uint32_t level = GetLE32(first);
    if (level > 3)
        throw TRefusal("record 0 gives the level " + std::to_string(level) + ", not 0 to 3");
    position.Level = static_cast<int>(level);
    position.MineCount = static_cast<std::int32_t>(GetLE32(first + 4));
    position.MinesLeft = static_cast<std::int32_t>(GetLE32(first + 8));
    position.UnresolvedCount = static_cast<std::int32_t>(GetLE32(first + 12));

    static const char* const SharedNames[4] = {"level", "MineCount", "MinesLeft",
                                               "UnresolvedCount"};
    position.Mine.resize(static_cast<std::size_t>(records));
    position.Image.resize(static_cast<std::size_t>(records));
    for (long i = 0; i < records; ++i) {
        const unsigned char* record = first + i * RecordSize;
        for (int k = 0; k < 4; ++k)
            if (GetLE32(record + 4 * k) != GetLE32(first + 4 * k))
                throw TRefusal("record " + std::to_string(i) + " disagrees with record 0 on " +
                               SharedNames[k]);
        const std::uint32_t mine = GetLE32(record + 16), image = GetLE32(record + 20);
        if (mine > 1)
            throw TRefusal("record " + std::to_string(i) + " gives Mine " + std::to_string(mine) +
                           ", not 0 or 1");
        if (image >= static_cast<std::uint32_t>(Tile::Count))
            throw TRefusal("record " + std::to_string(i) + " gives Image " + std::to_string(image) +
                           ", not 0 to 15");
        position.Mine[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mine);
        position.Image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(image);
    }

    const std::string count = std::to_string(records) + (records == 1 ? " record" : " records");
    if (position.Level < 3) {
        const int w = PresetWidth[position.Level], h = PresetHeight[position.Level];
        if (width != 0 && width != w)
            throw TRefusal("--width " + std::to_string(width) + " disagrees with the " +
                           LevelNames[position.Level] + " level, which is " + std::to_string(w) +
                           " columns wide");
        if (records != static_cast<long>(w) * h)
            throw TRefusal(path + " holds " + count + ", but a " + LevelNames[position.Level] +
                           " field has " + std::to_string(w * h));
        position.Width = w;
        position.Height = h;
    } else {
        if (width == 0)
            throw TRefusal("the field's width is not known: a Custom level needs --width N");
        if (records % width != 0)
            throw TRefusal(count + " do not make whole rows of " + std::to_string(width) +
                           " cells");
        if (records / width > MaxFieldSize)
            throw TRefusal(count + " in rows of " + std::to_string(width) +
                           " make more than 201 rows");
        position.Width = width;
        position.Height = static_cast<int>(records / width);
    }

    // Counters no game on a field of this size can reach are refused: the engine would count on
    // from them (a flag taken off at the largest MinesLeft would overflow it).
    const std::int64_t cells = records;
    if (position.MineCount < 0 || position.MineCount > cells)
        throw TRefusal("MineCount " + std::to_string(position.MineCount) + " is not 0 to " +
                       std::to_string(cells) + ", the cells of the field");
    if (position.MinesLeft > position.MineCount || position.MinesLeft < position.MineCount - cells)
        throw TRefusal("MinesLeft " + std::to_string(position.MinesLeft) +
                       " is not MineCount less the flags of at most " + std::to_string(cells) +
                       " cells");
    if (position.UnresolvedCount < 0 || position.UnresolvedCount > cells)
        throw TRefusal("UnresolvedCount " + std::to_string(position.UnresolvedCount) +
                       " is not 0 to " + std::to_string(cells) + ", the cells of the field");
    return position;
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
