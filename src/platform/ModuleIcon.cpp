// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ModuleIcon.h"

#include "platform/FileIO.h"

#include <iterator>

namespace {
constexpr std::uint32_t ResourceIcon = 3;        // one picture of an icon
constexpr std::uint32_t ResourceIconGroup = 14;  // an icon: its pictures and their sizes
constexpr std::uint32_t SubdirectoryFlag = 0x80000000u;
constexpr std::uintmax_t LargestModule = 256u << 20;
constexpr int LargestGroup = 256;  // pictures in one icon

struct TSection {
    std::uint32_t VirtualAddress, VirtualSize, RawOffset, RawSize;
};

// Little-endian reads that fail instead of reading past the end.
class TReader {
public:
    explicit TReader(const std::vector<std::uint8_t>& bytes) : Bytes(bytes) {}
    bool Has(std::uint64_t offset, std::uint64_t size) const {
        return offset <= Bytes.size() && size <= Bytes.size() - offset;
    }
    std::optional<std::uint32_t> U16(std::uint64_t offset) const {
        if (!Has(offset, 2)) return std::nullopt;
        return Bytes[offset] | Bytes[offset + 1] << 8;
    }
    std::optional<std::uint32_t> U32(std::uint64_t offset) const {
        if (!Has(offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(Bytes[offset]) | Bytes[offset + 1] << 8 |
               Bytes[offset + 2] << 16 | static_cast<std::uint32_t>(Bytes[offset + 3]) << 24;
    }
    const std::vector<std::uint8_t>& Bytes;
};

class TModule {
public:
    explicit TModule(const std::vector<std::uint8_t>& bytes) : Read(bytes) {}

    bool Open() {
        if (Read.U16(0) != 0x5A4Du) return false;  // "MZ"
        const auto header = Read.U32(0x3C);
        if (!header || Read.U32(*header) != 0x00004550u) return false;  // "PE\0\0"
        const std::uint64_t coff = *header + 4;
        const auto sections = Read.U16(coff + 2);
        const auto optionalSize = Read.U16(coff + 16);
        if (!sections || !optionalSize) return false;
        const std::uint64_t optional = coff + 20;
        const auto magic = Read.U16(optional);
        std::uint64_t directoryCount, directories;
        if (magic == 0x10Bu) {
            directoryCount = optional + 92, directories = optional + 96;
        } else if (magic == 0x20Bu) {
            directoryCount = optional + 108, directories = optional + 112;
        } else {
            return false;
        }
        const auto count = Read.U32(directoryCount);
        if (!count || *count < 3 || directories + 3 * 8 > optional + *optionalSize) return false;
        const auto resourceRva = Read.U32(directories + 2 * 8);
        if (!resourceRva || *resourceRva == 0) return false;

        const std::uint64_t table = optional + *optionalSize;
        for (std::uint32_t i = 0; i < *sections; ++i) {
            const std::uint64_t s = table + 40ull * i;
            const auto va = Read.U32(s + 12), vsize = Read.U32(s + 8);
            const auto rsize = Read.U32(s + 16), roff = Read.U32(s + 20);
            if (!va || !vsize || !rsize || !roff) return false;
            Sections.push_back({*va, *vsize, *roff, *rsize});
        }
        const auto root = FileOffset(*resourceRva);
        if (!root) return false;
        Root = *root;
        return true;
    }

    // The file offset of size bytes at the relative virtual address, inside one section's data.
    std::optional<std::uint64_t> FileOffset(std::uint32_t rva, std::uint32_t size = 0) const {
        for (const TSection& s : Sections) {
            if (rva < s.VirtualAddress) continue;
            const std::uint64_t into = rva - s.VirtualAddress;
            if (into + size > s.RawSize) continue;
            const std::uint64_t offset = s.RawOffset + into;
            if (Read.Has(offset, size)) return offset;
        }
        return std::nullopt;
    }

    // Entry `index` of a resource directory: its id (or name flag) and the offset it points to.
    struct TEntry {
        std::uint32_t Name, Target;
    };
    std::optional<std::vector<TEntry>> Entries(std::uint64_t directory) const {
        const auto named = Read.U16(directory + 12), ids = Read.U16(directory + 14);
        if (!named || !ids) return std::nullopt;
        const std::uint32_t total = *named + *ids;
        if (!Read.Has(directory + 16, 8ull * total)) return std::nullopt;
        std::vector<TEntry> entries;
        entries.reserve(total);
        for (std::uint32_t i = 0; i < total; ++i)
            entries.push_back(
                {*Read.U32(directory + 16 + 8ull * i), *Read.U32(directory + 20 + 8ull * i)});
        return entries;
    }

    // A subdirectory's offset, or a leaf's data offset (the data entry's own offset).
    std::optional<std::uint64_t> Below(const TEntry& entry, bool subdirectory) const {
        if (((entry.Target & SubdirectoryFlag) != 0) != subdirectory) return std::nullopt;
        const std::uint64_t offset = Root + (entry.Target & ~SubdirectoryFlag);
        return Read.Has(offset, 16) ? std::optional(offset) : std::nullopt;
    }

    // The bytes of the first language of a named resource directory (type, then name level).
    std::optional<std::pair<std::uint64_t, std::uint32_t>> Data(std::uint64_t nameDirectory) const {
        const auto languages = Entries(nameDirectory);
        if (!languages || languages->empty()) return std::nullopt;
        const auto leaf = Below(languages->front(), false);
        if (!leaf) return std::nullopt;
        const auto rva = Read.U32(*leaf), size = Read.U32(*leaf + 4);
        const auto offset = FileOffset(*rva, *size);
        if (!offset) return std::nullopt;
        return std::pair(*offset, *size);
    }

    std::optional<std::uint64_t> TypeDirectory(std::uint32_t type) const {
        const auto types = Entries(Root);
        if (!types) return std::nullopt;
        for (const TEntry& e : *types)
            if (e.Name == type) return Below(e, true);
        return std::nullopt;
    }

    TReader Read;
    std::vector<TSection> Sections;
    std::uint64_t Root = 0;
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8 & 0xFF);
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
}  // namespace

std::optional<std::vector<std::uint8_t>> FirstModuleIcon(const std::vector<std::uint8_t>& image) {
    TModule module(image);
    if (!module.Open()) return std::nullopt;
    const auto groups = module.TypeDirectory(ResourceIconGroup);
    const auto icons = module.TypeDirectory(ResourceIcon);
    if (!groups || !icons) return std::nullopt;
    const auto groupNames = module.Entries(*groups);
    const auto iconNames = module.Entries(*icons);
    if (!groupNames || groupNames->empty() || !iconNames) return std::nullopt;
    const auto groupDirectory = module.Below(groupNames->front(), true);
    if (!groupDirectory) return std::nullopt;
    const auto group = module.Data(*groupDirectory);
    if (!group) return std::nullopt;

    const TReader& read = module.Read;
    const auto [groupOffset, groupSize] = *group;
    const auto count = read.U16(groupOffset + 4);
    if (groupSize < 6 || read.U16(groupOffset + 2) != 1u || !count || *count == 0 ||
        *count > LargestGroup || 6ull + 14ull * *count > groupSize)
        return std::nullopt;

    struct TPicture {
        std::uint64_t Header, Offset;
        std::uint32_t Size;
    };
    std::vector<TPicture> pictures;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::uint64_t entry = groupOffset + 6 + 14ull * i;
        const std::uint32_t id = *read.U16(entry + 12);
        for (const auto& e : *iconNames) {
            if (e.Name != id) continue;
            const auto directory = module.Below(e, true);
            if (!directory) break;
            if (const auto data = module.Data(*directory); data && data->second > 0)
                pictures.push_back({entry, data->first, data->second});
            break;
        }
    }
    if (pictures.empty()) return std::nullopt;

    std::vector<std::uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, static_cast<std::uint32_t>(pictures.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (const TPicture& p : pictures) {
        // Width, height, colours, reserved, planes and bit count as the group gives them.
        ico.insert(ico.end(), image.begin() + p.Header, image.begin() + p.Header + 8);
        Put32(ico, p.Size);
        Put32(ico, offset);
        offset += p.Size;
    }
    for (const TPicture& p : pictures)
        ico.insert(ico.end(), image.begin() + p.Offset, image.begin() + p.Offset + p.Size);
    return ico;
}

std::optional<std::vector<std::uint8_t>> FirstModuleIconOfFile(const std::string& fileName) {
    const fileio::TReadResult read = fileio::ReadFile(fileName, LargestModule);
    if (!read.Ok() || read.Bytes.empty()) return std::nullopt;
    const std::vector<std::uint8_t> bytes(read.Bytes.begin(), read.Bytes.end());
    return FirstModuleIcon(bytes);
}
