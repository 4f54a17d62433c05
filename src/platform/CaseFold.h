// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 checks and case folding, for names that are compared without regard to case.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// True when s is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view s);

// Unicode simple case folding of one code point (U+0041 'A' -> U+0061 'a', U+03A3 and U+03C2 ->
// U+03C3, U+212A KELVIN SIGN -> 'k'); code points without a folding are returned as they are.
char32_t FoldCodePoint(char32_t c);

// s with every code point folded. Two names are equal without regard to case exactly when their
// foldings are equal. Bytes that are not well-formed UTF-8 are copied unchanged, so any string
// has a folding.
std::string FoldCase(std::string_view s);
// The same into out (replacing what it held), so that a caller folding many names can reuse one
// buffer.
void FoldCaseInto(std::string_view s, std::string& out);

// The folding of one name, made where the object stands: a short name, as most are, costs no
// heap, and an ASCII one a few steps of eight bytes each; a long one goes through FoldCaseInto.
class TFolded {
public:
    explicit TFolded(std::string_view s);
    TFolded(const TFolded&) = delete;
    TFolded& operator=(const TFolded&) = delete;

    std::string_view View() const {
        return Size == Large ? std::string_view(Long) : std::string_view(Short, Size);
    }
    operator std::string_view() const { return View(); }

private:
    static constexpr std::size_t ShortSize = 128;
    static constexpr std::size_t Large = static_cast<std::size_t>(-1);
    // Room for the folding of a short name (at most half as long again) and for the last word of
    // the name, padded with zeros.
    alignas(8) char Short[ShortSize + ShortSize / 2 + 8];
    std::size_t Size;  // of the folding in Short, or Large
    std::string Long;
};

}  // namespace text
