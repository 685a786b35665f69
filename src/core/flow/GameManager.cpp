/*
 * Runs the game from loading its tables to recording a won level. OnCreated loads definitions and
 * saved data, and OnStarted makes the state machine and loads a level scene or adopts one already
 * open. A level manager is then registered through SetUpNewLevel, Ready picks the definition and
 * role, and EndCurrentLevel starts the wait that leads to the result and the stored progress.
 * LevelData points at the definition in play, while currentLevelManager shows whether a level is
 * present and lets a waiting sequence notice that its level was left.
 */
#include "core/flow/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalogs/ItemCatalogs.h"
#include "core/data/TableNode.h"
#include "core/flow/GameFSM.h"
#include "core/flow/UiController.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/level/LevelManager.h"
#include "core/levels/LevelTable.h"
#include "core/levels/RoleUlti.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Joystick.h"
#include "gameplay/characters/Character.h"
#include "screens/cards/UILevelChooser.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/utilities/SimplePool.h"

using Quenda::LevelResult;

Ref<GameManager> GameManager::Instance;
// Hands over a level opened by name: OnStarted takes the definition out and empties this again.
RunStatic<std::optional<Quenda::Crandle::LevelData>> GameManager::OpenedLevelData;
int GameManager::frameCount = 0;

namespace {

constexpr std::string_view kMovementStick = "Movement";

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

Ref<::PlayerDataManager> GameManager::PlayerDataManager() {
    return ::PlayerDataManager::Instance;
}

void GameManager::SetCurrentLevel(int level) {
    _currentLevel = level;
    const Ref<::PlayerDataManager> data = PlayerDataManager();
    // Analytics groups the user by the highest level reached and the days played, not by the level
    // just set. Storing the level is left to the callers.
    if (data) Vorlen::Analytics::Instance()->SegmentUser(data->GetMaxLevelReached(), data->GetDayPlaying());
}

int GameManager::CurrentGameState() const {
    // Before OnStarted has made the machine the answer is LOBBY, so early callers need no check of
    // their own.
    return GameStateController ? GameStateController->GetCurrentState() : static_cast<int>(GameState::LOBBY);
}

GameMode GameManager::CurrentGameMode() const {
    return LevelData && LevelData->ActiveGameModeData ? LevelData->ActiveGameModeData->GameMode : GameMode::NONE;
}

Role GameManager::CurrentGameRole() const {
    return LevelData ? LevelData->PlayerRole : Role::NotSet;
}

void GameManager::OnCreated() {
    // Turns true only at the end of a successful load; LoadLevelSceneSequence waits for it before
    // it lifts the loading screen.
    _isLoadDataDone = false;
    Vorlen::VorlenConnector::SetLevelData(this);
    Instance = this;
    try {
        // Definitions already in the list are kept, and the table is read only when there are
        // none.
        if (levelDatas.empty()) levelDatas = Quenda::Crandle::LevelTable::Load(AssetFolder()).Levels();
        catalogs_ = std::make_unique<ItemCatalogs>(ItemCatalogs::Load(AssetFolder()));
    } catch (const std::exception& failure) {
        // Without its tables the game cannot be played: it stops here, saying why.
        startupError_ = failure.what();
        Log::Error("{}", startupError_);
        return;
    }
    // The catalogs supply the save data only when none of its three parts is set; a single one is
    // enough to keep what is there.
    if (!saveData.skinDataSo && !saveData.weaponDataSo && !saveData.towerDataSo) saveData = catalogs_->MakeSaveData();
    saveData.Load();
    _isLoadDataDone = true;
    Engine::SetTargetFrameRate(kFrameRate);
}

void GameManager::OnStarted() {
    // After a failed load no state machine is made, which is why the frame and physics steps check
    // for it.
    if (!startupError_.empty()) return;
    GameStateController = std::make_unique<GameFSM>(*this);
    const Ref<::PlayerDataManager> data = PlayerDataManager();
    if (LevelManager::Instance && OpenedLevelData->has_value()) {
        // A lesson scene was opened by name: it is the level, and the game goes on from the stored level after it.
        openedLevel_ = std::move(*OpenedLevelData);
        // Moving from an optional leaves it engaged, so without this reset a later start would
        // take the emptied definition for an opened level.
        OpenedLevelData->reset();
        SetCurrentLevel(data ? data->GetDataLevel().level : 1);
        // Remembered so that the next load can unload this scene, which did not come through
        // LoadLevelSceneSequence.
        levelScene_ = &LevelManager::Instance->Object().OwningScene();
        SetUpNewLevel(LevelManager::Instance);
        loadingEvent.Raise(false);
    } else {
        LoadLevelScene(data ? data->GetDataLevel().level : 1);
    }
    if (uiController) uiController->Init();
    LoadBannerAds();
}

void GameManager::OnDisposed() {
    if (Instance == this) Instance = nullptr;
}

void GameManager::LoadLevelScene(int level) {
    if (level == 0) level = 1;
    // Ends a level opened by name, so Ready goes back to picking from the table.
    openedLevel_.reset();
    SetCurrentLevel(level);
    if (const Ref<::PlayerDataManager> data = PlayerDataManager()) {
        DataLevel record = data->GetDataLevel();
        record.level = level;
        data->SetDataLevel(record);
    }
    // Cleared at once, before the loading fade: a DelayedEndgame still waiting finds that its
    // level is no longer the current one and ends without a result.
    currentLevelManager = nullptr;
    int buildIndex = level + 1;
    // Up to kLastFixedScene each level has its own scene, one index above its number, so level 3
    // loads index 4. Beyond that, either of the last two such scenes is used with equal chance.
    if (level > kLastFixedScene) buildIndex = Random::Value() < 0.5f ? kLastFixedScene : kLastFixedScene + 1;
    StartSequence(LoadLevelSceneSequence(buildIndex));
}

void GameManager::Load(int buildSceneIndex) {
    StartSequence(LoadLevelSceneSequence(buildSceneIndex));
}

Sequence GameManager::LoadLevelSceneSequence(int buildIndex) {
    // Raised before the wait, so the screen has time to fade before the old scene is unloaded.
    loadingEvent.Raise(true);
    co_await Seconds(kLoadingFadeSeconds);
    // The level scene is held by handle: unloading by list position could take the master scene.
    if (CurrentLevel() != 0 && levelScene_) Scenes::Unload(levelScene_);
    const Ref<Scene> loading = Scenes::Load(buildIndex);
    levelScene_ = loading;
    while (loading && !loading->IsLoaded()) co_await NextFrame();
    while (!_isLoadDataDone) co_await NextFrame();
    // Lowered only when the scene has finished loading and the saved data is there, so the player
    // does not see a half-built level.
    loadingEvent.Raise(false);
    if (loading) Scenes::SetActive(loading);
    StopAllSequences();
}

void GameManager::LoadLevel() {
    StopAllSequences();
    LoadLevelScene(CurrentLevel());
}

void GameManager::SetUpNewLevel(Ref<LevelManager> levelManager) {
    currentLevelManager = levelManager;
    // On a direct start OnStarted makes the machine before calling this, so the lobby state is
    // entered there too.
    if (GameStateController) GameStateController->ChangeState(GameState::LOBBY);
}

// Needs a registered level manager. A level opened by name comes first; otherwise the stored
// displayLevel selects the definition.
void GameManager::Ready() {
    if (!currentLevelManager) {
        Log::Info("LevelManager null");
        return;
    }
    if (openedLevel_) {
        LevelData = &*openedLevel_;
        PrepareCurrentLevel();
        return;
    }
    if (levelDatas.empty()) return;
    const Ref<::PlayerDataManager> data = PlayerDataManager();
    const int displayed = data ? data->GetDataLevel().displayLevel : 1;
    const int count = static_cast<int>(levelDatas.size());
    // displayLevel counts from 1. With 30 definitions, 30 gives index 29 and 31 draws one from
    // kFirstLoopIndex onwards; 0 or less is raised to 1 and gives index 0.
    const int index = displayed > count ? Random::Range(Quenda::Crandle::LevelTable::kFirstLoopIndex, count)
                                        : std::max(displayed, 1) - 1;
    LevelData = &levelDatas[std::clamp(index, 0, count - 1)];
    PrepareCurrentLevel();
}

void GameManager::PrepareCurrentLevel() {
    if (uiController && uiController->UILevelChooser) uiController->UILevelChooser->Show(false, true);
    // LevelData has to be set by now, since the draw reads its role lists. The role comes before
    // the start because setting up the level uses the definition.
    SetCurrentGameRole(GetRandomGameRole());
    StartCurrentLevel(*LevelData);
}

void GameManager::SetPlayerRole(Role role) {
    // Role and game mode are set together, so the two stay in agreement.
    if (LevelData) LevelData->SetPlayerRole(role, RoleUlti::ToGameMode(role));
}

void GameManager::StartCurrentLevel() {
    if (!LevelData) return;
    // A role chosen beforehand is kept; one is drawn only when none is set.
    if (LevelData->PlayerRole == Role::NotSet) SetPlayerRole(GetRandomGameRole());
    StartCurrentLevel(*LevelData);
}

void GameManager::StartCurrentLevel(Quenda::Crandle::LevelData& levelData) {
    LevelData = &levelData;
    if (uiController && uiController->UiMainLobby) uiController->UiMainLobby->Show(false, true);
    if (currentLevelManager) currentLevelManager->SetupLevel(levelData);
    // Comes after the level is set up, so the state entered finds it in place. Level 1 goes to
    // showing the role, level 2 and later to choosing a skin.
    GameStateController->ChangeState(CurrentLevel() < 2 ? GameState::SHOW_ROLE : GameState::CHOOSE_SKIN);
}

// Draws nothing at random: ordinary levels are HIDE, and a bonus level is SEEK unless it has
// exactly one character position.
GameMode GameManager::GetRandomGameMode() const {
    if (!currentLevelManager || !currentLevelManager->isLevelBonus) return GameMode::HIDE;
    return currentLevelManager->characterPositions.size() == 1 ? GameMode::HIDE : GameMode::SEEK;
}

Role GameManager::GetRandomGameRole() const {
    const GameMode mode = GetRandomGameMode();
    const auto draw = [](const std::vector<Role>& kinds) {
        // An empty list adds no kind, leaving the side combined with NotSet.
        return kinds.empty() ? Role::NotSet : kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    };
    switch (mode) {
        case GameMode::SEEK: return Role::Seeker | draw(LevelData->SeekerRoles);
        case GameMode::HIDE: return Role::Hider | draw(LevelData->HiderRoles);
        default: throw std::out_of_range("No role for the game mode");
    }
}

void GameManager::EndCurrentLevel() {
    if (!currentLevelManager) return;
    // The result is copied into the sequence now, so a later change in the level manager does not
    // alter what is reported.
    StartSequence(DelayedEndgame(currentLevelManager->Result));
}

bool GameManager::IsFallingAsleep(const SceneObject& player) {
    const Ref<SkinnedMeshRenderer> body = player.GetInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
    // A body without the pose cannot show it; waiting for it would hold the result back for ever.
    return body && body->GetBlendShapeWeight(0) <= kSleepPoseWeight;
}

Sequence GameManager::DelayedEndgame(LevelResult result) {
    const Ref<LevelManager> level = currentLevelManager;
    // Read once before any waiting, so the whole sequence follows the mode the level ended in.
    const GameMode mode = CurrentGameMode();
    if (result == LevelResult::Win && mode == GameMode::SEEK) {
        // Captures the local by reference, which holds because both live in the sequence's frame
        // across its waits. The level is checked on each call, as it may vanish between frames.
        const auto anyAttacking = [&level] {
            return level && std::any_of(level->seekers.begin(), level->seekers.end(),
                                        [](const Ref<Character>& c) { return c && c->IsAttacking(); });
        };
        while (anyAttacking()) co_await NextFrame();
    }
    if (mode == GameMode::HIDE) {
        // In HIDE the ending hangs on the player's character, so without one the sequence stops
        // and no result is shown.
        if (!level || !level->player) co_return;
        const Ref<Character> player = level->player;
        if (!player->IsAlive() && result == LevelResult::Lose) {
            while (player && IsFallingAsleep(player->Object())) co_await NextFrame();
        } else if (result == LevelResult::Win) {
            co_await Seconds(kHideWinDelaySeconds);
        }
    }
    // A level left meanwhile, by the home button, shows no result of its own.
    if (!level || level != currentLevelManager) co_return;
    // The state changes first, so listeners of OnLevelEnd already find the game in END_GAME. They
    // also run before progress is stored and still see the finished level's number.
    GameStateController->ChangeState(GameState::END_GAME);
    OnLevelEnd.Raise(result);
    // A lesson opened by name leaves the stored level where it was.
    if (result != LevelResult::Win || openedLevel_) co_return;
    SetCurrentLevel(GetNextLevel());
    if (const Ref<::PlayerDataManager> data = PlayerDataManager()) {
        DataLevel record = data->GetDataLevel();
        // The two counters move separately: displayLevel goes up by one and selects the
        // definition, while level selects the scene and may jump once the scenes loop.
        ++record.displayLevel;
        record.isKeyCollected = false;
        record.level = CurrentLevel();
        data->SetDataLevel(record);
    }
}

int GameManager::GetNextLevel() const {
    const int scenes = Scenes::BuildCount();
    const Ref<::PlayerDataManager> data = PlayerDataManager();
    const int reached = data ? data->GetMaxLevelReached() : CurrentLevel();
    // With 20 scenes, a highest level of 17 still leads to the next level, since 18 is below 19.
    // From 18 on, levels are drawn between loopLevelMin and the end of the scenes.
    if (reached + 1 < scenes - 1) return CurrentLevel() + 1;
    int draw = loopLevelMin;
    // Bonus levels are drawn again, but the number of tries is capped so that the search ends even
    // when the range holds nothing else.
    for (int i = 0; i < kNextLevelDraws; ++i) {
        draw = Random::Range(loopLevelMin, scenes - 1);
        if (std::find(bonusLevels.begin(), bonusLevels.end(), draw) == bonusLevels.end()) return draw;
    }
    return draw + 1;
}

void GameManager::Revive() {
    if (!currentLevelManager) return;
    // The level is revived before the state changes, and listeners hear of it last, when both are
    // done.
    currentLevelManager->Revive();
    GameStateController->ChangeState(GameState::REVIVE);
    OnRevive.Raise();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayMusic(false);
}

bool GameManager::CanPause() const {
    // Without a level there is nothing to decide, so pausing is allowed; once a result is in, it
    // is not.
    return !currentLevelManager || currentLevelManager->Result == LevelResult::NotDecided;
}

void GameManager::Pause() {
    if (!CanPause()) return;
    Time::SetScale(0);
    ShowResourceBar(false);
    SetMovementStickEnabled(false);
}

// Does not ask CanPause, so time runs again even if a result was decided during the pause. The
// stick stays off in the lobby and on the end screen.
void GameManager::Resume() {
    Time::SetScale(1);
    ShowResourceBar(true);
    const int state = CurrentGameState();
    const bool playing = state != static_cast<int>(GameState::LOBBY) && state != static_cast<int>(GameState::END_GAME);
    if (playing) SetMovementStickEnabled(true);
}

void GameManager::ShowResourceBar(bool shown) {
    if (uiController && uiController->uiResources) uiController->uiResources->Object().SetActive(shown);
}

void GameManager::SetMovementStickEnabled(bool enabled) {
    if (const Ref<Joystick> stick = Joystick::Named(kMovementStick)) stick->SetEnabled(enabled);
}

// The flag is ignored, so the input is reset both on leaving and on coming back.
void GameManager::OnAppPause(bool /*paused*/) {
    // Whatever finger was on the stick is gone by the time the game comes back: let it go round its centre.
    if (const Ref<Joystick> stick = Joystick::Named(kMovementStick); stick && stick->Enabled()) {
        // A stick that was disabled is left alone, so this does not switch it on during a pause.
        stick->SetEnabled(false);
        stick->SetEnabled(true);
    }
    // Nor is the finger on the look pad.
    RotationJoystick::isPointerDown = false;
}

void GameManager::ShowInterAds(std::string_view _placement) {
    Log::Info("Interstitial \"{}\"", _placement);
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance())
        ads->ShowInterstitial(std::string(_placement));
}

