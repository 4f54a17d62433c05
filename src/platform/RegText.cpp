// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegText.h"

#include "platform/Translate.h"
#include "platform/TrimBlanks.h"

namespace registry {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kFoldedRootName = "hkey_current_user";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Parses 1 to maxDigits hex digits; false when s is anything else.
bool ParseHexNumber(std::string_view s, std::size_t maxDigits, std::uint32_t& value) {
    if (s.empty() || s.size() > maxDigits) return false;
    value = 0;
    for (char c : s) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = (value << 4) | static_cast<std::uint32_t>(d);
    }
    return true;
}

bool HasControlCharacter(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

bool IsStringType(std::uint32_t type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

class TParser {
public:
    explicit TParser(std::string_view text) : Source(text) {}

    std::unique_ptr<TRegKey> Run() {
        if (Source.size() > kMaxFileSize)
            throw ERegFormatError(0, KsTr("RegText", "the file is larger than 16 MiB"));
        std::string_view line;
        if (!NextLine(line)) return std::move(RootKey);  // an empty file holds nothing to lose
        if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        if (Trim(line) != kHeader)
            Fail(KsTr("RegText", "the file does not begin with \"REGEDIT4\""));
        while (NextLine(line)) {
            line = Trim(line);
            if (line.empty() || line.front() == ';') continue;
            if (line.front() == '[')
                ParseHeader(line);
            else if (line.front() == '"' || line.front() == '@')
                ParseValue(line);
            else
                Fail(KsTr("RegText", "a line is neither a key header nor a value"));
        }
        return std::move(RootKey);
    }

private:
    std::string_view Source;
    std::size_t Position = 0;
    std::size_t LineNumber = 0;
    std::unique_ptr<TRegKey> RootKey = std::make_unique<TRegKey>();
    TRegKey* SectionKey = nullptr;
    TRegPath HeaderPath;
    std::string Folding;

    [[noreturn]] void Fail(const std::string& message) const {
        throw ERegFormatError(LineNumber, message);
    }

    bool NextLine(std::string_view& line) {
        if (Position >= Source.size()) return false;
        std::size_t end = Source.find('\n', Position);
        if (end == std::string_view::npos) end = Source.size();
        line = Source.substr(Position, end - Position);
        Position = end + 1;
        ++LineNumber;
        if (line.size() > kMaxLineLength) Fail(KsTr("RegText", "a line is longer than 256 KiB"));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos)
            Fail(KsTr("RegText", "a line holds a NUL byte"));
        if (!text::IsValidUtf8(line)) Fail(KsTr("RegText", "a line is not valid UTF-8"));
        return true;
    }

    void ParseHeader(std::string_view line) {
        if (!line.ends_with(']')) Fail(KsTr("RegText", "a key header does not end with \"]\""));
        std::string_view rest = line.substr(1, line.size() - 2);
        if (rest.starts_with('-'))
            Fail(KsTr("RegText", "key deletions (\"[-...]\") are not supported"));
        TRegPath& path = HeaderPath;  // reused from header to header, as its names' room is
        path.clear();
        bool isRoot = true;
        while (true) {
            const std::size_t sep = rest.find('\\');
            const std::string_view name = rest.substr(0, sep);
            if (isRoot) {
                text::FoldCaseInto(name, Folding);
                if (Folding != kFoldedRootName)
                    Fail(KsTr("RegText", "a key lies outside HKEY_CURRENT_USER"));
                isRoot = false;
            } else {
                if (const std::string problem = NameProblem(name, true); !problem.empty())
                    Fail(problem);
                if (path.size() == kMaxDepth)
                    Fail(KsTr("RegText", "keys are nested deeper than 32 levels"));
                path.emplace_back(name);
            }
            if (sep == std::string_view::npos) break;
            rest.remove_prefix(sep + 1);
        }
        SectionKey = &CreateKey(*RootKey, path);
    }

    void ParseValue(std::string_view line) {
        std::size_t pos = 0;
        std::string name;
        if (line.front() == '@')
            pos = 1;
        else
            name = ParseQuoted(line, pos);
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        if (pos >= line.size() || line[pos] != '=')
            Fail(KsTr("RegText", "\"=\" is missing after a value name"));
        if (SectionKey == nullptr)
            Fail(KsTr("RegText", "a value comes before the first key header"));
        if (const std::string problem = NameProblem(name, false); !problem.empty()) Fail(problem);

        const std::string_view data = Trim(line.substr(pos + 1));
        std::uint32_t type;
        std::string bytes;
        if (data.starts_with('"')) {
            std::size_t end = 0;
            bytes = ParseQuoted(data, end);
            if (end != data.size()) Fail(KsTr("RegText", "unexpected text after a string value"));
            type = REG_SZ;
        } else if (data.starts_with("dword:")) {
            // Always eight digits: a shorter one is a file cut off inside the value.
            std::uint32_t v;
            const std::string_view digits = data.substr(6);
            if (digits.size() != 8 || !ParseHexNumber(digits, 8, v))
                Fail(KsTr("RegText", "a dword value needs exactly 8 hex digits"));
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
            type = REG_DWORD;
        } else if (data.starts_with("hex:")) {
            type = REG_BINARY;
            bytes = ParseHexData(data.substr(4));
        } else if (data.starts_with("hex(")) {
            const std::size_t close = data.find("):");
            if (close == std::string_view::npos ||
                !ParseHexNumber(data.substr(4, close - 4), 8, type))
                Fail(KsTr("RegText", "a hex(n): value has a bad type number"));
            bytes = ParseHexData(data.substr(close + 2));
            if (IsStringType(type) && bytes.ends_with('\0')) bytes.pop_back();
        } else if (data == "-") {
            Fail(KsTr("RegText", "value deletions (\"=-\") are not supported"));
        } else {
            Fail(KsTr("RegText", "a value is neither a string, a dword nor hex data"));
        }
        if (bytes.size() > kMaxDataSize)
            Fail(KsTr("RegText", "a value's data is larger than 64 KiB"));
        SectionKey->SetValue(name, type, std::move(bytes));
    }

    // line[pos] is the opening quote; pos ends just after the closing one.
    std::string ParseQuoted(std::string_view line, std::size_t& pos) {
        std::string out;
        ++pos;
        while (pos < line.size()) {
            // The plain run up to the next quote or backslash goes in whole.
            const std::size_t stop = line.find_first_of("\"\\", pos);
            if (stop == std::string_view::npos) break;
            out.append(line.substr(pos, stop - pos));
            pos = stop + 1;
            if (line[stop] == '"') return out;
            if (pos == line.size()) break;
            const char escaped = line[pos++];
            if (escaped != '\\' && escaped != '"')
                Fail(KsTr("RegText", "a string holds an escape other than \\\\ or \\\""));
            out += escaped;
        }
        Fail(KsTr("RegText", "a string is not closed"));
    }

    // The list after "hex:" or "hex(n):", with its continuation lines.
    std::string ParseHexData(std::string_view first) {
        std::string joined;  // only a value continued on further lines is copied
        std::string_view list = first;
        if (first.ends_with('\\')) {
            joined = first;
            while (joined.ends_with('\\')) {
                joined.pop_back();
                std::string_view next;
                if (!NextLine(next))
                    Fail(KsTr("RegText", "the file ends inside a continued hex value"));
                joined += Trim(next);
                if (joined.size() > kMaxLineLength)
                    Fail(KsTr("RegText", "a continued hex value is longer than 256 KiB"));
            }
            list = joined;
        }
        std::string bytes;
        bytes.reserve(list.size() / 3 + 1);
        std::string_view rest = Trim(list);
        if (rest.empty()) return bytes;
        while (true) {
            const std::size_t comma = rest.find(',');
            std::uint32_t b;
            if (!ParseHexNumber(Trim(rest.substr(0, comma)), 2, b))
                Fail(KsTr("RegText", "a hex value holds a bad byte"));
            bytes += static_cast<char>(b);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return bytes;
    }
};

void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    while (true) {
        const std::size_t stop = s.find_first_of("\\\"");
        out.append(s.substr(0, stop));
        if (stop == std::string_view::npos) break;
        out += '\\';
        out += s[stop];
        s.remove_prefix(stop + 1);
    }
    out += '"';
}

// v in small hex digits, at least minDigits of them.
void AppendHexNumber(std::string& out, std::uint32_t v, int minDigits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kDigits[v & 0x0F];
        v >>= 4;
    } while (v != 0 || n < minDigits);
    while (n > 0) out += digits[--n];
}

