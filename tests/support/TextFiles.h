// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, for tests that write a file, let the code under test change it and compare.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

// The file's bytes; "" when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Writes `text` as the whole file, making its folder first when there is none.
inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream(file, std::ios::binary) << text;
}
