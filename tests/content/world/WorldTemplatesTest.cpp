/*
 * Spawns the yard's rides, hiding boxes and toys from their templates and checks first how they
 * are wired, then how they behave in use. UsableOf boils the different kinds down to one effector,
 * exit and seat, so one loop over kUsables can serve them all. Tests that need the walkable mesh
 * go through Restart, Place and Bake in that order, because the bake reads the solids standing at
 * that moment. The loops without Restart destroy what they spawned before the next template takes
 * the same spot.
 */
#include "content/world/WorldTemplates.h"

#include <algorithm>

#include "content/rooms/Room.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "gameplay/world/WorldFixture.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Train.h"
#include "gameplay/world/rides/Trampoline.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"

namespace {

/// Where the yard's rides and boxes are set down: off the middle and turned, so that what is local shows.
constexpr Vec3 kPlace{-4, 0, -6};
constexpr float kYaw = 30;

/// What a use of each template needs: the usable object, where its rider leaves it, and its seat, if any.
struct Usable {
    Ref<Effector> effector;
    Ref<SceneObject> exit;
    Ref<SceneObject> seat;
};

// Asks the root for one component after another; Slide and Train share the TrackRide branch. The
// last step takes for granted that the root is a Ferris, so a new kind needs its branch above it,
// or an empty Ref is dereferenced.
Usable UsableOf(SceneObject& root) {
    if (const Ref<HideBox> box = root.Get<HideBox>()) return {box, box->outPos, box->sitPos};
    if (const Ref<TrackRide> ride = root.Get<TrackRide>()) return {ride, ride->outPos, ride->sitPos};
    if (const Ref<Trampoline> trampoline = root.Get<Trampoline>()) return {trampoline, trampoline->destination, {}};
    const Ref<Ferris> wheel = root.Get<Ferris>();
    // Boarded at the bottom of the wheel.
    Ref<FerrisBox> lowest;
    for (const Ref<FerrisBox>& box : wheel->ferrisBoxes) {
        // Compares world heights, and the strict comparison keeps the first of two equally low
        // gondolas. The wheel must have at least one, as lowest is used right after the loop.
        if (!lowest || box->Object().Position().y < lowest->Object().Position().y) lowest = box;
    }
    return {lowest, lowest->outPos1, lowest->sitPos};
}

// Holds a function instead of the template itself, so filling the static table builds no template;
// that waits until a test calls made.
struct Case {
    const char* name;
    const Template& (*made)();
};

// Gives makers of differently typed templates one signature. A pointer to a function returning the
// typed reference does not convert to one returning a plain Template reference, so each maker is
// wrapped in a function whose address fits Case::made.
template <class T, const TemplateOf<T>& (*Made)()>
const Template& Untyped() {
    return Made();
}

const Case kUsables[] = {
    {"HideChest", Untyped<HideBox, WorldTemplates::HideChest>},
    {"LaundryBasket", Untyped<HideBox, WorldTemplates::LaundryBasket>},
    {"Cupboard", Untyped<HideBox, WorldTemplates::Cupboard>},
    {"Slide", Untyped<Slide, WorldTemplates::SlideRide>},
    {"ToyTrain", Untyped<Train, WorldTemplates::ToyTrain>},
    {"Trampoline", Untyped<Trampoline, WorldTemplates::TrampolineRide>},
    {"FerrisWheel", Untyped<Ferris, WorldTemplates::FerrisWheel>},
};

class WorldTemplatesTest : public WorldFixture {
protected:
    SceneObject& Place(const Template& made) {
        SceneObject& root = made.Spawn(kPlace, FromEuler({0, kYaw, 0}));
        Step();
        return root;
    }

    /// The yard's mesh, walked round the solids of walls and of usable things alike, as a level bakes it.
    void Bake(const std::string& key) {
        BakeAndMap();
        // Usable things keep their solids on kInteractable; with kDefault alone the mesh would run
        // straight through the boxes. Callers build the key from the template's name, so no two of
        // these bakes share one.
        ASSERT_TRUE(NavMesh::Bake(
            Physics::CollectStaticGeometry(LayerMask::Of(Layers::kDefault, Layers::kInteractable)), {}, key));
    }

