/*
 * Lays a random death pose where a character fell and ties its end to that character. The order
 * matters: the pose is spawned hidden, placed under the level and told whom it stands for, and
 * only then shown and its blood started. The dead character's OnRenew signal later destroys it.
 */
#include "gameplay/effects/DiePoser.h"

#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "gameplay/characters/Character.h"
#include "gameplay/effects/BloodController.h"
#include "services/utilities/SimplePool.h"

Ref<DiePoser> DiePoser::SpawnDiePoser(Ref<Character> /*killer*/, Ref<Character> decedent) {
    const PrefabStorage* storage = PrefabStorage::Instance();
    const Template* pick = storage ? PrefabStorage::RandomOf(storage->DiePosers) : nullptr;
    // Decided before anything is spawned, so a refusal leaves no object behind.
    if (!pick || !decedent) return {};
    SceneObject& pose = SimplePool::Spawn(*pick, decedent->Object().Position(), decedent->Object().Rotation(), false);
    Ref<LevelManager> level = GameManager::Instance ? GameManager::Instance->CurrentLevelManager() : nullptr;
    // Used when there is no game manager or it has no current level; with neither, the pose is not
    // reparented.
    if (!level) level = LevelManager::Instance;
    if (level) pose.SetParent(&level->Object());
    const Ref<DiePoser> poser = pose.Get<DiePoser>();
    if (!poser) return {};
    poser->decendent = decedent;
    // Shown before the blood starts: no splash sequence runs on an object that is still hidden.
    pose.SetActive(true);
    if (poser->bloodController) {
        poser->bloodController->character = decedent;
        poser->bloodController->SplashBlood();
    }
    // Ends with the pose.
    const Ref<SceneObject> poseObject = &pose;
    decedent->OnRenew.Subscribe(poser, [poseObject] {
        // The pose may already be gone when the character is renewed.
        if (poseObject) poseObject->Destroy();
    });
    return poser;
}
