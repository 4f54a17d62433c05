// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user registry: keys under HKEY_CURRENT_USER holding typed values, kept in one UTF-8
// text file in the layout of a registry export (see RegText.h), by default
// $XDG_CONFIG_HOME/Kestrove 2000/registry.reg (~/.config/... when the variable is unset).
//
//   TRegistry reg;
//   reg.OpenKey("\\Software\\Kestrove 2000\\Players\\Ann", true);
//   reg.WriteInteger("LastSize", 2);
//   reg.OpenKey("Beginner", true);            // relative to the open key
//   reg.WriteFloat("Date1", 36424.0);
//   reg.CloseKey();                           // the changes reach the disk here
//
// Paths: "\A\B" is absolute, "A\B" is relative to the open key, a trailing "\" is ignored, and
// "\" is HKEY_CURRENT_USER itself, which is also the open key before any OpenKey and after
// CloseKey. Key and value names are compared without regard to case (Unicode simple case
// folding) and keep the spelling they were first written with. Subkeys and values are listed
// in the order they were created. The value named "" is the key's default value.
//
// Writing: changes are kept in memory until CloseKey, Flush or the destructor writes them all
// at once; OpenKey does not write, so saving a key with its subkeys costs one write. A write
// takes a lock beside the file, reads the file again, replays this object's changes on what it
// finds (so changes that another running copy of the game wrote meanwhile are kept; where both
// set the same value, the later write wins) and replaces the file atomically: a crash leaves
// the old or the new file, never a mix. The destructor cannot report a failure; callers that
// care call CloseKey or Flush, which throw and keep the changes for another try.
//
// Reading: the file is read at the first call that needs it and again at every write.
// A file that cannot be read as a registry file (bad syntax, not UTF-8, a NUL byte, a line over
// 256 KiB, keys deeper than 32 levels, more than 16 MiB) is renamed to
// "<file>.damaged-YYYYmmdd-HHMMSS" and the registry goes on without it; TakeDamageReport tells
// the caller once. An empty file is an empty registry. Names may be at most 1024 bytes of UTF-8
// without control characters, data at most 64 KiB; a key name cannot hold "\".
//
// A store that cannot take changes is still read: a file made write-protected (the owner's write
// bit is respected even for root), a folder or file system that cannot be written (read
// without the lock), and something that is not a regular file or cannot be read (an empty
// registry). ReadOnlyReason says why, and every write throws ERegistryReadOnly; nothing is
// replaced. A replaced file keeps its permission bits.
//
// Errors are thrown as ERegistryException. One object is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RegFile.h"
#include "platform/RegJournal.h"
#include "platform/RegTree.h"
#include "platform/RegistryError.h"

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry {
public:
    TRegistry();  // at DefaultFileName()
    explicit TRegistry(std::filesystem::path fileName);
    // A registry held in *text rather than in a file, for tests and fuzzing: read from it, and
    // each write replaces it; there is no lock, and it can always take changes.
    explicit TRegistry(std::string* text);
    ~TRegistry();  // flushes; a failure is swallowed
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    static std::filesystem::path DefaultFileName();
    const std::filesystem::path& FileName() const { return StoreFile; }

    // Keys. OpenKey returns false when the key is absent and canCreate is false; it throws when a
    // key to be created has a name that cannot be stored. It never writes to the disk.
    bool OpenKey(std::string_view key, bool canCreate);
    void CloseKey();                  // back to the root, then Flush()
    std::string CurrentPath() const;  // "\Software\Kestrove 2000", as spelt in the registry
    bool KeyExists(std::string_view key);
    bool HasSubKeys();
    std::vector<std::string> GetKeyNames();  // subkeys of the open key
    // False when the key does not exist. Throws for a key that has subkeys (delete them first)
    // and for the root. Once the open key is deleted, reading it finds nothing and writing throws.
    bool DeleteKey(std::string_view key);

    // Values of the open key.
    std::vector<std::string> GetValueNames();
    bool ValueExists(std::string_view name);
    TRegDataType GetDataType(std::string_view name);  // rdUnknown also when the value is absent
    int GetDataSize(std::string_view name);  // bytes, with a string's terminating 0; -1 if absent

    // Each read throws when the value has another type. An absent value reads as "" for
    // ReadString and as 0 bytes read for ReadBinaryData; the other reads throw.
    std::string ReadString(std::string_view name);    // REG_SZ or REG_EXPAND_SZ, unexpanded
    std::int32_t ReadInteger(std::string_view name);  // REG_DWORD
    bool ReadBool(std::string_view name);             // REG_DWORD, any non-zero is true
    // REG_BINARY (or a type this API does not name) of at most bufSize bytes; returns the size.
    std::size_t ReadBinaryData(std::string_view name, void* buffer, std::size_t bufSize);
    double ReadFloat(std::string_view name);  // REG_BINARY of exactly 8 bytes, little-endian IEEE

    void WriteString(std::string_view name, std::string_view value);        // REG_SZ
    void WriteExpandString(std::string_view name, std::string_view value);  // REG_EXPAND_SZ
    void WriteInteger(std::string_view name, std::int32_t value);           // REG_DWORD
    void WriteBool(std::string_view name, bool value);                      // REG_DWORD 1 or 0
    void WriteBinaryData(std::string_view name, const void* buffer,
                         std::size_t size);                // REG_BINARY
    void WriteFloat(std::string_view name, double value);  // REG_BINARY, 8 bytes
    bool DeleteValue(std::string_view name);               // false when absent

    // Writes the changes made since the last write; does nothing when there are none.
    void Flush();
    // A read-modify-write: writes what is pending, then holds the lock from a fresh read of the
    // file through fn to the write of fn's changes, so that what fn read is still what the file
    // holds when its changes land (another running copy cannot write in between). When fn throws,
    // the lock is let go and its changes so far wait for the next write, as after a failed Flush.
    void Update(const std::function<void()>& fn);
    // The notice about a damaged file that was put aside, once; "" when there is nothing to tell.
    std::string TakeDamageReport();
    // Why changes cannot reach the file, a sentence naming it; "" when they can. Such a store is
    // read (without the lock when none can be had) and used in memory; a write throws
    // ERegistryReadOnly and keeps the changes.
    std::string ReadOnlyReason();

private:
    std::filesystem::path StoreFile;
    std::string* MemoryText = nullptr;           // set for a registry held in memory
    std::unique_ptr<registry::TRegKey> RootKey;  // null until the file is first read
    registry::TRegPath OpenPath;
    registry::TRegKey* OpenKey_ = nullptr;  // the key at OpenPath, once OpenKeyFound
    bool OpenKeyFound = false;
    std::vector<registry::TRegOp> Journal;
    bool MemoryChanged = false;  // a registry in memory has values set since its last write
    std::string DamageNotices;
    std::string UnusableReason;  // why the file could not be read; it is then never written
    std::unique_ptr<registry::TFileLock> HeldLock;  // set only inside Update
    // The file's text as Update read it under HeldLock; the tree in memory is that text with the
    // journal applied, so the write inside Update needs no second read.
    std::optional<std::string> LockedRead;

    registry::TRegKey& Root();
    void CreateFolder() const;
    // The file's tree and, when text is given, its text; null when the file was damaged (and
    // has been moved aside when mayMoveAside). The caller holds the lock, if one can be had.
    std::unique_ptr<registry::TRegKey> ReadDisk(std::string* text, std::string_view whatNext,
                                                bool mayMoveAside = true);
    std::optional<registry::TRegPath> ResolvePath(std::string_view key) const;
    registry::TRegKey* CurrentKey();
    const registry::TRegValue* FindValue(std::string_view name);
    const registry::TRegValue& ValueToRead(std::string_view name);
    void Apply(registry::TRegOp op);
    void WriteValue(std::string_view name, std::uint32_t type, std::string data);
    [[noreturn]] void ReadError(std::string_view name, const std::string& problem) const;
    [[noreturn]] void WriteError(std::string_view name, const std::string& problem) const;
};
