// SPDX-License-Identifier: GPL-3.0-or-later
// A program or library named as the tray icon: the first icon of its resources rebuilt as an
// .ico file. What comes out must be a whole .ico file: its entries point inside it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ModuleIcon.h"

namespace {
std::uint32_t Get(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> module(data, data + size);
    const auto ico = FirstModuleIcon(module);
    if (!ico) return 0;
    if (ico->size() < 6 || Get(*ico, 0, 2) != 0 || Get(*ico, 2, 2) != 1) Broken("no .ico header");
    const std::size_t count = Get(*ico, 4, 2);
    if (count == 0 || ico->size() < 6 + 16 * count) Broken("an .ico without whole entries");
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bytes = Get(*ico, 6 + 16 * i + 8, 4);
        const std::uint64_t offset = Get(*ico, 6 + 16 * i + 12, 4);
        if (bytes == 0 || offset < 6 + 16 * count || offset + bytes > ico->size())
            Broken("an .ico entry pointing outside the file");
    }
    return 0;
}
