/*
 * Builds the seeking lesson's cast: one pooled seeker for the player, then babies spawned from a
 * prefab, some of them sent straight into boxes. Positions go by index, 0 for the player and i + 1
 * for the baby of loop step i, and the combined list puts the player first.
 */
#include "core/level/LevelManagerTutorial2.h"

#include "engine/math/Random.h"
#include "gameplay/characters/Character.h"
#include "gameplay/world/boxes/HideBox.h"

void LevelManagerTutorial2::SpawnCharacters() {
    const std::vector<Role>& kinds = LevelData->SeekerRoles;
    const Role kind = kinds.empty() ? Role::Daddy : kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    // The user plays the seeker here, so it carries the Manual bit like every user's character.
    player = charactersContainer.GetCharacter(Role::Seeker | Role::Manual | kind);
    if (player) player->IsPlayer = true;
    if (player && !characterPositions.empty()) SetUpCharacter(*player, characterPositions[0]);

    hiders.clear();
    for (int i = 0; i < kHiderCount; ++i) {
        Ref<Character> hider = hiderPrefab ? hiderPrefab.Spawn() : nullptr;
        if (!hider) continue;
        hider->SetRole(Role::Hider | Role::Baby);
        if (i + 1 < static_cast<int>(characterPositions.size())) SetUpCharacter(*hider, characterPositions[i + 1]);
        hiders.push_back(hider);
    }
    // Box i takes baby i + 2, so with five babies boxes 0, 1 and 2 get babies 2, 3 and 4, while
    // babies 0 and 1 stay outside. The second condition ends the loop early when fewer babies were
    // spawned.
    for (int i = 0; i < kHiddenAtStart && i + 2 < static_cast<int>(hiders.size()); ++i) {
        if (i >= static_cast<int>(hideBoxes.size()) || !hideBoxes[i]) continue;
        if (const Ref<SceneObject> interactor = hiders[i + 2]->Object().Find("Interactor")) {
            hideBoxes[i]->Interact(*interactor);
        }
    }
    seekers = {player};
    characters = seekers;
    characters.insert(characters.end(), hiders.begin(), hiders.end());
}
