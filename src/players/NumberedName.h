// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A section or key name of the players data file made of fixed parts and a number
// ("Options12", "StatisticsBeginner3", "Player0"), built where it stands: looking up the
// sections of many players costs no string from the heap for each name.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

class TNumberedName {
public:
    TNumberedName(std::initializer_list<std::string_view> parts, std::int64_t n) {
        char* out = Text;
        char* const end = Text + sizeof Text;
        for (const std::string_view part : parts) {
            if (part.size() > static_cast<std::size_t>(end - out)) throw std::length_error("name");
            std::memcpy(out, part.data(), part.size());
            out += part.size();
        }
        const auto [after, error] = std::to_chars(out, end, n);
        if (error != std::errc()) throw std::length_error("name");
        Size = static_cast<std::size_t>(after - Text);
    }
    TNumberedName(const TNumberedName&) = delete;
    TNumberedName& operator=(const TNumberedName&) = delete;

    std::string_view View() const { return {Text, Size}; }
    operator std::string_view() const { return View(); }

private:
    char Text[64];
    std::size_t Size;
};
