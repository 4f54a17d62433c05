// SPDX-License-Identifier: GPL-3.0-or-later
// The registry file's text, as the store reads it at start-up and before every write. A file
// that parses must come out of the writer as a file that parses to the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/RegText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<registry::TRegKey> root;
    try {
        root = registry::ParseRegText(text);
    } catch (const registry::ERegFormatError&) {
        return 0;  // refused with a reason: what a damaged file gets
    }
    const std::string written = registry::FormatRegText(*root);
    std::string again;
    try {
        again = registry::FormatRegText(*registry::ParseRegText(written));
    } catch (const registry::ERegFormatError& e) {
        std::fprintf(stderr, "the writer made a file the reader refuses: %s\n", e.what());
        std::abort();
    }
    if (again != written) {
        std::fprintf(stderr, "a written file reads back differently\n");
        std::abort();
    }
    return 0;
}
