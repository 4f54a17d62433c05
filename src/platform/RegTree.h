// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry in memory: a tree of keys, each with its values and subkeys, both kept in the
// order they were first created and found without regard to the case of their names.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/CaseFold.h"

namespace registry {

// Value types, numbered as the registry numbers them (and as "hex(n):" writes them).
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// Data are the value's bytes: the text of a string (UTF-8, without a terminating 0), four
// little-endian bytes of a DWORD, the bytes themselves otherwise.
struct TRegValue {
    std::string Name;  // as first written; "" is the key's default value
    std::uint32_t Type = REG_NONE;
    std::string Data;
};

// Items with a Name, in insertion order, looked up by the case folding of the name.
template <class T>
class TNamedList {
public:
    T* Find(std::string_view name) const {
        const auto it = ByFoldedName.find(Folded(name));
        return it == ByFoldedName.end() ? nullptr : Entries[it->second].get();
    }
    // The caller makes sure that no item of that name is present.
    T& Add(std::unique_ptr<T> item) {
        ByFoldedName.emplace(text::FoldCase(item->Name), Entries.size());
        Entries.push_back(std::move(item));
        return *Entries.back();
    }
    // The item of that name, or one made by make() (which gives it that name) and added; the
    // name is folded once for both.
    template <class Make>
    T& FindOrAdd(std::string_view name, Make&& make) {
        const auto [it, added] = ByFoldedName.try_emplace(Folded(name), Entries.size());
        if (added) {
            try {
                Entries.push_back(make());
            } catch (...) {
                ByFoldedName.erase(it);
                throw;
            }
        }
        return *Entries[it->second];
    }
    bool Remove(std::string_view name) {
        const auto it = ByFoldedName.find(Folded(name));
        if (it == ByFoldedName.end()) return false;
        const std::size_t pos = it->second;
        ByFoldedName.erase(it);
        Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [folded, i] : ByFoldedName)
            if (i > pos) --i;
        return true;
    }
    const std::vector<std::unique_ptr<T>>& Items() const { return Entries; }
    bool Empty() const { return Entries.empty(); }

private:
    std::vector<std::unique_ptr<T>> Entries;
    // Lookups fold into one buffer per thread rather than a new string each.
    static const std::string& Folded(std::string_view name) {
        thread_local std::string buffer;
        text::FoldCaseInto(name, buffer);
        return buffer;
    }
    std::unordered_map<std::string, std::size_t> ByFoldedName;
};

struct TRegKey {
    std::string Name;  // as first written; "" for the root
    TNamedList<TRegValue> Values;
    TNamedList<TRegKey> Keys;

    // Sets the value's type and data; a value that exists keeps its name's spelling and place.
    void SetValue(std::string_view name, std::uint32_t type, std::string data);
};

// A key's names from the root down; empty for the root itself.
using TRegPath = std::vector<std::string>;

TRegKey* FindKey(TRegKey& root, std::span<const std::string> path);
// Finds the key, creating whatever is missing on the way; existing keys keep their spelling.
TRegKey& CreateKey(TRegKey& root, std::span<const std::string> path);

}  // namespace registry
