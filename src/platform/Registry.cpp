// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Registry.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/RegFile.h"
#include "platform/RegText.h"
#include "platform/Translate.h"

using namespace registry;

namespace {

std::string LittleEndian(std::uint64_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

std::uint64_t FromLittleEndian(std::string_view bytes) {
    std::uint64_t v = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(bytes[i]);
    return v;
}

std::string TypeName(std::uint32_t type) {
    switch (type) {
        case REG_SZ:
            return "REG_SZ";
        case REG_EXPAND_SZ:
            return "REG_EXPAND_SZ";
        case REG_BINARY:
            return "REG_BINARY";
        case REG_DWORD:
            return "REG_DWORD";
        default:
            //: A registry value's type given by its number, as in "it is type 7, not REG_DWORD".
            return KsArg(KsTr("Registry", "type %1"), {std::to_string(type)});
    }
}

bool IsStringType(std::uint32_t type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

//: %1: the key's name, quoted; %2: what is wrong with it.
std::string CannotCreateKey(std::string_view key, const std::string& problem) {
    return KsArg(KsTr("Registry", "Cannot create the key %1: %2."), {Quoted(key), problem});
}

//: The end of "It was left as it is and ..." or "It was kept as <file> and ...".
std::string NewRegistryUsed() {
    return KsTr("Registry", "a new, empty registry is used");
}

std::string CannotSave() {
    return KsTr("Registry", "Changes cannot be saved.");
}

}  // namespace

TRegistry::TRegistry() : TRegistry(DefaultFileName()) {}

TRegistry::TRegistry(std::filesystem::path fileName) : StoreFile(std::move(fileName)) {}

TRegistry::TRegistry(std::string* text) : StoreFile("(memory)"), MemoryText(text) {}

TRegistry::~TRegistry() {
    try {
        Flush();
    } catch (...) {
        // Nothing can be reported from here; callers that care call CloseKey or Flush themselves.
    }
}

std::filesystem::path TRegistry::DefaultFileName() {
    std::filesystem::path base;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {  // a relative value is to be ignored
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] == '\0') {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw != nullptr ? pw->pw_dir : nullptr;
        }
        if (home == nullptr)
            throw ERegistryException(
                KsTr("Registry", "Cannot find the home folder, where the registry file is kept."));
        base = std::filesystem::path(home) / ".config";
    }
    return base / "Kestrove 2000" / "registry.reg";
}

// ---- reading and writing the file

TRegKey& TRegistry::Root() {
    if (!RootKey && MemoryText) {
        try {
            RootKey = ParseRegText(*MemoryText);
        } catch (const ERegFormatError& e) {
            //: %1: what is wrong with it.
            DamageNotices +=
                KsArg(KsTr("Registry", "The registry in memory is damaged (%1)."), {e.what()});
            RootKey = std::make_unique<TRegKey>();
        }
    }
    if (!RootKey) {
        std::error_code ec;
        if (std::filesystem::exists(StoreFile, ec) || ec) {
            const TWriteCheck check = CheckWritable(StoreFile);
            if (check.Kind == TWriteCheck::Unusable) {
                // Not a file to read or replace: the registry lives in memory for this object.
                UnusableReason = check.Reason;
            } else {
                // A store that cannot be written is read without the lock: nobody can replace it
                // halfway, and a lock file may not even be creatable beside it.
                std::optional<TFileLock> lock;
                if (!HeldLock && check.Kind == TWriteCheck::Writable) {
                    try {
                        lock.emplace(StoreFile);
                    } catch (const ERegistryReadOnly&) {
                    }
                }
                try {
                    RootKey =
                        ReadDisk(nullptr, NewRegistryUsed(), check.Kind == TWriteCheck::Writable);
                } catch (const ERegistryException& e) {
                    UnusableReason = e.what();  // never written over: what it holds is not known
                }
            }
        }
        if (!RootKey) RootKey = std::make_unique<TRegKey>();
    }
    return *RootKey;
}

