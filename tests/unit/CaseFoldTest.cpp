// SPDX-License-Identifier: GPL-3.0-or-later
// Case folding of whole names against the folding of their code points one by one, at every
// length around the eight-byte steps, with ASCII runs between other letters and with bytes that
// are not UTF-8; and the folding made in place for lookups against the folding itself.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/CaseFold.h"

namespace {

std::string Utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

bool IsSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}

}  // namespace

TEST(CaseFold, ANameFoldsAsItsCodePointsFoldOneByOne) {
    // Every code point, each between ASCII runs of a varying length, in names of a few hundred
    // bytes; the folding's room of one and a half times the name is checked on the way.
    const std::string ascii = "AbCdEfGhIjKlMnOpQ";
    std::string name, expected;
    for (char32_t cp = 0x80; cp <= 0x10FFFF; ++cp) {
        if (IsSurrogate(cp)) continue;
        const std::string one = Utf8(cp), folded = Utf8(text::FoldCodePoint(cp));
        ASSERT_LE(folded.size(), one.size() + one.size() / 2)
            << "U+" << std::hex << static_cast<unsigned>(cp);
        const std::string_view run = std::string_view(ascii).substr(0, cp % ascii.size());
        name.append(run).append(one);
        expected.append(text::FoldCase(run)).append(folded);
        if (name.size() > 300 || cp == 0x10FFFF) {
            ASSERT_EQ(text::FoldCase(name), expected)
                << "up to U+" << std::hex << static_cast<unsigned>(cp);
            name.clear(), expected.clear();
        }
    }
    // Bytes that are not UTF-8 are kept as they are, between letters that fold.
    EXPECT_EQ(text::FoldCase("ABCDEFGH\xC3"
                             "ABCDEFGH\xFF\xC3\x84"
                             "A\xE2\x84"),
              "abcdefgh\xC3"
              "abcdefgh\xFF\xC3\xA4"
              "a\xE2\x84");
}

TEST(CaseFold, FoldingInPlaceIsTheFoldingAtEveryLength) {
    const std::string letters = "AbCdEfGhIjKlMnOpQrStUvWxYz@[`{0123456789-_=;";
    for (std::size_t n = 0; n <= 140; ++n) {
        std::string name;
        while (name.size() < n) name += letters[name.size() % letters.size()];
        EXPECT_EQ(text::TFolded(name).View(), text::FoldCase(name)) << "length " << n;
        EXPECT_EQ(text::TFolded(name + "\xC3\x84").View(), text::FoldCase(name + "\xC3\xA4"))
            << "length " << n;
    }
    for (const std::string_view name :
         {std::string_view("KELVIN \xE2\x84\xAA"), std::string_view("SIGMA\xCE\xA3\xCF\x82"),
          std::string_view("broken \xC3"), std::string_view("\0A\0", 3)})
        EXPECT_EQ(text::TFolded(name).View(), text::FoldCase(name));
}
