#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/support/AIWorld.h"
#include "gameplay/world/toys/ToyCarrier.h"
#include "gameplay/world/usable/Interactor.h"

/// The AI yard with characters that can use things: each gets the hands that the game gives every character, an
/// object tagged "Player" with its ride lock, its sensor of usable objects and its toy carrier.
class WorldFixture : public AIWorld {
protected:
    static constexpr Role kUserHider = Role::Hider | Role::Manual | Role::Baby;

    Character& SpawnUser(Role role, Vec3 position) {
        Character& character = Spawn(role, position);
        SceneObject& hands = character.Object().AddChild("hands", {0, 1.5f, 0});
        hands.SetTag(Tags::kPlayer);
        hands.SetLayer(Layers::kSensor);
        hands.Add<Effectable>();
        SphereCollider& reach = hands.Add<SphereCollider>();
        reach.isTrigger = true;
        reach.radius = kReach;
        Interactor& sensor = hands.Add<Interactor>();
        sensor.SetCanDetect(true);
        character.interactor = &sensor;
        character.toyCarrier = &hands.Add<ToyCarrier>();
        return character;
    }

    static SceneObject& Hands(Character& character) { return *character.Object().Find("hands"); }

    /// Whether a walkable mesh point lies right under the position.
    static bool OnWalkableMesh(Vec3 position) {
        NavHit hit;
        return NavMesh::SamplePosition(position, 0.5f, hit);
    }

    static constexpr float kReach = 3;
};
