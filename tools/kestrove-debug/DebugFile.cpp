// SPDX-License-Identifier: GPL-3.0-or-later
#include "DebugFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "field/FieldCell.h"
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

// Reads at most limit bytes of the file, or of standard input for "-". Only a regular file is
// opened: a named pipe or a device could keep the reader waiting, and a folder holds no records.
// The name for messages goes to name.
std::vector<unsigned char> ReadBounded(const std::string& path, std::size_t limit,
                                       std::string& name) {
    const bool standardInput = path == "-";
    name = standardInput ? "standard input" : path;
    int fd = STDIN_FILENO;
    if (!standardInput) {
        // O_NONBLOCK: opening a named pipe waits for a writer otherwise.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int err = errno;
            throw TRefusal("cannot read " + path + ": " + std::strerror(err));
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            const int err = errno;
            ::close(fd);
            throw TRefusal("cannot read " + path + ": " + std::strerror(err));
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            const char* kind = S_ISDIR(st.st_mode)    ? "a folder"
                               : S_ISFIFO(st.st_mode) ? "a named pipe"
                               : S_ISSOCK(st.st_mode) ? "a socket"
                                                      : "a device";
            throw TRefusal(path + " is " + kind + ", not a regular file");
        }
    }
    std::vector<unsigned char> bytes(limit);
    std::size_t size = 0;
    while (size < limit) {
        const ssize_t n = ::read(fd, bytes.data() + size, limit - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            if (!standardInput) ::close(fd);
            throw TRefusal("cannot read " + name + ": " + std::strerror(err));
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    if (!standardInput) ::close(fd);
    bytes.resize(size);
    return bytes;
}

// Counters that no game can have written: they would overflow the engine's arithmetic and give
// verdicts about a position that cannot exist.
void CheckCounters(const TDebugPosition& position, long cells) {
    const std::string field = " on a field of " + std::to_string(cells) + " cells";
    const auto range = [](long long low, long long high) {
        return " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
    };
    if (position.MineCount < 0 || position.MineCount > cells)
        throw TRefusal("MineCount " + std::to_string(position.MineCount) + " is impossible" +
                       field + range(0, cells));
    const long long fewestLeft = static_cast<long long>(position.MineCount) - cells;
    if (position.MinesLeft < fewestLeft || position.MinesLeft > position.MineCount)
        throw TRefusal("MinesLeft " + std::to_string(position.MinesLeft) + " is impossible with " +
                       std::to_string(position.MineCount) + " mines" + field +
                       range(fewestLeft, position.MineCount));
    if (position.UnresolvedCount < 0 || position.UnresolvedCount > cells)
        throw TRefusal("UnresolvedCount " + std::to_string(position.UnresolvedCount) +
                       " is impossible" + field + range(0, cells));
}
}  // namespace

TDebugPosition ReadDebugFile(const std::string& path, int width) {
    // At most one record more than the largest field, so a huge file costs nothing.
    std::string name;
    const std::vector<unsigned char> bytes =
        ReadBounded(path, static_cast<std::size_t>((MaxRecords + 1) * RecordSize), name);
    return ParseDebugFile(bytes.data(), bytes.size(), width, name);
}

TDebugPosition ParseDebugFile(const unsigned char* data, std::size_t length, int width,
                              const std::string& name) {
    if (width < 0 || width > MaxFieldSize)
        throw TRefusal("a field is 1 to 201 columns wide, not " + std::to_string(width));
    if (length == 0) throw TRefusal(name + " is empty: it holds no cell");
    if (length > static_cast<std::size_t>(MaxRecords * RecordSize))
        throw TRefusal(name + " holds more records than a field of 201 x 201 cells has");
    const long size = static_cast<long>(length);
    if (size % RecordSize != 0)
        throw TRefusal(name + " is " + std::to_string(size) +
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
            throw TRefusal(name + " holds " + count + ", but a " + LevelNames[position.Level] +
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
    CheckCounters(position, records);
    return position;
}

// The loaded position as a game in progress: the clock counts as running (no placement), the
// counters as the file gives them, SafeLeft from the cells.
void LoadPosition(TGame& game, const TDebugPosition& position) {
    game.RestorePosition(position.Width, position.Height, position.MineCount, position.MinesLeft,
                         position.UnresolvedCount, position.Mine.data(), position.Image.data());
}
