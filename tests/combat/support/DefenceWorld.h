#pragma once

#include "combat/spots/TowerSpot.h"
#include "combat/spots/TrapSpot.h"
#include "combat/support/CombatWorld.h"
#include "combat/towers/Tower.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/physics/SphereCollider.h"
#include "support/LocalAds.h"

/// The combat yard with the game in play: a game manager standing in IN_GAME, the wallet, and the ad services over
/// the local cards, so that spots can be paid for with coins or by watching a video.
class DefenceWorld : public WithLocalAds<CombatWorld> {
protected:
    DefenceWorld() {
        Scenes::AddToBuild("boot", [](Scene&) {});
        Scenes::AddToBuild("master", [](Scene&) {});
        Scenes::AddToBuild("level", [](Scene&) {});
        SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        game = &SceneObject::Create("GameManager").Add<GameManager>();
        game->levelDatas.emplace_back();
        Step(2);
        game->GameStateController->ChangeState(GameState::IN_GAME);
        BootAds();
    }

    void SetGold(int gold) {
        const int now = game->Profile.GetGold();
        if (gold > now) game->Profile.AddGold(gold - now, "test");
        if (gold < now) game->Profile.RemoveGold(now - gold, "test");
    }

    /// A trigger volume of `radius` on the object, on the default layer.
    static void AddTrigger(SceneObject& object, float radius) {
        SphereCollider& sphere = object.Add<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = radius;
    }

    /// Walks the baby there by moving its capsule.
    static void Teleport(Character& character, Vec3 position) {
        character.Object().SetPosition(position);
        Ground(character);
    }

    Ref<GameManager> game;
    VoidEvent updateRewardEvent;
};