std::unique_ptr<TRegKey> TRegistry::ReadDisk(std::string* text, std::string_view whatNext,
                                             bool mayMoveAside) {
    TFileContent content = ReadFileBounded(StoreFile, kMaxFileSize);
    if (!content.Exists) return std::make_unique<TRegKey>();
    try {
        if (content.TooLarge)
            throw ERegFormatError(0, KsTr("RegText", "the file is larger than 16 MiB"));
        auto root = ParseRegText(content.Text);
        if (text != nullptr) *text = std::move(content.Text);
        return root;
    } catch (const ERegFormatError& e) {
        //: %1: the file's name, quoted; %2: what is wrong with it.
        const std::string damaged = KsArg(KsTr("Registry", "The registry file %1 is damaged (%2)."),
                                          {Quoted(StoreFile.string()), e.what()});
        if (!DamageNotices.empty()) DamageNotices += '\n';
        if (!mayMoveAside) {
            //: %1: what the game does instead, e.g. "a new, empty registry is used".
            DamageNotices +=
                damaged + " " + KsArg(KsTr("Registry", "It was left as it is and %1."), {whatNext});
            return nullptr;
        }
        std::filesystem::path aside;
        try {
            aside = MoveAside(StoreFile);
        } catch (const ERegistryException& failure) {
            throw ERegistryException(damaged + " " + failure.what());
        }
        //: %1: the name of the file kept aside, quoted; %2: what the game does instead.
        DamageNotices += damaged + " " +
                         KsArg(KsTr("Registry", "It was kept as %1 and %2."),
                               {Quoted(aside.string()), whatNext});
        return nullptr;
    }
}

void TRegistry::CreateFolder() const {
    if (!StoreFile.has_parent_path()) return;
    std::error_code ec;
    std::filesystem::create_directories(StoreFile.parent_path(), ec);
    if (ec)
        //: %1: the folder's name, quoted; %2: the system's reason.
        throw ERegistryException(
            KsArg(KsTr("Registry", "Cannot create the folder %1 for the registry file: %2."),
                  {Quoted(StoreFile.parent_path().string()), ec.message()}));
}

void TRegistry::Flush() {
    if (Journal.empty() && !MemoryChanged) return;
    if (MemoryText) {
        std::string text = FormatRegText(Root());
        if (text.size() > kMaxFileSize)
            throw ERegistryException(
                KsTr("Registry",
                     "The registry would grow beyond 16 MiB; the last changes were not written."));
        *MemoryText = std::move(text);
        Journal.clear();
        MemoryChanged = false;
        return;
    }
    if (const std::string reason = ReadOnlyReason(); !reason.empty())
        throw ERegistryReadOnly(reason, CannotSave());
    CreateFolder();
    std::optional<TFileLock> lock;
    if (!HeldLock) lock.emplace(StoreFile);  // a second lock of our own would wait for the first
    std::string diskText;
    std::unique_ptr<TRegKey> merged;
    if (HeldLock && LockedRead) {
        // Read under the lock that is still held: the tree in memory is the file's with the
        // changes made since, and nobody can have written in between.
        diskText = std::move(*LockedRead);
        LockedRead.reset();
    } else {
        //: The end of "It was left as it is and ..." or "It was kept as <file> and ...".
        merged = ReadDisk(&diskText, KsTr("Registry", "replaced by the registry in memory"));
        if (merged)
            for (const TRegOp& op : Journal) ApplyOp(*merged, op);
    }
    // Once the file turned out damaged, what this process last read and changed is the best left.
    const std::string text = FormatRegText(merged ? *merged : Root());
    if (text.size() > kMaxFileSize)
        throw ERegistryException(
            KsTr("Registry",
                 "The registry would grow beyond 16 MiB; the last changes were not written."));
    if (text != diskText) {
        const std::string notice = WriteFileAtomically(StoreFile, text);
        if (!notice.empty() && DamageNotices.find(notice) == std::string::npos) {
            if (!DamageNotices.empty()) DamageNotices += '\n';
            DamageNotices += notice;
        }
    }
    if (merged) {
        RootKey = std::move(merged);
        OpenKeyFound = false;
    }
    Journal.clear();
}

