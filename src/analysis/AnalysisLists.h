// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storage of the analysis pass: the relation lists of every cell of the field in use, the edge
// list and the tally. Everything is flat and sized when the field's size changes, so a pass never
// allocates; every list appends at its end and is read from its first entry, which keeps the scan
// orders the verdict depends on.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "field/FieldCell.h"

// One constraint entry. What the three fields hold depends on the list that holds it:
//  - a numbered cell's own list, entry 0 (the header): Key -1, Hidden = its hidden neighbours,
//    Mines = the mines still to find among them;
//  - the same list, each further entry: Key -1, Hidden = column, Mines = row of one hidden
//    neighbour, in box order;
//  - a hidden cell's list: Key = CellId of a number next to it, with that number's Hidden and
//  Mines;
//  - the tally: Key = CellId of a number met, Hidden = shared hidden cells counted so far, Mines 0.
struct TRelation {
    std::int32_t Key;
    std::int32_t Hidden;
    std::int32_t Mines;
};

// An entry as the lists store it, in one word, so that the lists of a large field stay within
// the caches: Key + 1 in bits 0-15, Hidden in bits 16-23, Mines in bits 24-31. Every value fits:
// a CellId is below 201 x 201, a column or row below 201, the counts at most 8.
using TPackedRelation = std::uint32_t;
static_assert(MaxFieldSize * MaxFieldSize < 0xFFFF && MaxFieldSize <= 0xFF,
              "a CellId fits in 16 bits, a column or row in 8");

// A relation list over fixed storage. The count lives apart from the entries so that emptying
// many lists touches one byte each.
class TRelations {
public:
    TRelations(TPackedRelation* items, std::uint8_t* count, int capacity)
        : ItemsPtr(items), CountPtr(count), Capacity(capacity) {}

    static constexpr TPackedRelation Pack(std::int32_t key, std::int32_t hidden,
                                          std::int32_t mines) {
        return static_cast<TPackedRelation>(key + 1) | static_cast<TPackedRelation>(hidden) << 16 |
               static_cast<TPackedRelation>(mines) << 24;
    }
    static constexpr std::int32_t KeyOf(TPackedRelation e) {
        return static_cast<std::int32_t>(e & 0xFFFF) - 1;
    }
    static constexpr std::int32_t HiddenOf(TPackedRelation e) {
        return static_cast<std::int32_t>(e >> 16 & 0xFF);
    }
    static constexpr std::int32_t MinesOf(TPackedRelation e) {
        return static_cast<std::int32_t>(e >> 24);
    }

    int Count() const { return *CountPtr; }
    // Appends and returns the new entry's index, or -1 when the list is full (a pass never fills
    // one: a number has at most eight hidden neighbours and a hidden cell at most eight numbers).
    int Add(std::int32_t key, std::int32_t hidden, std::int32_t mines) {
        const int index = *CountPtr;
        if (index >= Capacity) return -1;
        ItemsPtr[index] = Pack(key, hidden, mines);
        *CountPtr = static_cast<std::uint8_t>(index + 1);
        return index;
    }
    TRelation Items(int index) const {
        const TPackedRelation e = ItemsPtr[index];
        return TRelation{KeyOf(e), HiddenOf(e), MinesOf(e)};
    }
    TPackedRelation Packed(int index) const { return ItemsPtr[index]; }
    // Adds one to the entry's Hidden and returns the new value.
    std::int32_t AddHidden(int index) {
        ItemsPtr[index] += TPackedRelation{1} << 16;
        return HiddenOf(ItemsPtr[index]);
    }
    // The first entry whose Key is equal, scanning from index 0, or -1.
    int IndexOfKey(std::int32_t key) const {
        const int count = *CountPtr;
        const TPackedRelation stored = static_cast<TPackedRelation>(key + 1) & 0xFFFF;
        for (int i = 0; i < count; ++i)
            if ((ItemsPtr[i] & 0xFFFF) == stored) return i;
        return -1;
    }
    void Clear() { *CountPtr = 0; }

private:
    TPackedRelation* ItemsPtr;
    std::uint8_t* CountPtr;
    int Capacity;
};

// One relation list per cell (column, row) of the field in use, column after column, so that
// the pass, which goes through the columns in order, walks the storage in order too.
class TRelationGrid {
public:
    // A number's header and its (at most eight) hidden neighbours; a hidden cell has fewer.
    static constexpr int ListCapacity = 9;

    // Storage for a width x height field, every list empty. Allocates only when the number of
    // cells grows.
    void SizeTo(int width, int height) {
        Width = width;
        Height = height;
        const std::size_t cells = static_cast<std::size_t>(width) * height;
        if (Counts.size() < cells) {
            Counts.resize(cells);
            Items.resize(cells * ListCapacity);
        }
        ClearAll();
    }

    TRelations operator()(int c, int r) {
        const std::size_t i = Index(c, r);
        return TRelations(&Items[i * ListCapacity], &Counts[i], ListCapacity);
    }
    int Count(int c, int r) const { return Counts[Index(c, r)]; }
    // Empties the lists of column c.
    void ClearColumn(int c) {
        if (Height > 0) std::memset(&Counts[Index(c, 0)], 0, static_cast<std::size_t>(Height));
    }
    void ClearAll() {
        const std::size_t cells = static_cast<std::size_t>(Width) * Height;
        if (cells > 0) std::memset(Counts.data(), 0, cells);
    }

private:
    std::size_t Index(int c, int r) const {
        return static_cast<std::size_t>(c) * static_cast<std::size_t>(Height) +
               static_cast<std::size_t>(r);
    }

    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Counts;
    std::vector<TPackedRelation> Items;
};

