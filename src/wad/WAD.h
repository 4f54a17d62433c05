// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reader of DOOM-format WAD files (IWAD and PWAD): the header, the directory, the list of maps and
// the three lumps of a map that shape a field (THINGS, VERTEXES, BLOCKMAP).
//
// Files come from anywhere, so every count, offset and size is checked against the file or the
// lump before it is used: nothing is read outside a buffer and nothing is allocated from a size
// that was not checked. Opening reads the 12-byte header and the directory; a lump is read only
// when it is asked for, once.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/FileIO.h"

// A WAD file that cannot be read or holds something unusable. The message names the file and
// what is wrong, for the player's eyes.
class EWadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file does not begin with "IWAD" or "PWAD". Shown in a plain message box rather than as an
// error.
class EWadSignature : public EWadError {
public:
    using EWadError::EWadError;
};

using TLumpBytes = std::vector<std::uint8_t>;

// One directory entry.
class TLump {
public:
    std::int32_t Size = 0;
    std::string Name;  // up to 8 characters: the name bytes before the first zero byte
    std::int32_t FilePos = 0;
    // The lump's bytes once loaded, shared with the decoded parts that refer into them.
    std::shared_ptr<const TLumpBytes> Data;
};

// The directory, in file order; owns its entries. Filled once when the file is opened and not
// changed afterwards, so references to its entries stay valid for the reader's life.
using TLumps = std::vector<TLump>;

// One THINGS record as stored.
struct ThingRecord {
    std::int16_t X = 0, Y = 0, Angle = 0, Type = 0, Flags = 0;
};

// A decoded lump of a map, as GetMapPart hands it out.
class TMapPart {
public:
    virtual ~TMapPart() = default;
};

// The things of a map: references to the 10-byte records inside the THINGS lump's data. The data
// is kept alive with them, so they stay valid even after the reader is gone.
class TThings : public TMapPart {
public:
    // where: the map and file, for messages ("MAP01 in doom2.wad").
    TThings(const TLump& lump, const std::string& where);

    std::vector<const std::uint8_t*> Items;  // one per whole record; a trailing part is ignored

    int Count() const { return static_cast<int>(Items.size()); }
    ThingRecord GetThing(int index) const;

private:
    std::shared_ptr<const TLumpBytes> Data;
};

// The bounding box of a map's vertices.
class TVertexes : public TMapPart {
public:
    TVertexes(const TLump& lump, const std::string& where);

    std::int32_t MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
    std::int32_t Width = 0;   // MaxX - MinX
    std::int32_t Height = 0;  // MaxY - MinY
    int Count = 0;            // vertices read (whole 4-byte records)
};

// The map's grid of 128-unit blocks, each with the numbers of the lines that cross it. Block
// index = row * Columns + column, counted from the bottom-left of the map.
//
// Each block's list is read through its entry of the offset table (in 16-bit words from the
// lump's start): node builders let blocks with the same lines share one stored list, so the lists
// are not one per block in block order. A list may begin with the 0 marker and ends at 0xFFFF (or
// at the end of the lump).
class TBlockMap : public TMapPart {
public:
    TBlockMap(const TLump& lump, const std::string& where);

    std::int16_t Columns = 0, Rows = 0;

    int BlockCount() const { return static_cast<int>(Start.size()); }
    // The line numbers of block i (sign-extended, in file order); empty outside 0..BlockCount-1.
    std::span<const std::int16_t> Block(int index) const;

private:
    std::vector<std::int16_t> Words;           // the whole lump as 16-bit values
    std::vector<std::uint32_t> Start, Length;  // per block: its lines within Words
};

// Positions of the map lumps in the list THINGS, LINEDEFS, SIDEDEFS, VERTEXES, SEGS, SSECTORS,
// NODES, SECTORS, REJECT, BLOCKMAP: the three GetMapPart decodes.
constexpr int MapPartThings = 0;
constexpr int MapPartVertexes = 3;
constexpr int MapPartBlockMap = 9;

class TWad {
public:
    // Opens and reads the file; throws EWadSignature ("Invalid WAD signature in " + file name)
    // or EWadError, and then no reader exists and the file is closed again.
    explicit TWad(const std::string& fileName);
    ~TWad();
    TWad(const TWad&) = delete;
    TWad& operator=(const TWad&) = delete;

    std::array<char, 4> Signature{};
    std::int32_t LumpCount = 0;
    std::int32_t DirOffset = 0;
    TLumps Lumps;

    const std::string& FileName() const { return Name; }
    std::int64_t FileSize() const { return Size; }
    // Bytes read from the file so far (header, directory and the lumps loaded).
    std::uint64_t BytesRead() const { return ReadCount; }

    // The names of the map markers (MAPxx, ExMy), in directory order, duplicates included.
    void ListMaps(std::vector<std::string>& names) const;
    // The lump `lumpName` of the first map marker named `mapName`, with its Data loaded, or
    // nullptr. Throws EWadError when the lump lies outside the file.
    TLump* FindMapLump(const std::string& mapName, const std::string& lumpName);
    // A new TThings, TVertexes or TBlockMap for position 0, 3 or 9 of the named map; nullptr for
    // another position or a lump that is not there. Throws EWadError for a lump that cannot be
    // decoded.
    std::unique_ptr<TMapPart> GetMapPart(const std::string& mapName, int part);
    // Loads the entry's Data (once). Throws EWadError when it lies outside the file or is larger
    // than MaxMapLumpSize.
    void ReadLump(TLump& lump);

private:
    void ReadHeader();
    void ReadDirectory();
    void ReadDirEntry(int index, const std::uint8_t* entry);
    void ReadAt(std::int64_t offset, void* buffer, std::size_t size);
    void Close();

    fileio::TReadOnlyFile File;  // others may read and write the file meanwhile
    std::string Name;
    std::int64_t Size = 0;
    std::uint64_t ReadCount = 0;
};

// The most bytes a lump of that name is read with: what a map can use of a THINGS, VERTEXES or
// BLOCKMAP lump (655360, 262144 and 262148 bytes), 16 MiB for any other lump. A larger lump is
// refused with EWadError before it is read.
std::int32_t MaxMapLumpSize(const std::string& lumpName);

// True for a name the map list takes: at least three characters, and "MAP" first or "E" first and
// "M" third.
bool IsMapName(const std::string& name);
