#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

/// How the saves keep their records: "{kind}_{id}" to compact JSON. An absent key or an empty text is no record.
namespace RecordStore {

inline std::string Key(std::string_view kind, int id) {
    return fmt::format("{0}_{1}", kind, id);
}

/// Whether the key holds a text that is no record, which is logged. Such a key is left alone: overwriting it would
/// lose what the player had, and it is not ours to repair.
inline bool IsDamaged(std::string_view key) {
    const std::string text = KeyValueStore::Current().GetString(key, "");
    if (text.empty() || JsonValue::Parse(text).value_or(JsonValue()).IsObject()) return false;
    Log::Error("The saved item {} is no record and is left as it is: {}", key, text);
    return true;
}

template <class T>
std::optional<T> Read(std::string_view key) {
    const std::string text = KeyValueStore::Current().GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<T> record = Json::Parse<T>(text);
    if (!record) Log::Error("The saved item {} is no record and is left as it is: {}", key, text);
    return record;
}

template <class T>
void Write(std::string_view key, const T& record) {
    KeyValueStore::Current().SetString(key, Json::Write(record));
}

}  // namespace RecordStore
