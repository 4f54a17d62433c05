// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A section or key name of the players data file made of fixed parts and a number
// ("Options12", "StatisticsBeginner3", "Player0"), built where it stands: looking up the
// sections of many players costs no string from the heap for each name.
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
        // The digits backwards into their own buffer, then after the parts.
        char digits[24];
        char* d = digits + sizeof digits;
        std::uint64_t v = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        do {
            *--d = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (n < 0) *--d = '-';
        const auto count = static_cast<std::size_t>(digits + sizeof digits - d);
        if (count > static_cast<std::size_t>(end - out)) throw std::length_error("name");
        std::memcpy(out, d, count);
        Size = static_cast<std::size_t>(out + count - Text);
    }
    TNumberedName(const TNumberedName&) = delete;
    TNumberedName& operator=(const TNumberedName&) = delete;

    std::string_view View() const { return {Text, Size}; }
    operator std::string_view() const { return View(); }

private:
    char Text[64];
    std::size_t Size;
};
