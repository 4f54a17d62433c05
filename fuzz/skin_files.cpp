// The files of a skin folder that the game reads itself: DATA.INI for the background colour and
// the headers of the picture strips, which the inspector checks before the window loads them.
// (The pictures and sounds are loaded by the image library and the wav_image target.)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzFolder.h"
#include "skinfiles/SkinFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string ini = fuzz::TFolder::Write("DATA.INI", data, size);
    DecodeColorValue(ReadSkinColorValue(ini));

    const std::string bmp = fuzz::TFolder::Write("MINES.BMP", data, size);
    if (const auto found = ReadBmpSize(bmp)) {
        if (found->Width < 1 || found->Height < 1 || found->Width > 0x7FFF ||
            found->Height > 0x7FFF) {
            std::fprintf(stderr, "a bitmap size out of range: %d x %d\n", found->Width,
                         found->Height);
            std::abort();
        }
    }
    return 0;
}
