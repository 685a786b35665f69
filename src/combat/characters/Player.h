#pragma once

#include "gameplay/characters/Character.h"

class PlayerAction;

/// The user's baby, armed. It holds the gun in its hand, says whether it may shoot and roll now, carries the buff
/// towers' extra damage, wears the skin chosen for the level and always turns to look the camera's way.
class Player : public Character {
public:
    // Wired by the player's recipe.
    /// The gun in hand hangs here.
    Ref<SceneObject> hand;
    /// Found among the children when left unwired.
    Ref<::PlayerAction> playerAction;

    // Run-time state.
    /// 1-based skin id chosen for this level; -1 wears the skin in use.
    int PlayerWearingSkin = -1;

    /// Only while alive, standing, not rolling and not caught, and only when allowed. Shows the crosshair exactly
    /// when it answers true.
    bool CanShoot();
    void SetCanShoot(bool canShoot);
    bool IsShooting();
    /// Also widens the crosshair.
    void SetIsShooting(bool shooting);
    bool CanRoll() const { return _canRoll; }
    /// Never while disguised or caught.
    void SetCanRoll(bool canRoll);

    bool IsTransform() const { return isTransform_; }
    void SetIsTransform(bool transformed) { isTransform_ = transformed; }
    bool IsHasGun() const { return isHasGun_; }
    void SetIsHasGun(bool hasGun) { isHasGun_ = hasGun; }
    bool IsRolling() const { return isRolling_; }
    void SetIsRolling(bool rolling) { isRolling_ = rolling; }
    /// Added to every bullet, while a buff tower lends it.
    float DamageBuffed() const { return damageBuffed_; }
    void SetDamageBuffed(float damage) { damageBuffed_ = damage; }

    bool IsGround() const;
    /// The main camera's object, or none.
    static Ref<SceneObject> CameraTransform();

    /// Shows the body variant at the 0-based index; variant 5 is worn over variant 0, and an index out of range
    /// shows variant 0.
    void SetWearingSkin(int index);
    /// The armed pose again after a revive.
    void Revive();
    bool Die(Ref<Character> killer) override;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    void RotateToTarget();
    void ShowAim(bool shown) const;

    bool _isShooting = false;
    bool _canRoll = false;
    bool _canShoot = false;
    float damageBuffed_ = 0;
    bool isRolling_ = false;
    bool isTransform_ = false;
    bool isHasGun_ = false;
    /// Degrees a second, for the smoothed turn.
    float _turnSmoothVelocity = 0;
};
