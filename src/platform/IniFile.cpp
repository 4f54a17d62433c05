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

// The folding of a name looked up, made where it is used: a lookup costs no new string.
using Folded = text::TFolded;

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
    if (line.empty() || (line.front() != '[' && !IsBlank(line.front()))) return std::nullopt;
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

// ---- the tables of names

std::uint32_t TIniFile::TNames::HashOf(std::string_view folded) {
    const std::uint64_t h = std::hash<std::string_view>{}(folded);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

void TIniFile::TNames::Reset(std::size_t expected) {
    Slots.clear();
    Used = 0;
    if (expected == 0) return;
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    Slots.assign(size, TSlot{});
}

// The slot holding folded, or the free slot where it would go.
std::size_t TIniFile::TNames::SlotOf(std::uint32_t hash, std::string_view folded,
                                     const std::string& folds) const {
    const std::size_t mask = Slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = Slots[i];
        if (slot.Value == Free) return i;
        if (slot.Hash == hash && slot.Size == folded.size() &&
            std::string_view(folds.data() + slot.At, slot.Size) == folded)
            return i;
    }
}

std::size_t TIniFile::TNames::Find(std::string_view folded, const std::string& folds) const {
    if (Slots.empty()) return None;
    const TSlot& slot = Slots[SlotOf(HashOf(folded), folded, folds)];
    return slot.Value == Free ? None : slot.Value;
}

void TIniFile::TNames::Add(std::string_view folded, std::size_t value, std::string& folds) {
    // Places and lengths are kept in 32 bits: far more than a file of 16 MiB can name.
    if (folds.size() + folded.size() > Free || value >= Free) throw std::length_error("INI names");
    if (2 * (Used + 1) > Slots.size()) Grow();
    const std::uint32_t hash = HashOf(folded);
    TSlot& slot = Slots[SlotOf(hash, folded, folds)];
    if (slot.Value != Free) return;  // the first one stays
    slot = TSlot{hash, static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(folds.size()),
                 static_cast<std::uint32_t>(folded.size())};
    folds.append(folded);
    ++Used;
}

void TIniFile::TNames::Grow() {
    std::vector<TSlot> old(std::max<std::size_t>(16, 2 * Slots.size()));
    old.swap(Slots);
    const std::size_t mask = Slots.size() - 1;
    for (const TSlot& slot : old) {
        if (slot.Value == Free) continue;
        std::size_t i = slot.Hash & mask;
        while (Slots[i].Value != Free) i = (i + 1) & mask;
        Slots[i] = slot;
    }
}

// ---- reading

TIniFile::TIniFile(std::filesystem::path fileName) : Path(std::move(fileName)) {
    if (std::optional<std::string> text = ReadBounded(Path)) Source = std::move(*text);
    Parse();
}

TIniFile::TIniFile(std::filesystem::path fileName, std::string_view text)
    : Path(std::move(fileName)) {
    if (text.size() > MaxFileSize) throw EIniFileException(KsArg(TooLargeText(), {Path.native()}));
    Source = std::string(text);
    Parse();
}

void TIniFile::Parse() {
    std::string_view text = Source;
    Sections.assign(1, TSection{});
    if (text.substr(0, kBom.size()) == kBom) {
        HasBom = true;
        text.remove_prefix(kBom.size());
    }
    // The lines counted first, and the lines that may open a section, so that every table is
    // made at its size once.
    std::size_t count = 0, headers = 0;
    for (const char *p = text.data(), *end = p + text.size(); p != end; ++count) {
        headers += *p == '[' || IsBlank(*p);
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = nl ? static_cast<const char*>(nl) + 1 : end;
    }
    Sections.reserve(headers + 1);
    Folds.clear();
    SectionIndex.Reset(headers);
    // Every line in one table, each section's name indexed as it comes; a section takes its
    // lines when the next one starts.
    std::vector<TLine> all;
    all.reserve(count);
    std::size_t first = 0;  // the current section's first line in all
    const auto close = [&] {
        Sections.back().Lines.assign(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
        first = all.size();
    };
    bool eolSeen = false;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        TLine line;
        std::string_view body = text.substr(0, nl);
        line.At = static_cast<std::uint32_t>(body.data() - Source.data());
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
                      {Path.string(), std::to_string(all.size() + 1)}));
        line.Size = static_cast<std::uint32_t>(body.size());
        if (const auto name = HeaderName(body)) {
            close();
            Sections.emplace_back();
            SectionIndex.Add(Folded(*name), Sections.size() - 1, Folds);
        }
        all.push_back(line);
    }
    close();
}

