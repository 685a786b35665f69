#include "gameplay/world/boxes/HideBox.h"

#include "engine/physics/BoxCollider.h"
#include "gameplay/ai/AIHider.h"
#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/MoverFSM.h"

#include "gameplay/world/WorldFixture.h"

namespace {

class HideBoxTest : public WorldFixture {
protected:
    /// A chest with one lid that tips back, its seat inside and its exit in front, on the yard.
    HideBox& MakeChest(Vec3 position) {
        SceneObject& chest = SceneObject::Create("chest");
        chest.SetPosition(position);
        HideBox& box = chest.Add<HideBox>();
        box.boxLid1 = &chest.AddChild("lid", {0, 2.5f, -1.4f});
        box.boxLid1Rotate = {-100, 0, 0};
        box.sitPos = &chest.AddChild("sit", {0, 0.5f, 0});
        box.outPos = &chest.AddChild("out", {0, 0, 4});
        box.FinishedInteraction().Subscribe(&box, [this](Ref<IInteractable>) { ++finished; });
        return box;
    }

    /// The chest's reach, that sensors meet, on the layer of usable things.
    static void MakeReachable(HideBox& box) {
        box.Object().SetLayer(Layers::kInteractable);
        BoxCollider& volume = box.Object().Add<BoxCollider>();
        volume.isTrigger = true;
        volume.center = {0, 1.5f, 0};
        volume.size = {5, 3, 4};
    }

    int finished = 0;
};

TEST_F(HideBoxTest, HidesTheUserAndPushesItOutAfterTenSeconds) {
    Character& baby = SpawnUser(kUserHider, {10, 0, 4});
    HideBox& box = MakeChest({10, 0, 0});
    ASSERT_TRUE(box.Interact(Hands(baby)));
    EXPECT_FALSE(box.CanInteract());
    Run(1);
    EXPECT_EQ(box.currentState, HideBoxState::Close);
    EXPECT_TRUE(box.EffectableInside());
    EXPECT_TRUE(IsNear(baby.Object().Position(), box.sitPos->Position()));
    EXPECT_FALSE(baby.CanDie());
    Run(9);
    EXPECT_FALSE(baby.CanDie());
    Run(1.5);
    EXPECT_TRUE(baby.CanDie());
    EXPECT_FALSE(box.EffectableInside());
    EXPECT_EQ(box.currentState, HideBoxState::Open);
    EXPECT_FALSE(baby.Object().Parent());
    EXPECT_TRUE(IsNear(baby.Object().Position(), box.outPos->Position()));
    EXPECT_EQ(finished, 1);
}

TEST_F(HideBoxTest, IsBusyWhileAHiderJumpsIn) {
    Character& first = SpawnUser(kAIHider, {10, 0, 4});
    Character& second = SpawnUser(kAIHider, {12, 0, 4});
    Character& thief = SpawnUser(kAISeeker, {14, 0, 4});
    HideBox& box = MakeChest({10, 0, 0});
    // Left open by a seeker, the box has no lid to wait for: the hider's jump is all that happens.
    ASSERT_TRUE(box.Interact(Hands(thief)));
    Run(1);
    ASSERT_TRUE(box.Interact(Hands(first)));
    Step(6);
    ASSERT_FALSE(box.isActionOpenOrClose);
    EXPECT_FALSE(box.CanInteract());
    EXPECT_FALSE(box.Interact(Hands(second)));
    Run(1);
    EXPECT_EQ(box.EffectableInside(), Hands(first).Get<Effectable>());
    // Landed and closed: the second hider now takes the place, and the first is let go.
    ASSERT_TRUE(box.Interact(Hands(second)));
    Run(1.5);
    EXPECT_TRUE(first.CanDie());
    EXPECT_FALSE(first.Object().Parent());
    EXPECT_EQ(box.EffectableInside(), Hands(second).Get<Effectable>());
    EXPECT_FALSE(second.CanDie());
}

TEST_F(HideBoxTest, AHiderThatPushesItselfOutGoesBackToItsOwnParent) {
    SceneObject& level = SceneObject::Create("level");
    Character& baby = SpawnUser(kAIHider, {10, 0, 4});
    baby.Object().SetParent(&level);
    HideBox& box = MakeChest({10, 0, 0});
    ASSERT_TRUE(box.Interact(Hands(baby)));
    Run(1.5);
    ASSERT_EQ(baby.Object().Parent(), &box.Object());
    ASSERT_TRUE(box.Interact(Hands(baby)));
    Run(1);
    EXPECT_EQ(baby.Object().Parent(), &level);
    EXPECT_TRUE(baby.CanDie());
    EXPECT_EQ(box.currentState, HideBoxState::Open);
}

TEST_F(HideBoxTest, ASeekerOpensAnOccupiedBoxAndClosesAnOpenOne) {
    Character& baby = SpawnUser(kAIHider, {10, 0, 4});
    Character& thief = SpawnUser(kAISeeker, {14, 0, 4});
    HideBox& box = MakeChest({10, 0, 0});
    ASSERT_TRUE(box.Interact(Hands(baby)));
    Run(1.5);
    EXPECT_EQ(box.PlayerButtonState(thief), 0);
    // The one inside, the box's last user, is offered the way out.
    EXPECT_EQ(box.PlayerButtonState(baby), 3);
    ASSERT_TRUE(box.Interact(Hands(thief)));
    // Told at once, before the lid has moved.
    EXPECT_EQ(finished, 1);
    Run(1);
    EXPECT_TRUE(baby.CanDie());
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(box.PlayerButtonState(thief), 1);
    ASSERT_TRUE(box.Interact(Hands(thief)));
    Run(1);
    EXPECT_EQ(box.currentState, HideBoxState::Close);
    // A hider finds a box left open and jumps straight in.
    ASSERT_TRUE(box.Interact(Hands(baby)));
    Run(0.3);
    EXPECT_TRUE(box.EffectableInside());
}

TEST_F(HideBoxTest, RefusesCallersWithoutAHandleAndSeekersInTheMiddleOfACatch) {
    Character& thief = SpawnUser(kAISeeker, {14, 0, 4});
    HideBox& box = MakeChest({10, 0, 0});
    EXPECT_FALSE(box.Interact(thief.Object()));
    thief.SetIsAttacking(true);
    EXPECT_FALSE(box.Interact(Hands(thief)));
    EXPECT_EQ(box.currentState, HideBoxState::Close);
    EXPECT_FALSE(box.isActionOpenOrClose);
}

}  // namespace

