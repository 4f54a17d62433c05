// SPDX-License-Identifier: GPL-3.0-or-later
#include "wad/WAD.h"

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/Translate.h"

namespace {
// The map lumps in their order; a lump whose name is not part of this text ends a map.
constexpr const char* MapLumpText =
    "THINGS_LINEDEFS_SIDEDEFS_VERTEXES_SEGS_SSECTORS_NODES_SECTORS_REJECT_BLOCKMAP";
constexpr const char* MapLumpNames[10] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES",
                                          "SEGS",   "SSECTORS", "NODES",    "SECTORS",
                                          "REJECT", "BLOCKMAP"};
constexpr std::size_t HeaderSize = 12;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t ThingSize = 10;
constexpr std::size_t VertexSize = 4;
constexpr std::size_t BlockMapHeaderSize = 8;

std::int32_t Int32At(const std::uint8_t* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

std::int16_t Int16At(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

std::string FileLabel(const std::string& fileName) {
    return "\"" + fileName + "\"";
}
}  // namespace

std::int32_t MaxMapLumpSize(const std::string& lumpName) {
    // Lines and the things' records name vertices with 16-bit numbers; a block list starts at a
    // 16-bit word offset and holds each of the 65536 line numbers at most once, between its
    // leading 0 and the closing 0xFFFF.
    if (lumpName == "THINGS") return 65536 * static_cast<std::int32_t>(ThingSize);
    if (lumpName == "VERTEXES") return 65536 * static_cast<std::int32_t>(VertexSize);
    if (lumpName == "BLOCKMAP") return 2 * (65536 + 1 + 65536 + 1);
    return 16 << 20;
}

bool IsMapName(const std::string& name) {
    if (name.size() < 3) return false;
    return (name[0] == 'M' && name[1] == 'A' && name[2] == 'P') ||
           (name[0] == 'E' && name[2] == 'M');
}

// ---- opening ----

TWad::TWad(const std::string& fileName) : Name(fileName) {
    // Opened without waiting: a named pipe chosen as a map file has no writer to wait for.
    const fileio::TReadResult opened = File.Open(fileName);
    if (opened.Status == fileio::TReadStatus::NotRegular) throw EWadError(opened.Reason);
    if (!opened.Ok())
        //: %1: the file's name, quoted; %2: why.
        throw EWadError(KsArg(
            KsTr("WAD", "Cannot open %1: %2"),
            {FileLabel(fileName), opened.Error ? std::strerror(opened.Error) : opened.Reason}));
    try {
        Size = static_cast<std::int64_t>(File.Size());
        ReadHeader();
        ReadDirectory();
        const std::string signature(Signature.data(), Signature.size());
        if (signature != "PWAD" && signature != "IWAD")
            throw EWadSignature(KsArg(KsTr("WAD", "Invalid WAD signature in %1"), {fileName}));
    } catch (...) {
        Close();
        throw;
    }
}

TWad::~TWad() {
    Close();
}

void TWad::Close() {
    Lumps.clear();
    File.Close();
}

void TWad::ReadAt(std::int64_t offset, void* buffer, std::size_t size) {
    if (size == 0) return;
    if (!File.IsOpen() || offset < 0 ||
        !File.ReadAt(static_cast<std::uint64_t>(offset), buffer, size).empty())
        throw EWadError(
            KsArg(KsTr("WAD", "Cannot read %1 at offset %2: the file ends early or cannot be read"),
                  {FileLabel(Name), std::to_string(offset)}));
    ReadCount += size;
}

// Up to 12 bytes; what a short file lacks counts as zero, so its directory is empty.
void TWad::ReadHeader() {
    std::uint8_t header[HeaderSize] = {};
    const std::size_t available =
        static_cast<std::size_t>(std::min<std::int64_t>(Size, HeaderSize));
    ReadAt(0, header, available);
    std::memcpy(Signature.data(), header, 4);
    LumpCount = Int32At(header + 4);
    DirOffset = Int32At(header + 8);
}

void TWad::ReadDirectory() {
    Lumps.clear();
    if (LumpCount <= 0) return;
    const std::int64_t bytes = static_cast<std::int64_t>(LumpCount) * EntrySize;
    if (DirOffset < 0 || DirOffset > Size || bytes > Size - DirOffset)
        //: %1: the file's name, quoted; %2: a count; %3: an offset; %4: the file's size.
        throw EWadError(KsArg(KsTr("WAD",
                                   "The directory of %1 (%2 entries at offset %3) lies "
                                   "beyond the end of the file (%4 bytes)"),
                              {FileLabel(Name), std::to_string(LumpCount),
                               std::to_string(DirOffset), std::to_string(Size)}));
    // The size is bounded by the file's, checked above.
    std::vector<std::uint8_t> directory(static_cast<std::size_t>(bytes));
    ReadAt(DirOffset, directory.data(), directory.size());
    Lumps.reserve(static_cast<std::size_t>(LumpCount));
    for (std::int32_t i = 0; i < LumpCount; ++i)
        ReadDirEntry(i, directory.data() + static_cast<std::size_t>(i) * EntrySize);
}

void TWad::ReadDirEntry(int, const std::uint8_t* entry) {
    const char* name = reinterpret_cast<const char*>(entry + 8);
    std::size_t length = 0;
    while (length < 8 && name[length] != '\0') ++length;
    Lumps.push_back(TLump{Int32At(entry + 4), std::string(name, length), Int32At(entry), {}});
}

// ---- maps ----

void TWad::ListMaps(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& lump : Lumps)
        if (IsMapName(lump.Name)) names.push_back(lump.Name);
}

