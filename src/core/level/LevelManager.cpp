/*
 * Runs one level from the spawn to the result. `SetupLevel` places the characters, prepares the
 * warning and starts the play; after that the clock and the deaths both lead to `CheckGameResult`,
 * which passes a decision to `EndGame`. `Result` is the gate: the clocks run while it is
 * undecided, and once set it holds until a method such as `Revive` reopens it. The characters and
 * their brains read the shared `LevelCast`, so a change to the lists here has to be passed on to
 * it.
 */
#include "core/level/LevelManager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/characters/Player.h"
#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Outline.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/map/PositionSeekeerManager.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/trackers/TargetTracker.h"
#include "gameplay/trackers/Warning.h"
#include "gameplay/world/usable/Effector.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/radar/UIRadar.h"
#include "services/utilities/NameGenerator.h"

using Quenda::LevelResult;
using LevelDefinition = Quenda::Crandle::LevelData;

Ref<LevelManager> LevelManager::Instance;

namespace {

/// The name of the user's own character.
constexpr std::string_view kUserName = "Player";

/// A level whose definition names no mode plays this one.
const LevelDefinition::GameModeData& NoMode() {
    // Static, so the reference handed out stays valid after the return.
    static const LevelDefinition::GameModeData none;
    return none;
}

}  // namespace

LevelManager::~LevelManager() = default;

// Can be asked before `SetupLevel` has given a definition; the mode's own default values answer
// then.
const LevelDefinition::GameModeData& LevelManager::ActiveMode() const {
    if (!LevelData || !LevelData->ActiveGameModeData) return NoMode();
    return *LevelData->ActiveGameModeData;
}

bool LevelManager::IsSeekMode() const {
    return ActiveMode().GameMode == GameMode::SEEK;
}

void LevelManager::OnCreated() {
    Instance = this;
    Interactables.clear();
    for (const Ref<Effector>& effector : effectors) {
        if (effector) Interactables.emplace_back(effector);
    }
    Character::OnDie.Subscribe(this, &LevelManager::OnCharacterDie);
    Enemies.clear();
    LevelCast::Clear();
    FillLevelCast();
    // The instance, the death subscription and a cleared cast are in place by now, so the game
    // manager is handed a level that can already be asked.
    if (GameManager::Instance) GameManager::Instance->SetUpNewLevel(this);
    hiderFoundCount = 0;
    Result = LevelResult::NotDecided;
    // A level loaded from the pause menu's home button comes to a lobby whose play button the last play hid.
    const Ref<UiController> hub = GameManager::Instance ? GameManager::Instance->uiController : nullptr;
    if (hub && hub->UiMainLobby) {
        if (const Ref<Button> play = hub->UiMainLobby->btnTapToPlay) play->Object().SetActive(true);
        if (const Ref<UiImage> background = hub->UiMainLobby->backGround) background->Object().SetActive(true);
    }
}

void LevelManager::OnDisposed() {
    OnLevelDestroyed();
}

void LevelManager::SetupLevel(LevelDefinition& levelData) {
    if (_isStarted) return;
    // Only the address is kept, so the definition must outlive the level.
    LevelData = &levelData;
    isActualPlaying = false;
    _isStarted = true;
    // The brains built as the characters spawn read the mode from the cast: the AI hiders tease a user who hides
    // among them.
    FillLevelCast();
    SpawnCharacters();
    SetUpPlayer();
    timeToCrazyMode = 0;
    IsCrazyMode = false;
    timeToPlay = timeRemainToPlay = ActiveMode().Time;
    hiderFoundCount = 0;
    Result = LevelResult::NotDecided;
    if (UiInteractInput::Instance) UiInteractInput::Instance->SetupOnStartLevel();
    if (const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance()) radar->OnLevelStarted();
    StartActualPlaying();
    // The first fill ran before the spawn, when the lists held no one; this one publishes the
    // spawned characters.
    FillLevelCast();
}

void LevelManager::StartActualPlaying() {
    isActualPlaying = true;
    // The cast has its own flag, so both are written.
    LevelCast::Current().isActualPlaying = true;
    if (Baby) Baby->SetCanShoot(true);
}

