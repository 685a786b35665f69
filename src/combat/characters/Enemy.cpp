/*
 * Runs a thief's health, damage and timed states. GetDamage takes a hit off the health, shows it
 * on the bar and as a number, and at 0 or below moves to Dead and calls SetDead. The timed setters
 * share one pattern: SetState enters the state, completing any pending return first, and
 * ReturnAfter then arms the one tween that undoes the effect and restores Normal. Repeating a
 * state while it lasts applies no second effect and only restarts its time. ReadTuning must run
 * before SetupHealthBar(false), which refills health from the maximum it computes.
 */
#include "combat/characters/Enemy.h"

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Player.h"
#include "combat/guns/DamagePopup.h"
#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"
#include "core/level/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "gameplay/sensors/Shadow.h"
#include "gameplay/world/usable/Interactor.h"
#include "services/utilities/SimplePool.h"

float Enemy::Speed() const {
    // A thief that may not move reports 0 whatever its bonus. A slow works through BonusSpeed, so
    // the default speed stays as tuned.
    return CanMove() ? BonusSpeed + defaultSpeed_ : 0;
}

namespace {

// Built on first use, so it exists by the time the first constructor adds to it.
Registry<Enemy>& Thieves() {
    static Registry<Enemy> thieves;
    return thieves;
}

}  // namespace

Enemy::Enemy() {
    Thieves().Add(this);
}

std::vector<Ref<Enemy>> Enemy::AllActive() {
    return Thieves().Active([](const Enemy&) { return true; });
}

void Enemy::OnCreated() {
    Character::OnCreated();
    IsPlayer = false;
    if (LevelManager::Instance) LevelManager::Instance->Enemies.emplace_back(this);
}

// The character's own start picks a random body; a thief keeps the one its recipe shows.
void Enemy::OnStarted() {
    ReadTuning();
    SetupHealthBar(false);
}

void Enemy::OnDeactivated() {
    Character::OnDeactivated();
    if (slowEffect) slowEffect->SetActive(false);
}

void Enemy::ReadTuning() {
    const EnemyData data = enemyDataSo ? enemyDataSo->GetEnemyData(Role()) : EnemyData{};
    // The member hides the type of the same name, hence the `::`. With nothing wired, the structs'
    // default values are multiplied instead.
    const ::CharacterProperty tuning = CharacterProperty ? *CharacterProperty : ::CharacterProperty{};
    defaultSpeed_ = tuning.speed * data.speedWeight;
    maxHealth_ = tuning.health * data.healthWeight;
}

void Enemy::SetMaxHealth() {
    ReadTuning();
    SetupHealthBar(false);
}

void Enemy::SetupHealthBar(bool isDead) {
    if (healthBarBackground) healthBarBackground->SetActive(!isDead);
    if (healthBar) healthBar->Object().SetActive(!isDead);
    if (isDead) return;
    health_ = maxHealth_;
    if (healthBar) healthBar->fillAmount = 1;
}

void Enemy::GetDamage(float damage, bool fromPlayer) {
    // A hit during a catch is dropped whole: no health lost, no number, no signal.
    if (IsAttacking() || enemyState_ == StateEnemy::Dead) return;
    if (aliveAnimator) aliveAnimator->SetTrigger(AnimatorConstant::HitHashed);
    // A hit of 20 deals 20 * 1.5 = 30 when critical, and the popup is given that 30.
    const bool critical = Random::Value() < kCriticalChance;
    const float dealt = critical ? damage * kCriticalFactor : damage;
    health_ -= dealt;
    ShowDamage(dealt, critical);
    UpdateHealthBar();
    // Raised before the death test, so listeners hear of the killing shot too.
    if (fromPlayer) OnHitByBabyPlayer.Raise();
    if (health_ > 0) return;
    // The state changes before the death work: this completes a pending return while it can still
    // do no harm, and from here on the timed setters refuse.
    SetState(StateEnemy::Dead, false, false);
    SetDead();
}

void Enemy::UpdateHealthBar() {
    if (!healthBar) return;
    // Ends the fill still running from an earlier hit; otherwise two tweens would write the same
    // bar.
    Tweens::Kill(healthBar, true);
    WorldFilledImage* bar = healthBar.Get();
    // 30 left of 40 gives 0.75; a maximum of 0 gives an empty bar instead of a division by zero.
    const float share = maxHealth_ > 0 ? health_ / maxHealth_ : 0;
    Tweens::To(
        healthBar, [bar] { return bar->fillAmount; }, [bar](float fill) { bar->fillAmount = fill; }, share,
        kHealthBarSeconds)
        .SetEase(Ease::OutQuad);
}

void Enemy::ShowDamage(float damage, bool critical) {
    if (!damagePopupTemplate) return;
    const Vec3 at = damagePopupPoint ? damagePopupPoint->Position() : Object().Position();
    const Ref<DamagePopup> popup = SimplePool::Spawn(damagePopupTemplate, at, Quat());
    if (!popup) return;
    popup->Setup(damage);
    popup->ApplyMove(critical);
}

