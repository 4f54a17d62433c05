// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the flood fill for large areas with few mines: the same depth-first order as
// OpenArea, continued over the bit copy of the field.
#include "engine/FillGrid.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Game.h"

namespace {

using TRow = TFillGrid::TRow;
using TCells = TCellGrid;
constexpr int B = TFillGrid::ColumnBit;
constexpr int Words = TFillGrid::Words;
constexpr std::uint64_t AllBits = ~std::uint64_t{0};

// Bits p, p + 1 and p + 2 of a row, from the two bytes that hold them: no test for a window
// that crosses from one word into the next.
static_assert(std::endian::native == std::endian::little, "a row's bytes hold its bits in order");
unsigned Window(const TRow& row, int p) {
    std::uint16_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(row.data()) + (p >> 3), sizeof v);
    return v >> (p & 7) & 7;
}

bool Bit(const TRow& row, int b) {
    return row[b >> 6] >> (b & 63) & 1;
}

// The bits from .. to (both included) of a row that fall in word w.
std::uint64_t BitsInWord(int w, int from, int to) {
    const int lo = std::max(from - 64 * w, 0), hi = std::min(to - 64 * w, 63);
    return lo > hi ? 0 : (AllBits << lo) & (AllBits >> (63 - hi));
}

void ClearBits(TRow& row, int from, int to) {
    for (int w = from >> 6; w <= to >> 6; ++w) row[w] &= ~BitsInWord(w, from, to);
}

// Each bit set where it or a bit beside it in the row is set.
TRow Spread(const TRow& row) {
    TRow s;
    for (int w = 0; w < Words; ++w)
        s[w] = row[w] | row[w] << 1 | row[w] >> 1 | (w > 0 ? row[w - 1] >> 63 : 0) |
               (w + 1 < Words ? row[w + 1] << 63 : 0);
    return s;
}

// The number of set bits of a 3-bit value, kept as 2-bit entries of one constant.
int Count3(unsigned v) {
    return static_cast<int>(0xE994u >> (2 * v) & 3);
}

// The mines around (x, y): those in its 3 x 3 block but its own.
int MinesAround(const TFillGrid& g, int x, int y) {
    const int p = x + B - 1;
    return Count3(Window(g.Mines[y], p)) + Count3(Window(g.Mines[y + 1], p) & 5) +
           Count3(Window(g.Mines[y + 2], p));
}

// Copies the first width x height cells.
void BuildGrid(TFillGrid& g, const TCells& cells, int width, int height) {
    std::memset(g.Covered.data(), 0, sizeof(TRow) * (height + 2));
    std::memset(g.Mines.data(), 0, sizeof(TRow) * (height + 2));
    int rowsDone = 0;
#if defined(__SSE2__)
    // Eight rows of eight columns at a time: the copy is a sixth of a fill that opens the whole
    // largest field, and a cell at a time it took over twice as long. A cell is 12 bytes, so
    // the rows r .. r + 7 of a column are 96 bytes; the mine and image bytes of each 48 of them
    // fall at different places of their three 16-byte parts, and gather into one vector with
    // one AND each (the second 48 bytes moved two places on). A compare with zero then tells
    // "covered" at an image place and "no mine" at a mine place. Column k of the eight sets bit
    // k, so that each place ends up as one row's byte of the eight columns.
    static_assert(sizeof(TFieldCell) == 12 && offsetof(TFieldCell, Mine) == 1 &&
                  offsetof(TFieldCell, Image) == 4);
    static constexpr int ImageAt[8] = {4, 0, 12, 8,
                                       6, 2, 14, 10};  // the place of row i's image byte
    static constexpr int MineAt[8] = {1, 13, 9, 5, 3, 15, 11, 7};
    constexpr char I = static_cast<char>(~Tile::Question), M = static_cast<char>(0xFF);
    const __m128i keep0 = _mm_setr_epi8(0, M, 0, 0, I, 0, 0, 0, 0, 0, 0, 0, 0, M, 0, 0);
    const __m128i keep1 = _mm_setr_epi8(I, 0, 0, 0, 0, 0, 0, 0, 0, M, 0, 0, I, 0, 0, 0);
    const __m128i keep2 = _mm_setr_epi8(0, 0, 0, 0, 0, M, 0, 0, I, 0, 0, 0, 0, 0, 0, 0);
    auto gather = [&](const unsigned char* p) {
        const __m128i a =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), keep0);
        const __m128i b =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), keep1);
        const __m128i c =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), keep2);
        return _mm_or_si128(_mm_or_si128(a, b), c);
    };
    rowsDone = height & ~7;
    for (int x0 = 0; x0 < width; x0 += 8) {
        const int columns = std::min(8, width - x0);
        const unsigned inField = (1u << columns) - 1;
        for (int r0 = 0; r0 < rowsDone; r0 += 8) {
            __m128i bits = _mm_setzero_si128();
            for (int k = 0; k < columns; ++k) {
                const auto* p = reinterpret_cast<const unsigned char*>(&cells[x0 + k][r0]);
                const __m128i both = _mm_or_si128(gather(p), _mm_slli_si128(gather(p + 48), 2));
                const __m128i clear = _mm_cmpeq_epi8(both, _mm_setzero_si128());
                bits = _mm_or_si128(bits,
                                    _mm_and_si128(clear, _mm_set1_epi8(static_cast<char>(1 << k))));
            }
            alignas(16) unsigned char bytes[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(bytes), bits);
            for (int i = 0; i < 8; ++i) {
                reinterpret_cast<unsigned char*>(g.Covered[r0 + i + 1].data())[x0 / 8 + 1] =
                    bytes[ImageAt[i]];
                reinterpret_cast<unsigned char*>(g.Mines[r0 + i + 1].data())[x0 / 8 + 1] =
                    static_cast<unsigned char>(~bytes[MineAt[i]] & inField);
            }
        }
    }
