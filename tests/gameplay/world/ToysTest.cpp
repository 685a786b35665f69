#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ai/AINodes.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/world/WorldFixture.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"

namespace {

class ToysTest : public WorldFixture {
protected:
    Toy& MakeToy(Vec3 position) {
        SceneObject& object = SceneObject::Create("toy");
        object.SetPosition(position);
        object.SetLayer(Layers::kToy);
        Rigidbody& body = object.Add<Rigidbody>();
        body.SetKinematic(true);
        object.Add<BoxCollider>().size = Vec3(0.8f);
        Toy& toy = object.Add<Toy>();
        toy.Rigidbody = &body;
        return toy;
    }

    ToyDestination& MakeZone(Vec3 position) {
        SceneObject& object = SceneObject::Create("toy box");
        object.SetPosition(position);
        object.SetLayer(Layers::kInteractable);
        object.SetTag(Tags::kToyDestination);
        SphereCollider& volume = object.Add<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = 2;
        ToyDestination& zone = object.Add<ToyDestination>();
        zone.sphereCollider = &volume;
        ToyDestination::ToyCountChanged.Subscribe(&zone, [this](int count) { counts.push_back(count); });
        return zone;
    }

    /// Walks the character along a straight line at 6 units a second.
    void Walk(Character& character, Vec3 to) {
        while (glm::distance(character.Object().Position(), to) > 1e-4f) {
            character.Object().SetPosition(MoveTowards(character.Object().Position(), to, 0.1f));
            Step();
        }
    }