void TRegistry::Update(const std::function<void()>& fn) {
    Flush();
    if (MemoryText) {
        fn();
        Flush();
        return;
    }
    // A store not read yet is read once, under the lock below, when it can take changes.
    if (RootKey || CheckWritable(StoreFile).Kind != TWriteCheck::Writable)
        if (const std::string reason = ReadOnlyReason(); !reason.empty())
            throw ERegistryReadOnly(reason, CannotSave());
    CreateFolder();
    HeldLock = std::make_unique<TFileLock>(StoreFile);
    struct TRelease {
        std::unique_ptr<TFileLock>& Lock;
        std::optional<std::string>& Read;
        ~TRelease() {
            Lock.reset();
            Read.reset();
        }
    } release{HeldLock, LockedRead};
    std::string text;
    std::unique_ptr<TRegKey> fresh;
    const bool first = RootKey == nullptr;
    try {
        fresh = ReadDisk(&text, NewRegistryUsed());
    } catch (const ERegistryException& e) {
        if (!first) throw;
        // As at a first read anywhere else: a file that cannot be read is never written over.
        UnusableReason = e.what();
        RootKey = std::make_unique<TRegKey>();
        OpenKeyFound = false;
        throw ERegistryReadOnly(UnusableReason, CannotSave());
    }
    if (fresh) {
        RootKey = std::move(fresh);
        LockedRead = std::move(text);
    } else {
        RootKey = std::make_unique<TRegKey>();
    }
    OpenKeyFound = false;
    fn();
    Flush();
}

std::string TRegistry::TakeDamageReport() {
    Root();  // a damaged file is found when it is first read
    return std::exchange(DamageNotices, {});
}

std::string TRegistry::ReadOnlyReason() {
    Root();  // a file that cannot be read is found so when it is first read
    if (!UnusableReason.empty() || MemoryText) return UnusableReason;
    return CheckWritable(StoreFile).Reason;
}

void TRegistry::Apply(TRegOp op) {
    TRegKey* open = op.Kind == TRegOp::SetValue && op.Key == OpenPath ? CurrentKey() : nullptr;
    if (open)
        open->SetValue(op.Name, op.Type, op.Data);
    else
        ApplyOp(Root(), op);
    // A key created or deleted may be the open one or lie on its path.
    if (op.Kind == TRegOp::CreateKey || op.Kind == TRegOp::DeleteKey) OpenKeyFound = false;
    Journal.push_back(std::move(op));
}

// ---- keys

std::optional<TRegPath> TRegistry::ResolvePath(std::string_view key) const {
    TRegPath path;
    if (key.starts_with('\\'))
        key.remove_prefix(1);
    else
        path = OpenPath;
    if (key.ends_with('\\')) key.remove_suffix(1);
    if (key.empty()) return path;
    while (true) {
        const std::size_t sep = key.find('\\');
        const std::string_view name = key.substr(0, sep);
        if (name.empty()) return std::nullopt;
        path.emplace_back(name);
        if (sep == std::string_view::npos) return path;
        key.remove_prefix(sep + 1);
    }
}

TRegKey* TRegistry::CurrentKey() {
    // Every value read or written goes through the open key: found once per OpenKey, not by its
    // path again for each value (keys are held by pointer, so adding others never moves it).
    TRegKey& root = Root();
    if (!OpenKeyFound) {
        OpenKey_ = FindKey(root, OpenPath);
        OpenKeyFound = true;
    }
    return OpenKey_;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
    std::optional<TRegPath> path = ResolvePath(key);
    if (!path) {
        if (canCreate)
            throw ERegistryException(CannotCreateKey(key, KsTr("RegText", "a key name is empty")));
        return false;
    }
    if (FindKey(Root(), *path) == nullptr) {
        if (!canCreate) return false;
        if (path->size() > kMaxDepth)
            throw ERegistryException(
                CannotCreateKey(key, KsTr("Registry", "keys nest at most 32 levels deep")));
        for (const std::string& name : *path)
            if (const std::string problem = NameProblem(name, true); !problem.empty())
                throw ERegistryException(CannotCreateKey(key, problem));
        Apply({TRegOp::CreateKey, *path});
    }
    TRegKey* k = &Root();  // remember the names as the registry spells them
    for (std::string& name : *path) {
        k = k->Keys.Find(name);
        name = k->Name;
    }
    OpenPath = std::move(*path);
    OpenKeyFound = false;
    return true;
}