void GameManager::ShowInterAdsEndGame(std::string_view _placement, bool isWin) {
    // Level 1 shows no advert, level 2 only after a loss, and from level 3 on both outcomes do.
    if (CurrentLevel() <= 1) return;
    if (isWin && CurrentLevel() < 3) return;
    ShowInterAds(_placement);
}

void GameManager::LoadBannerAds() {
    if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) ads->ShowBanner();
}

void GameManager::OnKeyCollected() {
    const Ref<::PlayerDataManager> data = PlayerDataManager();
    if (!data) return;
    // The record is changed as a local copy and takes effect through SetDataLevel; the other
    // fields go back as they were read.
    DataLevel record = data->GetDataLevel();
    record.isKeyCollected = true;
    data->SetDataLevel(record);
}

void GameManager::SpawnEffWin(SceneObject& player) {
    const Vec3 target = player.Position() + kWinEffectOffset;
    // One effect object serves all wins: the first call spawns it, later ones move it.
    if (!objFxWin) {
        if (!fxWinPrefab) return;
        objFxWin = &fxWinPrefab.Spawn(target);
        return;
    }
    // Switched off before the move, so that switching it on again is a fresh activation at the new
    // place.
    objFxWin->SetActive(false);
    objFxWin->SetPosition(target);
    objFxWin->SetActive(true);
}

