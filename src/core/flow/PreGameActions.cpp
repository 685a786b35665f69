/*
 * Leads the game from the lobby to the moment play begins. The choice screens set a role and start
 * the level or, for the trap choice, fade on to the role card, which fades on to PRE_START_GAME.
 * That last state passes straight to IN_GAME. Both timed changes go through CardFade, which moves
 * the machine only if it is still in the state the fade began from. The static helpers of
 * PreStartAction are shared with the revive path, so a change to them affects both ways into play.
 */
#include "core/flow/PreGameActions.h"

#include <algorithm>

#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/props/SafeZone.h"
#include "platform/analytics/AnalyticsService.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"
#include "screens/rewards/RewardEndGame.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/PopupChooseRole.h"
#include "screens/start/PopupChooseSkin.h"
#include "screens/start/UiShowRole.h"

// The pair fixes one allowed move: from the state that shows the card to the one that follows it.
CardFade::CardFade(GameManager& gameManager, GameState from, GameState next)
    : gameManager(gameManager), from(from), next(next) {}

// Can be called every frame: while a fade is running, further calls do nothing, so it is neither
// restarted nor prolonged.
void CardFade::Play() {
    if (fade_.IsPlaying()) return;
    fade_.Kill();
    const auto get = [this] { return alpha_; };
    const auto set = [this](float alpha) {
        // The tween runs on this member and not on the canvas group, so the change of state still
        // comes when no group is set.
        alpha_ = alpha;
        if (canvasGroup) canvasGroup->alpha = alpha;
    };
    // From a card in full view, every time: the fade only ever runs towards nothing.
    fade_ = Tweens::To(gameManager, get, set, 0.0f, kSeconds)
                .From(1.0f)
                .OnComplete({&gameManager, [this] {
                                 // The state may have changed for another reason during the fade;
                                 // moving on regardless would pull the game out of wherever it
                                 // went.
                                 GameFSM& machine = *gameManager.GameStateController;
                                 if (machine.CurrentGameState() == from) machine.ChangeState(next);
                             }});
}

// Called when the owning state is left. A fade still running into the next visit would make Play
// return at once, and that visit would be cut short by the old one's end.
void CardFade::Stop() {
    if (fade_.IsPlaying()) fade_.Kill();
}

// LOBBY.

void LobbyAction::OnEnter() {
    // Play gives way to the menu here: the camera stops following and the controls go off before
    // the lobby screen is opened.
    FSMAction::OnEnter();
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayMusic(true);
    const Ref<CameraController> camera = gameManager.mainCamera;
    if (camera) camera->SetFollow(false);
    if (const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance()) {
        controls->SetActive(false);
    }
    const Ref<UiController> hub = gameManager.uiController;
    const auto showResources = [&hub] {
        if (hub && hub->uiResources) hub->uiResources->Object().SetActive(true);
    };
    // The bar is switched on both before and after the lobby screen opens, so it ends up visible
    // whatever that call does to it.
    showResources();
    if (hub && hub->UiMainLobby) hub->UiMainLobby->ActiveMainLobby();
    showResources();
    if (hub && hub->uiResources) hub->uiResources->UpdateCoinPosition(true);
    // The camera reports back through SetupDoneCam, possibly after the lobby has been left, which
    // is why that method checks the state.
    if (camera) camera->SetupCameraInLobby(gameManager.currentLevelManager, {&gameManager, [this] { SetupDoneCam(); }});
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    // The chest offer needs more keys than kKeysForChest; holding exactly that number does not
    // open it.
    if (gameManager.Profile.GetKey() > kKeysForChest && data && data->DataRewardEndGame) ShowChestKey();
    gameManager.LoadBannerAds();
}

void LobbyAction::ShowChestKey() {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data || !data->DataRewardEndGame || !gameManager.uiController) return;
    const std::vector<Quenda::RewardEndGame>& ladder = data->DataRewardEndGame->Datas;
    // An empty ladder must leave here, because size() - 1 below would wrap round to a huge index.
    if (ladder.empty()) return;
    // The stored index is clamped to the ladder. With five rewards, 7 gives index 4 and -1 gives
    // index 0, so a player past the end keeps being offered the last reward.
    const size_t index =
        std::min(static_cast<size_t>(std::max(0, data->GetCurrentIndexRewardEndGame())), ladder.size() - 1);
    gameManager.uiController->OpenPopupChestKey(ladder[index]);
}

// Opens the lobby screen again once the camera is in place, but only while still in LOBBY; after a
// quick play tap it would otherwise appear over the level.
void LobbyAction::SetupDoneCam() {
    const Ref<UiController> hub = gameManager.uiController;
    if (hub && hub->UiMainLobby && gameManager.CurrentGameState() == static_cast<int>(GameState::LOBBY)) {
        hub->UiMainLobby->ActiveMainLobby();
    }
}

