/*
 * Turns each question about the player into a read or write of one stored value, under a key that
 * is fixed or built from an id, a kind or a mode. Apart from the level record and the bag of skin
 * ids for other characters, which live in memory, nothing is cached. Creation has to come first:
 * it publishes the instance, drops the kept record and counts the day before the player is
 * segmented. Amounts are stored here as given; the wallet sets their bounds.
 */
#include "core/progress/PlayerDataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/progress/Helper.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "services/analytics/Analytics.h"

using Quenda::LevelResult;
using Quenda::TypeEquipment;
using Quenda::Crandle::PowerUpType;

Ref<PlayerDataManager> PlayerDataManager::Instance;

namespace {

// Must stay above 1: with a single id, a player wearing it would leave the bag in
// GetIdSkinOtherPlayer empty even after a refill, with nothing to pick.
constexpr int kSkinIdsForOthers = 27;

KeyValueStore& Store() {
    return KeyValueStore::Current();
}
int ReadInt(std::string_view key, int otherwise) {
    return Store().GetInt(key, otherwise);
}
bool ReadFlag(std::string_view key, bool otherwise) {
    // Only a stored 1 is true. A missing key gives back `otherwise`, but a stored 2 reads false
    // even when the default is true.
    return Store().GetInt(key, otherwise ? 1 : 0) == 1;
}
void WriteInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
void WriteFlag(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

// The parts run together without a separator, so a kind's name must not end in a digit, or its
// last digit and the id could read as another kind's longer id.
std::string UnlockKey(TypeEquipment type, int id) {
    return fmt::format("{}{}{}", Helper::DataTypeSkin, NameOf(type), id);
}
std::string EquipKey(TypeEquipment type) {
    return fmt::format("{}{}", Helper::DataEquipSkin, NameOf(type));
}
std::string WatchKey(TypeEquipment type, int id) {
    return fmt::format("{}{}{}", Helper::DataNumberWatchVideo, NameOf(type), id);
}
// Level 5 gives "5_" and the mode's name. No mode may be named "win" or "lose", as ResultKey
// counts under those keys.
std::string ScoreKey(int id, GameMode mode) {
    return fmt::format("{}_{}", id, GameModeName(mode));
}

std::optional<std::string> ResultKey(int id, LevelResult result) {
    if (result == LevelResult::Win) return fmt::format("{0}_win", id);
    if (result == LevelResult::Lose) return fmt::format("{0}_lose", id);
    return std::nullopt;
}

}  // namespace

void PlayerDataManager::OnCreated() {
    Instance = this;
    // Makes the next GetDataLevel read the store instead of answering with a record kept from
    // before.
    dataLevel.reset();
    // Comes before the segmenting, so the day count sent to analytics already includes today.
    CountPlayDay();
    Vorlen::Analytics::Instance()->SegmentUser(GetMaxLevelReached(), GetDayPlaying());
}

void PlayerDataManager::CountPlayDay() {
    const Moment today = Calendar::Now();
    // Counts calendar days, not hours: starts at 23:50 and 00:10 are 1 apart. It has to be worked
    // out before SetLastPlayedDay below replaces the stored day.
    const int64_t days = today.DayNumber() - LastPlayedDay().DayNumber();
    // A gap of 5 days adds one day played, not 5, and a clock set back adds none.
    if (days >= 1) SetDayPlaying(GetDayPlaying() + 1);
    if (days == 1) {
        SetConsecutivePlayedDays(ConsecutivePlayedDays() + 1);
    } else if (days != 0) {
        // A gap, or a clock that went back: the run of days starts again today.
        SetConsecutivePlayedDays(1);
    }
    SetLastPlayedDay(today);
}

// Hands out a copy, so a caller's changes take effect only through SetDataLevel.
DataLevel PlayerDataManager::GetDataLevel() {
    if (dataLevel) return *dataLevel;
    const std::string text = Store().GetString(Helper::DataLevel, "");
    if (text.empty()) {
        // With nothing stored, the default record is kept in memory but not written; the store
        // gets one at the first SetDataLevel.
        dataLevel.emplace();
    } else if (std::optional<DataLevel> parsed = Json::Parse<DataLevel>(text)) {
        dataLevel = *parsed;
    } else {
        // The unreadable text stays in the store until SetDataLevel replaces it.
        Log::Error("The stored progress \"{}\" is no record, so level 1 is played: {}", Helper::DataLevel, text);
        return DataLevel();
    }
    return *dataLevel;
}

void PlayerDataManager::SetDataLevel(const DataLevel& data) {
    dataLevel = data;
    Store().SetString(Helper::DataLevel, Json::Write(data));
    SetMaxLevelReached(data.level);
}

int PlayerDataManager::GetMaxLevelReached() const {
    return ReadInt(Helper::DataMaxLevelReached, 1);
}

void PlayerDataManager::SetMaxLevelReached(int currentLevel) {
    // Saving an earlier level cannot lower the mark: with 10 reached, a record at level 3 leaves
    // 10.
    WriteInt(Helper::DataMaxLevelReached, std::max(GetMaxLevelReached(), currentLevel));
}

int PlayerDataManager::GetLevelResult(int id, LevelResult result) const {
    const std::optional<std::string> key = ResultKey(id, result);
    return key ? ReadInt(*key, 0) : 0;
}

void PlayerDataManager::SetLevelResult(int id, LevelResult result) {
    if (const std::optional<std::string> key = ResultKey(id, result)) WriteInt(*key, ReadInt(*key, 0) + 1);
}

int PlayerDataManager::GetLevelScore(int id, GameMode mode) const {
    return ReadInt(ScoreKey(id, mode), 0);
}
void PlayerDataManager::SetLevelScore(int id, GameMode mode, int score) {
    WriteInt(ScoreKey(id, mode), score);
}

bool PlayerDataManager::GetLevelUnlocked(int level) const {
    return ReadFlag(fmt::format("level_unlocked_{0}", level), false);
}
// Unlocking goes one way, as with SetPowerUp: no member writes the flag back to false.
void PlayerDataManager::SetLevelUnlocked(int level) {
    WriteFlag(fmt::format("level_unlocked_{0}", level), true);
}

bool PlayerDataManager::GetPowerUp(PowerUpType type) const {
    // The bare name is the key, so a change to what NameOf gives would make flags stored earlier
    // read false.
    return ReadFlag(NameOf(type), false);
}
void PlayerDataManager::SetPowerUp(PowerUpType type) {
    WriteFlag(NameOf(type), true);
}

bool PlayerDataManager::GetTutorial() const {
    // The stored number means the opposite of the result: 0 or a missing key gives true, and
    // SetTutorial's 1 gives false.
    return ReadInt("Tutorial", 0) == 0;
}
void PlayerDataManager::SetTutorial() {
    WriteInt("Tutorial", 1);
}

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
    // Any number but 0 counts as unlocked, unlike ReadFlag, which takes only 1.
    return ReadInt(UnlockKey(type, id), 0) != 0;
}
void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    WriteInt(UnlockKey(type, id), 1);
}
int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const {
    return ReadInt(EquipKey(type), -1);
}
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    WriteInt(EquipKey(type), id);
}
int PlayerDataManager::GetNumberWatchVideoSkin(TypeEquipment type, int id) const {
    return ReadInt(WatchKey(type, id), 0);
}
// Replaces the count rather than adding to it, so to count one more video a caller passes the old
// number plus one.
void PlayerDataManager::SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
    WriteInt(WatchKey(type, id), number);
}