TLump* TWad::FindMapLump(const std::string& mapName, const std::string& lumpName) {
    std::size_t i = 0;
    while (i < Lumps.size() && Lumps[i].Name != mapName) ++i;
    if (i == Lumps.size()) return nullptr;
    for (++i; i < Lumps.size(); ++i) {
        TLump& lump = Lumps[i];
        if (lump.Name == lumpName) {
            ReadLump(lump);
            return &lump;
        }
        const bool last = i + 1 == Lumps.size();
        if (last || lump.Name.empty() || !std::strstr(MapLumpText, lump.Name.c_str())) break;
    }
    return nullptr;
}

void TWad::ReadLump(TLump& lump) {
    if (lump.Data) return;
    // %1 in each: the lump's name; %2: the file's name, quoted.
    const std::string name = lump.Name, file = FileLabel(Name), size = std::to_string(lump.Size);
    if (lump.Size < 0)
        throw EWadError(
            KsArg(KsTr("WAD", "Lump %1 of %2 has a negative size (%3)"), {name, file, size}));
    if (lump.Size > Size)
        throw EWadError(
            KsArg(KsTr("WAD", "Lump %1 of %2 claims %3 bytes, more than the whole file holds (%4)"),
                  {name, file, size, std::to_string(Size)}));
    if (const std::int32_t most = MaxMapLumpSize(lump.Name); lump.Size > most)
        throw EWadError(
            KsArg(KsTr("WAD", "Lump %1 of %2 holds %3 bytes, more than a map can use (%4)"),
                  {name, file, size, std::to_string(most)}));
    if (lump.FilePos < 0 || lump.FilePos > Size - lump.Size)
        throw EWadError(
            KsArg(KsTr("WAD",
                       "Lump %1 of %2 (%3 bytes at offset %4) lies beyond the "
                       "end of the file (%5 bytes)"),
                  {name, file, size, std::to_string(lump.FilePos), std::to_string(Size)}));
    auto data = std::make_shared<TLumpBytes>(static_cast<std::size_t>(lump.Size));
    ReadAt(lump.FilePos, data->data(), data->size());
    lump.Data = std::move(data);
}

std::unique_ptr<TMapPart> TWad::GetMapPart(const std::string& mapName, int part) {
    if (part != MapPartThings && part != MapPartVertexes && part != MapPartBlockMap) return nullptr;
    TLump* lump = FindMapLump(mapName, MapLumpNames[part]);
    if (!lump) return nullptr;
    //: Where a map lies: %1 the map's name (MAP01, E1M1), %2 the file's name, quoted.
    const std::string where = KsArg(KsTr("WAD", "%1 in %2"), {mapName, FileLabel(Name)});
    switch (part) {
        case MapPartThings:
            return std::make_unique<TThings>(*lump, where);
        case MapPartVertexes:
            return std::make_unique<TVertexes>(*lump, where);
        default:
            return std::make_unique<TBlockMap>(*lump, where);
    }
}

// ---- decoders ----

TThings::TThings(const TLump& lump, const std::string& where) : Data(lump.Data) {
    const std::size_t count = Data ? Data->size() / ThingSize : 0;
    if (count == 0)
        //: %1: where, e.g. MAP01 in "x.wad"; %2: a number of bytes.
        throw EWadError(
            KsArg(KsTr("WAD", "The THINGS lump of %1 holds no complete thing (%2 bytes)"),
                  {where, std::to_string(Data ? Data->size() : 0)}));
    Items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) Items.push_back(Data->data() + i * ThingSize);
}