    std::vector<int> counts;
};

TEST_F(ToysTest, AToyIsPickedUpTrailsItsCarrierAndIsDelivered) {
    Character& baby = SpawnUser(kAIHider, {0, 0, 0});
    baby.NavAgent()->SetEnabled(false);
    Toy& toy = MakeToy({0, 0.4f, 8});
    ToyDestination& zone = MakeZone({0, 1, -20});
    ToyCarrier& carrier = *Hands(baby).Get<ToyCarrier>();
    Walk(baby, {0, 0, 6});
    ASSERT_EQ(carrier.ToyCount(), 1);
    EXPECT_FALSE(toy.CanInteract());
    EXPECT_FALSE(toy.GetCanBeTracked());
    EXPECT_TRUE(toy.Object().Get<Collider>()->isTrigger);
    // Walking away, the first toy rides on the carrier's newest point.
    Walk(baby, {0, 0, -10});
    EXPECT_LT(glm::distance(toy.Object().Position(), Hands(baby).Position()), 0.5f);
    Walk(baby, {0, 0, -17});
    EXPECT_EQ(carrier.ToyCount(), 0);
    EXPECT_EQ(zone.Count(), 1);
    ASSERT_EQ(counts, std::vector<int>{1});
    EXPECT_FALSE(toy.Rigidbody->IsKinematic());
    EXPECT_GT(toy.Rigidbody->Velocity().y, 0);
    // Reaching the zone with empty hands still tells the counter.
    Walk(baby, {0, 0, 0});
    Walk(baby, {0, 0, -17});
    EXPECT_EQ(counts, (std::vector<int>{1, 1}));
}

TEST_F(ToysTest, OnlyLivingHidersPickToysUpFromTheirSensors) {
    Character& thief = SpawnUser(kAISeeker, {0, 0, 0});
    thief.NavAgent()->SetEnabled(false);
    Toy& toy = MakeToy({0, 0.4f, 8});
    Walk(thief, {0, 0, 6});
    EXPECT_EQ(Hands(thief).Get<ToyCarrier>()->ToyCount(), 0);
    EXPECT_TRUE(toy.CanInteract());
    // Asked directly, the toy is taken by any character with a carrier, and joins no trail.
    EXPECT_FALSE(toy.Interact(thief.Object()));
    EXPECT_TRUE(toy.Interact(Hands(thief)));
    EXPECT_FALSE(toy.CanInteract());
    EXPECT_EQ(Hands(thief).Get<ToyCarrier>()->ToyCount(), 0);
}

// The trail keeps the carrier's moves newest first, a hundred of them while it carries nothing and ten behind its
// last toy once it carries one, and leaves out the steps on which it stood still.
TEST_F(ToysTest, TheTrailKeepsTheLatestMovesNewestFirst) {
    Character& baby = SpawnUser(kAIHider, {0, 0, 0});
    baby.NavAgent()->SetEnabled(false);
    SceneObject& hands = Hands(baby);
    const ToyCarrier& carrier = *hands.Get<ToyCarrier>();
    std::vector<Vec3> moves;
    for (int i = 1; i <= 150; ++i) {
        baby.Object().SetPosition({0.1f * i, 0, 0.05f * (i % 7)});
        Step();
        moves.push_back(hands.Position());
        if (i % 40 == 0) Step();
    }
    const auto follows = [&](size_t kept, const char* when) {
        ASSERT_EQ(carrier.Trail().size(), kept) << when;
        for (size_t i = 0; i < kept; ++i) EXPECT_EQ(carrier.Trail()[i], moves[moves.size() - 1 - i]) << when << i;
    };
    follows(100, "carrying nothing");
    hands.Get<ToyCarrier>()->AddToy(&MakeToy({20, 0, 20}));
    Step(30);
    for (int i = 1; i <= 3; ++i) {
        baby.Object().SetPosition({15 - 0.1f * i, 0, 0});
        Step();
        moves.push_back(hands.Position());
    }
    follows(10, "carrying a toy");
}

TEST_F(ToysTest, LaterToysFollowTenRecordedMovesApart) {
    Character& baby = SpawnUser(kAIHider, {0, 0, 0});
    baby.NavAgent()->SetEnabled(false);
    ToyCarrier& carrier = *Hands(baby).Get<ToyCarrier>();
    Walk(baby, {0, 0, 5});
    Toy& first = MakeToy({20, 0, 20});
    Toy& second = MakeToy({20, 0, 22});
    carrier.AddToy(&first);
    carrier.AddToy(&second);
    Walk(baby, {0, 0, 20});
    ASSERT_GE(carrier.Trail().size(), 10u);
    // Each toy trails its slot by a little; the second rides about ten moves, one unit, behind the first.
    EXPECT_LT(glm::distance(first.Object().Position(), carrier.Trail()[0]), 1.5f);
    EXPECT_LT(glm::distance(second.Object().Position(), carrier.Trail()[9]), 1.5f);
    EXPECT_NEAR(first.Object().Position().z - second.Object().Position().z, 1, 0.3f);
    // Standing still, the trail and the toys stay as they are.
    const Vec3 resting = second.Object().Position();
    Step(30);
    EXPECT_EQ(second.Object().Position(), resting);
}

/// A carrier heads for the toy box while it holds a toy, at most once every 3 s, and stops when its hands are empty.
TEST_F(ToysTest, BringingToysStartsWithAToyInHandAndEndsWithNone) {
    Character& hider = SpawnUser(kAIHider, {0, 0, 0});
    AIPatroller patrol(hider);
    AIBringToDestination bring(hider);
    BringToDestinationTransition start(patrol, bring);
    BringToDestinationOverTransition over(bring, patrol);
    Run(3.5);
    EXPECT_FALSE(start.IsConditionFullfilled()) << "empty hands";
    EXPECT_TRUE(over.IsConditionFullfilled());
    Toy& toy = MakeToy({30, 0.4f, 30});
    hider.ToyCarrier()->AddToy(&toy);
    EXPECT_TRUE(start.IsConditionFullfilled());
    EXPECT_FALSE(over.IsConditionFullfilled());
    Run(2);
    EXPECT_FALSE(start.IsConditionFullfilled()) << "within 3 s of the last";
    Run(1.5);
    EXPECT_TRUE(start.IsConditionFullfilled());
}

}  // namespace
