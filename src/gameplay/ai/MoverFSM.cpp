/*
 * Builds and steps the state machine that moves a character. The role picks the graph: a lone
 * stick-driven node for the user's character, or a seeker's or hider's nodes joined by
 * transitions. The machine owns the nodes, while the entry list and the active pointer only point
 * into them. A step polls the active node's transitions, switches node if one holds, then updates
 * the node that is active by then.
 */
#include "gameplay/ai/MoverFSM.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/navigation/NavAgent.h"
#include "gameplay/ai/AIChaser.h"
#include "gameplay/ai/AIHider.h"
#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/AIPanic.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/player/ManualMover.h"

namespace {

/// Seconds a hiding visit lasts in a disguise.
constexpr float kMinHideTime = 2;
constexpr float kMaxHideTime = 10;

/// The side a role plays on.
Role Simplify(Role role) {
    // Hider is tested first, so a role with both sides counts as a hider. Other bits are dropped,
    // which lets the caller switch on plain values.
    if (HasRole(role, Role::Hider)) return Role::Hider;
    return role & Role::Seeker;
}

}  // namespace

MoverFSM::MoverFSM(::Character& character) : character(&character) {
    Build();
}

// A virtual call made in this base constructor would reach only this class's own
// GetMoveBehaviours. A subclass with its own graph therefore starts here and calls Build once it
// is constructed itself.
MoverFSM::MoverFSM(::Character& character, DeferBuild) : character(&character) {}

MoverFSM::~MoverFSM() = default;

void MoverFSM::Build() {
    // Clearing destroys the old nodes, so the entry list and the active pointer must both be
    // renewed before the next step.
    nodes_.clear();
    moveBehaviours = GetMoveBehaviours(*character);
    activeMoveBehaviour = moveBehaviours.empty() ? nullptr : moveBehaviours[0];
}

bool MoverFSM::ShouldCreateNew(Role oldRole, Role newRole) {
    const Role common = oldRole & newRole;
    if (common == Role::Hider) return false;
    return common != Role::Seeker && common != Role::Manual;
}

std::vector<MoveBehaviour*> MoverFSM::GetMoveBehaviours(::Character& owner) {
    // The user's character, seeking or hiding, is driven by the stick alone.
    if (HasRole(owner.Role(), Role::Manual)) return {&Node<ManualMover>(owner)};
    switch (Simplify(owner.Role())) {
        case Role::Seeker: return SeekerGraph(owner);
        case Role::Hider: return HiderGraph(owner);
        // A role on neither side ends here, so the constructor throws rather than leave a
        // character with an empty graph.
        default: throw std::invalid_argument(fmt::format("Role {0} is not supported!", "NotSet"));
    }
}

std::vector<MoveBehaviour*> MoverFSM::SeekerGraph(::Character& owner) {
    auto& wait = Node<AIStandWaitStartGame>(owner);
    auto& walkOut = Node<SeekerMoveToTarget>(owner);
    auto& patrol = Node<AIPatroller>(owner);
    auto& chase = Node<AIChaser>(owner);
    auto& finish = Node<AIFinishPath>(owner);
    auto& standStill = Node<AIStandStill>(owner);
    auto& check = Node<AIHider>(owner, kMinHideTime, kMaxHideTime);

    wait.Add<StartGameTransition>(wait, walkOut);
    walkOut.Add<DestinationReachedTransision>(walkOut, patrol, 0.5f);
    patrol.Add<ChaseTransition>(patrol, chase);
    // One check in 5 passes, and one in 10 of those looks for an object. A seeker that cannot
    // disguise itself thus goes to search in at most 1 check of 50.
    patrol.Add<HiderTransition>(patrol, check, 5, 10, 0.0f, 3.0f);
    patrol.Add<DadHitedTransition>(patrol, chase);
    check.Add<ChaseTransition>(check, chase);
    check.Add<HiderOverTransition>(check, standStill);
    check.Add<DadHitedTransition>(check, chase);
    standStill.Add<TimedOverTransition>(standStill, patrol, 1.0f, 2.5f);
    standStill.Add<ChaseTransition>(standStill, chase);
    standStill.Add<DadHitedTransition>(standStill, chase);
    chase.Add<ChaseOverTransition>(chase, finish);
    finish.Add<DestinationReachedTransision>(finish, patrol, 0.0f);
    finish.Add<ChaseTransition>(finish, chase);
    return {&wait, &walkOut, &patrol, &chase, &finish};
}

std::vector<MoveBehaviour*> MoverFSM::HiderGraph(::Character& owner) {
    auto& patrol = Node<AIPatroller>(owner);
    auto& panic = Node<AIPanic>(owner);
    auto& finish = Node<AIFinishPath>(owner);
    auto& standStill = Node<AIStandStill>(owner);
    auto& hide = Node<AIHider>(owner, kMinHideTime, kMaxHideTime);

    // Panic is added first, so a seeker close by wins over standing still or hiding when several
    // would hold in the same frame.
    patrol.Add<PanicTransition>(patrol, panic);
    patrol.Add<StandStillTransition>(patrol, standStill);
    patrol.Add<HiderTransition>(patrol, hide, 2, 2, 0.5f, 2.0f);
    // The mode is read once, while the graph is built; a later change of mode neither adds nor
    // removes this edge.
    if (LevelCast::Current().isHideMode) patrol.Add<ScarePlayerTransition>(patrol, hide, 10, 0.0f, 3.0f);
    hide.Add<PanicTransition>(hide, panic);
    hide.Add<HiderOverTransition>(hide, patrol);
    standStill.Add<TimedOverTransition>(standStill, patrol, 2.0f, 10.0f);
    standStill.Add<PanicTransition>(standStill, panic);
    panic.Add<PanicOverTransition>(panic, finish);
    finish.Add<DestinationReachedTransision>(finish, patrol, 0.0f);
    return {&patrol, &panic, &finish, &standStill};
}

void MoverFSM::Move() {
    if (!character->IsPlayer) {
        const Ref<NavAgent> agent = character->NavAgent();
        // An agent that is missing, disabled or off the mesh freezes the whole graph: no
        // transition is polled and no node is updated.
        if (!agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    }
    if (!activeMoveBehaviour) return;
    CharacterBehaviour* old = activeMoveBehaviour;
    CharacterBehaviour* next = old->GetNextBehaviour();
    if (next != old) {
        // Transitions hear of the change first, so the new node's timers are stamped before they
        // are next polled. The active pointer moves between exit and entry, so OnEnter already
        // sees the new node as active. The new node is updated in this same frame, but its own
        // transitions wait for the next one, which limits a step to one change.
        for (const auto& transition : old->transitions) transition->OnStateChange(old, next);
        for (const auto& transition : next->transitions) transition->OnStateChange(old, next);
        old->OnExit(next);
        activeMoveBehaviour = next;
        next->OnEnter(old);
    }
    activeMoveBehaviour->Update();
}