ThingRecord TThings::GetThing(int index) const {
    ThingRecord t;
    if (index < 0 || index >= Count()) return t;
    const std::uint8_t* p = Items[static_cast<std::size_t>(index)];
    t.X = Int16At(p);
    t.Y = Int16At(p + 2);
    t.Angle = Int16At(p + 4);
    t.Type = Int16At(p + 6);
    t.Flags = Int16At(p + 8);
    return t;
}

TVertexes::TVertexes(const TLump& lump, const std::string& where) {
    const std::size_t bytes = lump.Data ? lump.Data->size() : 0;
    const std::size_t count = bytes / VertexSize;
    if (count == 0)
        throw EWadError(
            KsArg(KsTr("WAD", "The VERTEXES lump of %1 holds no complete vertex (%2 bytes)"),
                  {where, std::to_string(bytes)}));
    const std::uint8_t* p = lump.Data->data();
    MinX = MaxX = Int16At(p);
    MinY = MaxY = Int16At(p + 2);
    for (std::size_t i = 1; i < count; ++i) {
        const std::int32_t x = Int16At(p + i * VertexSize), y = Int16At(p + i * VertexSize + 2);
        if (x < MinX) MinX = x;
        if (x > MaxX) MaxX = x;
        if (y < MinY) MinY = y;
        if (y > MaxY) MaxY = y;
    }
    Width = MaxX - MinX;
    Height = MaxY - MinY;
    Count = static_cast<int>(count);
    if (Width == 0 || Height == 0)
        throw EWadError(
            KsArg(KsTr("WAD", "The vertices of %1 all lie on one line (%2 wide, %3 high)"),
                  {where, std::to_string(Width), std::to_string(Height)}));
}

TBlockMap::TBlockMap(const TLump& lump, const std::string& where) {
    const std::size_t bytes = lump.Data ? lump.Data->size() : 0;
    if (bytes < BlockMapHeaderSize)
        throw EWadError(
            KsArg(KsTr("WAD", "The BLOCKMAP lump of %1 is too short for its header (%2 bytes)"),
                  {where, std::to_string(bytes)}));
    const std::uint8_t* p = lump.Data->data();
    const std::size_t words = bytes / 2;
    Words.resize(words);
    for (std::size_t i = 0; i < words; ++i) Words[i] = Int16At(p + 2 * i);
    Columns = Words[2];
    Rows = Words[3];
    if (Columns <= 0 || Rows <= 0)
        throw EWadError(
            KsArg(KsTr("WAD", "The BLOCKMAP of %1 has no blocks (%2 columns by %3 rows)"),
                  {where, std::to_string(Columns), std::to_string(Rows)}));
    const std::size_t blocks = static_cast<std::size_t>(Columns) * static_cast<std::size_t>(Rows);
    if (4 + blocks > words)
        throw EWadError(
            KsArg(KsTr("WAD",
                       "The BLOCKMAP of %1 is cut short: %2 blocks need %3 bytes "
                       "of header and offsets, the lump holds %4"),
                  {where, std::to_string(blocks), std::to_string(BlockMapHeaderSize + 2 * blocks),
                   std::to_string(bytes)}));

    // End[k]: the first 0xFFFF at or after word k (or the lump's end), so that each list's length
    // is found at once however many blocks share it or run into it.
    std::vector<std::uint32_t> end(words + 1);
    end[words] = static_cast<std::uint32_t>(words);
    for (std::size_t k = words; k-- > 0;)
        end[k] = Words[k] == -1 ? static_cast<std::uint32_t>(k) : end[k + 1];

    Start.resize(blocks);
    Length.resize(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t offset = static_cast<std::uint16_t>(Words[4 + b]);
        if (offset >= words)
            throw EWadError(KsArg(
                KsTr("WAD", "The BLOCKMAP of %1 points block %2 outside the lump (word %3 of %4)"),
                {where, std::to_string(b), std::to_string(offset), std::to_string(words)}));
        const std::size_t first = Words[offset] == 0 ? offset + 1 : offset;
        const std::size_t last = end[first];
        Start[b] = static_cast<std::uint32_t>(first);
        Length[b] = static_cast<std::uint32_t>(last - first);
    }
}

std::span<const std::int16_t> TBlockMap::Block(int index) const {
    if (index < 0 || index >= BlockCount()) return {};
    const std::size_t i = static_cast<std::size_t>(index);
    return {Words.data() + Start[i], Length[i]};
}
