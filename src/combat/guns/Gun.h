#pragma once

#include <optional>

#include "combat/channels/CombatChannels.h"
#include "combat/guns/Weapon.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Template.h"
#include "engine/tween/Timers.h"

class HitBox;

/// The gun in the baby's hand. It fires by itself: while the baby may shoot and the line from its face along the
/// camera's axis meets a living thief's hit box, it sends a pooled bullet at the point hit, once per fire interval,
/// and refills its magazine from its reserve when it runs out.
class Gun : public Weapon {
public:
    /// Raised after every shot, when content gives it one.
    std::optional<VoidEvent> playerShootEvent;
    /// The reload button's channel.
    VoidEvent reloadEvent;
    /// The muzzle: bullets start here, facing its way.
    Ref<SceneObject> spawnBulletTransform;
    LayerMask layerMaskFreeShoot;
    /// What the aiming ray may meet: hit boxes and walls, so that no thief is shot through a wall.
    LayerMask layerMaskAutoShoot;
    float timeForEndShoot = 0.25f;

    int CurrentMagazine() const { return currentMagazine_; }
    void SetCurrentMagazine(int bullets) { currentMagazine_ = bullets; }

    void Init(const ::WeaponData& data) override;
    /// Moves bullets from the reserve into the magazine; a gun of endless ammunition simply fills up.
    void Reload();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDisposed() override;
    void OnFrame() override;

private:
    void Shoot(Vec3 point, Ref<HitBox> hitBox);
    /// Ends the shooting pose once no shot has come for a fire interval.
    void RestartStopTimer();
    void StopShoot();

    int currentMagazine_ = 0;
    Ref<SceneObject> _cameraTransform;
    Timer _tween;
    /// Seconds spent aiming at a living thief since the last stop.
    float _currentTime = 0;
    float _nextShootTime = 0;
    bool havePlayerShootEvent = false;
    /// This gun has reported running dry; it never does again.
    bool callClearBullet = false;
    Template bullet_;
};
