#pragma once

#include "gameplay/characters/Character.h"

/// The hide tutorial's baby: a character like any other.
class HiderTutorial : public Character {
protected:
    void SetUpMover() override { Character::SetUpMover(); }
};