void GameManager::SpawnEffBigGold(Vec3 position) {
    if (objFxBigGold) SimplePool::Spawn(objFxBigGold, position, Quat(), true);
}

void GameManager::ToggleMusic(bool isOn) {
    if (const Ref<::PlayerDataManager> data = PlayerDataManager()) data->SetMusicSetting(isOn);
}

void GameManager::ToggleSound(bool isOn) {
    if (const Ref<::PlayerDataManager> data = PlayerDataManager()) data->SetSoundSetting(isOn);
}

void GameManager::OnFrame() {
    // Copied ahead of the check below, so the count is kept up even when the tables failed to
    // load.
    frameCount = Time::FrameCount();
    if (!GameStateController) return;
    GameStateController->Update();
    // The debug keys end a level only once it has been set up: before, there is no definition to end.
    const Ref<LevelManager> level = currentLevelManager;
    if (!level || !level->IsStarted()) return;
    if (Input::WasKeyPressed(Key::L)) {
        level->EndGame(LevelResult::Lose);
    } else if (Input::WasKeyPressed(Key::K)) {
        level->EndGame(LevelResult::Win);
    }
}

void GameManager::OnPhysicsStep() {
    // Physics steps may arrive before OnStarted, or after a failed load, when there is no machine
    // to step.
    if (GameStateController) GameStateController->FixedUpdate();
}
