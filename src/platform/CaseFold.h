// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UTF-8 checks and case folding, for names that are compared without regard to case.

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

}  // namespace text