void Enemy::SetState(StateEnemy state, bool canMove, bool canInteract) {
    if (enemyState_ == state) return;
    // Must come before the new state is written, because the return ends in SetNormalState, which
    // would overwrite it. A slowed thief that is then stunned first gets its speed back and only
    // then stops.
    if (_tween.IsActive()) _tween.Complete();
    enemyState_ = state;
    SetCanMove(canMove);
    if (interactor) interactor->SetCanDetect(canInteract);
}

void Enemy::ReturnAfter(float time, std::function<void()> undo) {
    // Killed, not completed: when the same state is renewed, the old undo is dropped and the new
    // one does that work once.
    _tween.Kill();
    // Real time: a paused game does not hold a thief down.
    _tween = Tweens::Delay(this, time).SetUnscaled().OnComplete([this, undo = std::move(undo)] {
        if (undo) undo();
        SetNormalState();
    });
}

// Writes the fields directly, because SetState would complete an active return and this runs from
// within one. The animator's speed is reset for the sake of a fall, which changes it.
void Enemy::SetNormalState() {
    if (aliveAnimator) aliveAnimator->SetSpeed(1);
    enemyState_ = StateEnemy::Normal;
    SetCanMove(true);
    if (interactor) interactor->SetCanDetect(true);
}

void Enemy::SetStun(float time) {
    if (enemyState_ == StateEnemy::Dead) return;
    SetState(StateEnemy::Stun, false, false);
    ReturnAfter(time, nullptr);
}

void Enemy::SetSlow(float time) {
    if (enemyState_ == StateEnemy::Dead) return;
    // With a default speed of 5 the share is 3.5, which leaves 1.5. The undo holds its own copy
    // and adds the same 3.5 back.
    const float share = kSlowShare * defaultSpeed_;
    if (enemyState_ != StateEnemy::Slow) {
        SetState(StateEnemy::Slow, true, true);
        if (slowEffect) slowEffect->SetActive(true);
        BonusSpeed -= share;
    }
    ReturnAfter(time, [this, share] {
        if (slowEffect) slowEffect->SetActive(false);
        BonusSpeed += share;
    });
}

void Enemy::SetInjure(float time) {
    if (enemyState_ == StateEnemy::Dead) return;
    if (enemyState_ != StateEnemy::Injure) {
        SetState(StateEnemy::Injure, true, true);
        RunValue = 2;
    }
    ReturnAfter(time, [this] { RunValue = 0; });
}

void Enemy::SetFall(float time) {
    if (enemyState_ == StateEnemy::Dead) return;
    // The full clip length makes the playing speed below exactly 1, and keeps 0 out of the
    // division.
    if (time <= 0) time = AnimatorConstant::DurationFall;
    if (enemyState_ != StateEnemy::Fall) {
        SetState(StateEnemy::Fall, false, false);
        if (aliveAnimator) {
            aliveAnimator->CrossFadeInFixedTime(AnimatorConstant::SlipHashed, kPoseFadeSeconds);
            aliveAnimator->SetSpeed(AnimatorConstant::DurationFall / time);
        }
    }
    ReturnAfter(time, nullptr);
}

void Enemy::ShowFxFall() {
    if (!fxFall) return;
    // Off first: the dust and its sound play as the effect comes on, and it is still on from the last fall.
    fxFall->SetActive(false);
    fxFall->SetActive(true);
}

void Enemy::SetDead() {
    SetIsAlive(false);
    if (aliveAnimator) aliveAnimator->CrossFadeInFixedTime(AnimatorConstant::DieHashed, kPoseFadeSeconds);
    // Without a level, the death names no killer and there is no list to leave.
    const Ref<LevelManager> level = LevelManager::Instance;
    Character::Die(level ? Ref<Character>(level->Baby) : Ref<Character>());
    ActiveName(false);
    // A held target is unparented and its tweens are ended before the reference is dropped, so
    // that it does not go on moving with the body.
    if (const Ref<Character> held = CurrentTarget()) {
        held->Object().SetParent({}, true);
        Tweens::Kill(held->Object());
        SetCurrentTarget({});
    }
    if (navAgent) navAgent->SetEnabled(false);
    if (level) level->RemoveEnemy(this);
    if (shadow) shadow->Object().SetActive(false);
    ActiveName(false);
    // Hides the bar and returns before the refill, so health keeps its final value.
    SetupHealthBar(true);
    // The body sinks into its collapse shape; a renewal puts it back.
    SkinnedMeshRendererExtenstion::DOBlendShapes(BodyMeshes(), 0, kCollapsed, kCollapseSeconds);
    if (motionController) {
        motionController->SetEnabled(false);
        // Bodies and the camera pass through the felled body, which still stands in the view.
        OccludedObjectsFader::WatchSwitchedOff(Ref<Collider>(motionController.Get()));
    }
}