    int finished = 0;
};

TEST_F(WorldTemplatesTest, EveryTemplateIsDefinedAndSpawnsWired) {
    // Has to come before Resources::Find below, which looks the templates up by name.
    WorldTemplates::Define();
    for (const Case& c : kUsables) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Resources::Find(c.name), c.made());
        SceneObject& root = Place(c.made());
        const Usable usable = UsableOf(root);
        ASSERT_TRUE(usable.effector);
        SceneObject& object = usable.effector->Object();
        EXPECT_EQ(object.Layer(), Layers::kInteractable);
        const Ref<Collider> volume = object.Get<Collider>();
        ASSERT_TRUE(volume);
        EXPECT_TRUE(volume->isTrigger) << "sensors meet it";
        EXPECT_TRUE(usable.effector->outline);
        EXPECT_FALSE(usable.effector->outline->Enabled());
        ASSERT_TRUE(usable.effector->tutorialObject);
        EXPECT_TRUE(usable.effector->tutorialObject->IsUnder(root));
        ASSERT_TRUE(usable.exit);
        EXPECT_NEAR(usable.exit->Position().y, 0, 1e-4f) << "exits stand on the ground";
        if (usable.seat) {
            // The seat is a direct child of its box, carriage or gondola.
            const Ref<SceneObject> holder = usable.seat->Parent();
            ASSERT_TRUE(holder);
            // A hiding box or a gondola holds the seat itself, while a track ride has it on its
            // train. The right side is reached only when the left fails, which matters because a
            // Ferris root has no TrackRide to ask.
            EXPECT_TRUE(holder == &object || holder == root.Get<TrackRide>()->train) << holder->Name();
        }
        // A usable thing's own solids hide no sight line to it.
        for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
            if (!collider->isTrigger) {
                EXPECT_EQ(collider->Object().Layer(), Layers::kInteractable);
            }
        }
        EXPECT_TRUE(usable.effector->CanInteract());
        root.DestroyNow();
    }
}

TEST_F(WorldTemplatesTest, EachKindCarriesWhatItsLogicMoves) {
    HideBox& chest = *WorldTemplates::HideChest().Spawn(kPlace);
    EXPECT_TRUE(chest.boxLid1 && chest.boxLid1->GetInChildren<Renderer>());
    HideBox& cupboard = *WorldTemplates::Cupboard().Spawn(kPlace + Vec3(20, 0, 0));
    ASSERT_TRUE(cupboard.boxSlide1);
    EXPECT_TRUE(IsNear(cupboard.boxSlide1->LocalPosition(), cupboard.boxSlide1Origin));
    EXPECT_GT(glm::length(cupboard.boxSlide1Distance), 2);

    Train& train = *WorldTemplates::ToyTrain().Spawn(kPlace, FromEuler({0, kYaw, 0}));
    Step();
    // The track is read in the world where the ride stands, and the way back ends at the station.
    ASSERT_EQ(train.listPos.size(), train.doPath->Children().size());
    EXPECT_TRUE(IsNear(train.listPos.front(), train.doPath->Child(0).Position()));
    EXPECT_TRUE(IsNear(train.listPosReverse.back(), train.train->Position()));

    Ferris& wheel = *WorldTemplates::FerrisWheel().Spawn(kPlace + Vec3(0, 0, 30));
    ASSERT_EQ(wheel.ferrisBoxes.size(), 8u);
    int far = 0;
    for (const Ref<FerrisBox>& box : wheel.ferrisBoxes) {
        EXPECT_EQ(box->ferris, &wheel);
        EXPECT_EQ(box->sitPos->Parent(), &box->Object());
        if (wheel.TypeRotate(*box)) ++far;
    }
    EXPECT_EQ(far, 1) << "one gondola stands beyond 8.67 and takes the half turn";
}

