#pragma once

#include "combat/spots/TowerSpot.h"
#include "combat/spots/TrapSpot.h"
#include "combat/support/CombatWorld.h"
#include "combat/towers/Tower.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentService.h"
#include "platform/consent/LocalConsent.h"
#include "services/ads/AdManager.h"
#include "services/ads/IronSourceController.h"

/// The combat yard with the game in play: a game manager standing in IN_GAME, the wallet, and the ad services over
/// the local cards, so that spots can be paid for with coins or by watching a video.
class DefenceWorld : public CombatWorld {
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

    void BootAds() {
        Input::SetScreenSize({1280, 720});
        AdScreen::ForRun().SetFill(AdFill::Fill);
        SceneObject& object = SceneObject::Create("Ads");
        object.AddChild("Mediation").Add<IronSourceController>();
        ads = &object.Add<Vorlen::AdManager>();
        Step();
        ads->Init();
        Step(2);
        auto& consent = dynamic_cast<LocalConsent&>(ConsentService::Default());
        if (consent.IsFormUp()) consent.Accept();
        Run(0.5);
    }

    /// Watches the rewarded card to its end and closes it.
    void WatchVideo() {
        Run(AdScreen::kRewardAfter + 0.1);
        AdScreen::ForRun().Close();
        Step(3);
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
    Ref<Vorlen::AdManager> ads;
    VoidEvent updateRewardEvent;
};
