#include "gameplay/ai/AIChaser.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/characters/Character.h"
#include "gameplay/map/NavMeshHelper.h"

void AIChaser::OnEnter(CharacterBehaviour* /*previous*/) {
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetInt(kRunValue, 1);
    forward = 0;
}

void AIChaser::OnExit(CharacterBehaviour* /*next*/) {
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetInt(kRunValue, 0);
}

void AIChaser::UpdateNavMeshAgent() {
    if (!Target || !Target->Object().IsActiveInHierarchy()) {
        Stop();
        return;
    }
    if (IsStopped()) forward += kCreep;
    const SceneObject& target = Target->Object();
    const Vec3 aim = Target->Position() - target.Forward() * (kBehind - forward);
    navMeshAgent->SetDestination(NavMeshHelper::ClosestPointOnNavMesh(aim));
}
