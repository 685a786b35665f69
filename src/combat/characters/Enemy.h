#pragma once

#include <functional>

#include "combat/characters/IEnemyState.h"
#include "combat/characters/StateEnemy.h"
#include "core/catalogs/EnemyData.h"
#include "engine/base/Signal.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "gameplay/characters/Character.h"

class DamagePopup;
class RagdollController;
class WorldFilledImage;

/// A thief: every AI seeker. It has health scaled from its kind's tuning, a health bar, critical hits and damage
/// numbers, and the timed states that traps and towers put it in (injured, fallen, stunned, slowed) until it dies.
/// Its death takes it off the level's list; the last one's ends the level.
class Enemy : public Character, public IEnemyState {
public:
    Enemy();

    /// Those on active objects, in the order of `Scenes::FindAll`, without walking the scenes.
    static std::vector<Ref<Enemy>> AllActive();

    // Wired by the thief's recipe.
    const EnemyDataSO* enemyDataSo = nullptr;
    Ref<SceneObject> healthBarBackground;
    /// Filled to the share of health left.
    Ref<WorldFilledImage> healthBar;
    Ref<SceneObject> slowEffect;
    /// Shown, and started again, each time a fall hits the ground.
    Ref<SceneObject> fxFall;
    /// Nothing uses it.
    Ref<::RagdollController> ragdollController;
    /// Where towers aim.
    Ref<SceneObject> towerShootPoint;
    TemplateOf<DamagePopup> damagePopupTemplate;
    Ref<SceneObject> damagePopupPoint;

    /// Raised whenever the baby's bullets hurt it.
    Signal<> OnHitByBabyPlayer;

    /// A hit is critical with this chance, and deals this many times the damage.
    static constexpr float kCriticalChance = 0.08f;
    static constexpr float kCriticalFactor = 1.5f;
    /// The share of its own speed a slow takes away.
    static constexpr float kSlowShare = 0.7f;
    /// Seconds the health bar takes to follow a hit.
    static constexpr float kHealthBarSeconds = 0.5f;
    /// The weight of the body's blend shape 0 a dead thief sinks to, and the seconds it takes.
    static constexpr float kCollapsed = 100;
    static constexpr float kCollapseSeconds = 2;
    /// Seconds a slip or a death takes over from whatever the body was doing, so that a running thief does not
    /// snap upright first.
    static constexpr float kPoseFadeSeconds = 0.12f;

    /// Its tuning's speed times its kind's weight, units a second.
    float DefaultSpeed() const { return defaultSpeed_; }
    /// May go below 0.
    float Health() const { return health_; }
    float MaxHealth() const { return maxHealth_; }
    StateEnemy EnemyState() const { return enemyState_; }
    StateEnemy GetState() const { return enemyState_; }
    bool CheckDead() const { return enemyState_ == StateEnemy::Dead; }

    float Speed() const override;

    /// Hurts it, unless it is catching someone or dead. `fromPlayer` marks the baby's bullets.
    virtual void GetDamage(float damage, bool fromPlayer);
    virtual void UpdateHealthBar();
    void SetDead() override;

    // Timed states, in real seconds. A dead thief takes none.
    void SetStun(float time);
    void SetSlow(float time);
    void SetInjure(float time);
    /// 0 or less plays the whole fall.
    void SetFall(float time);

    /// Full health again, from its kind's tuning.
    void SetMaxHealth();
    void ShowFxFall();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override;

private:
    void ReadTuning();
    void SetupHealthBar(bool isDead);
    void ShowDamage(float damage, bool critical);
    /// Completes a pending return first, so that its undo always runs.
    void SetState(StateEnemy state, bool canMove, bool canInteract);
    /// Starts the one pending return, cancelling any other without running it.
    void ReturnAfter(float time, std::function<void()> undo);
    void SetNormalState();

    float defaultSpeed_ = 0;
    float health_ = 0;
    float maxHealth_ = 0;
    StateEnemy enemyState_ = StateEnemy::Normal;
    Tween _tween;
};
