// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of its own under the system's temporary folder for the length of a test, removed with
// everything in it at the end, folders the test made write-protected included.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

class TTempFolder {
public:
    // The folder's name starts with "kestrove-<tag>-", so a folder left by a killed run tells
    // which test made it.
    explicit TTempFolder(const std::string& tag = "test") {
        std::string name =
            (std::filesystem::temp_directory_path() / ("kestrove-" + tag + "-XXXXXX")).string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder " + name);
        Folder = name;
    }
    ~TTempFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        if (fs::remove_all(Folder, ignored) != static_cast<std::uintmax_t>(-1)) return;
        // A write-protected folder keeps its entries: give every folder back to its owner first.
        fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(
                 Folder, fs::directory_options::skip_permission_denied, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(Folder, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return Folder / relative;
    }

    // Writes `bytes` (any contiguous container of bytes) as the file at `relative`, making the
    // folders on the way; its path.
    template <typename Bytes>
    std::string Write(const std::filesystem::path& relative, const Bytes& bytes) const {
        const std::filesystem::path file = Folder / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    // Bytes given as a list in braces.
    std::string Write(const std::filesystem::path& relative,
                      const std::vector<std::uint8_t>& bytes) const {
        return Write<std::vector<std::uint8_t>>(relative, bytes);
    }

private:
    std::filesystem::path Folder;
};