void LevelManager::SpawnCharacters() {
    const LevelDefinition::GameModeData& mode = ActiveMode();
    const bool seek = mode.GameMode == GameMode::SEEK;
    // A negative amount in the definition counts as none.
    const int hiderCount = std::max(mode.HiderAmount, 0);
    const int seekerCount = std::max(mode.GetSeekerAmount(), 0);

    // Drawn before the slots are filled, then put into one of them below. The added Manual role is
    // what later marks this character as the user's.
    player = charactersContainer.GetCharacter(LevelData->PlayerRole | Role::Manual);
    if (player) player->IsPlayer = true;
    // The lists get their full size with empty slots, so a place can be worked out from an index:
    // with 5 hiders, seeker 1 is also `characters[6]`.
    hiders.assign(hiderCount, {});
    seekers.assign(seekerCount, {});
    characters.assign(hiderCount + seekerCount, {});
    // The user takes a random slot on the side the mode gives: a seeker's in seek mode, otherwise
    // a hider's.
    const int slot = Random::Range(0, seek ? seekerCount : hiderCount);

    // Fisher-Yates, on the run's generator.
    for (int i = static_cast<int>(characterPositions.size()) - 1; i > 0; --i) {
        // The upper end of the range is left out, so `i + 1` is what lets an entry stay in its own
        // place.
        std::swap(characterPositions[i], characterPositions[Random::Range(0, i + 1)]);
    }
    const int pointCount = static_cast<int>(characterPositions.size());
    std::vector<CharacterPosition> seekerPoints;
    if (PositionSeekeerManager) seekerPoints = PositionSeekeerManager->GetCharacterPositions(seekerCount);
    // Without points of their own the seekers take the shuffled ones after the hiders'. With 5
    // hiders, 2 seekers and 6 points only point 5 is left, so the second seeker's slot stays
    // empty.
    if (seekerPoints.empty()) {
        for (int k = 0; k < seekerCount && hiderCount + k < pointCount; ++k) {
            seekerPoints.push_back(characterPositions[hiderCount + k]);
        }
    }

    // Too few points leave the remaining slots empty.
    for (int i = 0; i < hiderCount && i < pointCount; ++i) {
        Ref<Character> hider;
        if (!seek && i == slot) {
            hider = player;
        } else {
            const std::vector<Role>& kinds = LevelData->HiderRoles;
            hider =
                charactersContainer.GetCharacter(Role::Hider | kinds[Random::Range(0, static_cast<int>(kinds.size()))]);
        }
        hiders[i] = characters[i] = hider;
        if (hider) SetUpCharacter(*hider, characterPositions[i]);
    }
    int k = 0;
    for (const LevelDefinition::SeekerSetup& setup : mode.SeekerSetups) {
        // `k` runs on across the setups: numbers of 2 and 1 fill slots 0, 1 and 2. The lists were
        // sized by `GetSeekerAmount`, so the numbers must not add up to more than that.
        for (int n = 0; n < setup.number; ++n, ++k) {
            if (k >= static_cast<int>(seekerPoints.size())) continue;
            const Ref<Character> seeker =
                seek && k == slot ? player : charactersContainer.GetCharacter(Role::Seeker | setup.seeker);
            seekers[k] = characters[hiderCount + k] = seeker;
            if (seeker) SetUpCharacter(*seeker, seekerPoints[k]);
        }
    }
    // Comes after both loops, so the radar gets the finished lists, with any empty slots still in
    // them.
    if (const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance()) radar->OnRegisterCharacter(seekers, hiders);
}

void LevelManager::SetUpCharacter(Character& character, const CharacterPosition& point) {
    const LevelDefinition::GameModeData& mode = ActiveMode();
    const bool seeker = HasRole(character.Role(), Role::Seeker);
    character.BeginReTransform();
    // A seeker takes its point and heading as given. A hider is moved to the nearest point of the
    // nav mesh and faces a random whole degree from 0 to 359.
    if (seeker) {
        character.SetPosition(point.position);
        character.Object().SetEuler({0, point.eulerAngle.y, 0});
    } else {
        character.SetPosition(NavMeshHelper::ClosestPointOnNavMesh(point.position));
        character.Object().SetEuler({0, static_cast<float>(Random::Range(0, 360)), 0});
    }
    character.CharacterProperty = PropertyNamed(seeker ? mode.SeekerProperty : mode.HiderProperty);
    // Written for both outcomes, since a pooled hider may come with the outline left from another
    // mode.
    if (!seeker && character.ModelOutline()) character.ModelOutline()->SetEnabled(IsSeekMode());
    character.EndReTransform();
    character.Object().SetActive(true);
    character.Renew(true);
    // The user's own character is named too: the feed of catches and knock-downs reads every name.
    character.SetName(HasRole(character.Role(), Role::Manual) ? std::string(kUserName) : GetName());
    character.ActiveName(false);
}

