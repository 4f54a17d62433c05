// DEBUG.BIN: every cell of the field in row order, 24 bytes each, little-endian.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/Game.h"
#include "platform/Paths.h"

namespace {
void PutLE32(unsigned char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " \"" + path + "\"");
}
}  // namespace

void TGame::DumpDebugFile() {
    DumpDebugFile(WritableDataDir() + "DEBUG.BIN");
}

void TGame::DumpDebugFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) Fail("Cannot create", path);
    const std::uint32_t level = Player().LastSize;
    for (int r = 0; r < FFieldHeight; ++r)
        for (int c = 0; c < FFieldWidth; ++c) {
            const std::uint32_t values[6] = {level,
                                             static_cast<std::uint32_t>(FMineCount),
                                             static_cast<std::uint32_t>(FMinesLeft),
                                             static_cast<std::uint32_t>(FUnresolvedCount),
                                             FCells[c][r].Mine,
                                             FCells[c][r].Image};
            for (std::uint32_t v : values) {
                unsigned char bytes[4];
                PutLE32(bytes, v);
                if (std::fwrite(bytes, 4, 1, file) != 1) {
                    const int saved = errno;
                    std::fclose(file);
                    errno = saved;
                    Fail("Cannot write", path);
                }
            }
        }
    // The records sit in the stream's buffer until here; a full disk shows up now, as a write.
    if (std::fflush(file) != 0) {
        const int saved = errno;
        std::fclose(file);
        errno = saved;
        Fail("Cannot write", path);
    }
    if (std::fclose(file) != 0) Fail("Cannot close", path);
}
