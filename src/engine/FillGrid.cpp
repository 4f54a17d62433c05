// The large-area part of the flood fill: the same depth-first order as OpenArea, continued over
// the compact copy of the field.
#include "engine/FillGrid.h"

#include <memory>

#include "engine/Game.h"

// Continues the fill of OpenArea: (x, y) has just been opened with no mine around it and its
// neighbours are still to be visited; OpenStack holds the cells it was reached through, packed
// as column | row << 8. Frames here also carry the cell's index in the copy in their top 16 bits.
void TGame::FillOnGrid(int x, int y, int& openedTotal) {
    int opened = 0;
    if (!FillGrid) FillGrid = std::make_unique<TFillGrid>();
    const int width = FieldWidth, height = FieldHeight;
    const int S = height + 2;  // one column of the copy, border included
    std::uint8_t* const b = FillGrid->Bytes.data();

    for (int c = -1; c <= width; ++c) {
        std::uint8_t* column = b + (c + 1) * S;
        if (c < 0 || c == width) {
            for (int r = 0; r < S; ++r) column[r] = 0;
            continue;
        }
        const auto& cells = Cells[c];
        column[0] = column[S - 1] = 0;
        for (int r = 0; r < height; ++r)
            column[r + 1] = static_cast<std::uint8_t>(((cells[r].Image & ~Tile::Question) == 0 ? TFillGrid::CoveredBit : 0) |
                                                      (cells[r].Mine ? TFillGrid::MineUnit : 0));
    }
    auto index = [S](int cx, int cy) { return static_cast<std::uint32_t>((cx + 1) * S + cy + 1); };
    for (std::uint32_t& frame : OpenStack) frame |= index(frame & 0xFF, (frame >> 8) & 0xFF) << 16;

    // Neighbour offsets in the visiting order NW, N, NE, W, E, SW, S, SE.
    const int step[8] = {-S - 1, -1, S - 1, -S, S, -S + 1, 1, S + 1};
    static constexpr int DX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int DY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

    int p = static_cast<int>(index(x, y));
    OpenList.reserve(static_cast<std::size_t>(width) * height);
    for (;;) {
        const std::uint8_t* q = b + p;
        int d;
        if (q[step[0]] & 1) d = 0;
        else if (q[step[1]] & 1) d = 1;
        else if (q[step[2]] & 1) d = 2;
        else if (q[step[3]] & 1) d = 3;
        else if (q[step[4]] & 1) d = 4;
        else if (q[step[5]] & 1) d = 5;
        else if (q[step[6]] & 1) d = 6;
        else if (q[step[7]] & 1) d = 7;
        else {
            // Every neighbour is open: resume the cell this one was reached from.
            if (OpenStack.empty()) break;
            const std::uint32_t frame = OpenStack.back();
            OpenStack.pop_back();
            x = static_cast<int>(frame & 0xFF);
            y = static_cast<int>((frame >> 8) & 0xFF);
            p = static_cast<int>(frame >> 16);
            continue;
        }
        const int np = p + step[d];
        const int nx = x + DX[d], ny = y + DY[d];
        std::uint8_t* t = b + np;
        const int n = (t[step[0]] + t[step[1]] + t[step[2]] + t[step[3]] + t[step[4]] + t[step[5]] + t[step[6]] +
                       t[step[7]]) >> 4;
        *t &= static_cast<std::uint8_t>(~TFillGrid::CoveredBit);
        Cells[nx][ny].Image = static_cast<std::uint8_t>(15 - n);
        ++opened;
        OpenList.push_back(TMineDrawData{nx, ny, 15 - n});
        if (n == 0) {
            OpenStack.push_back(static_cast<std::uint32_t>(x | y << 8) | static_cast<std::uint32_t>(p) << 16);
            x = nx;
            y = ny;
            p = np;
        }
    }
    openedTotal += opened;
}
