#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;
class NavAgent;

/// A companion that trails its owner at a few units behind, faster the farther it has fallen back. Nothing gives a
/// pet an owner yet, so it idles.
class PetController : public Component {
public:
    Ref<::Animator> animator;
    Ref<NavAgent> navMeshAgent;
    Ref<Character> owner;
    /// Furthest the pet keeps behind its owner, in units.
    float radiusBehindOwner = 5;
    Ref<SceneObject> transPlayer;
    /// Its own least speed, units a second.
    float speed = 8;
    Vec3 offsetLastPosition{0};
    /// Seconds between new spots round the owner.
    float offsetTimeDelay = 2;
    float offsetTimeCounter = 0;
    Vec3 target{0};

    /// Nearest a new spot is to the owner, in units.
    static constexpr float kMinBehind = 3;
    /// Degrees a frame it turns at most.
    static constexpr float kTurnStep = 10;

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    /// The owner's speed, or its own when that is more.
    float Speed() const;

    void Init(Ref<Character> player);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Vec3 Offset();
    Vec3 FreshOffset() const;

    int id = -1;
};
