// SPDX-License-Identifier: GPL-3.0-or-later
// The DATA.INI of a skin folder, read for the background colour. (The strips have a target of
// their own, skin_strip; the sounds are the wav_image target's.)
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzFolder.h"
#include "skinfiles/SkinFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string ini = fuzz::TFolder::Write("DATA.INI", data, size);
    DecodeColorValue(ReadSkinColorValue(ini));
    return 0;
}
