// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegJournal.h"

namespace registry {

void ApplyOp(TRegKey& root, const TRegOp& op) {
    switch (op.Kind) {
        case TRegOp::SetValue:
            CreateKey(root, op.Key).SetValue(op.Name, op.Type, op.Data);
            break;
        case TRegOp::DeleteValue:
            if (TRegKey* key = FindKey(root, op.Key)) key->Values.Remove(op.Name);
            break;
        case TRegOp::CreateKey:
            CreateKey(root, op.Key);
            break;
        case TRegOp::DeleteKey: {
            if (op.Key.empty()) break;
            TRegKey* parent = FindKey(root, std::span(op.Key).first(op.Key.size() - 1));
            TRegKey* key = parent ? parent->Keys.Find(op.Key.back()) : nullptr;
            if (key != nullptr && key->Keys.Empty()) parent->Keys.Remove(op.Key.back());
            break;
        }
    }
}

}  // namespace registry
