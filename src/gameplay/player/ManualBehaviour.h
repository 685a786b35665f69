#pragma once

#include <memory>

#include "gameplay/ai/CharacterBehaviour.h"

class ManualMover;

/// A node that steps a user's mover of its own. No graph uses it: the user's graph holds the mover itself.
class ManualBehaviour : public CharacterBehaviour {
public:
    explicit ManualBehaviour(::Character& character);
    ~ManualBehaviour() override;

    void Update() override;
    ManualMover& Mover() const { return *mover; }

private:
    std::unique_ptr<ManualMover> mover;
};
