#pragma once

#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

namespace Vorlen {

/// Whole records kept as JSON text under one key of the run's store. A record names its fields with `Fields`
/// (see JsonRecord.h).
class KeyValueStoreUtils {
public:
    /// The record under `key`, or a fresh default one when the key is absent or holds no JSON object. Reading
    /// writes nothing.
    template <JsonRecord T>
    static T Read(std::string_view key) {
        T record{};
        ReadOverwrite(key, record);
        return record;
    }

    /// Fills `target`'s fields from the record under `key`, when there is one; fields the text leaves out keep
    /// what they held. False when nothing was read.
    template <JsonRecord T>
    static bool ReadOverwrite(std::string_view key, T& target) {
        const KeyValueStore& store = KeyValueStore::Current();
        if (!store.Has(key)) return false;
        return Json::Read(store.GetString(key, ""), target);
    }

    template <JsonRecord T>
    static void Write(std::string_view key, const T& data) {
        KeyValueStore::Current().SetString(key, Json::Write(data));
    }

    static void Clear(std::string_view key) { KeyValueStore::Current().Delete(key); }
};

}  // namespace Vorlen