std::shared_ptr<CharacterProperty> LevelManager::PropertyNamed(const std::string& name) {
    // The lookup adds an empty entry for an unknown name, and the default is stored into it
    // through the reference. The warning is therefore logged once for a name, and characters
    // asking for that name share one record.
    std::shared_ptr<CharacterProperty>& property = characterProperties[name];
    if (!property) {
        Log::Warning("No character tuning \"{}\": the default plays", name);
        property = std::make_shared<CharacterProperty>();
    }
    return property;
}

void LevelManager::SetUpPlayer() {
    const Ref<Warning> warning = Warning::Instance;
    // The warning is shared through its instance, so its owner and its form are set anew for this
    // level. With no warning or no player it is left as it was.
    if (!warning || !player) return;
    warning->WarningOwner = player.Get();
    warning->SetActive(false);
    if (IsSeekMode()) {
        warning->SetTargetClose();
    } else {
        warning->SetDanger();
    }
    if (const Ref<::TargetTracker> tracker = player->TargetTracker()) tracker->Warning = warning;
}

void LevelManager::FillLevelCast() const {
    LevelCast& cast = LevelCast::Current();
    // The lists go over as they stand now; a later change, such as a seeker's death, has to be
    // passed on again.
    cast.characters = characters;
    cast.hiders = hiders;
    cast.seekers = seekers;
    cast.player = player;
    cast.isActualPlaying = isActualPlaying;
    // Without a definition `ActiveMode` answers with a default mode, whose value must not decide
    // this flag.
    cast.isHideMode = LevelData && ActiveMode().GameMode == GameMode::HIDE;
    cast.mapPositionsHandler = MapPositionsHandler;
    cast.aiFindDestinationRange = AIFindDestinationRange;
    cast.aiFindDestinationHeight = AIFindDestinationHeight;
}

std::string LevelManager::GetName() {
    // True on the first call as well as after the last name has been used, so both cases fill the
    // list here.
    if (listNamePlayer.empty()) {
        listNamePlayer.assign(Vorlen::NameGenerator::Names.begin(), Vorlen::NameGenerator::Names.end());
    }
    const int index = Random::Range(0, static_cast<int>(listNamePlayer.size()));
    // The name is taken out before its slot is erased; later draws run over the shorter list.
    std::string name = std::move(listNamePlayer[index]);
    listNamePlayer.erase(listNamePlayer.begin() + index);
    return name;
}

void LevelManager::CheckTimeShowAdInter() {
    if (Result != LevelResult::NotDecided) return;
    timerShowAds += Time::Delta();
    // At the default 45 seconds the alert is due past 40 and the interval restarts past 45. The
    // flag keeps the frames in between from raising it again.
    if (timerShowAds > timeToShowAd - kAlertAheadSeconds && !showAlert) {
        // Set whatever the level is, so the player's data is looked up once an interval and not on
        // each remaining frame.
        showAlert = true;
        // The break comes from the second level on; the first one teaches the game undisturbed.
        const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
        if (data && data->GetDataLevel().displayLevel >= kFirstBreakLevel) {
            if (const Ref<Quenda::AdsAlert> alert = Quenda::AdsAlert::Instance()) alert->ShowAds();
        }
    }
    if (timerShowAds > timeToShowAd) {
        timerShowAds = 0;
        showAlert = false;
    }
}

void LevelManager::UpdateTimeRemainToPlay() {
    // Both clocks stand still once the level is decided.
    if (Result != LevelResult::NotDecided) return;
    timeRemainToPlay -= Time::Delta();
    timeToCrazyMode += Time::Delta();
    CheckCrazyMode();
    CheckGameResult();
}

