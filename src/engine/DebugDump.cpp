// SPDX-License-Identifier: GPL-3.0-or-later
// DEBUG.BIN: every cell of the field in row order, 24 bytes each, little-endian.
#include <stdexcept>
#include <string>

#include "engine/Game.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Translate.h"

namespace {
void PutLE32(unsigned char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
}  // namespace

void TGame::DumpDebugFile() {
    DumpDebugFile(WritableDataDir() + "DEBUG.BIN");
}

void TGame::DumpDebugFile(const std::string& path) {
    const std::uint32_t level = Player().LastSize;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(FFieldWidth) * FFieldHeight * 24);
    for (int r = 0; r < FFieldHeight; ++r)
        for (int c = 0; c < FFieldWidth; ++c) {
            const std::uint32_t values[6] = {level,
                                             static_cast<std::uint32_t>(FMineCount),
                                             static_cast<std::uint32_t>(FMinesLeft),
                                             static_cast<std::uint32_t>(FUnresolvedCount),
                                             FCells[c][r].Mine,
                                             FCells[c][r].Image};
            for (std::uint32_t v : values) {
                unsigned char le[4];
                PutLE32(le, v);
                bytes.append(reinterpret_cast<const char*>(le), 4);
            }
        }
    // Replaced in one step: a reader never finds half a dump, and a pipe or a device put in its
    // place is refused rather than written into.
    const fileio::TReplaceResult result = fileio::ReplaceFile(path, bytes);
    if (!result.Ok())  //: %1: the file's name (DEBUG.BIN); %2: why, a clause.
        throw std::runtime_error(
            KsArg(KsTr("TGame", "Cannot write \"%1\": %2"), {path, result.Reason}));
}
