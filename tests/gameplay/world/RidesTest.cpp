/*
 * Builds rides from code in a baked world, boards characters by passing their hands object to
 * Interact, and steps the simulation until the ride lets them go. The helpers subscribe each ride
 * to one shared count, finished, which RideToTheEnd polls. A loop that waits on that count for
 * several cases restarts the world, bakes again and zeroes it, or the next wait would end at once.
 * The end of a ride and its readiness for another are checked apart, since they come in a
 * different order on different rides.
 */
#include "engine/physics/CharacterController.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "gameplay/panel/TutorialObject.h"
#include "gameplay/world/WorldFixture.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Train.h"
#include "gameplay/world/rides/Trampoline.h"

namespace {

class RidesTest : public WorldFixture {
protected:
    // Bakes before any ride exists. Tests that call Restart bake again themselves, since this runs
    // once per test.
    RidesTest() { BakeAndMap(); }

    /// Made switched off, wired, then switched on, as a level's recipe builds it.
    template <class T>
    T& MakeRide(const char* name, Vec3 position, const std::function<void(T&)>& wire) {
        SceneObject& root = SceneObject::Create(name);
        root.SetActive(false);
        root.SetPosition(position);
        T& ride = root.template Add<T>();
        wire(ride);
        root.SetActive(true);
        // The ride owns the subscription, while the count belongs to the fixture and adds up over
        // all rides and riders of a test.
        ride.FinishedInteraction().Subscribe(&ride, [this](Ref<IInteractable>) { ++finished; });
        return ride;
    }

    // The seat and exit are offsets from the ride's root, but the track points are world
    // positions. The slide at {20, 0, -10} with exit {0, 0, -13} therefore lets riders off at {20,
    // 0, -23}, past its last track point at z -20.
    static void MakeTrack(TrackRide& ride, Vec3 seatAt, std::initializer_list<Vec3> track, Vec3 exit) {
        SceneObject& root = ride.Object();
        ride.train = &root.AddChild("carriage", seatAt);
        ride.sitPos = &ride.train->AddChild("sit", {0, 0.5f, 0});
        ride.outPos = &root.AddChild("out", exit);
        ride.doPath = &root.AddChild("path");
        for (const Vec3& point : track) ride.doPath->AddChild("point").SetPosition(point);
        // Comes after the loop because doPath has no points until then.
        ride.GetWayPoints();
    }

    Train& MakeTrain() {
        return MakeRide<Train>("train", {-10, 0, 10}, [](Train& train) {
            MakeTrack(train, {}, {{-10, 0, 20}, {0, 0, 24}, {10, 0, 20}}, {-4, 0, 0});
        });
    }

    Slide& MakeSlide() {
        return MakeRide<Slide>("slide", {20, 0, -10}, [](Slide& slide) {
            MakeTrack(slide, {0, 4, 0}, {{20, 3, -14}, {20, 0, -20}}, {0, 0, -13});
        });
    }

    Trampoline& MakeTrampoline() {
        return MakeRide<Trampoline>("trampoline", {-20, 0, -10}, [](Trampoline& trampoline) {
            // An offset from the root at {-20, 0, -10}, so the landing mark is at {-20, 0, -20} in
            // the world.
            trampoline.destination = &trampoline.Object().AddChild("landing", {0, 0, -10});
            trampoline.duration = 1;
        });
    }

    /// A wheel turning about its own z axis with four gondolas 9 from its hub, and its exit in front.
    Ferris& MakeWheel(Vec3 position = {0, 0, -20}) {
        SceneObject& root = SceneObject::Create("wheel");
        root.SetPosition(position);
        Ferris& wheel = root.Add<Ferris>();
        wheel.speed = 180;
        wheel.ferrisPivot = &root.AddChild("pivot", {0, 10, 0});
        // Tests pick gondolas by this order: 0 starts at x -9, 1 at the bottom, 2 at x 9 and 3 at
        // the top. With the hub at height 10, the bottom gondola hangs at 1 and its seat, one
        // lower, is level with the ground.
        const Vec3 spokes[] = {{-9, 0, 0}, {0, -9, 0}, {9, 0, 0}, {0, 9, 0}};
        for (const Vec3& spoke : spokes) {
            SceneObject& gondola = wheel.ferrisPivot->AddChild("gondola", spoke);
            // Off while its fields are filled in, as in MakeRide, so the box is not active before
            // it knows its wheel, seat and exit.
            gondola.SetActive(false);
            FerrisBox& box = gondola.Add<FerrisBox>();
            box.ferris = &wheel;
            box.sitPos = &gondola.AddChild("sit", {0, -1, 0});
            // Each gondola gets its own exit object, but all four stand at the same place, 5 in
            // front of the wheel's root.
            box.outPos1 = &root.AddChild("out", {0, 0, -5});
            gondola.SetActive(true);
            box.FinishedInteraction().Subscribe(&box, [this](Ref<IInteractable>) { ++finished; });
            wheel.ferrisBoxes.emplace_back(&box);
        }
        return wheel;
    }