void TRegistry::CloseKey() {
    OpenPath.clear();
    OpenKeyFound = false;
    Flush();
}

std::string TRegistry::CurrentPath() const {
    std::string path;
    for (const std::string& name : OpenPath) path += "\\" + name;
    return path.empty() ? "\\" : path;
}

bool TRegistry::KeyExists(std::string_view key) {
    const std::optional<TRegPath> path = ResolvePath(key);
    return path && FindKey(Root(), *path) != nullptr;
}

bool TRegistry::HasSubKeys() {
    const TRegKey* key = CurrentKey();
    return key != nullptr && !key->Keys.Empty();
}

std::vector<std::string> TRegistry::GetKeyNames() {
    std::vector<std::string> names;
    if (const TRegKey* key = CurrentKey())
        for (const auto& child : key->Keys.Items()) names.push_back(child->Name);
    return names;
}

bool TRegistry::DeleteKey(std::string_view key) {
    const std::optional<TRegPath> path = ResolvePath(key);
    if (!path) return false;
    if (path->empty())
        throw ERegistryException(KsTr("Registry", "HKEY_CURRENT_USER itself cannot be deleted."));
    const TRegKey* found = FindKey(Root(), *path);
    if (found == nullptr) return false;
    if (!found->Keys.Empty())
        //: %1: the key's name, quoted.
        throw ERegistryException(
            KsArg(KsTr("Registry", "Cannot delete the key %1: it has subkeys, which go first."),
                  {Quoted(key)}));
    Apply({TRegOp::DeleteKey, *path});
    return true;
}

// ---- values

const TRegValue* TRegistry::FindValue(std::string_view name) {
    const TRegKey* key = CurrentKey();
    return key != nullptr ? key->Values.Find(name) : nullptr;
}

std::vector<std::string> TRegistry::GetValueNames() {
    std::vector<std::string> names;
    if (const TRegKey* key = CurrentKey())
        for (const auto& value : key->Values.Items()) names.push_back(value->Name);
    return names;
}

bool TRegistry::ValueExists(std::string_view name) {
    return FindValue(name) != nullptr;
}

TRegDataType TRegistry::GetDataType(std::string_view name) {
    const TRegValue* value = FindValue(name);
    switch (value != nullptr ? value->Type : REG_NONE) {
        case REG_SZ:
            return TRegDataType::rdString;
        case REG_EXPAND_SZ:
            return TRegDataType::rdExpandString;
        case REG_DWORD:
            return TRegDataType::rdInteger;
        case REG_BINARY:
            return TRegDataType::rdBinary;
        default:
            return TRegDataType::rdUnknown;
    }
}

int TRegistry::GetDataSize(std::string_view name) {
    const TRegValue* value = FindValue(name);
    if (value == nullptr) return -1;
    return static_cast<int>(value->Data.size() + (IsStringType(value->Type) ? 1 : 0));
}

void TRegistry::ReadError(std::string_view name, const std::string& problem) const {
    //: %1: the value's name, %2: the key's name, both quoted; %3: what is wrong.
    throw ERegistryException(KsArg(KsTr("Registry", "Cannot read the value %1 of the key %2: %3."),
                                   {Quoted(name), Quoted(CurrentPath()), problem}));
}

void TRegistry::WriteError(std::string_view name, const std::string& problem) const {
    //: %1: the value's name, %2: the key's name, both quoted; %3: what is wrong.
    throw ERegistryException(KsArg(KsTr("Registry", "Cannot write the value %1 of the key %2: %3."),
                                   {Quoted(name), Quoted(CurrentPath()), problem}));
}

const TRegValue& TRegistry::ValueToRead(std::string_view name) {
    const TRegValue* value = FindValue(name);
    if (value == nullptr) ReadError(name, KsTr("Registry", "it does not exist"));
    return *value;
}

