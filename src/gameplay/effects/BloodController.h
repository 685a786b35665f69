#pragma once

#include "engine/scene/Component.h"

class Character;
class ParticleSystem;

/// The blood of a death pose: a pool that grows under the body and six splashes, each smaller.
class BloodController : public Component {
public:
    Ref<::Character> character;
    /// The pool, grown from nothing.
    Ref<SceneObject> blood;
    Ref<ParticleSystem> bloodSplashFX;
    /// Extra seconds before the pool grows.
    float delayBloodPourTime = 0;

    void SplashBlood();

private:
    Sequence Splashes();
};
