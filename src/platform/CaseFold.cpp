// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaseFold.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace text {
namespace {

struct TFoldRun {
    char32_t First, Last;
    std::int32_t Stride, Delta;
};

// Runs of code points that fold by the same offset, sorted and disjoint.
constexpr TFoldRun kFoldRuns[] = {
#include "platform/FoldTable.inc"
};

// Decodes the sequence at s[i]; returns its length, or 0 when it is not well-formed.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (s.size() - i < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Writes cp at out; returns the place after it.
char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

constexpr std::uint64_t kHigh = 0x8080808080808080u;
constexpr std::uint64_t kOnes = 0x0101010101010101u;

// Eight ASCII bytes with 'A'..'Z' made lower case: each of them gains 0x20 (no carry crosses a
// byte while no byte has its high bit set).
std::uint64_t LowerAsciiWord(std::uint64_t w) {
    const std::uint64_t low = w & ~kHigh;
    const std::uint64_t atLeastA = low + kOnes * (0x80 - 'A');
    const std::uint64_t aboveZ = low + kOnes * (0x7F - 'Z');
    return w | (((atLeastA & ~aboveZ) & kHigh) >> 2);
}

constexpr auto kLower = [] {
    std::array<char, 128> t{};
    for (int c = 0; c < 128; ++c) t[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return t;
}();

}  // namespace

bool IsValidUtf8(std::string_view s) {
    char32_t cp;
    for (std::size_t i = 0; i < s.size();) {
        // Names and values are mostly ASCII: eight bytes at a time while no high bit is set.
        if (i + 8 <= s.size()) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t len = DecodeUtf8(s, i, cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

char32_t FoldCodePoint(char32_t c) {
    const auto after = std::upper_bound(std::begin(kFoldRuns), std::end(kFoldRuns), c,
                                        [](char32_t v, const TFoldRun& r) { return v < r.First; });
    if (after == std::begin(kFoldRuns)) return c;
    const TFoldRun& run = *std::prev(after);
    if (c > run.Last || (c - run.First) % run.Stride != 0) return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.Delta);
}

namespace {

// The folding of s written at out, which has room for one and a half times s; returns the
// place after it.
char* FoldUnicode(std::string_view s, char* out) {
    for (std::size_t i = 0; i < s.size();) {
        if (s.size() - i >= 8) {  // ASCII between the other letters, still eight bytes a step
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, sizeof w);
            if ((w & kHigh) == 0) {
                w = LowerAsciiWord(w);
                std::memcpy(out, &w, sizeof w);
                out += 8, i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            *out++ = kLower[b];
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t len = DecodeUtf8(s, i, cp);
        if (len == 0) {
            *out++ = s[i++];
        } else {
            out = PutUtf8(out, FoldCodePoint(cp));
            i += len;
        }
    }
    return out;
}

}  // namespace

void FoldCaseInto(std::string_view s, std::string& out) {
    // The common case, plain ASCII, eight bytes at a time and without a branch per byte; any
    // byte with its high bit set sends the whole string through the Unicode folding.
    out.resize(s.size());
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, sizeof w);
        high |= w;
        w = LowerAsciiWord(w);
        std::memcpy(out.data() + i, &w, sizeof w);
    }
    for (; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        high |= b;
        out[i] = kLower[b & 0x7F];
    }
    if ((high & kHigh) == 0) return;
    // Simple folding makes no sequence longer by more than half of it, and a byte that is not
    // UTF-8 is copied as it is: the folding fits in one and a half times s.
    out.resize(s.size() + s.size() / 2);
    out.resize(static_cast<std::size_t>(FoldUnicode(s, out.data()) - out.data()));
}

TFolded::TFolded(std::string_view s) : Size(Large) {
    if (s.size() <= ShortSize) {
        if (!s.empty()) std::memcpy(Short, s.data(), s.size());
        std::memset(Short + s.size(), 0, 8);
        // As in FoldCaseInto, eight bytes at a time; the zeros after the name stay zeros.
        std::uint64_t high = 0;
        for (std::size_t i = 0; i < s.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, Short + i, sizeof w);
            high |= w;
            w = LowerAsciiWord(w);
            std::memcpy(Short + i, &w, sizeof w);
        }
        Size = (high & kHigh) == 0 ? s.size()
                                   : static_cast<std::size_t>(FoldUnicode(s, Short) - Short);
        return;
    }
    FoldCaseInto(s, Long);
}

std::string FoldCase(std::string_view s) {
    std::string out;
    FoldCaseInto(s, out);
    return out;
}

}  // namespace text
