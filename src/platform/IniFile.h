// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// INI files: "[Section]" lines, each followed by its "Key=Value" lines.
//
//   TIniFile ini("players.ini");
//   int count = ini.ReadInteger("Players", "Count", 0);
//   ini.WriteString("Players", "Player0", "Ann");
//   ini.UpdateFile();                         // the changes reach the disk here, all at once
//
// Sections and keys are compared without regard to letter case (Unicode simple case folding)
// and keep the spelling they were first written with; where a name is there twice, the first
// one counts. Keys and values are trimmed of spaces and tabs; a value between a pair of double
// or single quotes is read without them (and a value that would not read back as written, such
// as one with outer blanks, is written between double quotes). Lines starting with ';' are
// comments. A write changes the value where it stands, adds a new key after the last key of its
// section and a new section at the end, and keeps every other line as it was: comments, blank
// lines, unknown lines, their order and their line ends.
//
// The file is read whole when the object is made; a missing file reads as an empty one. A file
// over 16 MiB or with a line over 64 KiB, one that is not a regular file or cannot be read, is
// refused with EIniFileException before it is read whole. Writes are kept in memory until
// UpdateFile, which replaces the file in one step (fileio::ReplaceFile): a temporary file in the
// same folder, synced, renamed over the old one, with the old file's permissions, owner and group.
// A write-protected file is left alone. When that fails, or a name or value
// cannot be stored in the file, EIniFileException says "Unable to write to <path>" and the file
// stays as it was. The destructor writes nothing, so changes that did not reach UpdateFile are
// dropped, never written half.
//
// One object is used by one thread at a time, for reading too: a section's keys are indexed when
// the section is first read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the INI layer throws; what() is meant for the player's eyes, Reason() says why.
class EIniFileException : public std::runtime_error {
public:
    EIniFileException(const std::string& message, std::string reason = {})
        : std::runtime_error(message), Why(std::move(reason)) {}
    const std::string& Reason() const { return Why; }

private:
    std::string Why;
};

class TIniFile;

// One section of a file, found once, for reading many of its keys: each read then looks up its
// key alone. Reads as the file's own reads do, what the file holds at the time; valid while the
// file object lives and no section is erased from it.
class TIniSection {
public:
    bool Exists() const { return Index != 0; }
    std::string ReadString(std::string_view key, std::string_view def) const;
    std::int32_t ReadInteger(std::string_view key, std::int32_t def) const;
    bool ReadBool(std::string_view key, bool def) const;
    bool ValueExists(std::string_view key) const;

private:
    friend class TIniFile;
    TIniSection(const TIniFile& file, std::size_t index) : File(&file), Index(index) {}
    const TIniFile* File;
    std::size_t Index;  // 0 for a section the file lacks
};

class TIniFile {
public:
    static constexpr std::size_t MaxFileSize = 16u << 20;    // bytes of the whole file
    static constexpr std::size_t MaxLineLength = 64u << 10;  // bytes of one line, without its end

    explicit TIniFile(std::filesystem::path fileName);
    // The INI text given, as if read from fileName (which is not read); refused as a file would be.
    TIniFile(std::filesystem::path fileName, std::string_view text);

    const std::filesystem::path& FileName() const { return Path; }

    // An absent section or key gives def.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // Decimal (with an optional sign) or "0x" hexadecimal of at most 32 bits; def for an absent
    // key and for anything else, a number out of range included.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;
    // An integer; true when it is not 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;

    // Throw EIniFileException for a name that cannot stand in the file (empty, outer blanks, a
    // line break, ']' in a section, '=' in a key, a key starting with ';' or '[') and for a value
    // with a line break or a line too long to be read back.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"

