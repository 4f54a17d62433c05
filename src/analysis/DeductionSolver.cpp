// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/DeductionSolver.h"

#include <stdexcept>

TDeductionSolver::TDeductionSolver(int width, int height, std::vector<std::uint8_t>& mines)
    : W(width), H(height), Mines(mines) {
    const int cells = W * H;
    States.assign(cells, Hidden);
    Number.assign(cells, 0);
    HiddenAround.assign(cells, 0);
    MinesAround.assign(cells, 0);
    OpenAround.assign(cells, 0);
    Queued.assign(cells, 0);
    Pending.reserve(cells);
    FrontierSet.Reset(cells);
    FreeSet.Reset(cells);
    MineSet.Reset(cells);
    HiddenAll.Reset(cells);
    HiddenCount = cells;
    MineTotal = 0;
    for (int cell = 0; cell < cells; ++cell) {
        int around = 0, n = 0;
        ForEachNeighbour(cell, [&](int v) {
            ++around;
            n += Mines[v];
        });
        Number[cell] = static_cast<std::uint8_t>(n);
        HiddenAround[cell] = static_cast<std::uint8_t>(around);
        MineTotal += Mines[cell];
        HiddenAll.Insert(cell);
        (Mines[cell] ? MineSet : FreeSet).Insert(cell);
    }
}

void TDeductionSolver::Start(int cell) {
    OpenCell(cell);
}

bool TDeductionSolver::Near(int a, int b) const {
    const int dx = a % W - b % W, dy = a / W - b / W;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

void TDeductionSolver::Queue(int cell) {
    if (Queued[cell]) return;
    Queued[cell] = 1;
    Pending.push_back(cell);
}

void TDeductionSolver::Touch(int cell) {
    ForEachNeighbour(cell, [&](int v) {
        if (States[v] == Open) Queue(v);
    });
}

void TDeductionSolver::OpenCell(int cell) {
    if (Mines[cell]) throw std::logic_error("deduction opened a mine");
    ++Steps;
    States[cell] = Open;
    --HiddenCount;
    HiddenAll.Erase(cell);
    FreeSet.Erase(cell);
    ForEachNeighbour(cell, [&](int v) {
        --HiddenAround[v];
        if (++OpenAround[v] == 1) {
            FreeSet.Erase(v);
            MineSet.Erase(v);
        }
        if (States[v] == Open) {
            Queue(v);
            if (HiddenAround[v] == 0) FrontierSet.Erase(v);
        }
    });
    if (HiddenAround[cell] > 0) FrontierSet.Insert(cell);
    Queue(cell);
}

void TDeductionSolver::MarkMine(int cell) {
    if (!Mines[cell]) throw std::logic_error("deduction flagged a safe cell");
    ++Steps;
    States[cell] = Mine;
    --HiddenCount;
    ++MinesFound;
    HiddenAll.Erase(cell);
    MineSet.Erase(cell);
    ForEachNeighbour(cell, [&](int v) {
        --HiddenAround[v];
        ++MinesAround[v];
        if (States[v] == Open) {
            Queue(v);
            if (HiddenAround[v] == 0) FrontierSet.Erase(v);
        }
    });
}

void TDeductionSolver::DecideAround(int cell, int except, bool mines) {
    // The neighbours are gathered first: deciding one changes the counts the loop reads.
    int cells[8], n = 0;
    ForEachNeighbour(cell, [&](int v) {
        if (States[v] == Hidden && (except < 0 || !Near(v, except))) cells[n++] = v;
    });
    for (int i = 0; i < n; ++i) mines ? MarkMine(cells[i]) : OpenCell(cells[i]);
}

void TDeductionSolver::Examine(int a) {
    ++Steps;
    const int u = HiddenAround[a];
    if (u == 0) return;
    const int m = Number[a] - MinesAround[a];
    if (m == 0 || m == u) {
        DecideAround(a, -1, m == u);
        return;
    }
    // Pairs with the numbers up to two cells away, whose hidden neighbours can overlap a's, in
    // both directions: a's constraint changed, so either side of a pair may now decide.
    const int c = a % W, r = a / W;
    const int c0 = c > 1 ? c - 2 : 0, c1 = c + 2 < W ? c + 2 : W - 1;
    const int r0 = r > 1 ? r - 2 : 0, r1 = r + 2 < H ? r + 2 : H - 1;
    for (int y = r0; y <= r1; ++y)
        for (int x = c0; x <= c1; ++x) {
            const int n = y * W + x;
            if (n == a || States[n] != Open) continue;
            const int un = HiddenAround[n];
            if (un == 0 || un == u) continue;  // equal sizes: a subset would be the same set
            const int mn = Number[n] - MinesAround[n];
            // small inside big?
            const int small = un < u ? n : a, big = un < u ? a : n;
            bool inside = true;
            ForEachNeighbour(small, [&](int v) {
                if (States[v] == Hidden && !Near(v, big)) inside = false;
            });
            if (!inside) continue;
            const int rest = un < u ? u - un : un - u;
            const int restMines = un < u ? m - mn : mn - m;
            if (restMines == 0 || restMines == rest) {
                DecideAround(big, small, restMines == rest);
                return;
            }
        }
}

bool TDeductionSolver::Run() {
    for (;;) {
        while (!Pending.empty()) {
            const int cell = Pending.back();
            Pending.pop_back();
            Queued[cell] = 0;
            if (States[cell] == Open) Examine(cell);
        }
        if (HiddenCount == 0) return true;
        const int left = MineTotal - MinesFound;
        if (left != 0 && left != HiddenCount) return false;
        // The mines counter decides every hidden cell at once.
        std::vector<std::int32_t> hidden;
        hidden.reserve(HiddenAll.Size());
        for (int i = 0; i < HiddenAll.Size(); ++i) hidden.push_back(HiddenAll[i]);
        for (int cell : hidden) left == 0 ? OpenCell(cell) : MarkMine(cell);
    }
}

void TDeductionSolver::MoveMine(int from, int to) {
    if (States[from] != Hidden || States[to] != Hidden || !Mines[from] || Mines[to])
        throw std::logic_error("a mine moves only between hidden cells");
    ++Steps;
    Mines[from] = 0;
    Mines[to] = 1;
    if (MineSet.Has(from)) {
        MineSet.Erase(from);
        FreeSet.Insert(from);
    }
    if (FreeSet.Has(to)) {
        FreeSet.Erase(to);
        MineSet.Insert(to);
    }
    ForEachNeighbour(from, [&](int v) { --Number[v]; });
    ForEachNeighbour(to, [&](int v) { ++Number[v]; });
    Touch(from);
    Touch(to);
}