#endif
    for (int x = 0; x < width; ++x) {
        const int b = x + B;
        const std::uint64_t bit = std::uint64_t{1} << (b & 63);
        for (int y = rowsDone; y < height; ++y) {
            if ((cells[x][y].Image & ~Tile::Question) == 0) g.Covered[y + 1][b >> 6] |= bit;
            if (cells[x][y].Mine) g.Mines[y + 1][b >> 6] |= bit;
        }
    }

    // No mine in a cell's block: none in the spread mines of its row and of the rows beside it.
    TRow above{}, here = Spread(g.Mines[1]);
    for (int y = 1; y <= height; ++y) {
        const TRow below = Spread(g.Mines[y + 1]);
        for (int w = 0; w < Words; ++w) g.Zero[y][w] = ~(above[w] | here[w] | below[w]);
        above = here;
        here = below;
    }
}

// A frame of the stack: the cells lo .. hi of row y that the fill went on from one after the
// other along the row, from hi down to lo when "west" (so that lo was left last), else from lo
// up to hi. A frame of one cell is a cell the fill left in any direction.
constexpr std::uint32_t Frame(int lo, int hi, int y, bool west = false) {
    return static_cast<std::uint32_t>(lo | hi << 8 | y << 16 | (west ? 1 << 24 : 0));
}

}  // namespace