    // Returns at once if finished is already above zero, so it suits one rider after a reset. With
    // two riders, poll for the exact count instead.
    bool RideToTheEnd(double seconds) {
        return PlayUntil(seconds, [this] { return finished > 0; });
    }

    int finished = 0;
};

TEST_F(RidesTest, EachRideCarriesACharacterAndFreesItAtAnExitOnTheWalkableMesh) {
    // The exit function casts the ride to its real type, so it must be paired with the make
    // function of the same entry.
    struct Case {
        const char* name;
        std::function<Effector&()> make;
        std::function<Vec3(Effector&)> exit;
    };
    const Case cases[] = {
        {"train", [this]() -> Effector& { return MakeTrain(); },
         [](Effector& e) { return static_cast<Train&>(e).outPos->Position(); }},
        {"slide", [this]() -> Effector& { return MakeSlide(); },
         [](Effector& e) { return static_cast<Slide&>(e).outPos->Position(); }},
        {"trampoline", [this]() -> Effector& { return MakeTrampoline(); },
         [](Effector& e) { return static_cast<Trampoline&>(e).destination->Position(); }},
        {"ferris", [this]() -> Effector& { return *MakeWheel().ferrisBoxes[0]; },
         [](Effector& e) { return static_cast<FerrisBox&>(e).outPos1->Position(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        BakeAndMap();
        finished = 0;
        Effector& ride = c.make();
        Step();
        Character& baby = SpawnUser(kAIHider, ride.Object().Position() + Vec3(3, 0, 3));
        ASSERT_TRUE(ride.Interact(Hands(baby)));
        EXPECT_FALSE(ride.CanInteract());
        Run(0.5);
        // Boarding takes away both the character's mortality and its navigation agent, and the
        // finished event must find both given back.
        EXPECT_FALSE(baby.CanDie());
        EXPECT_FALSE(baby.NavAgent()->Enabled());
        ASSERT_TRUE(RideToTheEnd(20));
        EXPECT_TRUE(baby.CanDie());
        EXPECT_TRUE(baby.NavAgent()->Enabled());
        // A seated rider can be a child of the moving part, so a parent left behind would drag the
        // character along on the next ride.
        EXPECT_FALSE(baby.Object().Parent());
        const Vec3 exit = c.exit(ride);
        // Re-seated on the mesh, which lies on the floor: its base offset under the exit mark.
        EXPECT_TRUE(IsNear(baby.Object().Position(), exit + kUp * baby.NavAgent()->baseOffset, 0.05f));
        EXPECT_TRUE(OnWalkableMesh(baby.Object().Position()));
    }
}

TEST_F(RidesTest, TheTrainComesBackEmptyBeforeItCanBeUsedAgain) {
    Train& train = MakeTrain();
    Character& baby = SpawnUser(kAIHider, {-7, 0, 13});
    ASSERT_TRUE(train.Interact(Hands(baby)));
    ASSERT_TRUE(RideToTheEnd(20));
    // The finished event comes when the rider is let off, while the carriage still has to run
    // home, so the train must refuse riders in between.
    EXPECT_FALSE(train.CanInteract());
    EXPECT_FALSE(train.Interact(Hands(baby)));
    ASSERT_TRUE(PlayUntil(20, [&] { return train.CanInteract(); }));
    // MakeTrain seats the carriage at a zero offset, so its home is the root's own position.
    EXPECT_TRUE(IsNear(train.train->Position(), train.Object().Position(), 0.05f));
    EXPECT_NEAR(train.train->Euler().z, 0, 1e-3f);
}

TEST_F(RidesTest, TheSledIsBackAtTheTopTheMomentItsRiderLeaves) {
    Slide& slide = MakeSlide();
    const Vec3 top = slide.train->Position();
    Character& baby = SpawnUser(kAIHider, {23, 0, -7});
    ASSERT_TRUE(slide.Interact(Hands(baby)));
    // Waits for readiness, not for finished: the slide can be used again before its rider has
    // landed, which is why the rider still cannot die below.
    ASSERT_TRUE(PlayUntil(20, [&] { return slide.CanInteract(); }));
    EXPECT_TRUE(IsNear(slide.train->Position(), top));
    EXPECT_FALSE(baby.CanDie());
}

TEST_F(RidesTest, ARiderWhoBoardsTheSledWhileTheLastOneHopsOffRidesItDownAndOff) {
    Slide& slide = MakeSlide();
    Character& first = SpawnUser(kAIHider, {23, 0, -7});
    Character& second = SpawnUser(kAIHider, {17, 0, -7});
    ASSERT_TRUE(slide.Interact(Hands(first)));
    ASSERT_TRUE(PlayUntil(20, [&] { return slide.CanInteract(); }));
    // The first is still in the air off the sled's end.
    ASSERT_EQ(finished, 0);
    ASSERT_TRUE(slide.Interact(Hands(second)));
    ASSERT_TRUE(PlayUntil(1, [&] { return finished == 1; }));
    // Ending the first ride must free that rider alone, so the state of each character is checked
    // separately.
    EXPECT_TRUE(first.CanDie());
    EXPECT_FALSE(first.Object().Parent());
    // The second is still seated, held as a rider, and is carried down and let off at the exit.
    EXPECT_FALSE(second.CanDie());
    EXPECT_EQ(second.Object().Parent().Get(), slide.train.Get());
    ASSERT_TRUE(PlayUntil(20, [&] { return finished == 2; }));
    EXPECT_TRUE(second.CanDie());
    EXPECT_FALSE(second.Object().Parent());
    EXPECT_TRUE(
        IsNear(second.Object().Position(), slide.outPos->Position() + kUp * second.NavAgent()->baseOffset, 0.05f));
}

// The wheel stands still again as its rider hops off, and the ride's button comes back while the rider is in the
// air, for the gondola it leaves or one beside it: a tap then must not seat the rider again, which left it free on
// the ground while the wheel turned empty and then pulled it back to the exit from wherever it had gone.
TEST_F(RidesTest, AGondolasRiderCannotBoardTheWheelAgainWhileHoppingOff) {
    const struct {
        const char* tapped;
        size_t gondola;
    } cases[] = {{"the gondola it leaves", 1}, {"the next one round", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        Restart();
        BakeAndMap();
        finished = 0;
        Ferris& wheel = MakeWheel();
        FerrisBox& box = *wheel.ferrisBoxes[1];
        Step();
        Character& baby = SpawnUser(kAIHider, wheel.Object().Position() + Vec3(3, 0, 3));
        ASSERT_TRUE(box.Interact(Hands(baby)));
        // IsGoing is false before the wheel starts as well as after it stops, so the start must be
        // seen first or the wait for the stop could end immediately.
        ASSERT_TRUE(PlayUntil(5, [&] { return wheel.IsGoing(); }));
        ASSERT_TRUE(PlayUntil(5, [&] { return !wheel.IsGoing(); }));
        ASSERT_EQ(finished, 0) << "still in the air";
        EXPECT_FALSE(wheel.ferrisBoxes[c.gondola]->Interact(Hands(baby)));
        ASSERT_TRUE(RideToTheEnd(1));
        EXPECT_TRUE(baby.CanDie());
        EXPECT_FALSE(baby.Object().Parent());
        // Gives a turn wrongly started by the refused tap time to show itself, and to move the
        // character from where it landed.
        Run(2);
        EXPECT_FALSE(wheel.IsGoing()) << "no empty turn";
        EXPECT_TRUE(
            IsNear(baby.Object().Position(), box.outPos1->Position() + kUp * baby.NavAgent()->baseOffset, 0.05f))
            << "left where it landed";
        EXPECT_TRUE(wheel.ferrisBoxes[c.gondola]->Interact(Hands(baby))) << "and free to ride again";
    }
}

TEST_F(RidesTest, ARiderWhoDiedOnTheWayGetsNoBodyBack) {
    Trampoline& trampoline = MakeTrampoline();
    Step();
    Character& thief = SpawnUser(kAISeeker, {-17, 0, -7});
    ASSERT_TRUE(trampoline.Interact(Hands(thief)));
    // Half of the trampoline's duration of 1, so the thief is in mid-flight.
    Run(0.5);
    // Felled in the air, as the combat layer fells thieves.
    thief.SetIsAlive(false);
    ASSERT_TRUE(RideToTheEnd(5));
    // The ride still finishes and becomes usable, but the agent and motion controller it would
    // give back to a living rider stay off.
    EXPECT_FALSE(thief.NavAgent()->Enabled());
    EXPECT_FALSE(thief.MotionController()->Enabled());
    EXPECT_TRUE(trampoline.CanInteract());
}

TEST_F(RidesTest, TheWheelEndsSquareToTheQuarterTurns) {
    struct Case {
        float startZ;
        Vec3 gondola;
        float endZ;
    };
    // Every end is a multiple of 90, whatever the start. With the gondola at x -9, starts of 50
    // and 30 are only 20 apart yet end at 180 and 90. From the same start of 50, the gondola at x
    // 9 ends at 270 instead.
    const Case cases[] = {
        {50, {-9, 0, 0}, 180},
        {50, {9, 0, 0}, 270},
        {30, {-9, 0, 0}, 90},
        {0, {8.67f, 0, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startZ);
        Ferris& wheel = MakeWheel();
        wheel.ferrisPivot->SetLocalEuler({0, 0, c.startZ});
        // Placed in the wheel's space, whatever the pivot's turn.
        FerrisBox& box = *wheel.ferrisBoxes[0];
        box.Object().SetPosition(wheel.Object().Position() + c.gondola);
        // Started directly, with no rider, so finished plays no part and the loop need not reset
        // it.
        wheel.StartRotate(&box);
        EXPECT_FALSE(box.CanInteract());
        Run(3);
        EXPECT_FALSE(wheel.IsGoing());
        EXPECT_NEAR(wheel.ferrisPivot->LocalEuler().z, c.endZ, 0.01f);
        for (const Ref<FerrisBox>& gondola : wheel.ferrisBoxes) {
            // A quaternion and its negative are the same rotation, hence the absolute value. Above
            // 0.9999 the two differ by less than about 1.6 degrees, so the gondolas hang upright
            // however far the pivot turned.
            EXPECT_GT(std::abs(glm::dot(gondola->Object().Rotation(), wheel.Object().Rotation())), 0.9999f);
        }
        // This loop does not restart the world, and the next case builds its wheel in the same
        // place.
        wheel.Object().DestroyNow();
    }
}

TEST_F(RidesTest, ARideHintShowsUntilThreeGuidedRidesAndAFirstLevelsHintIsNeverCounted) {
    struct Case {
        const char* name;
        int stored;
        bool beginHint;
        bool shownAtStart;
        int storedAfter;
        bool shownAfter;
    };
    // A stored 2 shows the hint, becomes 3 after the ride and hides it, while 0 becomes 1 and
    // keeps it. A stored 3 hides it from the start and is not raised. A begin hint ignores the
    // count: 5 stays 5 and the hint still shows.
    const Case cases[] = {
        {"one guided ride left", 2, false, true, 3, false},
        {"an early hint", 0, false, true, 1, true},
        {"guided enough", 3, false, false, 3, false},
        {"first levels' hint", 5, true, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        BakeAndMap();
        finished = 0;
        // Stored before the ride is made, so the count is in place when the ride is switched on.
        KeyValueStore::Current().SetInt("SLIDE", c.stored);
        Ref<SceneObject> hint;
        // Does not use MakeSlide, because the hint's fields must be set while the ride is still
        // off.
        Slide& slide = MakeRide<Slide>("slide", {20, 0, -10}, [&](Slide& ride) {
            MakeTrack(ride, {0, 4, 0}, {{20, 3, -14}, {20, 0, -20}}, {0, 0, -13});
            ride.tutorialKey = Effector::TutorialKey::SLIDE;
            ride.isBeginTutorial = c.beginHint;
            hint = &ride.Object().AddChild("hint");
            TutorialObject& label = hint->Add<TutorialObject>();
            label.textTutorial = &hint->Add<Label>();
            ride.tutorialObject = hint;
        });
        Step();
        EXPECT_EQ(hint->IsActive(), c.shownAtStart);
        if (c.beginHint) {
            EXPECT_EQ(hint->Get<TutorialObject>()->textTutorial->text, "Hide here");
        }
        Character& baby = SpawnUser(kUserHider, {23, 0, -7});
        ASSERT_TRUE(slide.Interact(Hands(baby)));
        // The hint is hidden during the ride in every case; whether it returns is decided by the
        // time the ride finishes.
        EXPECT_FALSE(hint->IsActive());
        ASSERT_TRUE(RideToTheEnd(20));
        EXPECT_EQ(KeyValueStore::Current().GetInt("SLIDE", 0), c.storedAfter);
        EXPECT_EQ(hint->IsActive(), c.shownAfter);
    }
}

}  // namespace
