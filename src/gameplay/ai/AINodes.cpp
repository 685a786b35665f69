/*
 * Small movement nodes that mostly differ in when they hand the agent a new destination. The
 * roaming ones ask the character's AIPositionHandler for a point and leave the agent alone until
 * it is close; others set one destination or hold the character in place.
 */
#include "gameplay/ai/AINodes.h"

#include "core/cosmetics/PrefabStorage.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/ai/AIPositionHandler.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/sensors/EmojiHandler.h"

void SeekerMoveToTarget::UpdateNavMeshAgent() {
    // Tries again each update until the player exists. _hasMoved is not reset, so entering the
    // node again starts no second walk.
    if (_hasMoved || !LevelCast::Current().player) return;
    const SceneObject& self = Character().Object();
    const Ref<SceneObject> lessonPoint = LevelCast::Current().seekerTargetStart;
    const Vec3 target = lessonPoint ? lessonPoint->Position() : self.Position() + self.Forward() * kWalkOut;
    navMeshAgent->SetDestination(NavMeshHelper::ClosestPointOnNavMesh(target));
    _hasMoved = true;
}

void AIPatroller::UpdateNavMeshAgent() {
    // The limit is squared: 0.5 is about 0.7 units from the destination.
    if (SqrDistance() < kArrived) navMeshAgent->SetDestination(AIPositionHandler().GetRandomPosition());
}

void AIFinishPath::UpdateNavMeshAgent() {
    // At any other speed the destination set earlier stays as it is.
    if (Character().Speed() != 0) return;
    if (const Ref<Animator> animator = Character().AliveAnimator()) {
        animator->SetBool(kRun, false);
        animator->Play("Tremble");
    }
    Stop();
}

void AIStandStill::OnEnter(CharacterBehaviour* /*previous*/) {
    if (!HasRole(Character().Role(), Role::Seeker) || !Character().EmojiHandler) return;
    const PrefabStorage* storage = PrefabStorage::Instance();
    const Template* emoji = storage ? PrefabStorage::RandomOf(storage->LookingEmojis) : nullptr;
    if (emoji) Character().EmojiHandler->SpawnEmoji(*emoji);
}

void AIStandStill::OnExit(CharacterBehaviour* /*next*/) {
    if (HasRole(Character().Role(), Role::Seeker) && Character().EmojiHandler) Character().EmojiHandler->DespawnEmoji();
}

void SeekerRandomEntireMap::UpdateNavMeshAgent() {
    if (SqrDistance() >= AIPatroller::kArrived) return;
    posCache = AIPositionHandler().GetRandomPosition();
    navMeshAgent->SetDestination(posCache);
}

void AIBringToDestination::OnEnter(CharacterBehaviour* /*previous*/) {
    // Entry does not pass through the guard in Move, so the agent is checked here.
    if (navMeshAgent) navMeshAgent->SetDestination(AIPositionHandler().GetRandomPosition());
}
