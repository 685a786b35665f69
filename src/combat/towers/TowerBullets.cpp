/*
 * Gives the three projectiles their ways of moving: a straight flight, a standing beam and a
 * lobbed arc. In each, `SetMove` works out a flight time and switches the projectile on, and
 * `Move` follows the thief's current position until that time is up. Damage thus lands by the
 * clock, not by contact.
 */
#include "combat/towers/TowerBullets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace {

constexpr float kArcGravity = 9.8f;

}  // namespace

void TowerBulletGun::SetMove(float speed, float distance) {
    Speed = speed;
    // A distance of 10 at speed 20 gives 0.5 seconds. Without a positive speed the time is zero,
    // and the first `Move` arrives.
    LifeTime = speed > 0 ? distance / speed : 0;
    SetActive(true);
}

void TowerBulletGun::Move() {
    const Vec3 target = TargetPoint();
    const Vec3 position = Object().Position();
    const Vec3 offset = target - position;
    const float step = Speed * Time::Delta();
    const float length = glm::length(offset);
    // A step that would overshoot lands on the target; the tiny-length test also avoids dividing
    // by zero.
    Object().SetPosition(length <= step || length < 1e-6f ? target : position + offset / length * step);
    MoveTrail();
    LifeTime -= Time::Delta();
    if (LifeTime <= 0) Arrive();
}

void TowerBulletStraightWay::SetMove(float speed, float distance) {
    Speed = speed;
    _distance = distance;
    LifeTime = speed > 0 ? distance / speed : 0;
    SetActive(true);
}

void TowerBulletStraightWay::SetActive(bool active) {
    TowerBullet::SetActive(active);
    if (!ps) return;
    ps->Object().SetActive(active);
    if (active) ps->Play();
}

void TowerBulletStraightWay::Move() {
    // A distance of 30 gives a scale of 30 * 3.5 / 15 = 7.
    Object().SetLocalScale(_distance * kBeamScale / kBeamUnitLength);
    const Vec3 target = TargetPoint();
    if (glm::distance(target, Object().Position()) > 1e-4f) Object().LookAt(target);
    MoveTrail();
    LifeTime -= Time::Delta();
    if (LifeTime <= 0) Arrive();
}

void TowerBulletThrow::SetMove(float speed, float distance) {
    const float height = speed;
    Angle = glm::radians(angle);
    const float spread = std::sin(2 * Angle);
    // Straight up, or no way to go, has no arc that lands: the projectile drops where it is.
    Speed = spread > 1e-6f ? std::sqrt(std::max(distance, 0.0f) * kArcGravity / spread) : 0;
    const float rise = std::sin(Angle) * Speed;
    // At 30 degrees over a distance of 10 with no height difference, the speed is about 10.6 and
    // the rise 5.3, so going up and coming down take 0.54 seconds each, 1.09 in all.
    _maxHeight = std::abs(height) + rise * rise / (2 * kArcGravity);
    _upTime = rise / kArcGravity;
    _downTime = std::sqrt(2 * _maxHeight / kArcGravity);
    CurrentTime = 0;
    LifeTime = _upTime + _downTime;
    SetActive(true);
}

void TowerBulletThrow::Move() {
    const float t = CurrentTime;
    // A share of the way to where the thief is now, so the arc bends after a moving one. A zero
    // flight time counts as finished.
    const float share = LifeTime > 0 ? std::clamp(t / LifeTime, 0.0f, 1.0f) : 1.0f;
    const Vec3 target = TargetPoint();
    Vec3 position = _startPos + (target - _startPos) * share;
    // The height is measured from the thief's, not from the launch.
    position.y = target.y + Speed * std::sin(Angle) * t - kArcGravity / 2 * t * t;
    Object().SetPosition(position);
    MoveTrail();
    // Tested before time advances, so the projectile is placed at the full share before it
    // arrives.
    if (CurrentTime >= LifeTime) {
        Arrive();
        return;
    }
    CurrentTime += Time::Delta();
}