// A cell position of the edge list.
struct TVirtualCell {
    std::int32_t X;  // column
    std::int32_t Y;  // row
};

// The numbered cells that border a hidden cell, in the order the pass found them.
class TEdgeList {
public:
    // Room for every cell of a field of `cells`; allocates only when that grows.
    void Reserve(std::size_t cells) {
        if (Cells.size() < cells) Cells.resize(cells);
        Size = 0;
    }
    int Count() const { return Size; }
    void Add(std::int32_t x, std::int32_t y) {
        if (Size < static_cast<int>(Cells.size())) Cells[Size++] = TVirtualCell{x, y};
    }
    const TVirtualCell& Items(int index) const { return Cells[index]; }
    void Clear() { Size = 0; }

private:
    std::vector<TVirtualCell> Cells;
    int Size = 0;
};

// Finds a number's entry in the tally of CheckRelations without scanning it. The numbers that
// CheckRelations of A meets lie within two cells of A, so the difference of their CellId from A's
// names their position in A's 5 x 5 block, on any field at least five columns wide.
class TTallyIndex {
public:
    static constexpr int Reach = 2;
    static constexpr int Slots = (2 * Reach + 1) * (2 * Reach + 1);

    // False on fields too narrow for CellId differences to tell the positions apart.
    bool Prepare(int width) {
        if (width < 2 * Reach + 1 || width > MaxFieldSize) return false;
        if (width != Width) {
            Width = width;
            Slot.fill(-1);
            for (int dy = -Reach; dy <= Reach; ++dy)
                for (int dx = -Reach; dx <= Reach; ++dx)
                    Slot[dy * width + dx + Bias()] =
                        static_cast<std::int8_t>((dy + Reach) * (2 * Reach + 1) + dx + Reach);
        }
        Index.fill(-1);
        return true;
    }
    // The tally index recorded for the number `key` seen from the number `centre` (-1: none yet),
    // or nullptr when `key` lies outside the block.
    std::int8_t* Find(std::int32_t key, std::int32_t centre) {
        const std::int64_t offset = static_cast<std::int64_t>(key) - centre + Bias();
        if (offset < 0 || offset >= static_cast<std::int64_t>(Slot.size())) return nullptr;
        const int slot = Slot[static_cast<std::size_t>(offset)];
        return slot < 0 ? nullptr : &Index[slot];
    }

private:
    int Bias() const { return Reach * Width + Reach; }
    int Width = 0;
    std::array<std::int8_t, 2 * Reach * MaxFieldSize + 2 * Reach + 1> Slot;
    std::array<std::int8_t, Slots> Index;
};

// What the pass found at each cell of the field in use (column after column), in one word: 0 for
// a cell that recorded no constraint; for a number that did, its hidden neighbours as bits
// (i + 1) * 3 + (j + 1) for offsets i, j in bits 0-8, their count in bits 9-12 and the mines
// still to find among them in bits 13-15.
class TNumberMap {
public:
    static constexpr std::uint16_t Pack(unsigned mask, int hidden, int left) {
        return static_cast<std::uint16_t>(mask | static_cast<unsigned>(hidden) << 9 |
                                          static_cast<unsigned>(left) << 13);
    }
    static constexpr unsigned MaskOf(std::uint16_t n) { return n & 0x1FF; }
    static constexpr int HiddenOf(std::uint16_t n) { return n >> 9 & 0xF; }
    static constexpr int LeftOf(std::uint16_t n) { return n >> 13; }

    void SizeTo(int width, int height) {
        Height = height;
        const std::size_t cells = static_cast<std::size_t>(width) * height;
        if (Numbers.size() < cells) Numbers.resize(cells);
    }
    std::uint16_t* Column(int c) { return Numbers.data() + static_cast<std::size_t>(c) * Height; }
    const std::uint16_t* Column(int c) const {
        return Numbers.data() + static_cast<std::size_t>(c) * Height;
    }

private:
    int Height = 0;
    std::vector<std::uint16_t> Numbers;
};

struct TAnalysisLists {
    // A number's tally meets only the other numbers within two cells of it: at most 24.
    static constexpr int TallyCapacity = TTallyIndex::Slots - 1;

    // Storage for a width x height field, every list empty.
    void SizeTo(int width, int height) {
        RelationGrid.SizeTo(width, height);
        EdgeList.Reserve(static_cast<std::size_t>(width) * height);
        NumberMap.SizeTo(width, height);
        TallyCount = 0;
    }

    TRelationGrid RelationGrid;
    TEdgeList EdgeList;
    TNumberMap NumberMap;
    TRelations RelationTally() { return TRelations(TallyItems.data(), &TallyCount, TallyCapacity); }
    TTallyIndex TallyIndex;

private:
    std::array<TPackedRelation, TallyCapacity> TallyItems;
    std::uint8_t TallyCount = 0;
};
