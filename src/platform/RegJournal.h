// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes one TRegistry made since it last read the file. Writing replays them on a fresh
// read of the file, under the lock, so that changes made meanwhile by another running copy of
// the game are kept.

#include <cstdint>
#include <string>

#include "platform/RegTree.h"

namespace registry {

struct TRegOp {
    enum TKind { SetValue, DeleteValue, CreateKey, DeleteKey };
    TKind Kind;
    TRegPath Key;
    std::string Name{};  // of the value
    std::uint32_t Type = REG_NONE;
    std::string Data{};
};

// Applies the change to the tree. Against a tree that another process changed, the later writer
// wins value by value: a value is set even where its key has vanished (the key is created
// again), and a key that has gained subkeys is not deleted.
void ApplyOp(TRegKey& root, const TRegOp& op);

}  // namespace registry