// SHOW_ROLE.

ShowRoleAction::ShowRoleAction(GameManager& gameManager, Common::FSM::FSMState* owner)
    : FSMAction(owner),
      gameManager(gameManager),
      _tween(gameManager, GameState::SHOW_ROLE, GameState::PRE_START_GAME) {}

void ShowRoleAction::OnEnter() {
    FSMAction::OnEnter();
    // Both popups are told to load their data again, so that they do not go on showing what they
    // held from an earlier level.
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->SetNeedForceLoadData(true);
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->SetNeedForceLoadData(true);
    // The action object is reused from level to level, so the clock has to start from zero on each
    // entry.
    time = 0;
    timeShowRole = 2;
    if (gameManager.uiController && gameManager.uiController->UiShowRole) {
        gameManager.uiController->UiShowRole->Show(true, true);
    }
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> table = SoundData::Instance();
    if (sound && table && sound->fxSound && gameManager.LevelData) {
        sound->fxSound->PlayOneShot(table->GetCharacterSound(gameManager.LevelData->PlayerRole).start);
    }
}

// The card goes after timeShowRole seconds of game time, or sooner on a touch. Once the time is up
// the first branch is taken on every frame, and CardFade ignores the repeated starts.
void ShowRoleAction::OnUpdate() {
    FSMAction::OnUpdate();
    time += Time::Delta();
    if (time > timeShowRole) {
        StartFade();
    } else if (Input::AnyTouchBegan()) {
        const Quenda::Crandle::LevelData* level = gameManager.LevelData;
        // Only definitions with a negative id log the skip, and only for the touch that starts the
        // fade: a tap at 0.8 seconds logs 0.8, and a second tap during the fade logs nothing.
        if (level && level->Id < 0 && !_tween.IsPlaying()) {
            AnalyticsService::Default().LogEvent("skip_tutorial", {{"time", static_cast<double>(time)}});
        }
        StartFade();
    }
}

void ShowRoleAction::StartFade() {
    _tween.Play();
}

// The fade is stopped first, so that leaving by another route does not keep it running behind the
// next state.
void ShowRoleAction::OnExit() {
    FSMAction::OnExit();
    _tween.Stop();
    if (gameManager.uiController && gameManager.uiController->UiShowRole) {
        gameManager.uiController->UiShowRole->OnBackPressed();
    }
}

// PRE_START_GAME.

void PreStartAction::OnEnter() {
    // Sets up the camera, the controls, the tutorial and the name tags, then enters IN_GAME from
    // within its own entry. The lines after that change still run, so the protection is given once
    // the change has been requested.
    FSMAction::OnEnter();
    // The lobby's framing gives way to the camera behind the player, and the controls come on once it has settled.
    if (const Ref<CameraController> camera = gameManager.mainCamera) camera->RunAnimationWhenPlay();
    if (const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance()) {
        controls->WaitForCameraThenSetActive(true);
    }
    ShowFirstRunTutorial(gameManager);
    const Ref<LevelManager> level = gameManager.currentLevelManager;
    if (level) ShowNameTags(*level);
    gameManager.GameStateController->ChangeState(GameState::IN_GAME);
    if (!level || !level->player) return;
    const Ref<Character> player = level->player;
    // The player cannot die for the first kImmortalSeconds of real time, after which the timer
    // below makes them mortal again.
    player->SetCanDie(false);
    // Belongs to the level: a player given back to the pool and reused must not turn mortal on a stale timer.
    Timers::After(level, RealSeconds(kImmortalSeconds), [player] { SafeZone::TurnMortal(player); });
}

// Affects only the images' visibility; the joystick's object stays as it is.
void PreStartAction::ShowJoystick(bool show) {
    for (const Ref<UiImage>& image : joystickImages) {
        if (image) image->SetEnabled(show);
    }
}

std::vector<Ref<UiImage>> PreStartAction::CollectJoystickImages() {
    const Ref<Quenda::Crandle::CanvasController> controls = Quenda::Crandle::CanvasController::Instance();
    // The child count is checked because the images are looked for under the first child, and
    // asking for it on a childless joystick would fail.
    if (!controls || !controls->MovementJoystick || controls->MovementJoystick->Object().ChildCount() == 0) return {};
    // Inactive children are included, since the controls can be switched off at the moment the
    // images are gathered.
    return controls->MovementJoystick->Object().Child(0).GetAllInChildren<UiImage>(Search::IncludeInactive);
}