// Continues the fill of OpenArea: (x, y) has just been opened with no mine around it and its
// neighbours are still to be visited; OpenStack holds the cells it was reached through, packed
// as column | row << 8.
//
// The fill goes on from a cell to its first covered neighbour in the order NW, N, NE, W, E, SW,
// S, SE. When that is E, the cells NW, N, NE and W of it are open, and the next cell's NW and N
// are this cell's N and NE and its W this cell: the fill goes on east while the cell ahead is
// covered and the one above that is not, and the cell just entered has no mine around. Such a
// run is read off the bit rows a word at a time; going west is the same mirrored. Every other
// step is made a cell at a time.
//
// A cell returned to goes on with its first covered neighbour, since all its neighbours before
// the one it left through are open by then and opened cells stay open: a frame is done when none
// of its neighbours is covered. A run's cells make one frame; the cell to go back to is the one
// entered last with a covered cell in its 3 x 3 block, found a word at a time, and the cells
// entered after it are done. So the end of a large empty area, where every cell of the fill is
// still on the stack, takes a few word operations per row instead of eight tests per cell.
void TGame::FillOnGrid(int x, int y, int& openedTotal) {
    int opened = 0;
    if (!FillGrid) FillGrid = std::make_unique<TFillGrid>();
    TFillGrid& g = *FillGrid;
    BuildGrid(g, FCells, FFieldWidth, FFieldHeight);
    for (std::uint32_t& frame : OpenStack)
        frame = Frame(frame & 0xFF, frame & 0xFF, frame >> 8 & 0xFF);
    FOpenList.reserve(static_cast<std::size_t>(FFieldWidth) * FFieldHeight);

    auto open = [&](int cx, int cy, int image) {
        FCells[cx][cy].Image = static_cast<std::uint8_t>(image);
        FOpenList.push_back(TMineDrawData{cx, cy, image});
    };
    // Opens one cell; true when it has no mine around, so that the fill goes on from it.
    auto openOne = [&](int cx, int cy) {
        const int b = cx + B;
        g.Covered[cy + 1][b >> 6] &= ~(std::uint64_t{1} << (b & 63));
        const bool empty = Bit(g.Zero[cy + 1], b);
        open(cx, cy, empty ? Tile::Empty : Tile::Empty - MinesAround(g, cx, cy));
        ++opened;
        return empty;
    };
    // Whether the step from (x, y) to its covered neighbour along the row (step 1 east, -1 west)
    // starts a run of two cells or more: the cell it enters has no mine around, the cell after
    // that is covered and the one above that is not.
    auto runGoesOn = [&](int step) {
        const int b = x + B;
        return Bit(g.Zero[y + 1], b + step) & Bit(g.Covered[y + 1], b + 2 * step) &
               !Bit(g.Covered[y], b + 2 * step);
    };
    // Opens such a run, keeps the cells it goes on from as one frame, and goes on from its last
    // cell without mines around.
    auto run = [&](int step) {
        TRow& row = g.Covered[y + 1];
        const TRow& above = g.Covered[y];
        const TRow& zero = g.Zero[y + 1];
        const int b = x + B;
        int last;  // the run opens the bits after b up to last
        if (step > 0) {
            // The first bit from b + 3 the run cannot step on to (b + 2 it can: runGoesOn).
            const int from = b + 3;
            for (int w = from >> 6;; ++w) {
                const std::uint64_t behindHasMines =
                    ~zero[w] << 1 | (w > 0 ? ~zero[w - 1] >> 63 : 0);
                std::uint64_t stop = above[w] | ~row[w] | behindHasMines;
                if (w == from >> 6) stop &= AllBits << (from & 63);
                if (stop) {
                    last = 64 * w + __builtin_ctzll(stop) - 1;
                    break;
                }
            }
            ClearBits(row, b + 1, last);
        } else {
            const int from = b - 3;
            for (int w = from >> 6;; --w) {
                const std::uint64_t behindHasMines =
                    ~zero[w] >> 1 | (w + 1 < Words ? ~zero[w + 1] << 63 : 0);
                std::uint64_t stop = above[w] | ~row[w] | behindHasMines;
                if (w == from >> 6) stop &= AllBits >> (63 - (from & 63));
                if (stop) {
                    last = 64 * w + 63 - __builtin_clzll(stop) + 1;
                    break;
                }
            }
            ClearBits(row, last, b - 1);
        }
        const int end = last - B;  // the run's last cell, the only one that may have mines around
        for (int c = x + step; c != end; c += step) open(c, y, Tile::Empty);
        const bool empty = Bit(zero, last);
        open(end, y, empty ? Tile::Empty : Tile::Empty - MinesAround(g, end, y));
        opened += (end - x) * step;
        const int next = empty ? end : end - step;
        OpenStack.push_back(step > 0 ? Frame(x, next - 1, y) : Frame(next + 1, x, y, true));
        x = next;
    };

    // Makes the cell to go back to the current one; false when the stack holds none.
    auto resume = [&]() -> bool {
        while (!OpenStack.empty()) {
            std::uint32_t& frame = OpenStack.back();
            const int lo = frame & 0xFF, hi = frame >> 8 & 0xFF, fy = frame >> 16 & 0xFF;
            const bool west = frame >> 24;
            // The cell entered last first: in most fills it is the one that goes on.
            const int top = west ? lo : hi, p = top + B - 1;
            if (Window(g.Covered[fy], p) | Window(g.Covered[fy + 1], p) |
                Window(g.Covered[fy + 2], p)) {
                x = top;
                y = fy;
                if (lo == hi)
                    OpenStack.pop_back();
                else
                    frame = west ? Frame(lo + 1, hi, fy, true) : Frame(lo, hi - 1, fy);
                return true;
            }
            if (lo == hi) {
                OpenStack.pop_back();
                continue;
            }
            TRow near;  // covered cells in the frame's row and the rows beside it
            for (int w = 0; w < Words; ++w)
                near[w] = g.Covered[fy][w] | g.Covered[fy + 1][w] | g.Covered[fy + 2][w];
            const TRow live = Spread(near);
            int j = -1;
            if (west) {
                for (int w = (lo + B) >> 6; w <= (hi + B) >> 6 && j < 0; ++w)
                    if (const std::uint64_t m = live[w] & BitsInWord(w, lo + B, hi + B))
                        j = 64 * w + __builtin_ctzll(m) - B;
            } else {
                for (int w = (hi + B) >> 6; w >= (lo + B) >> 6 && j < 0; --w)
                    if (const std::uint64_t m = live[w] & BitsInWord(w, lo + B, hi + B))
                        j = 64 * w + 63 - __builtin_clzll(m) - B;
            }
            if (j < 0 || j == (west ? hi : lo))
                OpenStack.pop_back();
            else
                frame = west ? Frame(j + 1, hi, fy, true) : Frame(lo, j - 1, fy);
            if (j >= 0) {
                x = j;
                y = fy;
                return true;
            }
        }
        return false;
    };

    for (;;) {
        const int p = x + B - 1;
        const unsigned up = Window(g.Covered[y], p), here = Window(g.Covered[y + 1], p);
        const unsigned down = Window(g.Covered[y + 2], p);
        int tx, ty;
        if (up) {
            ty = y - 1;
            if (up & 1)
                tx = x - 1;
            else if (up & 2)
                tx = x;
            else
                tx = x + 1;
        } else if (here & 1) {
            if (runGoesOn(-1)) {
                run(-1);
                continue;
            }
            tx = x - 1;
            ty = y;
        } else if (here & 4) {
            if (runGoesOn(1)) {
                run(1);
                continue;
            }
            tx = x + 1;
            ty = y;
        } else if (down) {
            ty = y + 1;
            if (down & 1)
                tx = x - 1;
            else if (down & 2)
                tx = x;
            else
                tx = x + 1;
        } else {
            if (!resume()) break;
            continue;
        }
        if (openOne(tx, ty)) {
            OpenStack.push_back(Frame(x, x, y));
            x = tx;
            y = ty;
        }
    }
    openedTotal += opened;
}
