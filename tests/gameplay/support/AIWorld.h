/*
 * Builds a small physics and navigation world and drives its characters frame by frame for tests.
 * The constructor lays the ground; a test then adds its boxes, and BakeAndMap turns them into a
 * nav mesh and names the roaming map. Spawn enters a character both in the shared LevelCast and in
 * the fixture's own list, and Play and PlayUntil walk that list. LevelCast is global, so a restart
 * clears it before anything new is registered.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/GameLayers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/sensors/CharacterDetector.h"
#include "support/EngineTest.h"

/// A flat yard 60 units across with one roaming volume over most of it, and characters made as the game makes
/// them: a capsule, an agent and a sight sensor with a box volume reaching 12 units ahead and to the sides.
class AIWorld : public EngineTest {
protected:
    static constexpr float kYard = 60;
    static constexpr float kRoam = 50;

    AIWorld() { Restart(); }

    void Restart(uint64_t seed = 1) {
        EngineTest::Restart(seed);
        LevelCast::Clear();
        hiderTuning = std::make_shared<CharacterProperty>();
        seekerTuning = std::make_shared<CharacterProperty>();
        // The slab is 1 thick and centred at -0.5, so its top face lies at y = 0, the height
        // characters stand at.
        AddBox({0, -0.5f, 0}, {kYard, 1, kYard});
    }

    /// A solid box on the default layer; bake afterwards.
    SceneObject& AddBox(Vec3 center, Vec3 size) {
        SceneObject& box = SceneObject::Create("box");
        box.SetPosition(center);
        box.Add<BoxCollider>().size = size;
        return box;
    }

    /// Bakes the mesh and lays the roaming volume over the yard.
    MapPositionsHandler& BakeAndMap(Vec3 roamCenter = {0, 1, 0}, Vec3 roamSize = {kRoam, 4, kRoam}) {
        // Boxes have to exist by now to shape the mesh. Only the default layer is collected, which
        // keeps the sensor volume below and characters on the player layer out of it.
        EXPECT_TRUE(NavMesh::Bake(Physics::CollectStaticGeometry(LayerMask::Of(Layers::kDefault)), {}, "ai-yard"));
        SceneObject& root = SceneObject::Create("map");
        MapPositionsHandler& map = root.Add<MapPositionsHandler>();
        SceneObject& volume = root.AddChild("roam", roamCenter);
        volume.SetLayer(Layers::kSensor);
        BoxCollider& box = volume.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = roamSize;
        // The second list starts empty; a test can fill it through the returned map.
        map.groups.push_back({{&box}, {}});
        LevelCast::Current().mapPositionsHandler = &map;
        return map;
    }

    Character& Spawn(Role role, Vec3 position) {
        // Built on the first call and reused by later ones, so the recipe must hold nothing that
        // depends on role or position; those are applied after the spawn.
        static const Template recipe("character", [](SceneObject& root) {
            root.SetLayer(Layers::kPlayer);
            Character& character = root.Add<Character>();
            character.navAgent = &root.Add<NavAgent>();
            CharacterController& capsule = root.Add<CharacterController>();
            capsule.radius = 1;
            capsule.height = 3;
            // Half of the height of 3, which puts the capsule's bottom at the root's own position.
            capsule.center = {0, 1.5f, 0};
            character.motionController = &capsule;
            character.RootMiddleTransform = &root.AddChild("middle", {0, 1.5f, 0});
            SceneObject& sensor = root.AddChild("sensor", {0, 1.5f, 0});
            sensor.SetLayer(Layers::kSensor);
            BoxCollider& sight = sensor.Add<BoxCollider>();
            sight.isTrigger = true;
            sight.size = {24, 3, 24};
            CharacterDetector& detector = sensor.Add<CharacterDetector>();
            detector.botCollier = &sight;
            detector.blockingLayer = LayerMask::Of(Layers::kDefault);
            character.characterDetector = &detector;
        });
        Character& character = *recipe.Spawn(position).Get<Character>();
        const bool hider = HasRole(role, Role::Hider);
        // Characters of one side share a tuning object, so changing a value in it reaches those
        // already spawned too.
        character.CharacterProperty = hider ? hiderTuning : seekerTuning;
        LevelCast& cast = LevelCast::Current();
        cast.characters.emplace_back(&character);
        (hider ? cast.hiders : cast.seekers).emplace_back(&character);
        // A later manual character replaces an earlier one as the player.
        if (HasRole(role, Role::Manual)) cast.player = &character;
        character.SetRole(role);
        character.Renew(true);
        characters.emplace_back(&character);
        return character;
    }

    /// Steps every character as the playing states do.
    void Play(double seconds) {
        // A part of a frame counts as a whole one: 0.02 seconds is 1.2 frames and plays 2, while
        // 1.0 / 60 plays exactly 1.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            for (const Ref<Character>& character : characters) {
                if (character) character->DoRoleAction();
            }
            Step();
        }
    }

    /// Plays until `done` holds, for at most `seconds`.
    template <class Done>
    bool PlayUntil(double seconds, Done done) {
        // The condition is tested before each frame, so one that already holds costs no time.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Play(1.0 / 60);
        }
        // Tested once more, so that a condition met by the last frame still counts.
        return done();
    }

    static constexpr Role kAIHider = Role::Hider | Role::Baby;
    static constexpr Role kAISeeker = Role::Seeker | Role::Daddy;

    std::shared_ptr<CharacterProperty> hiderTuning;
    std::shared_ptr<CharacterProperty> seekerTuning;
    std::vector<Ref<Character>> characters;
};
