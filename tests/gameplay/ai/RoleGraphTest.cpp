/*
 * Plays the behaviour graphs that seekers and hiders are given and checks which node is active as
 * the level and the other characters change. IsIn looks at the class of the active node, and
 * PlayUntil runs the game until a condition holds or its time is up. The level is baked before
 * anyone is spawned. A seeker leaves its waiting node only once the level is in play, and goes on
 * to patrol once the level has a user's character, so its tests set both on LevelCast. Characters
 * that serve only as targets are frozen, which leaves one brain at a time under test.
 */
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ai/AIChaser.h"
#include "gameplay/ai/AIHider.h"
#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/AIPanic.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/support/AIWorld.h"
#include "screens/powerups/EyeChase.h"

namespace {

// False for a character without a mover or without an active node, as casting a null pointer gives
// null. A class derived from Node counts too.
template <class Node>
bool IsIn(const Character& character) {
    return character.Mover() && dynamic_cast<Node*>(character.Mover()->ActiveBehaviour()) != nullptr;
}

/// A usable object that lets anyone in and says at once that the use is over.
class Crate : public Component, public IInteractable {
public:
    ::SceneObject& SceneObject() override { return Object(); }
    bool CanInteract() const override { return true; }
    bool Interact(::SceneObject&) override { return true; }
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finished; }

    Signal<Ref<IInteractable>> finished;
};

class RoleGraphTest : public AIWorld {
protected:
    /// A still hider as the user's character and a seeker that cannot catch it, patrolling in a level in play: only
    /// the seeker's steering is under test.
    std::pair<Character&, Character&> PatrolTowards(Vec3 hiderAt) {
        Character& hider = Spawn(kAIHider, hiderAt);
        Character& seeker = Spawn(kAISeeker, {0, 0, -15});
        hider.SetCanMove(false);
        seeker.CanKill = false;
        LevelCast::Current().isActualPlaying = true;
        LevelCast::Current().player = &hider;
        // An ASSERT cannot be used here, since it returns without a value; callers that depend on
        // the patrol therefore assert it again.
        EXPECT_TRUE(PlayUntil(10, [&] { return IsIn<AIPatroller>(seeker); }));
        return {hider, seeker};
    }
};

TEST_F(RoleGraphTest, SeekerWaitsWalksOutPatrolsChasesAndGivesUp) {
    BakeAndMap();
    Character& seeker = Spawn(kAISeeker, {-15, 0, -15});
    // About 49 units from the seeker, far outside its hearing, so nothing but the level's state
    // can set it going.
    Character& hider = Spawn(kAIHider, {20, 0, 20});
    // Keep the hider where it is put: only the seeker's brain is under test.
    hider.SetCanMove(false);
    const Vec3 start = seeker.Object().Position();

    Play(1);
    EXPECT_TRUE(IsIn<AIStandWaitStartGame>(seeker));
    EXPECT_TRUE(IsNear(seeker.Object().Position(), start, 0.01f));

    LevelCast::Current().isActualPlaying = true;
    Play(0.1);
    EXPECT_TRUE(IsIn<SeekerMoveToTarget>(seeker)) << "it waits for the user's character";
    LevelCast::Current().player = &hider;
    EXPECT_TRUE(PlayUntil(10, [&] { return IsIn<AIPatroller>(seeker); }));
    EXPECT_GT(glm::distance(seeker.Object().Position(), start), 5);

    // Heard: within the seeker's radius of 10.
    hider.SetPosition(seeker.Object().Position() + Vec3(6, 0, 0));
    EXPECT_TRUE(PlayUntil(0.5, [&] { return IsIn<AIChaser>(seeker); }));
    auto* chaser = dynamic_cast<AIChaser*>(seeker.Mover()->ActiveBehaviour());
    EXPECT_EQ(chaser->Target, Ref<Character>(&hider));
    Play(0.3);
    EXPECT_LT(glm::distance(seeker.Object().Position(), hider.Object().Position()), 6);

    // Far out of hearing: the chase ends, the seeker runs out its path and patrols again.
    const Vec3 at = seeker.Object().Position();
    // Goes to the far corner on both axes, which puts at least 25 units between them on each,
    // about 35 in all, wherever the patrol has led the seeker.
    hider.SetPosition({at.x > 0 ? -25.0f : 25.0f, 0, at.z > 0 ? -25.0f : 25.0f});
    // The chase itself ends almost at once; patrolling may take seconds longer, because the
    // remaining path is walked first.
    Play(0.1);
    EXPECT_FALSE(IsIn<AIChaser>(seeker));
    EXPECT_TRUE(PlayUntil(5, [&] { return IsIn<AIPatroller>(seeker); }));
}

