// SPDX-License-Identifier: GPL-3.0-or-later
#include "skinfiles/SkinStrip.h"

#include <algorithm>
#include <bit>

#include "platform/FileIO.h"

namespace {

constexpr const char* kNotABitmap = "not a bitmap";
constexpr const char* kCutShort = "its pixel data is cut short";

std::uint32_t U16(const unsigned char* p) {
    return p[0] | p[1] << 8;
}
std::uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A channel of a bit-field pixel scaled to 8 bits.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0, Bits = 0;
    explicit TChannel(std::uint32_t mask = 0) : Mask(mask) {
        if (mask == 0) return;
        Shift = std::countr_zero(mask);
        Bits = std::popcount(mask >> Shift);
        // Gaps in a mask are no form anyone writes; only the run from its lowest bit counts.
        Bits = std::min(Bits, std::countr_one(mask >> Shift));
    }
    std::uint32_t Of(std::uint32_t v) const {
        if (Bits == 0) return 0;
        std::uint32_t c = (v >> Shift) & ((Bits >= 32 ? 0 : (1u << Bits)) - 1u);
        if (Bits >= 8) return c >> (Bits - 8);
        return c * 255u / ((1u << Bits) - 1u);  // 5 bits of 31 give 255
    }
};

class TDecoder {
public:
    explicit TDecoder(std::string_view bytes, const TSkinStrip* want = nullptr)
        : B(reinterpret_cast<const unsigned char*>(bytes.data())), Size(bytes.size()), Want(want) {}

    // Set when the bitmap is sound but not of the size wanted: its pixels are not decoded.
    bool WrongSize = false;

    TBmpDecode Run() {
        TBmpDecode out;
        if (!Header()) {
            out.Reason = kNotABitmap;
            return out;
        }
        if (Want && !Want->Fits(Width, Height)) {
            WrongSize = true;
            out.Reason = std::to_string(Width) + 'x' + std::to_string(Height);
            return out;
        }
        Image.Width = Width;
        Image.Height = Height;
        Image.Pixels.assign(static_cast<std::size_t>(Width) * Height, Colour(0));
        const bool whole = Compression == 1 || Compression == 2 ? Runs() : Plain();
        if (!whole) {
            out.Reason = kCutShort;
            return out;
        }
        out.Image = std::move(Image);
        return out;
    }

private:
    const unsigned char* B;
    std::size_t Size;
    const TSkinStrip* Want;
    std::uint32_t Offset = 0, HeaderSize = 0, Bits = 0, Compression = 0;
    int Width = 0, Height = 0;
    bool TopDown = false;
    std::vector<std::uint32_t> Palette;
    TChannel Red, Green, Blue;
    TBmpPixels Image;

    std::uint32_t Colour(std::uint32_t index) const {
        return index < Palette.size() ? Palette[index] : 0xFF000000u;
    }
    void Put(int x, int row, std::uint32_t argb) {
        if (x < 0 || x >= Width || row < 0 || row >= Height) return;
        const int y = TopDown ? row : Height - 1 - row;
        Image.Pixels[static_cast<std::size_t>(y) * Width + x] = argb;
    }

