// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/ThreeBV.h"

std::int32_t BoardThreeBV(int width, int height, const std::vector<std::uint8_t>& mines) {
    if (width <= 0 || height <= 0 ||
        mines.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return 0;
    const auto at = [&](int c, int r) { return static_cast<std::size_t>(r) * width + c; };
    std::vector<std::uint8_t> count(mines.size(), 0);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (!mines[at(c, r)]) continue;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int x = c + dc, y = r + dr;
                    if (x >= 0 && y >= 0 && x < width && y < height) ++count[at(x, y)];
                }
        }
    // Marks the cells each opening clears; a cleared cell costs no click of its own.
    std::vector<std::uint8_t> cleared(mines.size(), 0);
    std::vector<std::size_t> work;
    std::int32_t clicks = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const std::size_t i = at(c, r);
            if (mines[i] || count[i] != 0 || cleared[i]) continue;
            ++clicks;
            cleared[i] = 1;
            work.assign(1, i);
            while (!work.empty()) {
                const std::size_t j = work.back();
                work.pop_back();
                const int jc = static_cast<int>(j % width), jr = static_cast<int>(j / width);
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int x = jc + dc, y = jr + dr;
                        if (x < 0 || y < 0 || x >= width || y >= height) continue;
                        const std::size_t k = at(x, y);
                        if (cleared[k] || mines[k]) continue;
                        cleared[k] = 1;
                        if (count[k] == 0) work.push_back(k);
                    }
            }
        }
    for (std::size_t i = 0; i < mines.size(); ++i)
        if (!mines[i] && !cleared[i]) ++clicks;
    return clicks;
}