void LevelManager::CheckCrazyMode() {
    // Below level 3 the seekers are never switched by the clock.
    if (!GameManager::Instance || GameManager::Instance->CurrentLevel() < 3) return;
    // The flag lets a switch happen once per crossing of the limit instead of on each frame. At
    // exactly the limit neither branch runs.
    if (timeToCrazyMode > MaxTimeToCrazyMode && !IsCrazyMode) {
        SetEnemyCrazyMode(true);
    } else if (timeToCrazyMode < MaxTimeToCrazyMode && IsCrazyMode) {
        SetEnemyCrazyMode(false);
    }
}

void LevelManager::SetEnemyCrazyMode(bool state) {
    Log::Info("Hello: SetEnemyCrazyModeeeeeeeee: {0}", state);
    IsCrazyMode = state;
    // Seekers that died have left this list, so the switch reaches those still in play.
    for (const Ref<Character>& seeker : seekers) {
        if (seeker) seeker->SetToCrazyMode(state);
    }
    if (state && UiInteractInput::Instance) {
        UiInteractInput::Instance->ShowAlertMessage("<color=\"red\">WARNING: Thieves got Crazy</color>",
                                                    kCrazyAlertSeconds);
    }
}

LevelResult LevelManager::CheckGameResult() {
    // Before the start there is no player yet, which the test below would take for a loss.
    if (!_isStarted) return LevelResult::NotDecided;
    if (Result != LevelResult::NotDecided) return Result;
    LevelResult result = LevelResult::NotDecided;
    // The order of the tests decides ties: a dead user loses even if the last hider has been found
    // or the time is up, and finding the last hider wins even as the clock runs out.
    if (!player || !player->IsAlive()) {
        result = LevelResult::Lose;
    } else if (IsSeekMode() && hiderFoundCount == static_cast<int>(hiders.size())) {
        result = LevelResult::Win;
    } else if (timeRemainToPlay > 0) {
        return LevelResult::NotDecided;
    } else {
        // Reached with the time used up and the user alive. A user who hides has lasted the level
        // and wins; one who seeks has left hiders unfound and loses, unless it is a bonus level.
        const bool userHider = HasRole(player->Role(), Role::Manual | Role::Hider);
        result = isLevelBonus || userHider ? LevelResult::Win : LevelResult::Lose;
    }
    EndGame(result);
    return result;
}

void LevelManager::EndGame(LevelResult result) {
    if (Result != LevelResult::NotDecided) return;
    // A chase still running when the level is decided would keep its warning blinking over the result.
    if (Warning::Instance) Warning::Instance->SetActive(false);
    // Set before the game manager and the panels are told, so a call that comes back from them
    // finds the level decided and does not end it twice.
    Result = result;
    if (GameManager::Instance) GameManager::Instance->EndCurrentLevel();
    ForceStopShowAdsInGame();
    if (UiInteractInput::Instance) UiInteractInput::Instance->SetupOnEndGame();
    // Nothing is built once the level is decided.
    if (const Ref<WeaponChoosePopup> guns = WeaponChoosePopup::Instance()) guns->ClosePopup();
    if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
}

void LevelManager::OnCharacterDie(Ref<Character> character) {
    if (!character) return;
    if (HasRole(character->Role(), Role::Seeker)) {
        // It leaves `seekers` but stays in `characters`, from which the level hands it back to the
        // pool at its end.
        std::erase(seekers, character);
        LevelCast::Current().seekers = seekers;
        if (const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance()) radar->OnRemoveEnemy(character);
    }
    if (HasRole(character->Role(), Role::Hider)) {
        // Deaths are counted while `hiders` keeps its length, so seek mode can compare the two:
        // with 3 hiders the third death wins.
        ++hiderFoundCount;
        if (const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance()) radar->OnRemoveFriend(character);
    }
    if (isLevelBonus && GameManager::Instance) {
        GameManager::Instance->Profile.AddGold(kBonusGoldPerDeath, "Kill_Hider");
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySoundReward();
        GameManager::Instance->SpawnEffBigGold(character->Object().Position());
    }
    // Last, when the list and the count are up to date. The user's death or the last hider's can
    // thus decide the level here, without waiting for the clock's next step.
    CheckGameResult();
}

