// SPDX-License-Identifier: GPL-3.0-or-later
// A skin strip's pixels as the game loads them, from bytes in memory: any header, however
// hostile, gives a picture of exactly its size, every pixel set and opaque, or a refusal with a
// reason; and the strip's check of the size agrees with the picture.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "skinfiles/SkinStrip.h"

namespace {
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As the game takes each strip: exactly its size, or refused.
    for (const TSkinStrip& strip : {MinesStrip, SmilesStrip, NumbersStrip}) {
        const TStripRead read = DecodeSkinStrip(bytes, strip);
        if (read.Result == TStripLoad::Loaded &&
            (!strip.Fits(read.Image.Width, read.Image.Height) ||
             read.Image.Pixels.size() != static_cast<std::size_t>(strip.Width()) * strip.Height()))
            Broken("a strip taken at another size");
        if (read.Result != TStripLoad::Loaded && read.Reason.empty())
            Broken("a strip refused without a reason");
    }
    const TBmpDecode d = DecodeBmp(bytes);
    if (!d.Image) {
        if (d.Reason.empty()) Broken("a refusal without a reason");
        return 0;
    }
    const TBmpPixels& p = *d.Image;
    if (p.Width < 1 || p.Height < 1 || p.Width > 0x7FFF || p.Height > 0x7FFF)
        Broken("a picture size out of range");
    if (p.Pixels.size() != static_cast<std::size_t>(p.Width) * p.Height)
        Broken("a picture whose pixels are not its size");
    for (const std::uint32_t px : p.Pixels)
        if ((px >> 24) != 0xFF) Broken("a pixel that is not opaque");
    return 0;
}
