#pragma once

#include "screens/powerups/PowerUpButton.h"

namespace Quenda::Crandle {

/// Shows every other living character through walls, coloured by side, until it dies or the level ends.
class EyeButton : public PowerUpButton {
public:
    int Count() const override;
    void ApplyPowerUp() override;
};

/// Hides the player and cuts how far seekers find it, for 30 s of game time.
class InvisibleButton : public PowerUpButton {
public:
    /// Game seconds, so a pause stretches it.
    static constexpr float kSeconds = 30;

    int Count() const override;
    void ApplyPowerUp() override;
};

/// A speed bonus for the rest of the level.
class RunButton : public PowerUpButton {
public:
    static constexpr float kSpeedBonus = 12;

    int Count() const override;
    void ApplyPowerUp() override;
};

}  // namespace Quenda::Crandle