// Wraps before a line grows past 80 columns, as exports do.
void AppendHex(std::string& out, std::string_view bytes, bool terminate, std::size_t lineStart) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::size_t count = bytes.size() + (terminate ? 1 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ',';
            if (out.size() - lineStart >= 76) {
                out += "\\\n  ";
                lineStart = out.size() - 2;
            }
        }
        const auto b = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
}

void AppendValue(std::string& out, const TRegValue& value) {
    const std::size_t lineStart = out.size();
    if (value.Name.empty())
        out += '@';
    else
        AppendQuoted(out, value.Name);
    out += '=';
    const std::string& data = value.Data;
    if (value.Type == REG_SZ && text::IsValidUtf8(data) && !HasControlCharacter(data)) {
        AppendQuoted(out, data);
    } else if (value.Type == REG_DWORD && data.size() == 4) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[i]);
        out += "dword:";
        AppendHexNumber(out, v, 8);
    } else {
        if (value.Type == REG_BINARY) {
            out += "hex:";
        } else {
            out += "hex(";
            AppendHexNumber(out, value.Type, 1);
            out += "):";
        }
        AppendHex(out, data, IsStringType(value.Type), lineStart);
    }
    out += '\n';
}

void AppendKey(std::string& out, const TRegKey& key, std::string& path, bool isRoot) {
    if (!isRoot || !key.Values.Empty()) {
        out += '[';
        out += path;
        out += "]\n";
        for (const auto& value : key.Values.Items()) AppendValue(out, *value);
        out += '\n';
    }
    for (const auto& child : key.Keys.Items()) {
        const std::size_t length = path.size();
        path += '\\';
        path += child->Name;
        AppendKey(out, *child, path, false);
        path.resize(length);
    }
}

}  // namespace

ERegFormatError::ERegFormatError(std::size_t line, const std::string& message)
    //: %1: a line number of the registry file; %2: what is wrong with it.
    : std::runtime_error(
          line == 0 ? message
                    : KsArg(KsTr("RegText", "line %1: %2"), {std::to_string(line), message})),
      LineNumber(line) {}

std::unique_ptr<TRegKey> ParseRegText(std::string_view text) {
    return TParser(text).Run();
}

std::string FormatRegText(const TRegKey& root) {
    std::string out(kHeader);
    out += "\n\n";
    std::string path(kRootName);
    AppendKey(out, root, path, true);
    return out;
}

std::string NameProblem(std::string_view name, bool isKey) {
    if (isKey && name.empty()) return KsTr("RegText", "a key name is empty");
    if (name.size() > kMaxNameLength) return KsTr("RegText", "a name is longer than 1024 bytes");
    if (!text::IsValidUtf8(name)) return KsTr("RegText", "a name is not valid UTF-8");
    if (HasControlCharacter(name)) return KsTr("RegText", "a name holds a control character");
    if (isKey && name.find('\\') != std::string_view::npos)
        return KsTr("RegText", "a key name holds a backslash");
    return {};
}

}  // namespace registry
