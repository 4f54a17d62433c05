#include "skinfiles/SkinFolder.h"

#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <memory>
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

namespace {
struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::uint32_t U16(const unsigned char* p) {
    return p[0] | p[1] << 8;
}
std::uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
}  // namespace

std::optional<TBmpSize> ReadBmpSize(const std::string& path) {
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    struct stat info {};
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);

    unsigned char h[14 + 40] = {};
    const std::size_t got = std::fread(h, 1, sizeof h, file.get());
    if (got < 14 + 12 || h[0] != 'B' || h[1] != 'M') return std::nullopt;
    const std::uint32_t pixelOffset = U32(h + 10);
    const std::uint32_t headerSize = U32(h + 14);

    std::int64_t width = 0, height = 0;
    std::uint32_t planes = 0, bits = 0, compression = 0, coloursUsed = 0;
    if (headerSize == 12) {  // the old core header: 16-bit sizes, no compression
        width = U16(h + 18);
        height = static_cast<std::int16_t>(U16(h + 20));
        planes = U16(h + 22);
        bits = U16(h + 24);
    } else if (headerSize >= 40 && headerSize <= 124 && got == sizeof h) {
        width = static_cast<std::int32_t>(U32(h + 18));
        height = static_cast<std::int32_t>(U32(h + 22));
        planes = U16(h + 26);
        bits = U16(h + 28);
        compression = U32(h + 30);
        coloursUsed = U32(h + 46);
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF || planes != 1)
        return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    // 0 plain, 1 and 2 run-length (8 and 4 bits), 3 bit fields (16 and 32 bits); run-length
    // pictures are stored bottom-up only.
    const bool valid = compression == 0 || (compression == 1 && bits == 8 && !topDown) ||
                       (compression == 2 && bits == 4 && !topDown) ||
                       (compression == 3 && (bits == 16 || bits == 32));
    if (!valid) return std::nullopt;
    // The palette (or the three masks of bit fields after the short header) must be there whole,
    // and at least the first byte of the pixels; rows cut short after that load as far as they go.
    std::uint64_t tables = 0;
    if (bits <= 8) {
        const std::uint64_t colours = coloursUsed ? coloursUsed : 1u << bits;
        if (colours > (1u << bits)) return std::nullopt;
        tables = colours * (headerSize == 12 ? 3 : 4);
    } else if (compression == 3 && headerSize == 40) {
        tables = 12;
    }
    if (14 + headerSize + tables > fileSize || pixelOffset >= fileSize) return std::nullopt;
    return TBmpSize{static_cast<int>(width), static_cast<int>(height)};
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
