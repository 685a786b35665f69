#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/DataLevel.h"
#include "core/levels/GameMode.h"
#include "core/levels/LevelResult.h"
#include "core/progress/ItemTypes.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/time/Calendar.h"

class DataTexture;
class DataTextureSkin;
class DataRewardEndGame;
class DataLuckyWheel;
class PrefabStorage;

/// The master scene's way to the stored progress, economy, wheel, ladder and settings: a get and set pair a key,
/// each read with its default, so a key never written reads as that and is not written by the read. Booleans are
/// stored as 1 or 0. It keeps the progress record in memory, counts the days played once a start, holds the shared
/// catalog tables, and carries the signal that every change of the wallet raises.
class PlayerDataManager : public Component {
public:
    static Ref<PlayerDataManager> Instance;

    ::DataTexture* DataTexture = nullptr;
    ::DataTextureSkin* DataTextureSkin = nullptr;
    ::DataRewardEndGame* DataRewardEndGame = nullptr;
    ::DataLuckyWheel* DataLuckyWheel = nullptr;
    ::PrefabStorage* PrefabStorage = nullptr;
    /// The wheel's video spins a day, wired from its table: what "NumberWatchDailyVideo" reads before the first
    /// refill.
    int numberSpinDaily = 0;

    /// Raised by the wallet on every change, with where the coins fly from (none for the bar's own place).
    Signal<Quenda::TypeItem, Ref<SceneObject>> actionUITop;

    /// The progress record, read once and then kept. A stored text that is no record gives a default one, which is
    /// not kept, so the next read tries the store again.
    DataLevel GetDataLevel();
    /// Keeps and stores it, and raises the highest level reached to its `level`.
    void SetDataLevel(const DataLevel& data);
    int GetMaxLevelReached() const;
    /// Keeps the larger of the stored value and `currentLevel`.
    void SetMaxLevelReached(int currentLevel);

    /// The wins or losses counted for a level id; 0 for any other result.
    int GetLevelResult(int id, Quenda::LevelResult result) const;
    /// Counts one more win or loss; any other result counts nothing.
    void SetLevelResult(int id, Quenda::LevelResult result);
    int GetLevelScore(int id, GameMode mode) const;
    void SetLevelScore(int id, GameMode mode, int score);
    bool GetLevelUnlocked(int level) const;
    void SetLevelUnlocked(int level);

    bool GetPowerUp(Quenda::Crandle::PowerUpType type) const;
    void SetPowerUp(Quenda::Crandle::PowerUpType type);
    /// True while the first-run tutorial is still to be shown.
    bool GetTutorial() const;
    void SetTutorial();

    bool GetUnlockSkin(Quenda::TypeEquipment type, int id) const;
    void SetUnlockSkin(Quenda::TypeEquipment type, int id);
    /// -1 when nothing of that kind is worn.
    int GetIdEquipSkin(Quenda::TypeEquipment type) const;
    void SetIdEquipSkin(Quenda::TypeEquipment type, int id);
    int GetNumberWatchVideoSkin(Quenda::TypeEquipment type, int id) const;
    void SetNumberWatchVideoSkin(Quenda::TypeEquipment type, int id, int number);

    /// The wallet's amounts; go through `Profile` instead.
    int GetGold() const;
    void SetGold(int gold);
    int GetKey() const;
    void SetKey(int keys);

    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int index);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int process);

    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int number);
    /// True until the first free spin is used.
    bool GetFreeSpin() const;
    void SetFreeSpin(bool free);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int number);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(std::string_view time);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(std::string_view time);

    bool GetSoundSetting() const;
    void SetSoundSetting(bool on);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool on);
    bool GetVibrationSetting() const;
    void SetVibrationSetting(bool on);

    /// Days on which the game was started, counting the first.
    int GetDayPlaying() const;
    void SetDayPlaying(int days);
    int ConsecutivePlayedDays() const;
    void SetConsecutivePlayedDays(int days);
    /// The calendar day of the last start; today when none is stored or the stored text is no date.
    Moment LastPlayedDay() const;
    void SetLastPlayedDay(Moment day);
    bool IsReviewed() const;
    void SetIsReviewed(bool reviewed);

    int GetNumberPlay() const;
    void SetNumberPlay(int number);
    std::string GetStringName() const;
    void SetName(std::string_view name);

    /// A skin id for another character, from a bag of 1 to 27 that never hands out the one the player wears and
    /// refills when it runs out.
    int GetIdSkinOtherPlayer();
    void ClearListIdSkin();

protected:
    void OnCreated() override;

private:
    /// Counts the day played, once a start.
    void CountPlayDay();

    std::optional<DataLevel> dataLevel;
    std::vector<int> listIdSkin;
};