TEST_F(WorldTemplatesTest, HideBoxHintsBobOverTheirBoxesAndUnderTheCeiling) {
    for (const Case& c : kUsables) {
        SceneObject& root = Place(c.made());
        const Ref<HideBox> box = root.Get<HideBox>();
        if (!box) {
            root.DestroyNow();
            continue;
        }
        SCOPED_TRACE(c.name);
        SceneObject& hint = *box->tutorialObject;
        float boxTop = -kInfinity;
        for (const Ref<Renderer>& part : root.GetAllInChildren<Renderer>()) {
            // The hint's own parts are left out, or the arrow would have to hang above itself.
            if (!part->Object().IsUnder(hint)) boxTop = std::max(boxTop, part->Bounds().max.y);
        }
        hint.SetActive(true);
        // Gathers the extremes of all the frames: the lowest point of the bob must clear the box
        // and the highest must stay under the ceiling, not just one pose.
        Bounds swept = Bounds::Empty();
        // A little over a whole bob, up and down again.
        for (int frame = 0; frame < 80; ++frame) {
            Step();
            for (const Ref<Renderer>& part : hint.GetAllInChildren<Renderer>()) {
                swept.Include(part->Bounds().min);
                swept.Include(part->Bounds().max);
            }
        }
        EXPECT_GT(swept.min.y, boxTop) << "the arrow points down at the box from over it";
        EXPECT_LT(swept.max.y, kPlace.y + Room::kWallHeight) << "a room's ceiling hides none of it";
        root.DestroyNow();
    }
}

// A view pressed past a box is not filled by the arrow over it: the arrow shrinks away as the camera comes near
// and stands whole again once it draws off.
TEST_F(WorldTemplatesTest, AHintArrowGivesWayToACameraComingNearIt) {
    SceneObject& root = Place(WorldTemplates::HideChest());
    SceneObject& hint = *root.Get<HideBox>()->tutorialObject;
    hint.SetActive(true);
    SceneObject& eye = SceneObject::Create("eye");
    eye.Add<Camera>();
    eye.SetTag(Camera::kMainCameraTag);
    const auto seen = [&] {
        float widest = 0;
        for (const Ref<Renderer>& part : hint.GetAllInChildren<Renderer>()) {
            widest = std::max(widest, part->Bounds().Size().x);
        }
        return widest;
    };
    const Vec3 over = hint.Position() + Vec3(0, 1.5f, 0);
    eye.SetPosition(over + Vec3(12, 0, 0));
    Step();
    const float whole = seen();
    // A whole width near 0 would let every bound below hold for an arrow that is not drawn at all.
    ASSERT_GT(whole, 1);
    // Of its whole width, at so many units off the arrow's middle.
    const struct {
        float away;
        float least, most;
    } cases[] = {{8, 1, 1}, {2.5f, 0.1f, 0.9f}, {0.8f, 0, 0}, {12, 1, 1}};
    // The order counts: 12 comes last to show that the arrow grows back after it vanished at 0.8.
    // With a whole width of 2, the case at 2.5 units would accept 0.2 to 1.8, while a least and
    // most of 1 pin it to the whole.
    for (const auto& c : cases) {
        eye.SetPosition(over + Vec3(c.away, 0, 0));
        Step();
        EXPECT_GE(seen(), whole * c.least - 1e-4f) << c.away << " units off";
        EXPECT_LE(seen(), whole * c.most + 1e-4f) << c.away << " units off";
    }
    eye.DestroyNow();
    root.DestroyNow();
}

TEST_F(WorldTemplatesTest, ExitsLieOnTheWalkableMeshRoundTheSolids) {
    for (const Case& c : kUsables) {
        SCOPED_TRACE(c.name);
        // Takes the place of the DestroyNow in the earlier loops, so that no other template's
        // solids end up in the mesh baked below.
        Restart();
        SceneObject& root = Place(c.made());
        Bake(std::string("world-") + c.name);
        const Usable usable = UsableOf(root);
        EXPECT_TRUE(OnWalkableMesh(usable.exit->Position()));
        if (root.Get<HideBox>()) {
            // Nobody walks through the box itself.
            EXPECT_FALSE(OnWalkableMesh(root.Position() + Vec3(0, 0.1f, 0)));
        }
    }
}

