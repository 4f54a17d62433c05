// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry in memory: a tree of keys, each with its values and subkeys, both kept in the
// order they were first created and found without regard to the case of their names.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

// Items with a Name, in insertion order, looked up by the case folding of the name. The index is
// an open-addressing table of entry numbers over the foldings kept beside the entries, so adding
// an item costs no allocation of its own (only the vectors' amortised growth): a store of a few
// thousand players adds some hundred thousand values at each read.
template <class T>
class TNamedList {
public:
    T* Find(std::string_view name) const {
        if (Index.empty()) return nullptr;
        const std::string& folded = Folded(name);
        const std::size_t at = Slot(folded, std::hash<std::string_view>{}(folded));
        return Index[at] == 0 ? nullptr : Entries[Index[at] - 1].get();
    }
    // The caller makes sure that no item of that name is present.
    T& Add(std::unique_ptr<T> item) {
        std::string folded = text::FoldCase(item->Name);
        const std::size_t hash = std::hash<std::string_view>{}(folded);
        Grow();
        Insert(std::move(item), std::move(folded), hash);
        return *Entries.back();
    }
    // The item of that name, or one made by make() (which gives it that name) and added; the
    // name is folded once for both.
    template <class Make>
    T& FindOrAdd(std::string_view name, Make&& make) {
        const std::string& folded = Folded(name);
        const std::size_t hash = std::hash<std::string_view>{}(folded);
        if (!Index.empty())
            if (const std::size_t at = Slot(folded, hash); Index[at] != 0)
                return *Entries[Index[at] - 1];
        std::unique_ptr<T> item = make();
        Grow();
        Insert(std::move(item), folded, hash);
        return *Entries.back();
    }
    bool Remove(std::string_view name) {
        if (Index.empty()) return false;
        const std::string& folded = Folded(name);
        const std::size_t at = Slot(folded, std::hash<std::string_view>{}(folded));
        if (Index[at] == 0) return false;
        const auto pos = static_cast<std::ptrdiff_t>(Index[at] - 1);
        Entries.erase(Entries.begin() + pos);
        Foldings_.erase(Foldings_.begin() + pos);
        Hashes.erase(Hashes.begin() + pos);
        Rebuild(Index.size());
        return true;
    }
    const std::vector<std::unique_ptr<T>>& Items() const { return Entries; }
    bool Empty() const { return Entries.empty(); }

private:
    std::vector<std::unique_ptr<T>> Entries;
    std::vector<std::string> Foldings_;  // of each entry's name
    std::vector<std::size_t> Hashes;     // of each folding
    // Entry number + 1 per slot, 0 for a free one; a power of two in size, at most half full.
    std::vector<std::uint32_t> Index;

    // Lookups fold into one buffer per thread rather than a new string each.
    static const std::string& Folded(std::string_view name) {
        thread_local std::string buffer;
        text::FoldCaseInto(name, buffer);
        return buffer;
    }
    // The slot holding the folding, or the free slot where it would go. Index is not empty.
    std::size_t Slot(std::string_view folded, std::size_t hash) const {
        const std::size_t mask = Index.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint32_t entry = Index[at];
            if (entry == 0 || (Hashes[entry - 1] == hash && Foldings_[entry - 1] == folded))
                return at;
        }
    }
    void Grow() {
        if ((Entries.size() + 1) * 2 > Index.size()) Rebuild(Index.empty() ? 16 : Index.size() * 2);
    }
    void Rebuild(std::size_t slots) {
        Index.assign(slots, 0);
        const std::size_t mask = slots - 1;
        for (std::size_t i = 0; i < Entries.size(); ++i) {
            std::size_t at = Hashes[i] & mask;
            while (Index[at] != 0) at = (at + 1) & mask;
            Index[at] = static_cast<std::uint32_t>(i + 1);
        }
    }
    void Insert(std::unique_ptr<T> item, std::string folded, std::size_t hash) {
        // Room first, so that a failed allocation leaves the three vectors alike.
        if (Entries.size() == Entries.capacity()) {
            const std::size_t room = Entries.empty() ? 8 : Entries.size() * 2;
            Entries.reserve(room);
            Foldings_.reserve(room);
            Hashes.reserve(room);
        }
        const std::size_t mask = Index.size() - 1;
        std::size_t at = hash & mask;
        while (Index[at] != 0) at = (at + 1) & mask;
        Entries.push_back(std::move(item));
        Foldings_.push_back(std::move(folded));
        Hashes.push_back(hash);
        Index[at] = static_cast<std::uint32_t>(Entries.size());
    }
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