TEST_F(RoleGraphTest, OnlyAChaseOfTheUsersCharacterFlashesTheChaseOverlay) {
    BakeAndMap();
    SceneObject& overlay = SceneObject::Create("overlay");
    SceneObject& eye = overlay.AddChild("eye");
    // The component sits on the parent, so it stays active while the eye below it is switched off.
    overlay.Add<Quenda::Crandle::EyeChase>().eye = &eye.Add<CanvasGroup>();
    eye.SetActive(false);
    Character& seeker = Spawn(kAISeeker, {-15, 0, -15});
    Character& hider = Spawn(kAIHider, {20, 0, 20});
    hider.SetCanMove(false);
    LevelCast::Current().isActualPlaying = true;
    LevelCast::Current().player = &hider;
    ASSERT_TRUE(PlayUntil(10, [&] { return IsIn<AIPatroller>(seeker); }));

    // Six units is within the hearing radius of 10. The result is returned so that each use can
    // assert it.
    const auto chaseFromNearby = [&] {
        hider.SetPosition(seeker.Object().Position() + Vec3(6, 0, 0));
        return PlayUntil(0.5, [&] { return IsIn<AIChaser>(seeker); });
    };
    ASSERT_TRUE(chaseFromNearby());
    EXPECT_FALSE(eye.IsActive()) << "a bot is chased";

    const Vec3 at = seeker.Object().Position();
    hider.SetPosition({at.x > 0 ? -25.0f : 25.0f, 0, at.z > 0 ? -25.0f : 25.0f});
    // The first chase has to be over before the flag changes, so that the second one starts anew
    // and passes through the entry into the chase.
    ASSERT_TRUE(PlayUntil(5, [&] { return IsIn<AIPatroller>(seeker); }));
    // LevelCast named this hider as its player during the first chase too, so this flag alone
    // makes the difference.
    hider.IsPlayer = true;
    ASSERT_TRUE(chaseFromNearby());
    EXPECT_TRUE(eye.IsActive()) << "the user is chased";
}

TEST_F(RoleGraphTest, ChaseEndsBeyondOnePointTwoTimesTheRadiusOrWhenTheTargetIsImmortal) {
    BakeAndMap();
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {8, 0, 0});
    hider.SetCanMove(false);
    // With both frozen and the seeker at the origin, the hider's x is exactly the distance between
    // them.
    seeker.SetCanMove(false);
    MoverFSM& brain = *seeker.Mover();
    // Nodes are looked up by their place in the seeker's graph: 3 is the chase and 4 the node that
    // follows it. Reordering the graph breaks this lookup, which the assertion below reports for
    // the chase.
    auto* chase = dynamic_cast<AIChaser*>(brain.MoveBehaviours()[3]);
    ASSERT_NE(chase, nullptr);
    chase->Target = &hider;
    // A separate transition between the graph's own nodes, asked by hand, so its answer is seen
    // without the brain changing node.
    ChaseOverTransition over(*chase, *brain.MoveBehaviours()[4]);
    // The limit is 1.2 * 10 = 12 units: at 11.9 the chase goes on, at 12.1 it is over.
    for (const auto& [distance, over12] : {std::pair{11.9f, false}, {12.1f, true}}) {
        hider.SetPosition({distance, 0, 0});
        Step();
        EXPECT_EQ(over.IsConditionFullfilled(), over12) << distance;
    }
    // Back well inside the range, so that only the loss of mortality can end the chase.
    hider.SetPosition({5, 0, 0});
    Step();
    hider.SetCanDie(false);
    EXPECT_TRUE(over.IsConditionFullfilled()) << "an immortal target is not chased";
}

TEST_F(RoleGraphTest, HidersRoamPanicAtASeekerAndCalmDownOutOfHearing) {
    BakeAndMap();
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    const Vec3 start = hider.Object().Position();
    Play(3);
    EXPECT_GT(glm::distance(hider.Object().Position(), start), 2) << "it roams";

    Character& seeker = Spawn(kAISeeker, hider.Object().Position() + Vec3(4, 0, 0));
    // A frozen seeker means that any growth in distance comes from the hider's flight.
    seeker.SetCanMove(false);
    EXPECT_TRUE(PlayUntil(0.5, [&] { return IsIn<AIPanic>(hider); }));
    const float near = glm::distance(hider.Object().Position(), seeker.Object().Position());
    Play(1);
    EXPECT_GT(glm::distance(hider.Object().Position(), seeker.Object().Position()), near) << "it flees";

    // Opposite corners, about 62 units apart. Both are moved, so the hider cannot still be in
    // earshot.
    seeker.SetPosition({-24, 0, -24});
    hider.SetPosition({20, 0, 20});
    EXPECT_TRUE(PlayUntil(5, [&] { return IsIn<AIPatroller>(hider); }));
}

