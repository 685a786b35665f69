#pragma once

#include <string>
#include <vector>

#include "combat/channels/CombatChannels.h"
#include "engine/base/EventChannel.h"
#include "engine/scene/Template.h"

class MapSetup;

/// The templates of the home defence, under the names the catalogs and levels look them up by: a tower of every
/// kind with its operator, the tower projectiles, a trap of every kind, the build and pick-up spots, coins and the
/// baby's magnet. Towers, traps and projectiles go by their catalog names.
namespace DefenceTemplates {

inline constexpr const char* kTrapSpot = "TrapSpot";
inline constexpr const char* kTowerSpot = "TowerSpot";
inline constexpr const char* kGunSpot = "GunSpot";
inline constexpr const char* kBulletSpot = "BulletSpot";
inline constexpr const char* kSkinSpot = "SkinSpot";
/// Built under a hider, hidden until the hider is put to sleep.
inline constexpr const char* kReviveSpot = "ReviveSpot";
inline constexpr const char* kGold = "Gold";
/// Built under the baby.
inline constexpr const char* kMagnet = "Magnet";

/// Every tower, projectile, trap, spot and coin of the run's levels hears and raises this one channel, so that all
/// prices refresh together when the coins change.
const VoidEvent& UpdateRewardEvent();

/// Every tower raises this to open its upgrade popup (with the tower) or close it (with none): the popup listens.
const TowerEvent& ShowUpgradeTowerEvent();

/// Points a level's scatter at the pick-up spots' and coins' templates, each to be scattered so many times.
void FillScatter(MapSetup& setup, int guns, int bullets, int skins, int gold);

/// Names of everything `Define` registers.
const std::vector<std::string>& Names();

/// Registers every template and defines the pictures of the guns, traps and towers.
void Define();

}  // namespace DefenceTemplates
