#pragma once

#include <optional>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogs/SaveData.h"
#include "core/levels/GameMode.h"
#include "core/levels/LevelData.h"
#include "core/levels/LevelResult.h"
#include "core/levels/Role.h"
#include "core/wallet/Profile.h"
#include "engine/base/EventChannel.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "services/ads/VorlenConnector.h"

class CameraController;
class GameFSM;
class ItemCatalogs;
class LevelManager;
class PlayerDataManager;
class UiController;

/// The master scene's controller, one for the run. It boots the wallet and the item records, owns and steps the
/// game's state machine, loads one level scene at a time over the master scene, picks the level, mode and role on
/// the play tap, runs the delayed end of a level and picks the next, revives, pauses, applies the end-of-level
/// interstitial rule, and hosts the end screens' timed chains so that they outlive the screens.
class GameManager : public Component, public Vorlen::ILevelData {
public:
    /// Seconds of game time between the loading fade and the unload of the previous level.
    static constexpr float kLoadingFadeSeconds = 0.3f;
    /// A win in HIDE mode shows its result after this many seconds of game time.
    static constexpr float kHideWinDelaySeconds = 2;
    /// The sleep pose's blend-shape weight, out of 100, past which a capture shows its result.
    static constexpr float kSleepPoseWeight = 80;
    /// Ten random draws past the last scene before giving up on skipping the bonus levels.
    static constexpr int kNextLevelDraws = 10;
    /// The win effect stands this far above and ahead of the player.
    static constexpr Vec3 kWinEffectOffset{0, 8, 8};
    static constexpr int kFrameRate = 60;
    /// Level scenes: level n plays build scene n + 1 up to this level, later levels one of the last two.
    static constexpr int kLastFixedScene = 4;

    static Ref<GameManager> Instance;
    /// The engine's frame number, taken at the start of every frame.
    static int frameCount;

    // Wired by the master scene.
    /// True when a level scene starts loading, false when it is in.
    EventChannel<bool> loadingEvent;
    ::SaveData saveData;
    Ref<::UiController> uiController;
    Ref<CameraController> mainCamera;
    /// The lowest level of the random loop past the last scene.
    int loopLevelMin = 5;
    /// Levels that the random draw of the next level skips.
    std::vector<int> bonusLevels;
    /// Indexed by displayed level minus 1. Left empty, the creation step reads levels.json.
    std::vector<Quenda::Crandle::LevelData> levelDatas;
    /// Pick-up templates, for the pick-up spawner.
    std::vector<Template> collectiblePrefabs;
    Template fxWinPrefab;
    Ref<SceneObject> objFxWin;
    Template objFxBigGold;

    // Run-time state.
    /// None while a level scene loads.
    Ref<LevelManager> currentLevelManager;
    /// When END_GAME is entered.
    Signal<Quenda::LevelResult> OnLevelEnd;
    Signal<> OnRevive;
    /// Made at the start step; every change of game state goes through it.
    std::unique_ptr<GameFSM> GameStateController;
    /// The definition being played, one of `levelDatas`; null before the first play tap.
    Quenda::Crandle::LevelData* LevelData = nullptr;
    /// The wallet.
    ::Profile Profile;

    GameManager();
    ~GameManager() override;

    int CurrentLevel() const { return _currentLevel; }
    /// Also re-segments analytics.
    void SetCurrentLevel(int level);
    int Level() const override { return CurrentLevel(); }
    /// The id of the machine's current state.
    int CurrentGameState() const;
    ::GameMode CurrentGameMode() const;
    Role CurrentGameRole() const;
    void SetCurrentGameRole(Role role) { SetPlayerRole(role); }
    Ref<LevelManager> CurrentLevelManager() const { return currentLevelManager; }
    void SetCurrentLevelManager(Ref<LevelManager> level) { currentLevelManager = level; }
    Ref<CameraController> MainCamera() const { return mainCamera; }
    Ref<::UiController> UiController() const { return uiController; }
    const std::vector<Template>& CollectiblePrefabs() const { return collectiblePrefabs; }
    static Ref<::PlayerDataManager> PlayerDataManager();
    /// Empty unless the tables could not be read; then the game does not start.
    const std::string& StartupError() const { return startupError_; }

    /// Loads the level's scene behind the loading fade; the scene's level runtime enters LOBBY when it registers.
    void LoadLevelScene(int level);
    /// Stops the chains running here and loads the current level again, or the next one after a win.
    void LoadLevel();
    /// Loads a build scene without touching the level numbers. Nothing in the game calls it.
    void Load(int buildSceneIndex);
    /// The level runtime's registration: the game enters LOBBY.
    void SetUpNewLevel(Ref<LevelManager> levelManager);

    /// A lesson scene outside the build's list, opened by name before the master scene, plays this definition
    /// in place of the table's until the next level scene loads.
    static RunStatic<std::optional<Quenda::Crandle::LevelData>> OpenedLevelData;

    /// The play tap: the definition for the displayed level, then the level.
    void Ready();
    void PrepareCurrentLevel();
    void SetPlayerRole(Role role);
    /// Draws a role first when none is set.
    void StartCurrentLevel();
    void StartCurrentLevel(Quenda::Crandle::LevelData& levelData);
    ::GameMode GetRandomGameMode() const;
    Role GetRandomGameRole() const;

    /// Starts the delayed end with the level runtime's result.
    void EndCurrentLevel();
    int GetNextLevel() const;
    void Revive();

    /// No pause once the level's result is decided: the end must run to the result screen.
    bool CanPause() const;
    void Pause();
    void Resume();

    void ShowInterAds(std::string_view _placement);
    /// None up to level 1, none after a win below level 3.
    void ShowInterAdsEndGame(std::string_view _placement, bool isWin);
    void LoadBannerAds();
    void OnKeyCollected();
    void SpawnEffWin(SceneObject& player);
    void SpawnEffBigGold(Vec3 position);
    /// Store the switches; for settings controls to bind.
    void ToggleMusic(bool isOn);
    void ToggleSound(bool isOn);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisposed() override;
    void OnAppPause(bool paused) override;

private:
    Sequence LoadLevelSceneSequence(int buildIndex);
    Sequence DelayedEndgame(Quenda::LevelResult result);
    /// Whether the player still lies short of the sleep pose.
    static bool IsFallingAsleep(const SceneObject& player);
    void SetMovementStickEnabled(bool enabled);
    void ShowResourceBar(bool shown);

    std::unique_ptr<ItemCatalogs> catalogs_;
    bool _isLoadDataDone = false;
    int _currentLevel = 0;
    /// The level scene loaded or being loaded, held by handle since list positions shift.
    Ref<Scene> levelScene_;
    /// Taken from `OpenedLevelData` for the level scene that was open before this.
    std::optional<Quenda::Crandle::LevelData> openedLevel_;
    std::string startupError_;
};