int PlayerDataManager::GetGold() const {
    // A new player starts with 300, and the first change counts from there: adding 50 stores 350.
    return ReadInt(Helper::GOLD, 300);
}
// Does no clamping and raises no signal; Profile does both around this call.
void PlayerDataManager::SetGold(int gold) {
    WriteInt(Helper::GOLD, gold);
}
int PlayerDataManager::GetKey() const {
    return ReadInt(Helper::KEY, 0);
}
void PlayerDataManager::SetKey(int keys) {
    WriteInt(Helper::KEY, keys);
}

int PlayerDataManager::GetCurrentIndexRewardEndGame() const {
    return ReadInt(Helper::CurrentRewardEndGame, 0);
}
void PlayerDataManager::SetCurrentIndexRewardEndGame(int index) {
    WriteInt(Helper::CurrentRewardEndGame, index);
}
int PlayerDataManager::GetProcessReceiveRewardEndGame() const {
    return ReadInt(Helper::ProcessReceiveEndGame, 0);
}
void PlayerDataManager::SetProcessReceiveRewardEndGame(int process) {
    WriteInt(Helper::ProcessReceiveEndGame, process);
}

int PlayerDataManager::GetNumberWatchDailyVideo() const {
    return ReadInt("NumberWatchDailyVideo", numberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int number) {
    WriteInt("NumberWatchDailyVideo", number);
}
bool PlayerDataManager::GetFreeSpin() const {
    return ReadInt("FreeSpin", 1) > 0;
}
void PlayerDataManager::SetFreeSpin(bool free) {
    WriteFlag("FreeSpin", free);
}
int PlayerDataManager::GetNumberWatchVideoSpin() const {
    return ReadInt("NumberWatchVideoSpin", 0);
}
void PlayerDataManager::SetNumberWatchVideoSpin(int number) {
    WriteInt("NumberWatchVideoSpin", number);
}
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const {
    return Store().GetString("TimeSpinFreeWheel", "");
}
void PlayerDataManager::SetTimeLoginSpinFreeWheel(std::string_view time) {
    Store().SetString("TimeSpinFreeWheel", time);
}
std::string PlayerDataManager::GetTimeLoginSpinVideo() const {
    return Store().GetString("TimeLoginSpinVideo", "");
}
void PlayerDataManager::SetTimeLoginSpinVideo(std::string_view time) {
    Store().SetString("TimeLoginSpinVideo", time);
}

bool PlayerDataManager::GetSoundSetting() const {
    return ReadFlag(Helper::SoundSetting, true);
}
void PlayerDataManager::SetSoundSetting(bool on) {
    WriteFlag(Helper::SoundSetting, on);
}
bool PlayerDataManager::GetMusicSetting() const {
    return ReadFlag(Helper::MusicSetting, true);
}
void PlayerDataManager::SetMusicSetting(bool on) {
    WriteFlag(Helper::MusicSetting, on);
}
bool PlayerDataManager::GetVibrationSetting() const {
    return ReadFlag(Helper::VibrationSetting, true);
}
void PlayerDataManager::SetVibrationSetting(bool on) {
    WriteFlag(Helper::VibrationSetting, on);
}

int PlayerDataManager::GetDayPlaying() const {
    // The default of 1 is the first day itself. CountPlayDay adds nothing on a first start,
    // because LastPlayedDay then answers today.
    return ReadInt(Helper::day_playing, 1);
}
void PlayerDataManager::SetDayPlaying(int days) {
    WriteInt(Helper::day_playing, days);
}
int PlayerDataManager::ConsecutivePlayedDays() const {
    return ReadInt("consecutive_played_days", 0);
}
void PlayerDataManager::SetConsecutivePlayedDays(int days) {
    WriteInt("consecutive_played_days", days);
}

Moment PlayerDataManager::LastPlayedDay() const {
    const Moment today = Calendar::Now().StartOfDay();
    // Tells a first start from a stored value that is no date, so only the latter is logged.
    if (!Store().Has("last_played_day")) return today;
    if (const std::optional<Moment> day = Store().GetMoment("last_played_day")) return day->StartOfDay();
    // Answering today makes CountPlayDay see 0 days, so neither count changes, and its
    // SetLastPlayedDay then replaces the bad text.
    Log::Warning("The last day played is no date ({}); today is taken", Store().GetString("last_played_day", ""));
    return today;
}

void PlayerDataManager::SetLastPlayedDay(Moment day) {
    Store().SetDate("last_played_day", day);
}
bool PlayerDataManager::IsReviewed() const {
    return ReadFlag("is_reviewed", false);
}
void PlayerDataManager::SetIsReviewed(bool reviewed) {
    WriteFlag("is_reviewed", reviewed);
}

int PlayerDataManager::GetNumberPlay() const {
    return ReadInt("NumberPlay", 0);
}
void PlayerDataManager::SetNumberPlay(int number) {
    WriteInt("NumberPlay", number);
}
std::string PlayerDataManager::GetStringName() const {
    return Store().GetString("Name", "Player");
}
void PlayerDataManager::SetName(std::string_view name) {
    Store().SetString("Name", name);
}

int PlayerDataManager::GetIdSkinOtherPlayer() {
    const int worn = GetIdEquipSkin(TypeEquipment::Skin);
    // Fills the bag only when it is empty, so ids already handed out do not come back until the
    // rest are used up.
    const auto refill = [&] {
        if (!listIdSkin.empty()) return;
        for (int id = 1; id <= kSkinIdsForOthers; ++id) listIdSkin.push_back(id);
    };
    refill();
    // The worn id stays out until the next refill, even if the player changes skin meanwhile. With
    // nothing worn the id is -1 and nothing is removed.
    std::erase(listIdSkin, worn);
    // The worn skin may have been all that was left.
    refill();
    // A second refill puts the worn id back. A bag holding just 5 with 5 worn is emptied, filled
    // with 1 to 27, and left here with 26 ids.
    std::erase(listIdSkin, worn);
    // Relies on Range leaving out its upper bound, since an index equal to the size would be past
    // the end.
    const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(listIdSkin.size())));
    const int id = listIdSkin[index];
    listIdSkin.erase(listIdSkin.begin() + static_cast<std::ptrdiff_t>(index));
    return id;
}

// The next GetIdSkinOtherPlayer starts from a full bag, so ids handed out earlier can come up
// again.
void PlayerDataManager::ClearListIdSkin() {
    listIdSkin.clear();
}
