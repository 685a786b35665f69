#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Character;
class SpriteRenderer;

/// One of a pair of vents: a living character that steps onto it drops in and jumps out of the other one.
class TeleportationHole : public Component {
public:
    /// The other vent. A vent whose partner has none becomes that partner's partner.
    Ref<TeleportationHole> connectedHole;
    /// Where characters come out; they land at height 0.5.
    Ref<SceneObject> positionAfterTeleportation;
    /// The glow, scaled on its y axis.
    Ref<SceneObject> lit;
    /// Its bounds are the entry area.
    Ref<SpriteRenderer> vent;
    Ref<SceneObject> holeCenter;
    float lastOpenTime = 0;

    /// The characters in transit, shared by every vent. Characters that are gone are dropped.
    static std::vector<Ref<Character>>& TeleportingObjects();

    /// Carries the character, dropped in at `from`, out of this vent.
    void Teleport(Ref<Character> character, Vec3 from);
    void OpenLit();
    void CloseLit();
    bool InArea(const Character& character) const;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    Vec3 Center() const;
};
