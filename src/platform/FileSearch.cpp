// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSearch.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CaseFold.h"

namespace {
// Length of the UTF-8 sequence that begins with byte b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// "*" and "?" over already folded texts; "?" takes one whole character.
bool Matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += std::min(SequenceLength(static_cast<unsigned char>(name[n])), name.size() - n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

int AttributesOf(const std::string& path, const std::string& name) {
    int attr = 0;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {  // follows links, as a shortcut's target counts
        if (S_ISDIR(info.st_mode))
            attr |= faDirectory;
        else if (S_ISREG(info.st_mode))
            attr |= faArchive;
        else
            attr |= faSysFile;
    } else {
        attr |= faSysFile;  // a dangling link
    }
    if (!name.empty() && name[0] == '.') attr |= faHidden;
    if (access(path.c_str(), W_OK) != 0) attr |= faReadOnly;
    return attr;
}

struct TDirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// Every name in the folder, "." and ".." included; none when it cannot be read.
std::vector<std::string> ReadNames(const std::string& folder) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, TDirCloser> dir(opendir(folder.empty() ? "." : folder.c_str()));
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) names.emplace_back(entry->d_name);
    return names;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The entry spelled `name`, or else the first in byte order that differs only in letter case,
// among those for which wanted() holds.
template <typename Wanted>
std::string FindIgnoringCase(const std::string& folder, const std::string& name, Wanted wanted) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return {};
    if (Exists(folder + name)) return wanted(folder + name) ? folder + name : std::string();
    const std::string folded = text::FoldCase(name);
    std::vector<std::string> names = ReadNames(folder);
    std::sort(names.begin(), names.end());
    for (const std::string& entry : names)
        if (text::FoldCase(entry) == folded && wanted(folder + entry)) return folder + entry;
    return {};
}
}  // namespace

void EnumFiles(const std::string& mask, int attributes, const TEnumFilesCallback& callback) {
    if (!callback) return;
    const std::size_t slash = mask.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : mask.substr(0, slash + 1);
    std::string pattern = slash == std::string::npos ? mask : mask.substr(slash + 1);
    if (pattern == "*.*") pattern = "*";
    pattern = text::FoldCase(pattern);

    std::vector<std::pair<std::string, std::string>> found;  // folded name, name
    for (std::string& name : ReadNames(folder)) {
        std::string folded = text::FoldCase(name);
        if (Matches(pattern, folded)) found.emplace_back(std::move(folded), std::move(name));
    }
    std::sort(found.begin(), found.end());
    for (const auto& [folded, name] : found) {
        TSearchRec entry;
        entry.Name = name;
        const std::string path = folder + name;
        entry.Attr = AttributesOf(path, name);
        struct stat info {};
        if ((entry.Attr & faArchive) && stat(path.c_str(), &info) == 0) entry.Size = info.st_size;
        if ((entry.Attr & attributes) == attributes) callback(folder, entry);
    }
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
    return FindIgnoringCase(folder, name, [](const std::string& path) { return !IsFolder(path); });
}

std::string FindFolderIgnoringCase(const std::string& folder, const std::string& name) {
    const std::string path = FindIgnoringCase(folder, name, IsFolder);
    return path.empty() ? path : path + "/";
}
