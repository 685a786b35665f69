/*
 * Keeps the analytics counters in the key-value store, and the table of plays and wins per level
 * and mode beside them. The counter functions hold no state: they pass straight through to the
 * current store. The table is read from one JSON text at first use, stays in memory after that,
 * and is written back whole after each recorded play. RecordLevel is the one entry that changes
 * it: it loads, counts, saves and then answers with the win rate.
 */
#include "services/analytics/AnalyticsDataHandler.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/AppVersion.h"

namespace Vorlen {
namespace {

KeyValueStore& Store() {
    return KeyValueStore::Current();
}

}  // namespace

namespace AnalyticsDataHandler {

int RewardCount() {
    return Store().GetInt(kRewardCount, 0);
}

void SetRewardCount(int count) {
    Store().SetInt(kRewardCount, count);
}

int InterstitialCount() {
    return Store().GetInt(kInterstitialCount, 0);
}

void SetInterstitialCount(int count) {
    Store().SetInt(kInterstitialCount, count);
}

float SessionTime() {
    return Store().GetFloat(kSessionTime, 0);
}

void SetSessionTime(float seconds) {
    Store().SetFloat(kSessionTime, seconds);
}

int LevelCount() {
    return Store().GetInt(kLevelCount, 0);
}

void SetLevelCount(int count) {
    Store().SetInt(kLevelCount, count);
}

int DayCount() {
    return Store().GetInt(kDayCount, 0);
}

void SetDayCount(int count) {
    Store().SetInt(kDayCount, count);
}

std::optional<Moment> LastPlayedDay() {
    if (!Store().Has(kLastPlayedDay)) return Calendar::Now().StartOfDay();
    return Store().GetMoment(kLastPlayedDay);
}

void SetLastPlayedDay(Moment day) {
    Store().SetDate(kLastPlayedDay, day);
}

std::string FirstVersion() {
    return Store().GetString(kFirstVersion, AppVersion());
}

void SetFirstVersion(std::string_view version) {
    Store().SetString(kFirstVersion, version);
}

}  // namespace AnalyticsDataHandler

namespace FirstWinRate {
namespace {

/// The stored layout: two lists side by side, the n-th key belonging to the n-th value.
struct FirstWinRateData {
    std::vector<Key> m_Keys;
    std::vector<Value> m_Values;

    void Fields(auto& json) {
        json("m_Keys", m_Keys);
        json("m_Values", m_Values);
    }
};

struct Table {
    bool loaded = false;
    /// In the order the keys were first met.
    std::vector<std::pair<Key, Value>> entries;
};

RunStatic<Table> data;

Table& Loaded() {
    Table& table = *data;
    if (table.loaded) return table;
    // Set before the text is read, so the early returns for empty and unreadable text count as
    // loaded too. Otherwise each later call would parse the bad text and warn again, and would do
    // so even after new plays were counted.
    table.loaded = true;
    FirstWinRateData stored;
    const std::string text = Store().GetString(AnalyticsDataHandler::kFirstWinRateData, "");
    // Text that cannot be read starts the statistics afresh.
    if (text.empty()) return table;
    if (!Json::Read(text, stored)) {
        Log::Warning("The stored \"{}\" is no record; the statistics start afresh.",
                     AnalyticsDataHandler::kFirstWinRateData);
        return table;
    }
    // Lists of unequal length are cut to the shorter one: three keys with two values give two
    // entries.
    for (size_t i = 0; i < std::min(stored.m_Keys.size(), stored.m_Values.size()); ++i) {
        const auto same = [&](const auto& entry) { return entry.first == stored.m_Keys[i]; };
        // The first of several equal keys wins, so the table holds one row per key and the search
        // in RecordLevel is unambiguous.
        if (std::ranges::none_of(table.entries, same)) table.entries.emplace_back(stored.m_Keys[i], stored.m_Values[i]);
    }
    return table;
}

void Save(const Table& table) {
    FirstWinRateData stored;
    // Key and value are pushed in the same turn, which keeps the n-th key beside the n-th value as
    // Loaded expects.
    for (const auto& [key, value] : table.entries) {
        stored.m_Keys.push_back(key);
        stored.m_Values.push_back(value);
    }
    Store().SetString(AnalyticsDataHandler::kFirstWinRateData, Json::Write(stored));
}

}  // namespace

std::string Key::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "level", level, "mode", mode);
}

std::string Value::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "levelPlayedCount", levelPlayedCount, "winCount", winCount,
                       "win", win());
}

std::string Result::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "isFirstWin", isFirstWin, "winRate", winRate);
}

Result RecordLevel(int level, PlayMode mode, bool isWon) {
    Table& table = Loaded();
    const Key key{level, std::string(mode.value_or(""))};
    auto found = std::ranges::find_if(table.entries, [&](const auto& entry) { return entry.first == key; });
    // A new key goes to the end, which keeps the order of first meeting. The iterator is taken
    // from insert because growing the vector can invalidate the old one.
    if (found == table.entries.end()) found = table.entries.insert(table.entries.end(), {key, Value{}});
    Value& value = found->second;
    ++value.levelPlayedCount;
    if (isWon) ++value.winCount;
    Save(table);
    // The play was counted just above, so a new row divides by 1, not 0. Two losses and then a win
    // give 1 / 3, about 0.333.
    const float rate = static_cast<float>(value.winCount) / static_cast<float>(value.levelPlayedCount);
    // Both tests are needed: a loss after a single win also finds winCount at 1, but is no first
    // win.
    return {isWon && value.winCount == 1, static_cast<double>(rate)};
}

}  // namespace FirstWinRate

}  // namespace Vorlen