TEST_F(RoleGraphTest, HidersHideAtUsableObjectsAndComeOutAgain) {
    MapPositionsHandler& map = BakeAndMap();
    SceneObject& crateObject = SceneObject::Create("crate");
    crateObject.SetPosition({6, 0, 6});
    // The crate is made after the map was baked, so it is entered by hand among the objects of the
    // first group.
    map.groups[0].effectors.emplace_back(&crateObject.Add<Crate>());
    Character& hider = Spawn(kAIHider, {0, 0, 0});

    EXPECT_TRUE(PlayUntil(30, [&] { return IsIn<AIHider>(hider); }));
    auto& hide = *dynamic_cast<AIHider*>(hider.Mover()->ActiveBehaviour());
    // Any state but Moving counts as having arrived, since the visit may pass through the later
    // ones quickly.
    EXPECT_TRUE(PlayUntil(10, [&] { return hide.CurrentState != AIHider::State::Moving; }));
    EXPECT_LT(glm::distance(Flat(hider.Object().Position()), Flat(crateObject.Position())), 1.5f);
    EXPECT_TRUE(PlayUntil(1, [&] { return IsIn<AIPatroller>(hider); })) << "the visit is over";
}

TEST_F(RoleGraphTest, AHiderStoppedShortOfItsPointStaysMoving) {
    BakeAndMap();
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    hider.SetCanMove(false);
    AIHider hide(hider, 2, 10);
    hide.OnEnter(nullptr);
    const Vec3 at = hider.Object().Position();
    // The two distances lie on either side of the arrival limit: 0.3 short is still on the way,
    // 0.15 short is close enough to use the spot.
    for (const auto& [short_, expected] :
         {std::pair{0.3f, AIHider::State::Moving}, {0.15f, AIHider::State::Interacted}}) {
        // Each case enters the node again and puts the hider back, so that nothing carries over
        // from the one before.
        hide.OnEnter(nullptr);
        hider.SetPosition(at);
        // The agent is held, so it reports stopped where it stands, short of the point.
        hide.Target = at + Vec3(short_, 0, 0);
        hide.UpdateNavMeshAgent();
        Step();
        // Asked again after a step, so that the agent has had a frame to answer the new target
        // before the node reads it.
        hide.UpdateNavMeshAgent();
        EXPECT_EQ(hide.CurrentState, expected) << short_;
    }
}

TEST_F(RoleGraphTest, HidingCutIsGrantedOncePerVisitAndRemovedOnExit) {
    BakeAndMap();
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    AIHider hide(hider, 2, 10);
    hide.OnEnter(nullptr);
    hide.Hide();
    // The second call in the same visit must add nothing: granted twice, the cut would read 8
    // instead of 4.
    hide.Hide();
    EXPECT_FLOAT_EQ(hider.Collector().GetResource(CollectibleType::ReduceDetectRange), 4);
    hide.OnExit(nullptr);
    // Leaving the node takes back exactly what was granted, so repeated visits cannot pile up.
    EXPECT_FLOAT_EQ(hider.Collector().GetResource(CollectibleType::ReduceDetectRange), 0);
}

