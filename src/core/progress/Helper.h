#pragma once

#include <string>
#include <string_view>

/// The game's table of stored keys and ad placements, and a few small helpers.
class Helper {
public:
    static constexpr int AI_PIVOT_UPDATE_MIN_INTERVAL = 2;
    static constexpr int AI_PIVOT_UPDATE_MAX_INTERVAL = 7;
    static constexpr int BASE_SPEED = 2;
    static constexpr std::string_view Path_Lucky_Wheel = "UI/LuckyWheel";
    static constexpr std::string_view Path_Shop_Skin = "UI/ShopCharacter";
    static constexpr std::string_view DataLevel = "DataLevel";
    static constexpr std::string_view DataMaxLevelReached = "DataMaxLevelReached";
    static constexpr std::string_view DataTypeHat = "DataTypeHat";
    static constexpr std::string_view DataTypeSkin = "DataTypeSkin";
    static constexpr std::string_view DataTypePet = "DataTypePet";
    static constexpr std::string_view DataEquipHat = "DataEquipHat";
    static constexpr std::string_view DataEquipSkin = "DataEquipSkin";
    static constexpr std::string_view DataEquipPet = "DataEquipPet";
    static constexpr std::string_view DataNumberWatchVideo = "DataNumberWatchVideo";
    static constexpr std::string_view GOLD = "GOLD";
    static constexpr std::string_view KEY = "KEY";
    static constexpr std::string_view CurrentRewardEndGame = "CurrentRewardEndGame";
    static constexpr std::string_view ProcessReceiveEndGame = "ProcessReceiveEndGame";
    static constexpr std::string_view video_shop_skill = "video_shop_skill";
    static constexpr std::string_view video_shop_pet = "video_shop_pet";
    static constexpr std::string_view video_shop_skin = "video_shop_skin";
    static constexpr std::string_view video_shop_hat = "video_shop_hat";
    static constexpr std::string_view video_reward_end_game = "video_reward_end_game";
    static constexpr std::string_view video_reward_chest_key = "video_reward_chest_key";
    static constexpr std::string_view video_reward_lucky_wheel = "video_reward_lucky_wheel";
    static constexpr std::string_view video_reward_revive = "video_reward_revive";
    static constexpr std::string_view video_reward_choose_role = "video_reward_choose_role";
    static constexpr std::string_view video_reward_choose_skin = "video_reward_choose_skin";
    static constexpr std::string_view video_reward_x3_gold_end_game = "video_x3_gold_end_game";
    static constexpr std::string_view day_playing = "day_playing";
    static constexpr std::string_view SoundSetting = "SoundSetting";
    static constexpr std::string_view MusicSetting = "MusicSetting";
    static constexpr std::string_view VibrationSetting = "VibrationSetting";

    /// "05:09", or "05M 09S" with `isSpaceSpecial`. Numbers above 99 keep all their digits.
    static std::string FormatTime(int minute, int second, bool isSpaceSpecial);
    /// "01:05", or "01H 05M".
    static std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial);
    /// Whether today is a later calendar day than the stored date or moment. True for an empty text and for one that
    /// is no date, so that a damaged value hands out the daily allowance rather than withholding it for ever.
    /// The second argument is not used.
    static bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime = false);
    /// 100 to 249 coins, for a chest.
    static int GetRandomGoldReward();
    static bool IsReviewIOS() { return false; }
};
