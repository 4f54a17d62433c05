// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegTree.h"

namespace registry {

void TRegKey::SetValue(std::string_view name, std::uint32_t type, std::string data) {
    TRegValue& value = Values.FindOrAdd(name, [&] {
        return std::make_unique<TRegValue>(TRegValue{std::string(name), type, {}});
    });
    value.Type = type;
    value.Data = std::move(data);
}

TRegKey* FindKey(TRegKey& root, std::span<const std::string> path) {
    TRegKey* key = &root;
    for (const std::string& name : path) {
        key = key->Keys.Find(name);
        if (key == nullptr) return nullptr;
    }
    return key;
}

TRegKey& CreateKey(TRegKey& root, std::span<const std::string> path) {
    TRegKey* key = &root;
    for (const std::string& name : path) {
        key = &key->Keys.FindOrAdd(name, [&] {
            auto created = std::make_unique<TRegKey>();
            created->Name = name;
            return created;
        });
    }
    return *key;
}

}  // namespace registry
