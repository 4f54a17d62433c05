// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>

#include "platform/CaseFold.h"
#include "platform/FileIO.h"
#include "platform/Translate.h"
#include "platform/TrimBlanks.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// One string of the parts; g++ 12 warns falsely about chains of operator+ on literals.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const std::string_view part : parts) out.append(part);
    return out;
}

// Names as they are compared: their Unicode simple case folding.
std::string Fold(std::string_view name) {
    return text::FoldCase(name);
}

// The folding of a name looked up, in one of two buffers of this thread, so that a lookup costs
// no new string (a write looks up a section and a key at once).
const std::string& Folded(std::string_view name, int slot = 0) {
    thread_local std::string buffers[2];
    text::FoldCaseInto(name, buffers[slot]);
    return buffers[slot];
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool IsQuoted(std::string_view s) {
    return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front();
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// "[Name]" with anything after the bracket: the section's name.
std::optional<std::string_view> HeaderName(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    const std::size_t close = t.find(']', 1);
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

// "Key=Value": the key, trimmed; nothing for comments, headers and lines without a key.
std::optional<std::string_view> KeyOfLine(std::string_view line) {
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(line.substr(0, eq));
    if (key.empty()) return std::nullopt;
    return key;
}

std::string_view ValueOfLine(std::string_view line) {
    std::string_view value = Trim(line.substr(line.find('=') + 1));
    if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
    return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view s) {
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint64_t v = 0;
        for (const char c : s.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return std::nullopt;
            v = v * 16 + static_cast<std::uint64_t>(digit);
            if (v > 0xFFFFFFFFu) return std::nullopt;
        }
        // Eight hex digits are the 32 bits of the number, as a two's complement.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

//: %1: the file's name.
std::string TooLargeText() {
    return KsTr("IniFile", "The file \"%1\" is larger than 16 MiB; it is not read as an INI file.");
}

// Refuses what would cost unbounded memory before reading it whole.
std::optional<std::string> ReadBounded(const std::filesystem::path& file) {
    fileio::TReadResult read = fileio::ReadFile(file, TIniFile::MaxFileSize);
    switch (read.Status) {
        case fileio::TReadStatus::Ok:
            return std::move(read.Bytes);
        case fileio::TReadStatus::Missing:
            return std::nullopt;
        case fileio::TReadStatus::TooLarge:
            throw EIniFileException(KsArg(TooLargeText(), {file.native()}));
        case fileio::TReadStatus::NotRegular:
            throw EIniFileException(
                KsArg(KsTr("IniFile", "Cannot read \"%1\": it is not a regular file."),
                      {file.native()}),
                read.Reason);
        case fileio::TReadStatus::Failed:
            break;
    }
    const std::string why = read.Error ? std::strerror(read.Error) : read.Reason;
    //: %1: the file's name; %2: the system's reason.
    throw EIniFileException(
        KsArg(KsTr("IniFile", "Cannot read the file \"%1\": %2."), {file.native(), why}),
        read.Reason);
}

}  // namespace

TIniFile::TIniFile(std::filesystem::path fileName) : Path(std::move(fileName)) {
    const std::optional<std::string> text = ReadBounded(Path);
    Parse(text ? std::string_view(*text) : std::string_view());
}

TIniFile::TIniFile(std::filesystem::path fileName, std::string_view text)
    : Path(std::move(fileName)) {
    if (text.size() > MaxFileSize) throw EIniFileException(KsArg(TooLargeText(), {Path.native()}));
    Parse(text);
}

void TIniFile::Parse(std::string_view text) {
    Sections.assign(1, TSection{});
    if (text.substr(0, kBom.size()) == kBom) {
        HasBom = true;
        text.remove_prefix(kBom.size());
    }
    // The lines of each section counted first, so that every vector is made at its size once.
    std::vector<std::size_t> planned(1, 0);
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t nl = rest.find('\n');
        std::string_view body = rest.substr(0, nl);
        if (nl != std::string_view::npos && !body.empty() && body.back() == '\r')
            body.remove_suffix(1);
        if (HeaderName(body)) planned.push_back(0);
        ++planned.back();
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    }
    Sections.reserve(planned.size());
    Sections[0].Lines.reserve(planned[0]);
    bool eolSeen = false;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const std::size_t nl = text.find('\n');
        TLine line;
        std::string_view body = text.substr(0, nl);
        if (nl == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(nl + 1);
            line.Eol = TEol::Lf;
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                line.Eol = TEol::CrLf;
            }
            if (!eolSeen) NewLineEnd = line.Eol, eolSeen = true;
        }
        if (body.size() > MaxLineLength)
            throw EIniFileException(
                //: %1: the file's name; %2: a line number.
                KsArg(KsTr("IniFile",
                           "The file \"%1\" has a line longer than 64 KiB (line %2); "
                           "it is not read as an INI file."),
                      {Path.string(), std::to_string(lineNo)}));
        line.Text = std::string(body);
        if (const auto name = HeaderName(line.Text)) {
            TSection section;
            section.Name = std::string(*name);
            section.Lines.reserve(planned[Sections.size()]);
            Sections.push_back(std::move(section));
        }
        Sections.back().Lines.push_back(std::move(line));
    }
    for (std::size_t i = 1; i < Sections.size(); ++i) IndexKeys(Sections[i]);
    IndexSections();
}

