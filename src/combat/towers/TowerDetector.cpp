/*
 * Feeds the tower from a trigger sphere whose radius is the tower's range. For an attack tower,
 * contacts choose one living thief, who is held until it dies or leaves; for any other tower they
 * start and end the buff on the player. Once play has stopped, the next contact clears the target.
 */
#include "combat/towers/TowerDetector.h"

#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/spots/PlayCheck.h"
#include "combat/towers/Tower.h"
#include "engine/physics/SphereCollider.h"

void TowerDetector::SetRange(float range) {
    if (sphereCollider) sphereCollider->radius = range;
}

void TowerDetector::OnContact(Ref<Collider> other) {
    Sense(other);
}

// Lets a thief who is already inside become the target once the previous one is gone.
void TowerDetector::OnContactStay(Ref<Collider> other) {
    Sense(other);
}

void TowerDetector::Sense(Ref<Collider> other) {
    if (!tower || !other) return;
    if (!PlayCheck::IsInGame()) {
        tower->SetTargetEnemy(nullptr);
        tower->SetCanAttack(false);
        return;
    }
    if (tower->CurrentTowerData().IsAttackTower()) {
        if (const Ref<Enemy> target = tower->TargetEnemy()) {
            if (!target->IsAlive()) {
                tower->SetTargetEnemy(nullptr);
                tower->SetCanAttack(false);
            }
            // Also after dropping a dead target: the replacement is taken from a later report.
            return;
        }
        // The first living thief to report keeps the target until it dies or leaves.
        const Ref<Enemy> enemy = other->Object().Get<Enemy>();
        if (enemy && enemy->IsAlive()) {
            tower->SetTargetEnemy(enemy);
            tower->SetCanAttack(true);
        }
        return;
    }
    if (const Ref<Player> player = other->Object().Get<Player>()) {
        // Called on every report while the player stays, so `Buff` has to bear being repeated.
        tower->Buff(player);
        tower->SetCanAttack(true);
    }
}

void TowerDetector::OnContactEnd(Ref<Collider> other) {
    if (!tower || !other) return;
    if (!tower->CurrentTowerData().IsAttackTower()) {
        if (const Ref<Player> player = other->Object().Get<Player>()) {
            tower->UnBuff(player);
            tower->SetCanAttack(false);
        }
        return;
    }
    const Ref<Enemy> target = tower->TargetEnemy();
    // Other thieves may leave without disturbing the current target.
    if (target && other->Object().Get<Enemy>() == target) {
        tower->SetTargetEnemy(nullptr);
        tower->SetCanAttack(false);
    }
}
