// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files for the readers that take a path: one folder for the whole run, in memory where the
// system has a memory file system (/dev/shm), otherwise in the temporary folder; removed when the
// program ends normally. Nothing outside it is touched.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

class TFolder {
public:
    static const std::filesystem::path& Path() {
        static TFolder folder;
        return folder.Dir;
    }

    // Writes the bytes to the file `name` of the folder, over what it held; returns its path.
    static std::string Write(const std::string& name, const void* data, std::size_t size) {
        const std::filesystem::path file = Path() / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file.string();
    }
    static std::string Write(const std::string& name, std::string_view text) {
        return Write(name, text.data(), text.size());
    }

    static void Remove(const std::string& name) {
        std::error_code ignored;
        std::filesystem::remove(Path() / name, ignored);
    }

private:
    TFolder() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) && ::access("/dev/shm", W_OK) == 0
                ? shm
                : std::filesystem::temp_directory_path();
        std::string pattern = (base / "kestrove-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        Dir = pattern;
    }
    ~TFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    std::filesystem::path Dir;
};

}  // namespace fuzz