    bool Header() {
        if (Size < 14 + 12 || B[0] != 'B' || B[1] != 'M') return false;
        Offset = U32(B + 10);
        HeaderSize = U32(B + 14);
        const bool core = HeaderSize == 12;
        if (!core && HeaderSize != 40 && HeaderSize != 52 && HeaderSize != 56 &&
            HeaderSize != 108 && HeaderSize != 124)
            return false;
        if (Size < 14 + HeaderSize) return false;
        std::int64_t w, h;
        std::uint32_t planes, used = 0;
        if (core) {
            w = U16(B + 18);
            h = static_cast<std::int16_t>(U16(B + 20));
            planes = U16(B + 22);
            Bits = U16(B + 24);
        } else {
            w = static_cast<std::int32_t>(U32(B + 18));
            h = static_cast<std::int32_t>(U32(B + 22));
            planes = U16(B + 26);
            Bits = U16(B + 28);
            Compression = U32(B + 30);
            used = U32(B + 46);
        }
        TopDown = h < 0;
        if (TopDown) h = -h;
        if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF || planes != 1) return false;
        if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 16 && Bits != 24 && Bits != 32)
            return false;
        const bool valid = Compression == 0 || (Compression == 1 && Bits == 8 && !TopDown) ||
                           (Compression == 2 && Bits == 4 && !TopDown) ||
                           (Compression == 3 && (Bits == 16 || Bits == 32));
        if (!valid) return false;
        // Run-length data can describe a huge picture in a few bytes.
        if (w * h > static_cast<std::int64_t>(MaxBmpPixels)) return false;
        Width = static_cast<int>(w);
        Height = static_cast<int>(h);
        std::uint64_t tables = 14 + HeaderSize;
        if (Bits <= 8) {
            const std::uint64_t colours = used ? used : 1u << Bits;
            if (colours > (1u << Bits)) return false;
            const std::uint64_t entry = core ? 3 : 4;
            if (tables + colours * entry > Size) return false;
            for (std::uint64_t i = 0; i < colours; ++i) {
                const unsigned char* p = B + tables + i * entry;
                Palette.push_back(0xFF000000u | p[2] << 16 | p[1] << 8 | p[0]);
            }
            tables += colours * entry;
        } else if (Compression == 3) {
            const std::uint64_t at = HeaderSize == 40 ? tables : 14 + 40;
            if (HeaderSize == 40) tables += 12;
            if (at + 12 > Size) return false;
            Red = TChannel(U32(B + at));
            Green = TChannel(U32(B + at + 4));
            Blue = TChannel(U32(B + at + 8));
        } else if (Bits == 16) {
            Red = TChannel(0x7C00), Green = TChannel(0x03E0), Blue = TChannel(0x001F);
        } else {
            Red = TChannel(0xFF0000), Green = TChannel(0xFF00), Blue = TChannel(0xFF);
        }
        // Pixels inside the headers would be the headers' bytes drawn as colours.
        return Offset >= 14 + HeaderSize && Offset < Size;
    }

    bool Plain() {
        const std::uint64_t stride = (static_cast<std::uint64_t>(Width) * Bits + 31) / 32 * 4;
        if (Offset + stride * Height > Size) return false;
        for (int row = 0; row < Height; ++row) {
            const unsigned char* r = B + Offset + stride * static_cast<std::uint64_t>(row);
            // Rows are stored bottom-up unless the height is negative; Put turns them.
            for (int x = 0; x < Width; ++x) {
                std::uint32_t argb;
                switch (Bits) {
                    case 1:
                        argb = Colour((r[x / 8] >> (7 - x % 8)) & 1);
                        break;
                    case 4:
                        argb = Colour((r[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
                        break;
                    case 8:
                        argb = Colour(r[x]);
                        break;
                    case 24:
                        argb = 0xFF000000u | r[3 * x + 2] << 16 | r[3 * x + 1] << 8 | r[3 * x];
                        break;
                    default: {
                        const std::uint32_t v = Bits == 16 ? U16(r + 2 * x) : U32(r + 4 * x);
                        argb = 0xFF000000u | Red.Of(v) << 16 | Green.Of(v) << 8 | Blue.Of(v);
                    }
                }
                Put(x, row, argb);
            }
        }
        return true;
    }

    // Run-length data, bottom-up: whole only when it reaches its end-of-bitmap mark, or the end
    // of its last row, before the end of the file.
    bool Runs() {
        const bool four = Compression == 2;
        std::size_t at = Offset;
        int x = 0, y = 0;  // y counts rows from the bottom
        const auto put = [&](std::uint32_t index) {
            Put(x, y, Colour(index));
            ++x;
        };
        while (y < Height) {
            if (at + 2 > Size) return false;
            const unsigned count = B[at], value = B[at + 1];
            at += 2;
            if (count > 0) {
                for (unsigned i = 0; i < count; ++i)
                    put(four ? (i % 2 ? value & 0xF : value >> 4) : value);
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++y;
            } else if (value == 1) {  // end of bitmap
                return true;
            } else if (value == 2) {  // move right and up
                if (at + 2 > Size) return false;
                x += B[at];
                y += B[at + 1];
                at += 2;
            } else {  // value pixels as they are, padded to a whole word
                const std::size_t bytes = four ? (value + 1) / 2 : value;
                if (at + bytes > Size) return false;
                for (unsigned i = 0; i < value; ++i)
                    put(four ? (i % 2 ? B[at + i / 2] & 0xF : B[at + i / 2] >> 4) : B[at + i]);
                at += bytes + (bytes % 2);
            }
        }
        return true;
    }
};

}  // namespace

TBmpDecode DecodeBmp(std::string_view bytes) {
    return TDecoder(bytes).Run();
}

TStripRead ReadSkinStrip(const std::string& path, const TSkinStrip& strip) {
    TStripRead out;
    if (path.empty()) return out;
    fileio::TReadResult read = fileio::ReadFile(path, MaxStripFileSize);
    switch (read.Status) {
        case fileio::TReadStatus::Missing:
        case fileio::TReadStatus::NotRegular:
            out.Reason = read.Reason;
            return out;
        case fileio::TReadStatus::TooLarge:
            out.Result = TStripLoad::Invalid;
            out.Reason = "larger than " + std::to_string(MaxStripFileSize) + " bytes";
            return out;
        case fileio::TReadStatus::Failed:
            out.Result = TStripLoad::Invalid;
            out.Reason = read.Reason;
            return out;
        case fileio::TReadStatus::Ok:
            break;
    }
    return DecodeSkinStrip(read.Bytes, strip);
}

TStripRead DecodeSkinStrip(std::string_view bytes, const TSkinStrip& strip) {
    TStripRead out;
    TDecoder decoder(bytes, &strip);
    TBmpDecode decoded = decoder.Run();
    if (!decoded.Image) {
        out.Result = TStripLoad::Invalid;
        out.Reason = decoded.Reason;
        out.WrongSize = decoder.WrongSize;
        return out;
    }
    out.Result = TStripLoad::Loaded;
    out.Image = std::move(*decoded.Image);
    return out;
}
