// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spaces and tabs around a value of a text file, as the registry and INI readers drop them.
#include <string_view>

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}
