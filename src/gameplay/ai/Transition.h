#pragma once

#include "engine/base/Ref.h"

class CharacterBehaviour;

/// An edge of a behaviour graph: a condition polled while its start node is active.
class Transition : public Tracked {
public:
    Transition(CharacterBehaviour& start, CharacterBehaviour& end) : start(&start), end(&end) {}

    CharacterBehaviour& Start() const { return *start; }
    CharacterBehaviour& End() const { return *end; }

    /// Told of every change away from or into the node that owns it.
    virtual void OnStateChange(CharacterBehaviour* /*from*/, CharacterBehaviour* /*to*/) {}
    virtual bool IsConditionFullfilled() = 0;

protected:
    CharacterBehaviour* start;
    CharacterBehaviour* end;
};
