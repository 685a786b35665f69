#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/levels/GameMode.h"
#include "core/levels/Role.h"

namespace Quenda::Crandle {

/// One level as a designer made it (levels.json): its scene, the modes it can be played in with their cast and
/// time, the kinds drawn for each side, its toys and what unlocks its card. The game also writes the role and mode
/// of the current play into it; they last until the next play of the same level.
class LevelData {
public:
    /// A group of seekers of one kind.
    struct SeekerSetup {
        Role seeker = Role::NotSet;
        int number = 0;

        SeekerSetup() = default;
        SeekerSetup(Role role, int number) : seeker(role), number(number) {}
    };

    /// The cast and time of one mode.
    struct GameModeData {
        ::GameMode GameMode = ::GameMode::NONE;
        /// The player included, in HIDE mode.
        int HiderAmount = 0;
        /// Names of the character tuning records given to every hider and every seeker.
        std::string HiderProperty;
        std::string SeekerProperty;
        /// Seconds of play.
        float Time = 0;
        /// In spawn order.
        std::vector<SeekerSetup> SeekerSetups;

        int GetSeekerAmount() const;
        const std::vector<SeekerSetup>& GetSeekerSetup() const { return SeekerSetups; }
    };

    /// Keys the level's counters; tutorial levels have negative ids.
    int Id = 0;
    /// 4 is the speed-run playground, which has its own win screen.
    int SceneBuildIndex = 0;
    std::vector<GameModeData> GameModes;
    /// Kinds drawn for hiders and for seekers.
    std::vector<Role> HiderRoles{Role::Baby};
    std::vector<Role> SeekerRoles{Role::Daddy};
    std::string ToyName;
    int ToyCount = 0;
    /// Names of the toy templates, the toy's picture and the template of where toys are carried.
    std::vector<std::string> ToyPrefabs;
    std::string ToySprite;
    std::string ToyDestinationPrefab;
    /// Coins that unlock the level's card; 0 for none.
    int Price = 0;
    /// Days played in a row that unlock it.
    int DaysToUnlock = 0;
    /// Displayed level that unlocks it.
    int LevelsToUnlock = 0;
    int CountTrapCanChoose = 3;
    /// Traps offered for a rewarded video.
    int CountTrapAdsRandom = 1;

    /// The current play's, set at its start.
    Role PlayerRole = Role::NotSet;
    std::optional<GameModeData> ActiveGameModeData;

    void SetPlayerRole(Role role, GameMode gameMode);
    /// Takes the first mode record of that mode; when the level has none, the active one stays.
    void SetGameMode(GameMode gameMode);
};

}  // namespace Quenda::Crandle
