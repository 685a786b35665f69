/*
 * Keeps the placement names of rewarded videos in one place as compile-time strings, so that
 * callers share one spelling. They are plain pointers to literals, which live as long as the
 * program and need no freeing. Most can be passed as they stand; the shop's is a prefix that the
 * caller completes.
 */
#pragma once

/// The names under which rewarded videos are asked for, so that the reports tell the offers apart.
struct AdConstant {
    struct Inter {};

    struct Reward {
        static constexpr const char* SetTrap = "rv_trap_ingame";
        static constexpr const char* SetTower = "rv_tower_ingame";
        static constexpr const char* SwapGun = "rv_get_gun";
        static constexpr const char* GetBullet = "rv_weapon_bullet_ingame";
        /// Followed by the item's name.
        static constexpr const char* ShopBuyItem = "reward_shop_buy_item_";
        // The two coin popups have separate names, so their videos are counted apart.
        static constexpr const char* ClickNotEnoughCoinPopup = "reward_not_enough_earn_coin";
        static constexpr const char* ClickEarnCoinPopup = "reward_earn_coin";
        static constexpr const char* ChooseWeaponAdd = "reward_choose_weapon_add";
        static constexpr const char* ClickHidePopup = "reward_hide";
        static constexpr const char* TowerUpgrade = "reward_upgrade";
        static constexpr const char* TowerChoose = "reward_choose_tower";
        static constexpr const char* TrapChose = "reward_choose_trap";
        static constexpr const char* ReviveBaby = "rv_Revive_baby_ingame";
        static constexpr const char* RewardSkin = "rv_popup_skin_offer_win";
        static constexpr const char* RewardWeapon = "rv_popup_weapon_offer_wim";
        static constexpr const char* UpgradePlayerSpeed = "rv_upgrade_player_speed";
        // Also the beginning of the player speed name above, so compare whole names: a prefix test
        // for this one would match both.
        static constexpr const char* Upgrade = "rv_upgrade";
        static constexpr const char* SwapSkin = "rv_change_skin_ig";
    };
};
