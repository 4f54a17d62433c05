// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `--version` prints, for the game and its inspector alike: the program, the product and its
// version, then the copyright and the licence.
#include <string>
#include <string_view>

inline std::string VersionText(std::string_view program, std::string_view version) {
    std::string text;
    text.append(program).append(" (Kestrove 2000) ").append(version).append("\n");
    text.append(
        "Copyright (C) 2000-2026 the Kestrove 2000 team\n"
        "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
    return text;
}
