// SPDX-License-Identifier: GPL-3.0-or-later
// The first icon of a Windows module, rebuilt as an .ico file.
#include <gtest/gtest.h>

#include <random>

#include "PeImage.h"
#include "platform/ModuleIcon.h"

namespace {
using pe::Bytes;

TEST(FirstModuleIcon, RebuildsTheFirstGroupWithAllItsPictures) {
    const Bytes first = pe::MarkerIco({16, 32, 48});
    const Bytes second = pe::MarkerIco({24});
    const auto ico = FirstModuleIcon(pe::Module(pe::IconResources({first, second}, 5)));
    ASSERT_TRUE(ico);
    // The same .ico as the one the module was made from: header, entries, pictures in order.
    EXPECT_EQ(*ico, first);
}

TEST(FirstModuleIcon, FirstGroupInDirectoryOrderAndMissingPicturesLeftOut) {
    Bytes group(6 + 14 * 2, 0);
    pe::Put16(group, 2, 1);
    pe::Put16(group, 4, 2);
    group[6] = group[7] = 16, pe::Put16(group, 6 + 12, 9);     // no icon 9 in the module
    group[20] = group[21] = 32, pe::Put16(group, 20 + 12, 4);  // icon 4
    const Bytes picture(40, 0x5A);
    const pe::Node resources =
        pe::Dir(0, {pe::Dir(3, {pe::Resource(4, picture)}),
                    pe::Dir(14, {pe::Resource(2, group), pe::Resource(3, pe::Bytes(6, 0))})});
    const auto ico = FirstModuleIcon(pe::Module(resources));
    ASSERT_TRUE(ico);
    ASSERT_EQ(ico->size(), 6u + 16 + picture.size());
    EXPECT_EQ(pe::Get16(*ico, 4), 1u);
    EXPECT_EQ((*ico)[6], 32);
    EXPECT_EQ(pe::Get32(*ico, 6 + 8), picture.size());
    EXPECT_EQ(pe::Get32(*ico, 6 + 12), 22u);
    EXPECT_EQ(Bytes(ico->begin() + 22, ico->end()), picture);
}

TEST(FirstModuleIcon, NothingForFilesThatAreNoModuleOrHaveNoIcon) {
    const Bytes noIcons = pe::Module(pe::Dir(0, {pe::Dir(16, {pe::Resource(1, Bytes(8, 1))})}));
    const Bytes cases[] = {{},
                           {'M', 'Z'},
                           Bytes(4096, 0),
                           noIcons,
                           pe::MarkerIco({32})};  // an .ico file is not a module
    for (const Bytes& c : cases) EXPECT_FALSE(FirstModuleIcon(c));
}

// Cut short anywhere or with bytes changed, a module gives an icon or nothing, and never reads
// outside its bytes (the sanitizers and valgrind see to the latter; here it must not crash).
TEST(FirstModuleIcon, DamagedModulesNeverCrash) {
    const Bytes good = pe::Module(pe::IconResources({pe::MarkerIco({16, 32})}));
    for (std::size_t length = 0; length < good.size(); ++length)
        FirstModuleIcon(Bytes(good.begin(), good.begin() + length));
    std::mt19937 random(2000);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = good;
        for (int flips = 1 + round % 4; flips > 0; --flips)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        if (const auto ico = FirstModuleIcon(damaged)) {
            ASSERT_GE(ico->size(), 6u + 16);
        }
    }
}
}  // namespace
