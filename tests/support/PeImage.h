// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds small Windows module images (PE32, one resource section) that carry icons, for the
// tests of reading a module's first icon.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pe {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8 & 0xFF;
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}
inline std::uint32_t Get16(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}
inline std::uint32_t Get32(const Bytes& b, std::size_t at) {
    return Get16(b, at) | Get16(b, at + 2) << 16;
}

// One node of the resource tree: a directory of children, or a leaf holding data.
struct Node {
    std::uint32_t Id = 0;
    std::vector<Node> Children;
    Bytes Data;
    bool Leaf = false;
};

inline Node Dir(std::uint32_t id, std::vector<Node> children) {
    return {id, std::move(children), {}, false};
}
// A resource of the given id in one language (English), as every level of the tree expects.
inline Node Resource(std::uint32_t id, Bytes data) {
    return Dir(id, {Node{0x409, {}, std::move(data), true}});
}

constexpr std::uint32_t SectionRva = 0x1000;
constexpr std::uint32_t SectionFileOffset = 0x200;

// Lays the tree out as a resource section: directories, then data entries, then the data.
inline Bytes ResourceSection(const Node& root) {
    std::vector<const Node*> dirs{&root}, leaves;
    for (std::size_t i = 0; i < dirs.size(); ++i)
        for (const Node& c : dirs[i]->Children) (c.Leaf ? leaves : dirs).push_back(&c);
    std::vector<std::size_t> dirOffset, leafOffset, dataOffset;
    std::size_t at = 0;
    for (const Node* d : dirs) dirOffset.push_back(at), at += 16 + 8 * d->Children.size();
    for (std::size_t i = 0; i < leaves.size(); ++i) leafOffset.push_back(at), at += 16;
    for (const Node* l : leaves) dataOffset.push_back(at), at += (l->Data.size() + 3) & ~3u;
    Bytes out(at, 0);
    auto indexOf = [](const std::vector<const Node*>& v, const Node* n) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == n) return i;
        return v.size();
    };
    for (std::size_t d = 0; d < dirs.size(); ++d) {
        const std::size_t base = dirOffset[d];
        Put16(out, base + 14, static_cast<std::uint32_t>(dirs[d]->Children.size()));
        for (std::size_t i = 0; i < dirs[d]->Children.size(); ++i) {
            const Node& c = dirs[d]->Children[i];
            Put32(out, base + 16 + 8 * i, c.Id);
            const std::uint32_t target =
                c.Leaf ? static_cast<std::uint32_t>(leafOffset[indexOf(leaves, &c)])
                       : static_cast<std::uint32_t>(dirOffset[indexOf(dirs, &c)]) | 0x80000000u;
            Put32(out, base + 20 + 8 * i, target);
        }
    }
    for (std::size_t l = 0; l < leaves.size(); ++l) {
        Put32(out, leafOffset[l], SectionRva + static_cast<std::uint32_t>(dataOffset[l]));
        Put32(out, leafOffset[l] + 4, static_cast<std::uint32_t>(leaves[l]->Data.size()));
        std::copy(leaves[l]->Data.begin(), leaves[l]->Data.end(), out.begin() + dataOffset[l]);
    }
    return out;
}

// A PE32 image whose only section holds the resources.
inline Bytes Module(const Node& resources) {
    const Bytes section = ResourceSection(resources);
    Bytes image(SectionFileOffset, 0);
    image[0] = 'M', image[1] = 'Z';
    Put32(image, 0x3C, 0x40);
    image[0x40] = 'P', image[0x41] = 'E';
    const std::size_t coff = 0x44, optional = coff + 20;
    Put16(image, coff, 0x14C);     // i386
    Put16(image, coff + 2, 1);     // one section
    Put16(image, coff + 16, 224);  // optional header size
    Put16(image, optional, 0x10B);
    Put32(image, optional + 92, 16);
    Put32(image, optional + 96 + 2 * 8, SectionRva);
    Put32(image, optional + 96 + 2 * 8 + 4, static_cast<std::uint32_t>(section.size()));
    const std::size_t header = optional + 224;
    const char name[8] = ".rsrc";
    std::copy(name, name + 8, image.begin() + header);
    Put32(image, header + 8, static_cast<std::uint32_t>(section.size()));
    Put32(image, header + 12, SectionRva);
    Put32(image, header + 16, static_cast<std::uint32_t>(section.size()));
    Put32(image, header + 20, SectionFileOffset);
    image.resize(SectionFileOffset + section.size());
    std::copy(section.begin(), section.end(), image.begin() + SectionFileOffset);
    return image;
}

// The resources of icon files: group `firstGroupId + i` from ico file i, its pictures as icons
// numbered from 1 on.
inline Node IconResources(const std::vector<Bytes>& icoFiles, std::uint32_t firstGroupId = 1) {
    Node icons = Dir(3, {}), groups = Dir(14, {});
    std::uint32_t nextIcon = 1;
    for (std::size_t f = 0; f < icoFiles.size(); ++f) {
        const Bytes& ico = icoFiles[f];
        const std::uint32_t count = Get16(ico, 4);
        Bytes group(6 + 14 * count, 0);
        Put16(group, 2, 1);
        Put16(group, 4, count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = 6 + 16 * i;
            std::copy(ico.begin() + entry, ico.begin() + entry + 12, group.begin() + 6 + 14 * i);
            Put16(group, 6 + 14 * i + 12, nextIcon);
            const std::uint32_t size = Get32(ico, entry + 8), offset = Get32(ico, entry + 12);
            icons.Children.push_back(
                Resource(nextIcon++, Bytes(ico.begin() + offset, ico.begin() + offset + size)));
        }
        groups.Children.push_back(Resource(firstGroupId + static_cast<std::uint32_t>(f), group));
    }
    return Dir(0, {icons, groups});
}

// A tiny .ico file with pictures of the given sizes whose picture bytes are only markers (enough
// for tests that follow the bytes, not for decoding).
inline Bytes MarkerIco(const std::vector<std::uint8_t>& sizes) {
    const std::uint32_t n = static_cast<std::uint32_t>(sizes.size());
    Bytes ico(6 + 16 * n, 0);
    Put16(ico, 2, 1);
    Put16(ico, 4, n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::size_t entry = 6 + 16 * i;
        ico[entry] = ico[entry + 1] = sizes[i];
        Put16(ico, entry + 4, 1);
        Put16(ico, entry + 6, 32);
        const Bytes data(10 + i, static_cast<std::uint8_t>(0xA0 + i));
        Put32(ico, entry + 8, static_cast<std::uint32_t>(data.size()));
        Put32(ico, entry + 12, static_cast<std::uint32_t>(ico.size()));
        ico.insert(ico.end(), data.begin(), data.end());
    }
    return ico;
}

}  // namespace pe
