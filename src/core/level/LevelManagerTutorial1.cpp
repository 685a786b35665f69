/*
 * Sets up a lesson with one pooled player and one seeker spawned from a prefab, then watches for
 * the player hiding. SpawnCharacters records the player's parent object and OnLateFrame compares
 * the current parent with it; the first difference sets a flag that is not cleared here and that
 * switches the hints.
 */
#include "core/level/LevelManagerTutorial1.h"

#include "combat/tutorial/TutorialTrackable.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/characters/Character.h"
#include "gameplay/trackers/TargetTracker.h"

void LevelManagerTutorial1::SpawnCharacters() {
    const std::vector<Role>& kinds = LevelData->SeekerRoles;
    const Role kind = kinds.empty() ? Role::Daddy : kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    player = charactersContainer.GetCharacter(Role::Hider | Role::Manual | Role::Baby);
    if (player) player->IsPlayer = true;
    Ref<Character> seeker;
    if (seekerPrefab) {
        seeker = seekerPrefab.Spawn();
        if (seeker) seeker->SetRole(kind | Role::Seeker);
    }
    hiders = {player};
    seekers = {seeker};
    characters = {player, seeker};
    // Position 0 is the player's and position 1 the seeker's; a character whose position is
    // missing skips SetUpCharacter.
    if (player && !characterPositions.empty()) SetUpCharacter(*player, characterPositions[0]);
    if (seeker && characterPositions.size() > 1) SetUpCharacter(*seeker, characterPositions[1]);
    // Read after SetUpCharacter, so that a parent given during set-up counts as home and not as
    // hiding.
    if (player) playerHome_ = player->Object().Parent();
}

void LevelManagerTutorial1::SetUpPlayer() {
    LevelManager::SetUpPlayer();
    if (player && player->TargetTracker() && tutorialTrackable)
        player->TargetTracker()->AddTrackable(tutorialTrackable);
}

void LevelManagerTutorial1::OnLateFrame() {
    if (!player) return;
    const Ref<Character> seeker = seekers.empty() ? nullptr : seekers.front();
    const bool seekerStill = seeker && seeker->NavAgent() && seeker->NavAgent()->Velocity() == Vec3(0);
    // Tested before the parent check below, so this hint appears at the earliest one call after
    // the hiding is noticed.
    if (go && seekerStill && _isPlayerHidden) go->SetActive(true);
    if (tutorialTrackableTutorial && tutorialTrackable && !tutorialTrackable->DisableTrackale && !_isPlayerHidden) {
        tutorialTrackableTutorial->SetActive(true);
    }
    if (player->Object().Parent() != playerHome_) {
        _isPlayerHidden = true;
        if (tutorialTrackable) tutorialTrackable->SetEnabled(false);
    }
    // Comes last so that a hint turned on above goes off again in the same call that notices the
    // hiding.
    if (_isPlayerHidden && tutorialTrackableTutorial) tutorialTrackableTutorial->SetActive(false);
}