// Does nothing unless the player's data still asks for the tutorial. SetTutorial is called even
// when the scene has no tutorial object to show. Once shown, the object stays up until END_GAME
// hides it.
void PreStartAction::ShowFirstRunTutorial(GameManager& gameManager) {
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    if (!data || !data->GetTutorial()) return;
    if (gameManager.uiController && gameManager.uiController->ObjTutorial) {
        gameManager.uiController->ObjTutorial->SetActive(true);
    }
    data->SetTutorial();
}

// Tags go on for everyone first and then off for the player, who may be in the same list; the
// reverse order would leave the player's own tag showing.
void PreStartAction::ShowNameTags(const LevelManager& level) {
    for (const Ref<Character>& character : level.characters) {
        if (character) character->ActiveName(true);
    }
    if (level.player) level.player->ActiveName(false);
}

// CHOOSE_SKIN.

ChooseSkinAction::ChooseSkinAction(GameManager& gameManager, Common::FSM::FSMState* owner)
    : FSMAction(owner),
      _popupChooseSkin(gameManager.uiController ? gameManager.uiController->popupChooseSkin : nullptr),
      gameManager(gameManager) {}

void ChooseSkinAction::OnEnter() {
    FSMAction::OnEnter();
    // The popup moves on to the role card itself once a skin is chosen.
    if (_popupChooseSkin) _popupChooseSkin->Show(true, true);
}

// The role is set before the level starts, because StartCurrentLevel draws one of its own when
// none is set.
void ChooseSkinAction::OnRoleChosen(Role role) {
    if (_popupChooseSkin) _popupChooseSkin->Show(false, true);
    gameManager.SetPlayerRole(role);
    gameManager.StartCurrentLevel();
}

// CHOOSE_ROLE.

ChooseRoleAction::ChooseRoleAction(GameManager& gameManager, Common::FSM::FSMState* owner)
    : FSMAction(owner),
      _popupChooseRole(gameManager.uiController ? gameManager.uiController->PopupChooseRole : nullptr),
      gameManager(gameManager) {
    // Subscribed once, here and not in OnEnter, so repeated visits do not stack handlers and one
    // choice starts one level.
    if (_popupChooseRole)
        _popupChooseRole->OnRoleChosen.Subscribe(&gameManager, [this](Role role) { OnRoleChosen(role); });
}

void ChooseRoleAction::OnEnter() {
    FSMAction::OnEnter();
    if (_popupChooseRole) _popupChooseRole->Show(true, true);
}

// Closes the popup, then follows the same order as the skin choice: the role first, the level
// after it.
void ChooseRoleAction::OnRoleChosen(Role role) {
    if (_popupChooseRole) _popupChooseRole->Show(false, true);
    gameManager.SetPlayerRole(role);
    gameManager.StartCurrentLevel();
}

// CHOOSE_TRAP.

ChooseTrapAction::ChooseTrapAction(GameManager& gameManager, Common::FSM::FSMState* owner)
    : FSMAction(owner), gameManager(gameManager), _tween(gameManager, GameState::CHOOSE_TRAP, GameState::SHOW_ROLE) {}

void ChooseTrapAction::OnEnter() {
    FSMAction::OnEnter();
    const Ref<Quenda::Garrowen::BackpackUI> backpack =
        gameManager.uiController ? gameManager.uiController->BackpackUI : nullptr;
    if (!backpack) return;
    backpack->Show(true, true);
    if (backpack->acceptButton) {
        // Made tappable again on each visit, because accepting turns it off.
        backpack->acceptButton->interactable = true;
        // The handler from the previous visit is removed before a new one is added; otherwise one
        // tap would run ChangeState once per visit so far.
        backpack->acceptButton->onClick.Unsubscribe(&gameManager);
        backpack->acceptButton->onClick.Subscribe(&gameManager, [this] { ChangeState(); });
    }
}

// Starts the fade and does not change the state itself; SHOW_ROLE follows when the fade completes.
// The button goes off at once, so further taps have no effect meanwhile.
void ChooseTrapAction::ChangeState() {
    const Ref<Quenda::Garrowen::BackpackUI> backpack =
        gameManager.uiController ? gameManager.uiController->BackpackUI : nullptr;
    if (backpack && backpack->acceptButton) backpack->acceptButton->interactable = false;
    _tween.Play();
}

// Runs on every way out, so the fade and the backpack screen are both dealt with even if the
// button was not tapped.
void ChooseTrapAction::OnExit() {
    FSMAction::OnExit();
    _tween.Stop();
    if (gameManager.uiController && gameManager.uiController->BackpackUI) {
        gameManager.uiController->BackpackUI->OnBackPressed();
    }
}
