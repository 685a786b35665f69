#pragma once

/// Tuning of one kind of character on one side, shared by every character that uses it.
class CharacterProperty {
public:
    /// AI movement, units a second.
    float speed = 7;
    /// Of the user's mover.
    float gravityMultiplier = 1;
    /// Jump speed of the user's mover, units a second.
    float jumpPower = 4;
    /// How near, in units, the AI hears a character.
    float hearingRadius = 10;
    /// The user's movement, units a second.
    float playerSpeed = 12;
    float health = 1000;
    float rateSpeedCrazy = 1.5f;
    float rateHearingCrazy = 5;
    /// Overrides `playerSpeed` while above 0.
    float _playerSpeed = 0;

    float Speed() const { return speed; }
    float HearingRadius() const { return hearingRadius; }
    float GravityMultiplier() const { return gravityMultiplier; }
    float JumpPower() const { return jumpPower; }
    float Health() const { return health; }
    float SpeedCrazy() const { return speed * (rateSpeedCrazy - 1); }
    float HearingCrazy() const { return hearingRadius * (rateHearingCrazy - 1); }
    /// The override once set; otherwise `playerSpeed`, which then becomes the override.
    float PlayerSpeed() {
        if (_playerSpeed > 0) return _playerSpeed;
        _playerSpeed = playerSpeed;
        return _playerSpeed;
    }
    void SetPlayerSpeed(float value) { _playerSpeed = value; }
};
