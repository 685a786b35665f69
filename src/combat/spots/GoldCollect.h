#pragma once

#include "combat/channels/CombatChannels.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;
class PrefabStorage;

/// A coin lying about. The baby's magnet pulls it in with a hop; when it lands it pays, once.
class GoldCollect : public Component {
public:
    static constexpr float kJumpHeight = 4;
    static constexpr float kFlightSeconds = 0.3f;
    /// Units above the coin where the pick-up puff shows.
    static constexpr float kPuffHeight = 1;

    /// The level's channel for changes of the coin count.
    VoidEvent updateRewardEvent;
    /// Its pick-up puff; the player data's catalog when left empty.
    const PrefabStorage* prefabStorage = nullptr;
    Ref<ParticleSystem> fxIdle;
    int coinNumber = 50;

    bool IsCollected() const { return _isCollected; }
    /// Starts the flight into the magnet; nothing when it is already taken.
    void Collect(Ref<SceneObject> magnet);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Land();

    bool _isCollected = false;
    Tween _jumpTween;
};
