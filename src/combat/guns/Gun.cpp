/*
 * Drives one gun frame by frame, from aiming to the end of the shooting pose. A frame passes the
 * level and player checks, then ammunition, then the aiming ray, and a shot leaves only when all
 * of them and the fire interval allow it. Each shot restarts a timer whose end clears the firing
 * clock. Init must come before play, because it fills the magazine, the ray length and the bullet
 * template.
 */
#include "combat/guns/Gun.h"

#include <algorithm>

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Player.h"
#include "combat/guns/Bullet.h"
#include "combat/guns/HitBox.h"
#include "combat/guns/PlayerAction.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "services/utilities/SimplePool.h"

// The base goes first: it loads the saved record that the reserve adds to. A catalog reserve of 60
// with an upgrade of 30 starts at 90, beside a full magazine.
void Gun::Init(const ::WeaponData& data) {
    Weapon::Init(data);
    ::WeaponData& own = WeaponData();
    own.gun = data.gun;
    own.isDefaultGun = data.isDefaultGun;
    own.typeShoot = data.typeShoot;
    own.bulletTemplate = data.bulletTemplate;
    own.isOwnedGun = data.isOwnedGun;
    own.lengthRay = data.lengthRay;
    own.magazine = data.magazine;
    currentMagazine_ = data.magazine;
    own.remainMagazine = data.remainMagazine + OwnedWeapon().totalMagazineUpgrade;
    own.speed = data.speed;
    own.fireRate = data.fireRate;
    own.scaleInHand = data.scaleInHand;
    own.infinityBullet = data.infinityBullet;
    bullet_ = Resources::Find(data.bulletTemplate);
}

void Gun::OnCreated() {
    // Spare guns hear it too: the button reloads everything the baby carries.
    reloadEvent.Register(this, &Gun::Reload);
}

void Gun::OnActivated() {
    if (const Ref<Camera> camera = Camera::Main()) _cameraTransform = &camera->Object();
    // Sampled at activation, so an event given later stays silent until the gun is activated
    // again.
    havePlayerShootEvent = playerShootEvent.has_value();
}

void Gun::OnDisposed() {
    reloadEvent.Unregister(this);
}

void Gun::Reload() {
    ::WeaponData& own = WeaponData();
    if (own.infinityBullet) {
        currentMagazine_ = own.magazine;
        return;
    }
    if (own.remainMagazine <= 0) return;
    // Moves what the reserve holds or what the magazine lacks, whichever is less. With 10 of 30
    // loaded and 50 in reserve, 20 move and 30 stay; with 5 in reserve, only 5 move.
    const int moved = std::min(own.remainMagazine, own.magazine - currentMagazine_);
    own.remainMagazine -= moved;
    currentMagazine_ += moved;
    // The panel is told only when bullets moved.
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Raise();
}

void Gun::OnFrame() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || !level->isActualPlaying) return;
    const Ref<Player> player = level->Baby;
    if (!player) return;
    if (!player->CanShoot()) {
        player->SetIsShooting(false);
        return;
    }
    if (currentMagazine_ <= 0) {
        // A magazine refilled from the reserve fires on this frame still.
        Reload();
    }
    if (currentMagazine_ <= 0) {
        // An empty gun comes here frame after frame, so the flag keeps it from being counted
        // twice.
        if (!callClearBullet && level->PlayerAction) {
            level->PlayerAction->SetNumbetClearBullet(level->PlayerAction->NumbetClearBullet() + 1);
            callClearBullet = true;
        }
        return;
    }
    if (!_cameraTransform || !player->Face()) return;

    const Ray ray{player->Face()->Position(), _cameraTransform->Forward()};
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, WeaponData().lengthRay, layerMaskAutoShoot);
    if (!hit || !hit->collider) return;
    const Ref<HitBox> hitBox = hit->collider->Object().Get<HitBox>();
    if (!hitBox || !hitBox->CanShoot()) return;

    // The clock runs only on frames aimed at a living thief. From zero, the first such frame fires
    // at once; if that is at 0.02 s with an interval of 0.2, the next shot waits for 0.22.
    _currentTime += Time::Delta();
    if (_currentTime < _nextShootTime) return;
    _nextShootTime = _currentTime + WeaponData().fireRate;
    player->SetIsShooting(true);
    RestartStopTimer();
    Shoot(hit->point, hitBox);
}

void Gun::Shoot(Vec3 point, Ref<HitBox> hitBox) {
    --currentMagazine_;
    if (const Ref<UiController> hub = UiController::Instance()) hub->GunUiUpdateAction.Raise();
    const Ref<Player> player = LevelManager::Instance ? LevelManager::Instance->Baby : Ref<Player>();
    if (bullet_) {
        SceneObject& muzzle = spawnBulletTransform ? *spawnBulletTransform : Object();
        SceneObject& shot = SimplePool::Spawn(bullet_, muzzle.Position(), muzzle.Rotation());
        if (const Ref<Bullet> bullet = shot.Get<Bullet>()) {
            if (hitBox) {
                bullet->Enemy = hitBox->enemy;
                // The weapon's damage already holds the saved upgrade; the baby's buff is read
                // anew for each shot.
                bullet->Damage = WeaponData().damage + (player ? player->DamageBuffed() : 0);
            }
            bullet->SetTarget(point);
            bullet->Speed = WeaponData().speed;
            // The bullet lives just long enough to reach the point: 20 units at speed 40 give 0.5
            // s.
            bullet->LifeTime = glm::distance(shot.Position(), point) / bullet->Speed;
            bullet->SetActive(true);
        }
    }
    if (player && player->AliveAnimator()) {
        Animator& animator = *player->AliveAnimator();
        switch (WeaponData().typeShoot) {
            case TypeShoot::Riffle: animator.SetTrigger(AnimatorConstant::IsRiffleHashed); break;
            case TypeShoot::Gatling: animator.SetTrigger(AnimatorConstant::IsGatlingHashed); break;
            case TypeShoot::Sniper: animator.SetTrigger(AnimatorConstant::IsSniperHashed); break;
            case TypeShoot::Other: break;
        }
    }
    if (havePlayerShootEvent) playerShootEvent->Raise();
}

// Each shot replaces the pending stop with one due a frame later than the fire interval, so the
// stop does not come before the next shot of steady fire.
void Gun::RestartStopTimer() {
    _tween.Cancel();
    _tween = Timers::After(this, RealSeconds(WeaponData().fireRate + Time::Delta()), [this] { StopShoot(); });
}

// Clears both times together; with only the clock cleared, the next shot would wait for the old
// deadline.
void Gun::StopShoot() {
    _currentTime = 0;
    _nextShootTime = 0;
    if (!LevelManager::Instance) return;
    if (const Ref<Player> player = LevelManager::Instance->Baby) player->SetIsShooting(false);
}
