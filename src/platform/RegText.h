// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry file's text: the layout of a registry export, in UTF-8.
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Kestrove 2000]
//   "LastPlayer"="Ann"
//   "Count"=dword:0000000a
//   "Bytes"=hex:01,02,ff
//   "Path"=hex(2):25,48,4f,4d,45,25,00
//   @="the default value"
//
// Strings are quoted with \\ and \" as the only escapes. A REG_EXPAND_SZ is written as hex(2):
// of its UTF-8 bytes and a terminating 00; a REG_SZ that cannot stand between quotes (control
// characters, bytes that are not UTF-8) is written the same way as hex(1):. Any other type n is
// kept as hex(n): of its bytes. Long hex lists are wrapped with a trailing "\" as exports do.
// Every key is written, parents before children, each block followed by a blank line. A dword
// has exactly eight hex digits, as exports write it; fewer mean a file cut off inside the value.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/RegTree.h"

namespace registry {

// Bounds that keep a damaged or hostile file from costing unbounded time or memory. The writer
// obeys them too (names, depth and data are checked when they are written), so everything that
// is written can be read back.
inline constexpr std::size_t kMaxFileSize = 16u << 20;     // bytes of the whole file
inline constexpr std::size_t kMaxLineLength = 256u << 10;  // bytes of a line, continuations joined
inline constexpr std::size_t kMaxDepth = 32;               // keys below HKEY_CURRENT_USER
inline constexpr std::size_t kMaxNameLength = 1024;        // bytes of a key or value name
inline constexpr std::size_t kMaxDataSize = 64u << 10;     // bytes of one value's data

inline constexpr std::string_view kRootName = "HKEY_CURRENT_USER";

// A file that is not a registry file we can read; Line() is 0 when no line is to blame.
class ERegFormatError : public std::runtime_error {
public:
    ERegFormatError(std::size_t line, const std::string& message);
    std::size_t Line() const { return LineNumber; }

private:
    std::size_t LineNumber;
};

// Throws ERegFormatError. Header, CRLF line ends, a UTF-8 byte order mark, ';' comments and
// repeated key headers (merged) are accepted; key or value deletions ("[-...]", "=-") are not.
std::unique_ptr<TRegKey> ParseRegText(std::string_view text);

std::string FormatRegText(const TRegKey& root);

// Why the name cannot be stored as a key name (isKey) or value name; "" when it can.
std::string NameProblem(std::string_view name, bool isKey);

}  // namespace registry