void TIniFile::IndexKeys(TSection& section) const {
    section.Keys.clear();
    section.Keys.reserve(section.Lines.size() - 1);
    section.LastKey = 0;
    for (std::size_t i = 1; i < section.Lines.size(); ++i)
        if (const auto key = KeyOfLine(section.Lines[i].Text)) {
            section.Keys.emplace(Fold(*key), i);  // the first one stays
            section.LastKey = i;
        }
}

void TIniFile::IndexSections() {
    SectionIndex.clear();
    SectionIndex.reserve(Sections.size() - 1);
    for (std::size_t i = 1; i < Sections.size(); ++i)
        SectionIndex.emplace(Fold(Sections[i].Name), i);
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view section) const {
    const auto it = SectionIndex.find(Folded(section));
    return it == SectionIndex.end() ? nullptr : &Sections[it->second];
}

const TIniFile::TLine* TIniFile::FindLine(std::string_view section, std::string_view key) const {
    const TSection* s = FindSection(section);
    if (!s) return nullptr;
    const auto it = s->Keys.find(Folded(key));
    return it == s->Keys.end() ? nullptr : &s->Lines[it->second];
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    const TLine* line = FindLine(section, key);
    return std::string(line ? ValueOfLine(line->Text) : def);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
    const TLine* line = FindLine(section, key);
    if (!line) return def;
    return ParseInteger(ValueOfLine(line->Text)).value_or(def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteError(const std::string& reason) const {
    //: %1: the file's name; followed by the reason in a message of its own.
    throw EIniFileException(KsArg(KsTr("IniFile", "Unable to write to %1"), {Path.string()}),
                            reason);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (section.empty() || Trim(section) != section || HasLineBreak(section) ||
        section.find(']') != std::string_view::npos)
        WriteError(
            KsArg(KsTr("IniFile", "the section name \"%1\" cannot stand in the file"), {section}));
    if (key.empty() || Trim(key) != key || HasLineBreak(key) ||
        key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[')
        WriteError(KsArg(KsTr("IniFile", "the key \"%1\" cannot stand in the file"), {key}));
    if (HasLineBreak(value))
        WriteError(KsArg(KsTr("IniFile", "the value of \"%1\" holds a line break"), {key}));

    // The line is built in place, once: "key=value", the value between double quotes when it
    // would not read back as written otherwise.
    const bool quote = Trim(value) != value || IsQuoted(value);
    const std::size_t length = key.size() + 1 + value.size() + (quote ? 2 : 0);
    if (length > MaxLineLength)
        WriteError(
            KsArg(KsTr("IniFile", "the value of \"%1\" is longer than a line may be"), {key}));
    const auto compose = [&](std::string& text, std::string_view lineKey) {
        text.clear();
        text.reserve(lineKey.size() + 1 + value.size() + (quote ? 2 : 0));
        text.append(lineKey).append(1, '=');
        if (quote) text.append(1, '"');
        text.append(value);
        if (quote) text.append(1, '"');
    };

    const std::string& foldedSection = Folded(section, 0);
    auto found = SectionIndex.find(foldedSection);
    if (found == SectionIndex.end()) {
        // A new section goes at the end, after a blank line.
        TSection& last = Sections.back();
        if (!last.Lines.empty()) {
            if (last.Lines.back().Eol == TEol::None) last.Lines.back().Eol = NewLineEnd;
            if (!Trim(last.Lines.back().Text).empty()) last.Lines.push_back({"", NewLineEnd});
        }
        TSection fresh;
        fresh.Name = std::string(section);
        fresh.Lines.push_back({Cat({"[", fresh.Name, "]"}), NewLineEnd});
        Sections.push_back(std::move(fresh));
        found = SectionIndex.emplace(foldedSection, Sections.size() - 1).first;
    }
    TSection& s = Sections[found->second];
    const std::string& foldedKey = Folded(key, 1);
    if (const auto it = s.Keys.find(foldedKey); it != s.Keys.end()) {
        // The key keeps its spelling in the file; only a line that changes is written again.
        TLine& line = s.Lines[it->second];
        const std::string_view lineKey = *KeyOfLine(line.Text);
        const std::string_view text = line.Text;
        const bool same =
            text.size() == length - key.size() + lineKey.size() &&
            text.substr(0, lineKey.size()) == lineKey && text[lineKey.size()] == '=' &&
            text.substr(lineKey.size() + 1 + (quote ? 1 : 0), value.size()) == value &&
            (!quote || (text[lineKey.size() + 1] == '"' && text.back() == '"'));
        if (!same) {
            std::string changed;
            compose(changed, lineKey);
            line.Text = std::move(changed);
            Changed = true;
        }
        return;
    }
    // After the section's last key, before the blank lines and comments that close it. Every key
    // stands before that place, so the indexes of the keys do not move.
    const std::size_t at = s.LastKey + 1;
    if (s.Lines[at - 1].Eol == TEol::None) s.Lines[at - 1].Eol = NewLineEnd;
    TLine fresh{{}, NewLineEnd};
    compose(fresh.Text, key);
    s.Lines.insert(s.Lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(fresh));
    s.Keys.emplace(foldedKey, at);
    s.LastKey = at;
    Changed = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindLine(section, key) != nullptr;
}

std::vector<std::string> TIniFile::ReadSections() const {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < Sections.size(); ++i) {
        const auto it = SectionIndex.find(Folded(Sections[i].Name));
        if (it != SectionIndex.end() && it->second == i) names.push_back(Sections[i].Name);
    }
    return names;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    const TSection* s = FindSection(section);
    if (!s) return keys;
    for (std::size_t i = 1; i < s->Lines.size(); ++i) {
        const auto key = KeyOfLine(s->Lines[i].Text);
        if (!key) continue;
        const auto it = s->Keys.find(Folded(*key));
        if (it != s->Keys.end() && it->second == i) keys.emplace_back(*key);
    }
    return keys;
}

void TIniFile::EraseSection(std::string_view section) {
    const std::string folded = Fold(section);
    const auto before = Sections.size();
    Sections.erase(std::remove_if(Sections.begin() + 1, Sections.end(),
                                  [&](const TSection& s) { return Fold(s.Name) == folded; }),
                   Sections.end());
    if (Sections.size() == before) return;
    IndexSections();
    Changed = true;
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    const auto found = SectionIndex.find(Fold(section));
    if (found == SectionIndex.end()) return;
    TSection& s = Sections[found->second];
    const auto it = s.Keys.find(Fold(key));
    if (it == s.Keys.end()) return;
    s.Lines.erase(s.Lines.begin() + static_cast<std::ptrdiff_t>(it->second));
    IndexKeys(s);
    Changed = true;
}

std::string TIniFile::Text() const {
    std::size_t size = HasBom ? kBom.size() : 0;
    for (const TSection& s : Sections)
        for (const TLine& line : s.Lines) size += line.Text.size() + 2;
    std::string out;
    out.reserve(size);  // one allocation, however many lines
    if (HasBom) out += kBom;
    for (const TSection& s : Sections)
        for (const TLine& line : s.Lines) {
            out += line.Text;
            if (line.Eol == TEol::Lf) out += '\n';
            if (line.Eol == TEol::CrLf) out += "\r\n";
        }
    return out;
}

void TIniFile::UpdateFile() {
    if (!Changed) return;
    const std::string text = Text();
    if (text.size() > MaxFileSize)
        WriteError(KsTr("IniFile", "the file would be larger than 16 MiB"));
    const fileio::TReplaceResult result = fileio::ReplaceFile(Path, text);
    if (!result.Ok()) WriteError(result.Reason);
    Notice = result.GroupNotice;
    Changed = false;
}
