/*
 * Keeps three power-up counts in the current store, one key each, with a floor applied on writing.
 */
#include "core/progress/PowerUpData.h"

#include <algorithm>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace Quenda::Crandle {
namespace {

constexpr int kNoStockYet = -1;

int Read(std::string_view key) {
    return KeyValueStore::Current().GetInt(key, kNoStockYet);
}
void Write(std::string_view key, int count) {
    // Setting -1 stores 0, so once a count has been written, these setters cannot bring it back to
    // kNoStockYet.
    KeyValueStore::Current().SetInt(key, std::max(count, 0));
}

}  // namespace

int PowerUpData::EyeCount() {
    return Read("eye_count");
}
void PowerUpData::SetEyeCount(int count) {
    Write("eye_count", count);
}
int PowerUpData::SprintCount() {
    return Read("sprint_count");
}
void PowerUpData::SetSprintCount(int count) {
    Write("sprint_count", count);
}
int PowerUpData::InvisibleCount() {
    return Read("invisible_count");
}
void PowerUpData::SetInvisibleCount(int count) {
    Write("invisible_count", count);
}

}  // namespace Quenda::Crandle
