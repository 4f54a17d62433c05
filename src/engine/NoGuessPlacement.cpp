// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NoGuessPlacement.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>

#include "analysis/DeductionSolver.h"

namespace {

using TRandom = std::mt19937_64;

int Pick(TRandom& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

bool Near(int a, int b, int width) {
    const int dx = a % width - b % width, dy = a / width - b / width;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// Cells the first opening opens on this layout: the flood fill through empty cells.
int FirstArea(int width, int height, const std::vector<std::uint8_t>& mines, int first,
              std::vector<std::uint8_t>& seen, std::vector<std::int32_t>& stack) {
    std::fill(seen.begin(), seen.end(), 0);
    stack.clear();
    stack.push_back(first);
    seen[first] = 1;
    int opened = 0;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        ++opened;
        const int c = cell % width, r = cell / width;
        int n = 0;
        for (int y = std::max(r - 1, 0); y <= std::min(r + 1, height - 1); ++y)
            for (int x = std::max(c - 1, 0); x <= std::min(c + 1, width - 1); ++x)
                n += mines[y * width + x];
        if (n > 0) continue;
        for (int y = std::max(r - 1, 0); y <= std::min(r + 1, height - 1); ++y)
            for (int x = std::max(c - 1, 0); x <= std::min(c + 1, width - 1); ++x)
                if (!seen[y * width + x]) {
                    seen[y * width + x] = 1;
                    stack.push_back(y * width + x);
                }
    }
    return opened;
}

// The hidden neighbours of a stuck number, with how many of them hold a mine.
struct TStuck {
    int Cells[8];
    int Count = 0;
    int Mines = 0;
};

TStuck StuckAt(const TDeductionSolver& solver, const std::vector<std::uint8_t>& mines, int number) {
    TStuck s;
    solver.ForEachNeighbour(number, [&](int v) {
        if (solver.State(v) == TDeductionSolver::Hidden) {
            s.Cells[s.Count++] = v;
            s.Mines += mines[v];
        }
    });
    return s;
}

// One move that decides a stuck number: its mines go to cells the solver has not reached, or
// when those cannot take them, its free cells are filled with mines from there. When the cells
// not reached cannot serve either, any hidden cell away from the number serves. False when no
// stuck number can be decided so.
bool Perturb(TDeductionSolver& solver, std::vector<std::uint8_t>& mines, TRandom& random) {
    const TCellSet& frontier = solver.Frontier();
    if (frontier.Size() == 0) return false;
    const int tries = std::min(frontier.Size(), 16);
    for (int t = 0; t < tries; ++t) {
        const TStuck s = StuckAt(solver, mines, frontier[Pick(random, frontier.Size())]);
        const int free = s.Count - s.Mines;
        if (solver.UnreachedFree().Size() >= s.Mines) {
            for (int i = 0; i < s.Count; ++i)
                if (mines[s.Cells[i]]) {
                    const TCellSet& to = solver.UnreachedFree();
                    solver.MoveMine(s.Cells[i], to[Pick(random, to.Size())]);
                }
            return true;
        }
        if (solver.UnreachedMines().Size() >= free) {
            for (int i = 0; i < s.Count; ++i)
                if (!mines[s.Cells[i]]) {
                    const TCellSet& from = solver.UnreachedMines();
                    solver.MoveMine(from[Pick(random, from.Size())], s.Cells[i]);
                }
            return true;
        }
    }
    // Every hidden cell away from the number, reached or not.
    std::vector<std::int32_t> freeCells, mineCells;
    for (int t = 0; t < tries; ++t) {
        const int number = frontier[Pick(random, frontier.Size())];
        const TStuck s = StuckAt(solver, mines, number);
        freeCells.clear();
        mineCells.clear();
        const TCellSet& hidden = solver.HiddenSet();
        for (int i = 0; i < hidden.Size(); ++i)
            if (!Near(hidden[i], number, solver.Width()))
                (mines[hidden[i]] ? mineCells : freeCells).push_back(hidden[i]);
        std::shuffle(freeCells.begin(), freeCells.end(), random);
        std::shuffle(mineCells.begin(), mineCells.end(), random);
        if (static_cast<int>(freeCells.size()) >= s.Mines) {
            for (int i = 0, k = 0; i < s.Count; ++i)
                if (mines[s.Cells[i]]) solver.MoveMine(s.Cells[i], freeCells[k++]);
            return true;
        }
        if (static_cast<int>(mineCells.size()) >= s.Count - s.Mines) {
            for (int i = 0, k = 0; i < s.Count; ++i)
                if (!mines[s.Cells[i]]) solver.MoveMine(mineCells[k++], s.Cells[i]);
            return true;
        }
    }
    return false;
}

}  // namespace

TNoGuessResult PlaceMinesWithoutGuessing(const TNoGuessRequest& request) {
    const int width = request.Width, height = request.Height, cells = width * height;
    const int first = request.Row * width + request.Col;
    const int mines = std::clamp(request.Mines, 0, std::max(cells - 1, 0));
    TRandom random(request.Seed);
    TNoGuessResult result;
    auto progress = [&](int q) {
        if (request.Progress) request.Progress(q);
    };

    // The first cell opens an area: neither it nor its neighbours hold a mine.
    std::vector<std::int32_t> candidates;
    candidates.reserve(cells);
    for (int cell = 0; cell < cells; ++cell)
        if (!Near(cell, first, width)) candidates.push_back(cell);
    if (static_cast<int>(candidates.size()) < mines) {
        // Too dense for that: the plain placement, away from the first cell alone.
        candidates.resize(cells);
        std::iota(candidates.begin(), candidates.end(), 0);
        candidates.erase(candidates.begin() + first);
        std::shuffle(candidates.begin(), candidates.end(), random);
        result.Mines.assign(cells, 0);
        for (int i = 0; i < mines; ++i) result.Mines[candidates[i]] = 1;
        result.Layouts = 1;
        // It may still follow by deduction (a field of mines but the first cell does).
        std::vector<std::uint8_t> layout = result.Mines;
        TDeductionSolver solver(width, height, layout);
        solver.Start(first);
        result.Guaranteed = solver.Run();
        result.HiddenLeft = solver.HiddenCells();
        result.Work = solver.Work();
        progress(first);
        return result;
    }

    const bool sure =
        static_cast<long>(mines) * 100 <= static_cast<long>(MaxSureDensityPercent) * cells;
    const long budget = sure ? request.WorkBudget * 10 : request.WorkBudget;
    int target = request.OpenTarget, refused = 0;
    std::vector<std::uint8_t> layout(cells), seen(cells);
    std::vector<std::int32_t> stack;
    int bestHidden = INT_MAX;
    for (;;) {
        // A fresh layout: each draw takes one of the remaining candidates with equal chance.
        std::fill(layout.begin(), layout.end(), 0);
        int last = first;
        for (int i = 0; i < mines; ++i) {
            std::swap(candidates[i], candidates[std::uniform_int_distribution<std::size_t>(
                                         i, candidates.size() - 1)(random)]);
            last = candidates[i];
            layout[last] = 1;
        }
        ++result.Layouts;
        result.Work += mines + 1;
        if (target > 0 && FirstArea(width, height, layout, first, seen, stack) <= target) {
            if (++refused > 1000) {
                refused = 0;
                --target;
            }
            result.Work += cells / 8;
            if (result.Layouts % 64 == 0) progress(last);
            if (result.Work <= budget || bestHidden == INT_MAX) continue;
            return result;
        }

        TDeductionSolver solver(width, height, layout);
        solver.Start(first);
        int moves = 0;
        while (!solver.Run()) {
            if (result.Work + solver.Work() > budget || !Perturb(solver, layout, random)) break;
            if (++moves % 256 == 0) progress(moves);
        }
        result.Work += solver.Work();
        if (solver.Solved() || solver.HiddenCells() < bestHidden) {
            bestHidden = solver.HiddenCells();
            result.Mines = layout;
            result.Moves = moves;
            result.HiddenLeft = bestHidden;
        }
        if (solver.Solved()) {
            result.Guaranteed = true;
            return result;
        }
        progress(last);
        if (result.Work > budget) return result;
    }
}
