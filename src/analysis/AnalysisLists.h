// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Storage of the analysis pass: the relation lists of every cell position, the edge list and the
// tally. Everything is flat and sized once, so a pass never allocates; every list appends at its
// end and is read from its first entry, which keeps the scan orders the verdict depends on.
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/FieldCell.h"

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

// A relation list over fixed storage. The count lives apart from the entries so that emptying
// many lists touches one byte each.
class TRelations {
public:
    TRelations(TRelation* items, std::uint8_t* count, int capacity)
        : ItemsPtr(items), CountPtr(count), Capacity(capacity) {}

    int Count() const { return *CountPtr; }
    // Appends and returns the new entry's index, or -1 when the list is full (a pass never fills
    // one: a number has at most eight hidden neighbours and a hidden cell at most eight numbers).
    int Add(std::int32_t key, std::int32_t hidden, std::int32_t mines) {
        const int index = *CountPtr;
        if (index >= Capacity) return -1;
        ItemsPtr[index] = TRelation{key, hidden, mines};
        *CountPtr = static_cast<std::uint8_t>(index + 1);
        return index;
    }
    TRelation& Items(int index) const { return ItemsPtr[index]; }
    // The first entry whose Key is equal, scanning from index 0, or -1.
    int IndexOfKey(std::int32_t key) const {
        const int count = *CountPtr;
        for (int i = 0; i < count; ++i)
            if (ItemsPtr[i].Key == key) return i;
        return -1;
    }
    void Clear() { *CountPtr = 0; }

private:
    TRelation* ItemsPtr;
    std::uint8_t* CountPtr;
    int Capacity;
};

// One relation list per cell position (column, row) of the grid.
class TRelationGrid {
public:
    // A number's header and its (at most eight) hidden neighbours; a hidden cell has fewer.
    static constexpr int ListCapacity = 9;

    TRelations operator()(int c, int r) {
        const int i = c * MaxFieldSize + r;
        return TRelations(Items[i].data(), &Counts[i], ListCapacity);
    }
    int Count(int c, int r) const { return Counts[c * MaxFieldSize + r]; }
    // Empties the lists of rows 0 to height - 1 of column c.
    void ClearColumn(int c, int height) {
        if (height > MaxFieldSize) height = MaxFieldSize;
        if (height > 0) std::memset(&Counts[c * MaxFieldSize], 0, static_cast<std::size_t>(height));
    }
    // Empties the lists of the top-left width x height block.
    void ClearBlock(int width, int height) {
        if (width > MaxFieldSize) width = MaxFieldSize;
        for (int c = 0; c < width; ++c) ClearColumn(c, height);
    }
    void ClearAll() { Counts.fill(0); }

private:
    std::array<std::uint8_t, MaxFieldSize * MaxFieldSize> Counts;
    std::array<std::array<TRelation, ListCapacity>, MaxFieldSize * MaxFieldSize> Items;
};

// A cell position of the edge list.
struct TVirtualCell {
    std::int32_t X;  // column
    std::int32_t Y;  // row
};

// The numbered cells that border a hidden cell, in the order the pass found them.
class TEdgeList {
public:
    int Count() const { return Size; }
    void Add(std::int32_t x, std::int32_t y) {
        if (Size < static_cast<int>(Cells.size())) Cells[Size++] = TVirtualCell{x, y};
    }
    const TVirtualCell& Items(int index) const { return Cells[index]; }
    void Clear() { Size = 0; }

private:
    std::array<TVirtualCell, MaxFieldSize * MaxFieldSize> Cells;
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

struct TAnalysisLists {
    // A number's tally meets only the other numbers within two cells of it: at most 24.
    static constexpr int TallyCapacity = TTallyIndex::Slots - 1;

    // Only the counts need a start value; entries are written before they are read.
    TAnalysisLists() { RelationGrid.ClearAll(); }

    TRelationGrid RelationGrid;
    TEdgeList EdgeList;
    TRelations RelationTally() { return TRelations(TallyItems.data(), &TallyCount, TallyCapacity); }
    TTallyIndex TallyIndex;

private:
    std::array<TRelation, TallyCapacity> TallyItems;
    std::uint8_t TallyCount = 0;
};
