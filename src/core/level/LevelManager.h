#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/level/CharactersContainer.h"
#include "core/levels/LevelData.h"
#include "core/levels/LevelResult.h"
#include "core/levels/Role.h"
#include "engine/scene/Component.h"
#include "gameplay/map/CharacterPosition.h"

class Character;
class CharacterProperty;
class Collectible;
class CollectiblePosition;
class Effector;
class Enemy;
class IInteractable;
class MapPositionsHandler;
class Player;
class PlayerAction;
class PositionSeekeerManager;
class VirtualCamera;

/// The runtime of one level scene, which holds exactly one. It spawns the player, the AI hiders and the AI seekers
/// from the level definition onto the scene's spawn points, names the bots, counts the play time down, turns the
/// seekers crazy, times the in-game ad break, keeps the deaths and decides win or loss. The combat layer registers
/// the armed player, its gun carrier and the thieves here; the last thief felled wins the level.
class LevelManager : public Component {
public:
    /// The break alert comes this many seconds before the break.
    static constexpr float kAlertAheadSeconds = 5;
    /// The displayed level from which the ad break's alert is raised.
    static constexpr int kFirstBreakLevel = 2;
    /// The crazy-mode notice stays this long, in seconds.
    static constexpr float kCrazyAlertSeconds = 2.5f;
    /// Coins for every death on a bonus level.
    static constexpr int kBonusGoldPerDeath = 10;

    static Ref<LevelManager> Instance;

    // Wired by the level scene.
    /// Lobby cameras; one at random shows in the lobby.
    std::vector<Ref<VirtualCamera>> mapCameras;
    Ref<::MapPositionsHandler> MapPositionsHandler;
    /// AI search tuning, in units.
    float AIFindDestinationHeight = 0;
    float AIFindDestinationRange = 30;
    float AIFindInteractableRange = 0;
    bool isLevelBonus = false;
    /// Shuffled in place when the characters spawn.
    std::vector<CharacterPosition> characterPositions;
    CharactersContainer charactersContainer;
    /// The character tuning records by the names the level definitions give; a name missing here plays the
    /// default tuning.
    std::map<std::string, std::shared_ptr<CharacterProperty>> characterProperties;
    std::vector<Ref<CollectiblePosition>> collectiblePositions;
    std::vector<Ref<Effector>> effectors;
    /// Supplies the seekers' start points when present.
    Ref<::PositionSeekeerManager> PositionSeekeerManager;
    float MaxTimeToCrazyMode = 60;
    /// On a revive the crazy count restarts this many seconds short of the limit.
    float TimeMinusReviveToCrazy = 15;
    /// Seconds between in-game ad breaks.
    float timeToShowAd = 45;

    // Run-time state.
    /// From the active mode, seconds.
    float timeToPlay = 0;
    /// The user's character.
    Ref<Character> player;
    /// Hiders first, then seekers.
    std::vector<Ref<Character>> characters;
    /// The player is among them in HIDE mode.
    std::vector<Ref<Character>> hiders;
    /// The living seekers.
    std::vector<Ref<Character>> seekers;
    int hiderFoundCount = 0;
    /// Stepped in IN_GAME; nothing fills it.
    std::vector<Ref<Collectible>> collectibles;
    bool isActualPlaying = false;
    Quenda::LevelResult Result = Quenda::LevelResult::NotDecided;
    float timeRemainToPlay = 0;
    /// The definition given to `SetupLevel`.
    Quenda::Crandle::LevelData* LevelData = nullptr;
    std::vector<Ref<IInteractable>> Interactables;
    /// Bot nicknames not yet used in this scene.
    std::vector<std::string> listNamePlayer;
    float timeToCrazyMode = 0;
    bool IsCrazyMode = false;
    /// The armed user character and its gun carrier, as they registered with the armed layer when they spawned.
    Ref<Player> Baby;
    Ref<::PlayerAction> PlayerAction;
    /// The thieves still standing, in the order they came; the last one leaving wins the level.
    std::vector<Ref<Enemy>> Enemies;
    /// Seconds since the last break; the break alert and popup reset it.
    float timerShowAds = 0;
    /// The alert of this interval has been raised.
    bool showAlert = false;

    ~LevelManager() override;

    // The runtime's properties, each reading and writing its field.
    std::vector<Ref<VirtualCamera>>& MapCameras() { return mapCameras; }
    std::vector<Ref<Character>>& Hiders() { return hiders; }
    std::vector<Ref<Character>>& Seekers() { return seekers; }
    std::vector<Ref<Collectible>>& Collectibles() { return collectibles; }
    bool IsActualPlaying() const { return isActualPlaying; }
    void SetIsActualPlaying(bool playing) { isActualPlaying = playing; }
    int HiderFoundCount() const { return hiderFoundCount; }
    void SetHiderFoundCount(int count) { hiderFoundCount = count; }

    bool IsStarted() const { return _isStarted; }
    float TimeToPlay() const { return timeToPlay; }
    float TimeRemainToPlay() const { return timeRemainToPlay; }
    float TimeToCrazyMode() const { return timeToCrazyMode; }
    bool IsLevelBonus() const { return isLevelBonus; }
    /// The active mode of the definition being played.
    const Quenda::Crandle::LevelData::GameModeData& ActiveMode() const;
    bool IsSeekMode() const;

    /// Once a scene: spawns the characters, sets the player, the timer and the panels up, and starts the play.
    void SetupLevel(Quenda::Crandle::LevelData& levelData);
    void Revive();
    void UpdateTimeRemainToPlay();
    void CheckTimeShowAdInter();
    void RemoveEnemy(Ref<Enemy> enemy);
    /// The thieves still standing, as they registered with the armed layer.
    bool CheckWin() const { return Enemies.empty(); }
    Ref<Character> FindNearestCharacter(std::span<const Role> roles, Vec3 position) const;
    Ref<Character> FindNearestCharacter(Role role, Vec3 position) const;
    Ref<Collectible> FindNearestCollectible(Vec3 position) const;
    /// The next bot nickname; none repeats in a scene until all have been used.
    std::string GetName();
    void ForceStopShowAdsInGame();
    void StopUserInputShowAds();
    Role GetRoleLevelBonus() const;
    /// Nothing in the game flow calls these two.
    void SetupCrazyMode(bool isRevive);
    void SetUpLevelEnvironment();

    void OnCreated() override;
    virtual void StartActualPlaying();
    virtual void SpawnCharacters();
    virtual void SetUpPlayer();
    virtual void OnLevelDestroyed();
    virtual void OnCharacterDie(Ref<Character> character);
    virtual Quenda::LevelResult CheckGameResult();
    /// Once a play: the first result stays.
    virtual void EndGame(Quenda::LevelResult result);

protected:
    void OnDisposed() override;

    /// Stands the character on its point as its side does, with its side's tuning and a bot name.
    void SetUpCharacter(Character& character, const CharacterPosition& point);
    void CheckCrazyMode();
    void SetEnemyCrazyMode(bool state);
    /// The tuning record of that name.
    std::shared_ptr<CharacterProperty> PropertyNamed(const std::string& name);
    /// Tells the characters and their brains who plays here.
    void FillLevelCast() const;

    bool _isStarted = false;
};