// A line written once keeps its place in Written; the text it replaces is dropped.
void TIniFile::SetText(TLine& line, std::string text) {
    if (!line.Own) {
        line.At = static_cast<std::uint32_t>(Written.size());
        line.Own = true;
        Written.push_back(std::move(text));
    } else {
        Written[line.At] = std::move(text);
    }
}

std::string_view TIniFile::SectionName(const TSection& section) const {
    return *HeaderName(LineText(section.Lines.front()));
}

void TIniFile::IndexNames() {
    Folds.clear();
    SectionIndex.Reset(Sections.size());
    for (std::size_t i = 1; i < Sections.size(); ++i) {
        SectionIndex.Add(Folded(SectionName(Sections[i])), i, Folds);
        Sections[i].Keys.Reset(0);
        Sections[i].Indexed = false;
    }
}

void TIniFile::IndexKeys(std::size_t section) const {
    const TSection& s = Sections[section];
    if (s.Indexed) return;
    s.Keys.Reset(s.Lines.size() - 1);
    s.LastKey = 0;
    for (std::size_t n = 1; n < s.Lines.size(); ++n)
        if (const auto key = KeyOfLine(LineText(s.Lines[n]))) {
            s.Keys.Add(Folded(*key), n, Folds);
            s.LastKey = n;
        }
    s.Indexed = true;
}

std::size_t TIniFile::FindSection(std::string_view section) const {
    return SectionIndex.Find(Folded(section), Folds);
}

const TIniFile::TLine* TIniFile::FindLine(std::size_t section, std::string_view key) const {
    if (section == TNames::None || section == 0) return nullptr;
    IndexKeys(section);
    const std::size_t n = Sections[section].Keys.Find(Folded(key), Folds);
    return n == TNames::None ? nullptr : &Sections[section].Lines[n];
}

TIniSection TIniFile::Section(std::string_view section) const {
    const std::size_t i = FindSection(section);
    return TIniSection(*this, i == TNames::None ? 0 : i);
}

std::string TIniSection::ReadString(std::string_view key, std::string_view def) const {
    const TIniFile::TLine* line = File->FindLine(Index, key);
    return std::string(line ? ValueOfLine(File->LineText(*line)) : def);
}

std::int32_t TIniSection::ReadInteger(std::string_view key, std::int32_t def) const {
    const TIniFile::TLine* line = File->FindLine(Index, key);
    if (!line) return def;
    return ParseInteger(ValueOfLine(File->LineText(*line))).value_or(def);
}

bool TIniSection::ReadBool(std::string_view key, bool def) const {
    return ReadInteger(key, def ? 1 : 0) != 0;
}

