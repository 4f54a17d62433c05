// SPDX-License-Identifier: GPL-3.0-or-later
#include "skinfiles/SkinFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/CaseFold.h"
#include "platform/FileSearch.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

TSkinKind SkinKindOf(const std::string& name) {
    if (name == DefaultSkinName) return TSkinKind::Default;
    if (name == DoomSkinName) return TSkinKind::Doom;
    return TSkinKind::Folder;
}

std::string SkinFolderPath(const std::string& skinsDir, const std::string& name) {
    if (name.empty()) return skinsDir;
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return {};
    return FindFolderIgnoringCase(skinsDir, name);
}

std::string SkinFolderPath(const std::vector<std::string>& skinsDirs, const std::string& name) {
    if (skinsDirs.empty()) return {};
    if (name.empty()) {
        for (const std::string& dir : skinsDirs) {
            std::error_code error;
            if (std::filesystem::is_directory(dir, error)) return dir;
        }
        return skinsDirs.back();
    }
    for (const std::string& dir : skinsDirs) {
        std::string folder = SkinFolderPath(dir, name);
        if (!folder.empty()) return folder;
    }
    return {};
}

std::vector<std::string> SkinNames(const std::vector<std::string>& skinsDirs) {
    std::vector<std::string> names, folded;
    for (const std::string& dir : skinsDirs) {
        // Only earlier folders hide a name, whatever its letter case: a skin name that an earlier
        // folder gives already leads there. Within one folder every entry is listed.
        const std::size_t earlier = names.size();
        EnumFiles(dir + "*.*", faDirectory, [&](const std::string&, const TSearchRec& entry) {
            if (entry.Name == "." || entry.Name == "..") return;
            std::string name = FileBaseName(entry.Name);
            if (name.empty()) return;
            std::string key = text::FoldCase(name);
            for (std::size_t i = 0; i < earlier; ++i)
                if (folded[i] == key) return;
            names.push_back(std::move(name));
            folded.push_back(std::move(key));
        });
    }
    return names;
}

std::string SkinFilePath(const std::string& folder, const std::string& fileName) {
    return folder.empty() ? std::string() : FindFileIgnoringCase(folder, fileName);
}

std::int32_t SkinColorValueFrom(const TIniIntegerReader& readInteger) {
    const std::int32_t r = readInteger("Colors", "BaseColorR", DefaultBaseColorR);
    const std::int32_t g = readInteger("Colors", "BaseColorG", DefaultBaseColorG);
    const std::int32_t b = readInteger("Colors", "BaseColorB", DefaultBaseColorB);
    return SkinColorValue(r, g, b);
}

TColorValue DecodeColorValue(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    TColorValue color;
    if (bits & 0x80000000u) {
        color.System = true;
        color.SystemIndex = static_cast<int>(bits & 0xFFu);
    } else {
        color.R = static_cast<std::uint8_t>(bits);
        color.G = static_cast<std::uint8_t>(bits >> 8);
        color.B = static_cast<std::uint8_t>(bits >> 16);
    }
    return color;
}

std::int32_t ReadSkinColorValue(const std::string& iniPath) {
    if (iniPath.empty()) return ButtonFaceColorValue;
    try {
        const TIniFile ini(iniPath);
        return SkinColorValueFrom(
            [&ini](const std::string& section, const std::string& key, std::int32_t def) {
                return ini.ReadInteger(section, key, def);
            });
    } catch (const EIniFileException&) {
        return ButtonFaceColorValue;  // unreadable counts as missing: every key its default
    }
}
