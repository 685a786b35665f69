/*
 * Builds the small world the combat tests run in: a floor, a camera, a hub, a level already in
 * play, and helpers that add guns, the baby and thieves. AddGun comes first, as it fills the
 * catalog and registers the gun's template by name. SpawnPlayer then hands that catalog to the
 * player action, and a Step lets the baby take up the gun. The events, the tuning and the bullet
 * template are shared members, so a test can raise an event or query the pool for the same objects
 * the characters use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/guns/Bullet.h"
#include "combat/guns/Gun.h"
#include "combat/guns/HitBox.h"
#include "combat/guns/PlayerAction.h"
#include "combat/ui/AimUI.h"
#include "core/GameLayers.h"
#include "core/catalogs/SaveData.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "gameplay/characters/CharacterProperty.h"
#include "support/EngineTest.h"

/// A flat yard with a camera looking down +Z, a level in play, the screens' hub, and the baby and thieves made as the
/// game makes them: capsules on the player layer, a thief's hit box on the hit-box layer, guns from named templates.
class CombatWorld : public EngineTest {
protected:
    static constexpr int kRifle = 1;
    static constexpr int kGatling = 16;
    /// The face sits beside the head, so the aiming line runs this far right of the baby.
    static constexpr float kFaceX = 1.2f;

    CombatWorld() { Restart(); }

    // Starts over with a fresh engine, so a test can run several cases in a row. References to
    // characters or catalog entries from before the call must not be used after it. The base
    // Restart has to come first, as what follows creates objects in the new scene, and the gun
    // catalog is emptied so that the guns of one case do not reach the next.
    void Restart(uint64_t seed = 1) {
        EngineTest::Restart(seed);
        hub = &SceneObject::Create("hub").Add<UiController>();
        level = &SceneObject::Create("level").Add<LevelManager>();
        level->isActualPlaying = true;
        tuning = std::make_shared<CharacterProperty>();
        guns = {};
        // The box is 1 high with its centre at -0.5, so its top is the ground at y = 0. It reaches
        // 40 units each way from the origin.
        AddBox({0, -0.5f, 0}, {80, 1, 80});
        camera = &SceneObject::Create("camera");
        camera->SetTag(Camera::kMainCameraTag);
        camera->Add<Camera>();
        DefineBullet();
    }

    SceneObject& AddBox(Vec3 center, Vec3 size) {
        SceneObject& box = SceneObject::Create("wall");
        box.SetPosition(center);
        box.Add<BoxCollider>().size = size;
        return box;
    }

    /// A gun of the catalog, `magazine` rounds and `reserve` more, firing every `fireRate` seconds.
    WeaponData& AddGun(int id, int magazine = 10, int reserve = 20, float fireRate = 0.2f) {
        // Finish with the returned reference before adding another gun, as a growing list may move
        // its entries.
        WeaponData& gun = guns.weaponGuns.emplace_back();
        gun.id = id;
        gun.weaponType = WeaponType::Gun;
        gun.spriteUI = "gun-" + std::to_string(id);
        gun.gun = DefineGun(id);
        gun.bulletTemplate = "combat-bullet";
        // A thief has 1000 health, so one plain hit takes a tenth of it.
        gun.damage = 100;
        gun.lengthRay = 40;
        gun.magazine = magazine;
        gun.remainMagazine = reserve;
        gun.speed = 100;
        gun.fireRate = fireRate;
        return gun;
    }

    /// The baby at the origin facing +Z, standing, holding gun `inHand` of the catalog.
    Player& SpawnPlayer(int inHand = kRifle) {
        *SaveData::GunIdUsing = inHand;
        // The recipe captures this fixture for its catalog and roll event, so it is made anew at
        // each call.
        const Template recipe("baby", [this](SceneObject& root) {
            root.SetLayer(Layers::kPlayer);
            Player& player = root.Add<Player>();
            player.aliveAnimator = &root.Add<Animator>();
            CharacterController& capsule = root.Add<CharacterController>();
            capsule.radius = 0.5f;
            capsule.height = 3;
            // Half of the height of 3, which puts the capsule's feet at the root's own position,
            // on the floor.
            capsule.center = {0, 1.5f, 0};
            player.motionController = &capsule;
            player.face = &root.AddChild("face", {kFaceX, 2, 0});
            player.hand = &root.AddChild("hand", {0.5f, 1.5f, 0.3f});
            for (int i = 0; i < 6; ++i) player.characterRenderers.emplace_back(&root.AddChild("body"));
            PlayerAction& action = root.AddChild("action").Add<PlayerAction>();
            action.player = &player;
            action.weaponDataSo = &guns;
            action.rollEvent = rollEvent;
        });
        Player& player = *recipe.Spawn().Get<Player>();
        player.CharacterProperty = tuning;
        // Renew comes after the tuning is assigned, so the character is not reset without its
        // properties. Grounding comes last, as a roll needs the floor underfoot.
        player.Renew(true);
        Ground(player);
        return player;
    }

    /// A thief standing `distance` ahead of the baby, with 1000 health.
    Enemy& SpawnThief(float distance = 15, float x = kFaceX) {
        // Being static, this recipe outlives single tests, so it captures nothing from the
        // fixture. What belongs to one test, the tuning, is set after the spawn. By default the
        // thief stands at kFaceX, right on the aiming line.
        static const Template recipe("thief", [](SceneObject& root) {
            root.SetLayer(Layers::kPlayer);
            Enemy& enemy = root.Add<Enemy>();
            enemy.aliveAnimator = &root.Add<Animator>();
            CharacterController& capsule = root.Add<CharacterController>();
            capsule.radius = 1;
            capsule.height = 7;
            capsule.center = {0, 3.5f, 0};
            enemy.motionController = &capsule;
            // The capsule on the player layer is for moving. Shots look for this separate box of
            // the same height, a trigger that blocks nobody and leads back to the enemy through
            // HitBox.
            SceneObject& body = root.AddChild("hitbox", {0, 3.5f, 0});
            body.SetLayer(Layers::kHitBox);
            BoxCollider& box = body.Add<BoxCollider>();
            box.isTrigger = true;
            box.size = {2, 7, 2};
            body.Add<HitBox>().enemy = &enemy;
            enemy.slowEffect = &root.AddChild("slow");
            enemy.slowEffect->SetActive(false);
        });
        Enemy& enemy = *recipe.Spawn({x, 0, distance}).Get<Enemy>();
        enemy.CharacterProperty = tuning;
        enemy.Renew(true);
        return enemy;
    }

    // A slight push down makes the capsule touch the floor, since standing at y = 0 alone does not
    // yet register as contact.
    static void Ground(Character& character) { character.MotionController()->Move({0, -0.1f, 0}); }

    // Ask after a Step that follows SpawnPlayer, when the baby has been armed.
    Ref<Gun> GunInHand(Player& player) { return player.playerAction->CurrentWeapon().As<Gun>(); }

    std::shared_ptr<CharacterProperty> tuning;
    WeaponDataSO guns;
    VoidEvent reloadEvent;
    VoidEvent rollEvent;
    Ref<SceneObject> camera;
    Ref<LevelManager> level;
    Ref<UiController> hub;
    Template bullet;

private:
    // The name carries the id, so gun 16 becomes "combat-gun-16" and each gun has a template of
    // its own. Adding the same id after a Restart defines that name again.
    std::string DefineGun(int id) {
        const std::string name = "combat-gun-" + std::to_string(id);
        Resources::Define(name, Template(name, [this](SceneObject& root) {
                              Gun& gun = root.Add<Gun>();
                              gun.reloadEvent = reloadEvent;
                              // The aiming ray meets walls and hit boxes but not the player layer,
                              // so neither the baby's own capsule nor a thief's gets in its way.
                              gun.layerMaskAutoShoot = LayerMask::Of(Layers::kDefault, Layers::kHitBox);
                              gun.spawnBulletTransform = &root.AddChild("muzzle", {0, 0, 0.5f});
                          }));
        return name;
    }

    void DefineBullet() {
        // Kept as a member as well as registered by name: guns find it by the name, and the tests
        // ask the pool about it by the template.
        bullet = Template("combat-bullet", [](SceneObject& root) { root.Add<Bullet>(); });
        Resources::Define("combat-bullet", bullet);
    }
};