TEST_F(WorldTemplatesTest, ABabyRidesOrHidesInEachToItsEndAndIsFreed) {
    for (const Case& c : kUsables) {
        SCOPED_TRACE(c.name);
        Restart();
        SceneObject& root = Place(c.made());
        Bake(std::string("ride-") + c.name);
        // Settled before the ride starts and then kept: once a wheel has turned, UsableOf could
        // name another gondola with another exit.
        const Usable usable = UsableOf(root);
        finished = 0;
        usable.effector->FinishedInteraction().Subscribe(&root, [this](Ref<IInteractable>) { ++finished; });
        Character& baby = SpawnUser(kAIHider, usable.exit->Position());
        ASSERT_TRUE(usable.effector->Interact(Hands(baby)));
        Run(0.3);
        EXPECT_FALSE(baby.CanDie());
        if (usable.seat) {
            Run(0.5);
            // By now 0.8 seconds have passed since Interact, 0.3 and then 0.5. The baby becomes a
            // sibling of the seat, not its child, and so travels with whatever carries the seat.
            EXPECT_EQ(baby.Object().Parent(), usable.seat->Parent());
            EXPECT_LT(glm::distance(baby.Object().Position(), usable.seat->Position()), 0.6f);
        }
        // Waits for both signs, the event and the return of CanDie, since they need not come in
        // the same frame, and gives up after 30 seconds.
        ASSERT_TRUE(PlayUntil(30, [&] { return finished > 0 && baby.CanDie(); }));
        Run(0.5);
        EXPECT_TRUE(baby.NavAgent()->Enabled());
        EXPECT_FALSE(baby.Object().Parent());
        EXPECT_LT(glm::distance(baby.Object().Position(), usable.exit->Position()), 0.3f);
        EXPECT_TRUE(OnWalkableMesh(baby.Object().Position()));
    }
}

TEST_F(WorldTemplatesTest, AToyIsCarriedToTheToyBoxAndSettlesInIt) {
    const Case toys[] = {
        {"ToyTeddy", Untyped<Toy, WorldTemplates::Teddy>},
        {"ToyBall", Untyped<Toy, WorldTemplates::Ball>},
        {"ToyDuck", Untyped<Toy, WorldTemplates::Duck>},
    };
    for (const Case& c : toys) {
        SCOPED_TRACE(c.name);
        Restart();
        BakeAndMap();
        Toy& toy = *c.made().Spawn({0, 0, 8}).Get<Toy>();
        ToyDestination& zone = *WorldTemplates::ToyBox().Spawn({0, 0, -16});
        Step();
        EXPECT_EQ(toy.Object().Layer(), Layers::kToy);
        EXPECT_TRUE(toy.fxIdle && toy.fxIdle->IsPlaying());
        EXPECT_TRUE(toy.BoxCollider->isTrigger) << "a carried toy passes through everything";
        Character& baby = SpawnUser(kAIHider, {0, 0, 0});
        // The test moves the baby by setting its position, so the agent is switched off to keep it
        // from steering the body too.
        baby.NavAgent()->SetEnabled(false);
        ToyCarrier& carrier = *Hands(baby).Get<ToyCarrier>();
        // Up to the toy at a run, and on to the box at a toddle: a toy thrown on the run keeps its carrier's
        // speed and flies past.
        for (const Vec3& to : {Vec3(0, 0, 6), Vec3(0, 0, -12)}) {
            while (glm::distance(baby.Object().Position(), to) > 1e-4f) {
                // The sign of to.z tells the legs apart. The first covers 6 units at 0.1 a step,
                // about 60 steps, the second 18 units at 0.02, about 900. MoveTowards lands on its
                // target without passing it, which ends the loop.
                baby.Object().SetPosition(MoveTowards(baby.Object().Position(), to, to.z > 0 ? 0.1f : 0.02f));
                Step();
            }
            if (to.z > 0) {
                EXPECT_EQ(carrier.ToyCount(), 1);
            }
        }
        EXPECT_EQ(zone.Count(), 1);
        Run(4);
        // Inside the box's walls, on its floor.
        const Vec3 rest = toy.Object().Position() - zone.Object().Position();
        // The toy box was spawned unturned, so a plain difference of world positions is already in
        // its own axes.
        EXPECT_LT(std::abs(rest.x), 2.2f);
        EXPECT_LT(std::abs(rest.z), 2.2f);
        EXPECT_GT(rest.y, -0.1f);
        EXPECT_LT(rest.y, 1.5f);
    }
}

}  // namespace