TEST_F(HideBoxTest, AnAIHiderClimbsIntoTheBoxItWalksToAndGoesOnWhenPushedOut) {
    MapPositionsHandler& map = BakeAndMap();
    HideBox& box = MakeChest({8, 0, 8});
    MakeReachable(box);
    map.groups[0].effectors.emplace_back(&box);
    Character& hider = SpawnUser(kAIHider, {-6, 0, -6});
    const Ref<Effectable> handle = Hands(hider).Get<Effectable>();

    ASSERT_TRUE(PlayUntil(60, [&] { return box.EffectableInside() == handle; })) << "it finds the box by itself";
    EXPECT_FALSE(hider.CanDie());
    Play(1);
    EXPECT_TRUE(IsNear(hider.Object().Position(), box.sitPos->Position()));
    ASSERT_TRUE(PlayUntil(11, [&] { return !box.EffectableInside(); }));
    ASSERT_TRUE(PlayUntil(1, [&] { return hider.CanDie(); }));
    EXPECT_LT(glm::distance(Flat(hider.Object().Position()), Flat(box.outPos->Position())), 0.5f);
    // Pushed out, the visit is over and the hider roams again.
    EXPECT_TRUE(PlayUntil(
        1, [&] { return hider.Mover() && dynamic_cast<AIPatroller*>(hider.Mover()->ActiveBehaviour()) != nullptr; }));
}

TEST_F(HideBoxTest, ASeekerSentToCheckTheBoxOpensItAndPushesTheHiderOut) {
    BakeAndMap();
    HideBox& box = MakeChest({8, 0, 8});
    MakeReachable(box);
    Character& baby = SpawnUser(kAIHider, {8, 0, 12});
    ASSERT_TRUE(box.Interact(Hands(baby)));
    Run(1.5);
    ASSERT_TRUE(box.EffectableInside());
    Character& thief = SpawnUser(kAISeeker, {8, 0, 12});
    Run(0.2);

    // The seeker's graph sends it to the box in its hiding node, which uses what the seeker's sensor lists.
    AIHider check(thief, 2, 10);
    check.OnEnter(nullptr);
    for (int frame = 0; frame < 60 && !check.IsInteracted(); ++frame) {
        check.UpdateNavMeshAgent();
        Step();
    }
    EXPECT_EQ(box.effectable, Hands(thief).Get<Effectable>());
    EXPECT_TRUE(check.IsInteracted()) << "a seeker's use is over as soon as it opens the box";
    Run(1);
    EXPECT_EQ(box.currentState, HideBoxState::Open);
    EXPECT_FALSE(box.EffectableInside());
    EXPECT_TRUE(baby.CanDie());
}