    TIniSection Section(std::string_view section) const;
    bool SectionExists(std::string_view section) const;  // its "[...]" line is there
    bool ValueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> ReadSections() const;  // each name once, in file order
    std::vector<std::string> ReadSection(std::string_view section) const;  // its keys, each once
    // Every key of a section (of its first one, as for ReadSection) and every section name, as
    // the file spells them and repeats included: for a reader looking for patterns in the names,
    // without the cost of lists made once each.
    void ForEachKey(std::string_view section,
                    const std::function<void(std::string_view)>& visit) const;
    void ForEachSectionName(const std::function<void(std::string_view)>& visit) const;
    void EraseSection(std::string_view section);  // every section of that name, with its lines
    void DeleteKey(std::string_view section, std::string_view key);

    bool Modified() const { return Changed; }
    // Writes the file when something changed since it was read or last written. A file whose
    // owner made it write-protected is never replaced: that is a failure to write.
    void UpdateFile();
    // After UpdateFile: a sentence for the user when the file was written but could not keep its
    // group; "" otherwise.
    const std::string& WriteNotice() const { return Notice; }
    // The text UpdateFile writes.
    std::string Text() const;

private:
    enum class TEol : std::uint8_t { None, Lf, CrLf };
    // A line's text stays in Source until it is written; then it is one of Written.
    struct TLine {
        std::uint32_t At = 0;    // where its text starts in Source, or its place in Written
        std::uint32_t Size = 0;  // its length in Source
        bool Own = false;        // in Written
        TEol Eol = TEol::None;
    };
    // Folded names to places in one open-addressed table, the folded texts kept in one string
    // (Folds) that the tables of a file share. Where a name is there twice, the first one stays.
    class TNames {
    public:
        static constexpr std::size_t None = static_cast<std::size_t>(-1);

        void Reset(std::size_t expected);  // empties the table, with room for that many names
        std::size_t Find(std::string_view folded, const std::string& folds) const;  // or None
        void Add(std::string_view folded, std::size_t value, std::string& folds);

    private:
        static constexpr std::uint32_t Free = 0xFFFFFFFFu;
        struct TSlot {
            std::uint32_t Hash = 0;  // the low half of the name's hash
            std::uint32_t Value = Free;
            std::uint32_t At = 0;  // where the folded name starts in the folds
            std::uint32_t Size = 0;
        };
        std::vector<TSlot> Slots;  // a power of two of them, at most half used
        std::size_t Used = 0;
        static std::uint32_t HashOf(std::string_view folded);
        std::size_t SlotOf(std::uint32_t hash, std::string_view folded,
                           const std::string& folds) const;
        void Grow();
    };

    // A section's keys are indexed when the section is first looked into, so that the sections
    // nobody asks for cost only their lines.
    struct TSection {
        std::vector<TLine> Lines;  // the "[...]" line first, for a named section
        mutable TNames Keys;       // folded key -> line
        mutable bool Indexed = false;
        mutable std::size_t LastKey = 0;  // line of the last key; 0 (the "[...]" line) without keys
    };

    std::filesystem::path Path;
    std::string Source;                // the text as read
    std::vector<std::string> Written;  // the lines written since
    bool HasBom = false;
    TEol NewLineEnd = TEol::Lf;
    std::vector<TSection> Sections;  // [0]: the lines before the first section
    TNames SectionIndex;             // folded section name -> section, the first one
    mutable std::string Folds;       // the folded names of every table
    bool Changed = false;
    std::string Notice;

    void Parse();
    std::string_view LineText(const TLine& line) const {
        return line.Own ? std::string_view(Written[line.At])
                        : std::string_view(Source).substr(line.At, line.Size);
    }
    void SetText(TLine& line, std::string text);
    std::string_view SectionName(const TSection& section) const;
    void IndexNames();
    void IndexKeys(std::size_t section) const;
    friend class TIniSection;
    std::size_t FindSection(std::string_view section) const;  // TNames::None when absent
    const TLine* FindLine(std::size_t section, std::string_view key) const;
    [[noreturn]] void WriteError(const std::string& reason) const;
};
