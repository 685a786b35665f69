#pragma once

#include <vector>

#include "engine/animation/AnimationEventListener.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class Character;
class Enemy;
class Animator;

/// On a character's model: hears the model's animation events and runs the catch, the carry and the laying to
/// sleep on its owner, and a thief's fall effect.
class SkillAnimTrigger : public Component, public AnimationEventListener {
public:
    /// Effects that an event restarts, by index.
    std::vector<Ref<SceneObject>> activeObjects;
    Ref<::Character> character;
    /// None for a character that is no thief.
    Ref<::Enemy> enemy;

    void OnAttackFrame(int index);
    void OnCatchExit();
    void OnHoldExit();
    void OnCatchMiss();
    void OnFallGround();
    /// Switches the effect at that index off and on again, restarting it.
    void SetActive(int index);

    void OnAnimationEvent(const AnimationClip::Event& event) override;
};

/// On a pose model of the end screens: picks which cheer and which sulk it plays.
class AttackerAnimator : public Component {
public:
    /// Not read: the cheer is always the fifth.
    int totalVictoryValue = 10;
    int totalLoseValue = 3;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Ref<::Animator> animator_;
};

/// Hears a model's attack frame and does nothing with it, for models whose clips send one that nobody needs.
class AnimatorEventListener : public Component, public AnimationEventListener {
public:
    void OnAttackFrame() {}
    void OnAnimationEvent(const AnimationClip::Event& event) override;
};
