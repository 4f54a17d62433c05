// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both players data import targets do first with an input: read it as the import reads a
// players data file, and hold the INI reader to its promise that a file read and not changed is
// written back as the very text it was.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

// Reports a broken promise and stops the run, so that libFuzzer keeps the input.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The input as an INI file, or nothing for a file the import refuses as a whole.
inline std::optional<TIniFile> ReadImportInput(std::string_view input) {
    std::optional<TIniFile> ini;
    try {
        ini.emplace("players.ini", input);
    } catch (const EIniFileException&) {
        return std::nullopt;
    }
    if (ini->Text() != input) Broken("an INI file read and not changed is written differently");
    return ini;
}