void LevelManager::Revive() {
    timeRemainToPlay = ActiveMode().Time;
    // With the defaults this is 60 - 15 = 45, so the seekers can turn crazy again after about 15
    // more seconds.
    timeToCrazyMode = MaxTimeToCrazyMode - TimeMinusReviveToCrazy;
    IsCrazyMode = false;
    if (!IsSeekMode()) {
        if (player) player->Renew(false);
        // The user died as a hider and was counted then; coming back takes that one off again.
        --hiderFoundCount;
    }
    // Undecided again, which sets the clocks going and lets `EndGame` accept a new result.
    Result = LevelResult::NotDecided;
    if (UiInteractInput::Instance) UiInteractInput::Instance->SetupOnRevive();
}

void LevelManager::RemoveEnemy(Ref<Enemy> enemy) {
    // A thief that was never on the list, or has left it, changes nothing.
    if (std::erase(Enemies, enemy) == 0) return;
    // Only a thief's removal leads here, so a level in which none has registered is not won by its
    // empty list.
    if (Enemies.empty()) EndGame(LevelResult::Win);
}

Ref<Character> LevelManager::FindNearestCharacter(std::span<const Role> roles, Vec3 position) const {
    Ref<Character> nearest;
    float best = kInfinity;
    for (const Ref<Character>& character : characters) {
        if (!character || !character->IsAlive()) continue;
        // One matching role is enough. An empty span matches no one, and the result is then empty.
        const bool matches =
            std::any_of(roles.begin(), roles.end(), [&](Role role) { return HasRole(character->Role(), role); });
        if (!matches) continue;
        const Vec3 offset = character->Object().Position() - position;
        // Squared distances sort in the same order as true ones, so no root is needed.
        const float distance = glm::dot(offset, offset);
        // On equal distances the earlier entry stays, and hiders stand before seekers in the list.
        if (distance < best) {
            best = distance;
            nearest = character;
        }
    }
    return nearest;
}

// A character standing at `position` is not left out: one that asks from its own place for its own
// role finds itself at distance 0.
Ref<Character> LevelManager::FindNearestCharacter(Role role, Vec3 position) const {
    Ref<Character> nearest;
    float best = kInfinity;
    for (const Ref<Character>& character : characters) {
        if (!character || !character->IsAlive() || !HasRole(character->Role(), role)) continue;
        const Vec3 offset = character->Object().Position() - position;
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = character;
        }
    }
    return nearest;
}

Ref<Collectible> LevelManager::FindNearestCollectible(Vec3 /*position*/) const {
    // Nothing fills the level's pick-ups, so there is none to find.
    return {};
}

void LevelManager::ForceStopShowAdsInGame() {
    if (const Ref<Quenda::AdsAlert> alert = Quenda::AdsAlert::Instance()) alert->ForceStopAlertShowAds();
}

void LevelManager::StopUserInputShowAds() {
    // With the flag down the pad's next frame leaves its speed at zero, even if the finger is
    // still on the screen. The stick is brought to rest separately.
    RotationJoystick::isPointerDown = false;
    if (const Ref<Joystick> stick = Joystick::Named("Movement")) stick->Hold(Vec2(0));
}

Role LevelManager::GetRoleLevelBonus() const {
    // Exactly one spawn point makes the user a hider; none, or two and more, make a seeker.
    return characterPositions.size() == 1 ? Role::Hider : Role::Seeker;
}

void LevelManager::SetupCrazyMode(bool isRevive) {
    timeToCrazyMode = isRevive ? MaxTimeToCrazyMode - TimeMinusReviveToCrazy : 0;
    IsCrazyMode = false;
}

void LevelManager::SetUpLevelEnvironment() {
    hiderFoundCount = 0;
    Result = LevelResult::NotDecided;
}

void LevelManager::OnLevelDestroyed() {
    // Comes first, so a death raised during the clean-up no longer reaches this level.
    Character::OnDie.Unsubscribe(this);
    // Goes over the full list, so characters that died during play are handed back too; empty
    // slots are passed over by `ReturnCharacter`.
    for (const Ref<Character>& character : characters) CharactersContainer::ReturnCharacter(character);
    if (const Ref<Quenda::UIRadar> radar = Quenda::UIRadar::Instance()) radar->OnCleared();
    // A newer level may have registered already; its cast stays.
    if (Instance == this) {
        LevelCast::Clear();
        Instance = nullptr;
    }
}
