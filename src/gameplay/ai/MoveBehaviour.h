#pragma once

#include "gameplay/ai/CharacterBehaviour.h"
#include "gameplay/ai/IMovable.h"

class CharacterController;

/// A node that moves its character, and tells the animation whether it runs.
class MoveBehaviour : public CharacterBehaviour, public IMovable {
public:
    static const int kRun;
    static const int kRunValue;

    explicit MoveBehaviour(::Character& character);

    void Update() override { Move(); }
    void Move() override = 0;
    virtual void SetMoving(bool moved);
    /// Only while the character's animator is enabled.
    void SetRunValue(int value);
    /// A hider picks a new run style when it starts or stops running. Nothing calls it.
    void SetRandomRunValueOnRunStateChange(bool moving);

protected:
    Ref<CharacterController> motionController;
    bool _isPreviouslyMoved = false;
};