TEST_F(RoleGraphTest, EveryRoleGetsItsGraph) {
    BakeAndMap();
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    ASSERT_EQ(seeker.Mover()->MoveBehaviours().size(), 5u);
    // A seeker begins by waiting for the game to start, while a hider, further down, is patrolling
    // from the outset.
    EXPECT_NE(dynamic_cast<AIStandWaitStartGame*>(seeker.Mover()->ActiveBehaviour()), nullptr);
    Character& hider = Spawn(kAIHider, {3, 0, 0});
    ASSERT_EQ(hider.Mover()->MoveBehaviours().size(), 4u);
    EXPECT_NE(dynamic_cast<AIPatroller*>(hider.Mover()->ActiveBehaviour()), nullptr);
    // The scare is built only for graphs made while the user hides among AI hiders.
    const size_t calm = hider.Mover()->MoveBehaviours()[0]->transitions.size();
    LevelCast::Current().isHideMode = true;
    // The flag does not touch a graph that already exists. Setting the same role again builds a
    // new one, and its first node then has one transition more.
    hider.SetRole(kAIHider);
    EXPECT_EQ(hider.Mover()->MoveBehaviours()[0]->transitions.size(), calm + 1);

    // Spawned with a side, as a character needs one to get a graph; the role set next keeps only
    // Baby, which belongs to neither side.
    Character& odd = Spawn(Role::Baby | Role::Seeker, {6, 0, 0});
    // Caught by hand rather than with a throw check, so that the message can be compared as well.
    // The failure line is reached only if nothing was thrown.
    try {
        odd.SetRole(Role::Baby);
        ADD_FAILURE() << "a role of no side got a graph";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Role NotSet is not supported!");
    }
    // Another role on the same side keeps the graph it has; changing from hider to seeker needs a
    // new one.
    EXPECT_FALSE(MoverFSM::ShouldCreateNew(kAIHider, Role::Hider | Role::Daddy));
    EXPECT_TRUE(MoverFSM::ShouldCreateNew(kAIHider, kAISeeker));
}

TEST_F(RoleGraphTest, AChaserReachesATargetFacingAFenceFromItsOwnSide) {
    // A fence, thin enough that the floor beyond it is nearer an aim inside it than the floor before it.
    AddBox({0, 2, 10}, {30, 4, 0.6f});
    BakeAndMap();
    auto [hider, seeker] = PatrolTowards({0, 0, 8.6f});
    ASSERT_TRUE(IsIn<AIPatroller>(seeker));
    hider.Object().SetEuler({0, 0, 0});
    // Behind the hider and 6.6 units away, which is within hearing.
    seeker.SetPosition({0, 0, 2});
    ASSERT_TRUE(PlayUntil(0.5, [&] { return IsIn<AIChaser>(seeker); }));
    // Standing behind the target, the seeker creeps its aim forward through the target and into the fence.
    float farthest = -kInfinity;
    // Three seconds at 60 frames a second. The largest z is kept, so an aim that slips past the
    // fence for even one frame is caught.
    for (int frame = 0; frame < 180; ++frame) {
        Play(1.0 / 60);
        farthest = std::max(farthest, seeker.NavAgent()->Destination().z);
    }
    EXPECT_TRUE(IsIn<AIChaser>(seeker));
    // The fence is 0.6 thick around z = 10, from 9.7 to 10.3, so its middle divides the near side
    // from the far one.
    EXPECT_LT(farthest, 10) << "aimed at the far side of the fence";
    EXPECT_LT(glm::distance(seeker.Object().Position(), hider.Object().Position()), 3);
}

TEST_F(RoleGraphTest, AChaserStaysOnItsTargetsSideOfAWallWithTheRoamingVolumeBehindIt) {
    // A wall with the roaming volume only before it: a target beyond it, out of every volume, is nearest to the
    // volume's edge on the wall's other side, where a seeker waits out of anyone's reach.
    AddBox({0, 2, 10}, {30, 4, 0.6f});
    // The volume runs from z = -30 to 8 and so stops 1.7 short of the wall's near face; the hider
    // at z = 13 is outside it.
    BakeAndMap({0, 1, -11}, {50, 4, 38});
    auto [hider, seeker] = PatrolTowards({0, 0, 13});
    ASSERT_TRUE(IsIn<AIPatroller>(seeker));
    // Facing the wall, with the seeker behind it.
    hider.Object().SetEuler({0, 180, 0});
    // Seven units from the hider and on the same side of the wall, so the seeker can hear it and
    // has a clear way to it.
    seeker.SetPosition({0, 0, 20});
    seeker.Object().SetEuler({0, 180, 0});
    ASSERT_TRUE(PlayUntil(0.5, [&] { return IsIn<AIChaser>(seeker); }));
    float nearest = kInfinity;
    for (int frame = 0; frame < 240; ++frame) {
        Play(1.0 / 60);
        // Keeps the closest approach over the four seconds, as the seeker need not be at its
        // nearest in the last frame.
        nearest = std::min(nearest, glm::distance(seeker.Object().Position(), hider.Object().Position()));
    }
    EXPECT_TRUE(IsIn<AIChaser>(seeker));
    EXPECT_GT(seeker.Object().Position().z, 10) << "gone round the wall to wait at the volume's edge";
    EXPECT_LT(nearest, 3);
}

}  // namespace
