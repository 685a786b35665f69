#include "combat/traps/TrapWithRope.h"

#include "combat/characters/Enemy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void TrapWithRope::Setup() {
    // The trap's own trigger must not stop the rays.
    const Vec3 from = Object().Position() + kUp * heightFromFloor;
    // Under an open sky there is no ceiling: the weight hangs from a beam a rope's length above where it was set
    // down, not from wherever the last rays left it (a fresh trap would fly to the world's origin).
    if (!placed_) {
        _ceilPosition = from + kUp * kRopeWithoutCeiling;
        _floorPosition = Object().Position();
        placed_ = true;
    }
    if (const auto ceiling = Physics::Raycast({from, kUp}, Physics::kMaxRayLength, layerMask, QueryTriggers::Ignore)) {
        _ceilPosition = ceiling->point;
    }
    if (const auto floor =
            Physics::Raycast({_ceilPosition, -kUp}, Physics::kMaxRayLength, layerMask, QueryTriggers::Ignore)) {
        _floorPosition = floor->point;
    }
    Object().SetPosition(_ceilPosition);
    _mainObjectPosition = _floorPosition + kUp * heightFromFloor;
    if (mainObject) mainObject->SetPosition(_mainObjectPosition);
    if (rope) {
        rope->SetLocalScale({thicknessRope, (Distance() - heightFromFloor) * 0.5f, thicknessRope});
        rope->SetPosition((_ceilPosition + _mainObjectPosition) * 0.5f);
    }
    if (sphereCollider) {
        sphereCollider->center = -kUp * (glm::distance(_ceilPosition, _mainObjectPosition) - errorPos);
    }
    if (effectSpawn) {
        effectSpawn->Object().SetPosition(_mainObjectPosition);
        effectSpawn->Object().SetActive(true);
        effectSpawn->Play();
    }
    Object().SetLocalRotation(FromEuler({0, 0, -rotation}));
    Tweens::LocalRotate(Object(), {0, 0, rotation}, duration).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void TrapWithRope::Fire(Enemy& enemy, Collider& other) {
    SpawnHitFx(other);
    GetEnemyFall(&enemy);
    OnCompleteTrigger();
}
