// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small WAD files for tests: lumps in order, written as header, lump data and directory, with
// helpers for the three map lumps the game decodes and for patching a file into a hostile one.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"

using TBytes = std::vector<std::uint8_t>;

inline void PutInt16(TBytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void PutInt32(TBytes& out, std::int64_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
inline void PatchInt32(TBytes& bytes, std::size_t at, std::int64_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
inline std::int32_t Int32Of(const TBytes& bytes, std::size_t at) {
    return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// 16-bit values, little-endian.
inline TBytes Words(const std::vector<int>& values) {
    TBytes out;
    for (int v : values) PutInt16(out, v);
    return out;
}

struct TThingAt {
    int X, Y, Type;
};
inline TBytes ThingsLump(const std::vector<TThingAt>& things) {
    TBytes out;
    for (const TThingAt& t : things) {
        PutInt16(out, t.X);
        PutInt16(out, t.Y);
        PutInt16(out, 90);  // angle
        PutInt16(out, t.Type);
        PutInt16(out, 7);  // flags: every skill
    }
    return out;
}

struct TVertexAt {
    int X, Y;
};
inline TBytes VertexesLump(const std::vector<TVertexAt>& vertexes) {
    TBytes out;
    for (const TVertexAt& v : vertexes) {
        PutInt16(out, v.X);
        PutInt16(out, v.Y);
    }
    return out;
}

// A blockmap with the distinct lists `lists` (each written as 0, lines..., 0xFFFF) and block b
// pointing at list listOf[b]. With listOf empty, block b has list b (one list per block).
inline TBytes BlockMapLump(int columns, int rows, const std::vector<std::vector<int>>& lists,
                           std::vector<int> listOf = {}) {
    if (listOf.empty())
        for (int b = 0; b < columns * rows; ++b) listOf.push_back(b);
    std::vector<int> listWord;
    int word = 4 + columns * rows;
    for (const auto& list : lists) {
        listWord.push_back(word);
        word += static_cast<int>(list.size()) + 2;
    }
    TBytes out = Words({-256, -512, columns, rows});
    for (int b = 0; b < columns * rows; ++b) PutInt16(out, listWord[listOf[b]]);
    for (const auto& list : lists) {
        PutInt16(out, 0);
        for (int line : list) PutInt16(out, line);
        PutInt16(out, 0xFFFF);
    }
    return out;
}

class TWadBuilder {
public:
    explicit TWadBuilder(std::string signature = "PWAD") : Signature(std::move(signature)) {}

    TWadBuilder& Lump(const std::string& name, TBytes data = {}) {
        Entries.push_back({name, std::move(data)});
        return *this;
    }
    // A marker and the ten map lumps, with the three the game reads given.
    TWadBuilder& Map(const std::string& name, TBytes things, TBytes vertexes, TBytes blockMap) {
        Lump(name);
        Lump("THINGS", std::move(things));
        Lump("LINEDEFS");
        Lump("SIDEDEFS");
        Lump("VERTEXES", std::move(vertexes));
        Lump("SEGS");
        Lump("SSECTORS");
        Lump("NODES");
        Lump("SECTORS");
        Lump("REJECT");
        Lump("BLOCKMAP", std::move(blockMap));
        return *this;
    }

    // Header, the lumps' data back to back, then the directory.
    TBytes Bytes() const {
        TBytes out(Signature.begin(), Signature.end());
        out.resize(4, 0);
        PutInt32(out, static_cast<std::int64_t>(Entries.size()));
        PutInt32(out, 0);  // directory offset, patched below
        std::vector<std::int64_t> pos;
        for (const TEntry& e : Entries) {
            pos.push_back(static_cast<std::int64_t>(out.size()));
            out.insert(out.end(), e.Data.begin(), e.Data.end());
        }
        PatchInt32(out, 8, static_cast<std::int64_t>(out.size()));
        for (std::size_t i = 0; i < Entries.size(); ++i) {
            PutInt32(out, pos[i]);
            PutInt32(out, static_cast<std::int64_t>(Entries[i].Data.size()));
            std::string name = Entries[i].Name;
            name.resize(8, '\0');
            out.insert(out.end(), name.begin(), name.end());
        }
        return out;
    }

private:
    struct TEntry {
        std::string Name;
        TBytes Data;
    };
    std::string Signature;
    std::vector<TEntry> Entries;
};

// Where directory entry i of a file made by TWadBuilder begins.
inline std::size_t DirEntryAt(const TBytes& bytes, int i) {
    return static_cast<std::size_t>(Int32Of(bytes, 8)) + 16 * static_cast<std::size_t>(i);
}