bool TIniSection::ValueExists(std::string_view key) const {
    return File->FindLine(Index, key) != nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
    return Section(section).ReadString(key, def);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t def) const {
    return Section(section).ReadInteger(key, def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return Section(section).ReadBool(key, def);
}

// ---- writing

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
    const auto compose = [&](TLine& line, std::string_view lineKey) {
        std::string text;
        text.reserve(lineKey.size() + 1 + value.size() + (quote ? 2 : 0));
        text.append(lineKey).append(1, '=');
        if (quote) text.append(1, '"');
        text.append(value);
        if (quote) text.append(1, '"');
        SetText(line, std::move(text));
    };

    const Folded foldedSection(section);
    std::size_t index = SectionIndex.Find(foldedSection, Folds);
    if (index == TNames::None) {
        // A new section goes at the end, after a blank line.
        TSection& last = Sections.back();
        if (!last.Lines.empty()) {
            if (last.Lines.back().Eol == TEol::None) last.Lines.back().Eol = NewLineEnd;
            if (!Trim(LineText(last.Lines.back())).empty()) {
                TLine blank;
                blank.Eol = NewLineEnd;
                last.Lines.push_back(blank);
            }
        }
        TSection fresh;
        TLine header;
        header.Eol = NewLineEnd;
        SetText(header, Cat({"[", section, "]"}));
        fresh.Lines.push_back(header);
        fresh.Indexed = true;
        Sections.push_back(std::move(fresh));
        index = Sections.size() - 1;
        SectionIndex.Add(foldedSection, index, Folds);
    }
    IndexKeys(index);
    TSection& s = Sections[index];
    const Folded foldedKey(key);
    if (const std::size_t n = s.Keys.Find(foldedKey, Folds); n != TNames::None) {
        // The key keeps its spelling in the file; only a line that changes is written again.
        TLine& line = s.Lines[n];
        const std::string_view text = LineText(line);
        const std::string_view lineKey = *KeyOfLine(text);
        const bool same =
            text.size() == length - key.size() + lineKey.size() &&
            text.substr(0, lineKey.size()) == lineKey && text[lineKey.size()] == '=' &&
            text.substr(lineKey.size() + 1 + (quote ? 1 : 0), value.size()) == value &&
            (!quote || (text[lineKey.size() + 1] == '"' && text.back() == '"'));
        if (!same) {
            compose(line, lineKey);
            Changed = true;
        }
        return;
    }
    // After the section's last key, before the blank lines and comments that close it. Every key
    // stands before that place, so the indexes of the keys do not move.
    const std::size_t at = s.LastKey + 1;
    if (s.Lines[at - 1].Eol == TEol::None) s.Lines[at - 1].Eol = NewLineEnd;
    TLine fresh;
    fresh.Eol = NewLineEnd;
    compose(fresh, key);
    s.Lines.insert(s.Lines.begin() + static_cast<std::ptrdiff_t>(at), fresh);
    s.Keys.Add(foldedKey, at, Folds);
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
    return FindSection(section) != TNames::None;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Section(section).ValueExists(key);
}

std::vector<std::string> TIniFile::ReadSections() const {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < Sections.size(); ++i) {
        const std::string_view name = SectionName(Sections[i]);
        if (SectionIndex.Find(Folded(name), Folds) == i) names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
    std::vector<std::string> keys;
    const std::size_t i = FindSection(section);
    if (i == TNames::None) return keys;
    IndexKeys(i);
    const TSection& s = Sections[i];
    for (std::size_t n = 1; n < s.Lines.size(); ++n) {
        const auto key = KeyOfLine(LineText(s.Lines[n]));
        if (key && s.Keys.Find(Folded(*key), Folds) == n) keys.emplace_back(*key);
    }
    return keys;
}

void TIniFile::ForEachKey(std::string_view section,
                          const std::function<void(std::string_view)>& visit) const {
    const std::size_t i = FindSection(section);
    if (i == TNames::None) return;
    const TSection& s = Sections[i];
    for (std::size_t n = 1; n < s.Lines.size(); ++n)
        if (const auto key = KeyOfLine(LineText(s.Lines[n]))) visit(*key);
}

void TIniFile::ForEachSectionName(const std::function<void(std::string_view)>& visit) const {
    for (std::size_t i = 1; i < Sections.size(); ++i) visit(SectionName(Sections[i]));
}

// Both change the places of lines or sections, so the table of names is made again: linear in
// the file, which is fine for edits that are rare.
void TIniFile::EraseSection(std::string_view section) {
    const Folded folded(section);
    const auto before = Sections.size();
    Sections.erase(std::remove_if(Sections.begin() + 1, Sections.end(),
                                  [&](const TSection& s) {
                                      return Folded(SectionName(s)).View() == folded.View();
                                  }),
                   Sections.end());
    if (Sections.size() == before) return;
    IndexNames();
    Changed = true;
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    const std::size_t i = FindSection(section);
    if (i == TNames::None) return;
    IndexKeys(i);
    const std::size_t n = Sections[i].Keys.Find(Folded(key), Folds);
    if (n == TNames::None) return;
    TSection& s = Sections[i];
    s.Lines.erase(s.Lines.begin() + static_cast<std::ptrdiff_t>(n));
    IndexNames();
    Changed = true;
}

std::string TIniFile::Text() const {
    std::size_t size = HasBom ? kBom.size() : 0;
    for (const TSection& s : Sections)
        for (const TLine& line : s.Lines) size += LineText(line).size() + 2;
    std::string out;
    out.reserve(size);  // one allocation, however many lines
    if (HasBom) out += kBom;
    for (const TSection& s : Sections)
        for (const TLine& line : s.Lines) {
            out += LineText(line);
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