std::string TRegistry::ReadString(std::string_view name) {
    const TRegValue* value = FindValue(name);
    if (value == nullptr) return {};
    if (!IsStringType(value->Type))
        //: %1: the value's type, e.g. REG_DWORD.
        ReadError(name, KsArg(KsTr("Registry", "it is %1, not a string"), {TypeName(value->Type)}));
    return value->Data;
}

std::int32_t TRegistry::ReadInteger(std::string_view name) {
    const TRegValue& value = ValueToRead(name);
    if (value.Type != REG_DWORD)
        ReadError(name, KsArg(KsTr("Registry", "it is %1, not REG_DWORD"), {TypeName(value.Type)}));
    if (value.Data.size() != 4)
        ReadError(name, KsArg(KsTr("Registry", "a REG_DWORD of %1 bytes"),
                              {std::to_string(value.Data.size())}));
    return static_cast<std::int32_t>(FromLittleEndian(value.Data));
}

bool TRegistry::ReadBool(std::string_view name) {
    return ReadInteger(name) != 0;
}

std::size_t TRegistry::ReadBinaryData(std::string_view name, void* buffer, std::size_t bufSize) {
    const TRegValue* value = FindValue(name);
    if (value == nullptr) return 0;
    if (IsStringType(value->Type) || value->Type == REG_DWORD)
        ReadError(name,
                  KsArg(KsTr("Registry", "it is %1, not REG_BINARY"), {TypeName(value->Type)}));
    if (value->Data.size() > bufSize)
        ReadError(name, KsArg(KsTr("Registry", "it holds %1 bytes, more than %2"),
                              {std::to_string(value->Data.size()), std::to_string(bufSize)}));
    std::memcpy(buffer, value->Data.data(), value->Data.size());
    return value->Data.size();
}

double TRegistry::ReadFloat(std::string_view name) {
    const TRegValue& value = ValueToRead(name);
    if (value.Type != REG_BINARY)
        ReadError(name,
                  KsArg(KsTr("Registry", "it is %1, not REG_BINARY"), {TypeName(value.Type)}));
    if (value.Data.size() != 8)
        ReadError(name, KsArg(KsTr("Registry", "it holds %1 bytes, not the 8 of a number"),
                              {std::to_string(value.Data.size())}));
    return std::bit_cast<double>(FromLittleEndian(value.Data));
}

void TRegistry::WriteValue(std::string_view name, std::uint32_t type, std::string data) {
    if (const std::string problem = NameProblem(name, false); !problem.empty())
        WriteError(name, problem);
    if (data.size() > kMaxDataSize)
        WriteError(name, KsTr("Registry", "the data are larger than 64 KiB"));
    TRegKey* key = CurrentKey();
    if (key == nullptr) WriteError(name, KsTr("Registry", "the key no longer exists"));
    if (MemoryText) {
        // Nothing replays the changes of a registry in memory: its tree is what Flush writes.
        key->SetValue(name, type, std::move(data));
        MemoryChanged = true;
        return;
    }
    Apply({TRegOp::SetValue, OpenPath, std::string(name), type, std::move(data)});
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
    WriteValue(name, REG_SZ, std::string(value));
}

void TRegistry::WriteExpandString(std::string_view name, std::string_view value) {
    WriteValue(name, REG_EXPAND_SZ, std::string(value));
}

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) {
    WriteValue(name, REG_DWORD, LittleEndian(static_cast<std::uint32_t>(value), 4));
}

void TRegistry::WriteBool(std::string_view name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteBinaryData(std::string_view name, const void* buffer, std::size_t size) {
    WriteValue(name, REG_BINARY, std::string(static_cast<const char*>(buffer), size));
}

void TRegistry::WriteFloat(std::string_view name, double value) {
    WriteValue(name, REG_BINARY, LittleEndian(std::bit_cast<std::uint64_t>(value), 8));
}

bool TRegistry::DeleteValue(std::string_view name) {
    if (FindValue(name) == nullptr) return false;
    Apply({TRegOp::DeleteValue, OpenPath, std::string(name)});
    return true;
}
