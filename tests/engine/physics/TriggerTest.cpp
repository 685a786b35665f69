/*
 * Places a trigger zone and a visitor, steps the world and compares the text entries that logging
 * components collect from contact callbacks. Together the tests pin down a protocol: enter in the
 * step that brings a pair together, stay in each later step, exit when they part, and silence when
 * a side is disabled or destroyed. Handlers run within the step, so a log is read after Step, and
 * Take empties it for the next phase. Further tests cover handlers that change the scene, filters
 * that keep pairs apart, and the exact reach of each pair of shapes.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, ReportsEnterStayAndExitToBothObjectsHoweverTheVisitorMoves) {
    // UnderBody: a trigger that hangs under a body and is carried by the step alone.
    enum class Mover { Transform, Controller, Body, UnderBody };
    // The same path is walked by each kind of mover and must give the same three reports,
    // whichever part of the engine carries the visitor.
    for (const Mover how : {Mover::Transform, Mover::Controller, Mover::Body, Mover::UnderBody}) {
        SCOPED_TRACE(static_cast<int>(how));
        Restart();
        SphereCollider& zone = Trigger("zone", {0, 1, 0}, 1);
        ContactLog& zoneLog = zone.Object().Add<ContactLog>();

        SceneObject* visitor = nullptr;
        if (how == Mover::Transform) {
            visitor = &Trigger("visitor", {-5, 1, 0}, 0.5f).Object();
        } else if (how == Mover::Controller) {
            // The controller's moves also press it 0.1 downwards, so it needs ground to stand on.
            Floor();
            visitor = &Character("visitor", {-5, 0, 0}).Object();
        } else if (how == Mover::Body) {
            visitor = &Box("visitor", {-5, 1, 0}, {1, 1, 1}).Object();
            // Without gravity the body stays at the zone's height, and only the velocity set below
            // moves it.
            visitor->Add<Rigidbody>().SetUseGravity(false);
        } else {
            SceneObject& carrier = SceneObject::Create("carrier");
            carrier.SetPosition({-5, 1, 0});
            carrier.Add<Rigidbody>().SetUseGravity(false);
            visitor = &Trigger("visitor", {-5, 1, 0}, 0.5f).Object();
            visitor->SetParent(carrier);
        }
        ContactLog& visitorLog = visitor->Add<ContactLog>();
        Step(2);
        EXPECT_THAT(zoneLog.Take(), IsEmpty());

        const auto moveTo = [&](float x) {
            if (how == Mover::Transform) visitor->SetPosition({x, 1, 0});
            if (how == Mover::Controller) {
                auto& controller = *visitor->Get<CharacterController>();
                // Move takes an offset, so the target is turned into a distance from where the
                // character stands now.
                controller.Move({x - visitor->Position().x, -0.1f, 0});
            }
            if (how == Mover::Body || how == Mover::UnderBody) {
                const Ref<Rigidbody> body =
                    how == Mover::Body ? visitor->Get<Rigidbody>() : visitor->Parent()->Get<Rigidbody>();
                // Sets the speed that covers the whole distance in one step of 1/60 second: from
                // -5 to -0.5 is 4.5, so 270 units a second. The velocity is worked out afresh for
                // each target, since the last one would carry the body on.
                body->SetVelocity({(x - visitor->Position().x) * 60, 0, 0});
            }
            Step();
        };
        moveTo(-0.5f);
        // Reads entries without taking them, so this enter is still in the log when the full
        // sequence is checked below.
        EXPECT_THAT(zoneLog.entries, ElementsAre("enter visitor")) << "in the very step that brings it in";
        moveTo(0);
        moveTo(5);
        // One more step with the visitor outside shows that the exit comes once and that no stay
        // follows it.
        Step();
        EXPECT_THAT(zoneLog.Take(), ElementsAre("enter visitor", "stay visitor", "exit visitor"));
        EXPECT_THAT(visitorLog.Take(), ElementsAre("enter zone", "stay zone", "exit zone"));
    }
}

TEST_F(TriggerTest, DisablingEndsContactsSilentlyAndEnablingReportsAnEnter) {
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
    ContactLog& log = zone.Object().Add<ContactLog>();
    SphereCollider& visitor = Trigger("visitor", {0.5f, 0, 0}, 0.5f);
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter visitor"));

    visitor.SetEnabled(false);
    Step(2);
    // Disabling gives no exit, so a component that pairs its enters with exits cannot rely on one
    // here.
    EXPECT_THAT(log.Take(), IsEmpty());
    visitor.SetEnabled(true);
    Step();
    // Nothing has moved, but the contact was forgotten when the visitor was disabled, so it begins
    // again with an enter rather than a stay.
    EXPECT_THAT(log.Take(), ElementsAre("enter visitor"));

    visitor.Object().SetActive(false);
    Step();
    visitor.Object().SetActive(true);
    Step();
    // The log was not taken after the object was switched off, so this single entry also shows
    // that deactivating it gave no exit.
    EXPECT_THAT(log.Take(), ElementsAre("enter visitor"));
}

TEST_F(TriggerTest, AHandlerMayDestroyEitherObject) {
    for (const bool destroyZone : {false, true}) {
        SCOPED_TRACE(destroyZone);
        Restart();
        SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
        ContactLog& log = zone.Object().Add<ContactLog>();
        // A second handler after the one that destroys must not run on a dead object.
        ContactLog& later = zone.Object().Add<ContactLog>();
        // A Ref can be tested after its object is gone, which the plain reference zone cannot. It
        // belongs to the test and not to the zone, so it outlives the object that the handler
        // destroys.
        const Ref<SceneObject> zoneRef(zone.Object());
        log.whenEntered = [&, destroyZone](Ref<Collider> other) {
            if (destroyZone) {
                zoneRef->DestroyNow();
            } else {
                // Destroys the visitor in the middle of its own report, before the zone's second
                // log and the visitor's side have had their turn.
                other->Object().DestroyNow();
            }
        };
        // This visitor has a log of its own and the next has none, so both kinds are destroyed
        // during a report.
        Trigger("a", {0.5f, 0, 0}, 0.5f).Object().Add<ContactLog>();
        Trigger("b", {-0.5f, 0, 0}, 0.5f);
        Step(3);
        if (destroyZone) {
            EXPECT_FALSE(zoneRef);
        } else {
            // Three steps give just the two enters: a destroyed visitor sends neither stay nor
            // exit.
            EXPECT_THAT(log.Take(), ElementsAre("enter a", "enter b"));
            // By the time the second log's turn comes the visitor is dead, so the rest of that
            // report is dropped.
            EXPECT_THAT(later.Take(), IsEmpty());
        }
        EXPECT_EQ(Faults::Count(), 0) << Faults::First();
    }
}

TEST_F(TriggerTest, TheLayerMatrixAndIgnoredPairsKeepThingsApart) {
    // The last argument is the object's layer: the zone is on 2 and both visitors are on 5, all of
    // them overlapping.
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1, 2);
    ContactLog& log = zone.Object().Add<ContactLog>();
    SphereCollider& ghost = Trigger("ghost", {0.2f, 0, 0}, 0.5f, 5);
    SphereCollider& twin = Trigger("twin", {-0.2f, 0, 0}, 0.5f, 5);
    Physics::IgnoreLayerCollision(2, 5);
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());

    Physics::IgnoreLayerCollision(2, 5, false);
    // With the layers open again, only this pair's own exclusion keeps the ghost out, while the
    // twin on the same layer enters.
    Physics::IgnoreCollision(zone, ghost);
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter twin"));
    // Asked with the two colliders swapped, since an ignored pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ghost, zone));

    // Moving to another layer is seen at the next step.
    twin.Object().SetLayer(9);
    Physics::IgnoreLayerCollision(2, 9);
    Step();
    // Filtering a pair that already touches ends the contact with an exit, unlike disabling a
    // collider, which is silent.
    EXPECT_THAT(log.Take(), ElementsAre("exit twin"));

    // A pair asked apart twice meets again once let go, and letting it go again keeps the zone's other pair apart.
    Physics::IgnoreCollision(zone, ghost);
    Physics::IgnoreCollision(zone, twin);
    // Ignoring is a state and not a count: the pair was set apart twice, and this first release is
    // enough. The second finds nothing to undo and must not disturb the entry for zone and twin.
    Physics::IgnoreCollision(ghost, zone, false);
    Physics::IgnoreCollision(ghost, zone, false);
    // Layers 2 and 9 may meet again, so from here the twin is held back by its ignored pair alone.
    Physics::IgnoreLayerCollision(2, 9, false);
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter ghost"));
    EXPECT_TRUE(Physics::GetIgnoreCollision(twin, zone));
}

/// Hears a contact begin and end, and not its stay.
class EnterExitLog : public Component {
public:
    std::vector<std::string> entries;
    void OnContact(Ref<Collider> other) override { entries.push_back("enter " + other->Object().Name()); }
    void OnContactEnd(Ref<Collider> other) override { entries.push_back("exit " + other->Object().Name()); }
};

/// Hears the stay by what it inherits.
class InheritedLog : public ContactLog {};

TEST_F(TriggerTest, StaysReachTheComponentsThatHearThemAmongThoseThatDoNot) {
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
    EnterExitLog& ends = zone.Object().Add<EnterExitLog>();
    // InheritedLog declares no handler itself, so whatever decides who hears stays must also look
    // at what its base class overrides.
    InheritedLog& inherited = zone.Object().Add<InheritedLog>();
    SphereCollider& visitor = Trigger("visitor", {0.5f, 0, 0}, 0.5f);
    EnterExitLog& visitorEnds = visitor.Object().Add<EnterExitLog>();
    // The first step gives the enter and the second a stay, which EnterExitLog does not hear and
    // InheritedLog does.
    Step(2);
    visitor.Object().SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(ends.entries, ElementsAre("enter visitor", "exit visitor"));
    EXPECT_THAT(visitorEnds.entries, ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(inherited.Take(), ElementsAre("enter visitor", "stay visitor", "exit visitor"));
}

TEST_F(TriggerTest, ComponentsThatJoinAnObjectHearItsContactsFromThen) {
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
    ContactLog& log = zone.Object().Add<ContactLog>();
    SceneObject& visitor = Trigger("visitor", {0.5f, 0, 0}, 0.5f).Object();
    // Joined by the zone's handler within the report: the visitor's side of the same enter reaches it.
    ContactLog* joined = nullptr;
    log.whenEntered = [&](const Ref<Collider>&) {
        // Adds the log only once. The handler runs again when the second visitor enters the zone
        // below, and must not add another then.
        if (!joined) joined = &visitor.Add<ContactLog>();
    };
    Step(2);
    // Stops the test here if the handler never ran, because the next line follows the pointer.
    ASSERT_NE(joined, nullptr);
    // The enter is there because the zone's side is reported first and the visitor's components
    // are looked up after the handler has added this one.
    EXPECT_THAT(joined->Take(), ElementsAre("enter zone", "stay zone"));

    // An object whose components hear no stays has been passed over for a while, until one that does joins it.
    SceneObject& other = Trigger("other", {-0.8f, 0, 0}, 0.5f).Object();
    EnterExitLog& ends = other.Add<EnterExitLog>();
    Step(3);
    EXPECT_THAT(ends.entries, ElementsAre("enter zone"));
    ContactLog& late = other.Add<ContactLog>();
    Step();
    // A component that joins during a contact starts with the stay; the enter it missed is not
    // repeated for it.
    EXPECT_THAT(late.Take(), ElementsAre("stay zone"));
}

TEST_F(TriggerTest, StillCollidersDoNotReport) {
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
    ContactLog& log = zone.Object().Add<ContactLog>();
    // The wall overlaps the zone, but it is solid and the test gives it no Rigidbody, so the pair
    // reports nothing. Two triggers do report without a body, as the other tests show.
    Box("wall", {0.5f, 0, 0}, {1, 1, 1}).Object().Add<ContactLog>();
    Step(2);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(TriggerTest, TellsTouchingFromNearlyTouchingByShape) {
    // Boxes overlap where their world boxes only just meet; a ball near a box's corner does not touch it.
    BoxCollider& box = Box("box", {0, 0, 0}, {2, 2, 2});
    box.isTrigger = true;
    ContactLog& log = box.Object().Add<ContactLog>();
    // The box's corner is at 1, 1, so the ball's centre is 0.3 * 1.414 = 0.424 away, more than its
    // radius of 0.4. Their bounding boxes do overlap, from 0.9 to 1 on both axes, so a test of
    // those alone would report a contact.
    SphereCollider& ball = Trigger("ball", {1.3f, 1.3f, 0}, 0.4f);
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());
    // Facing the side instead of the corner, the same offset leaves a distance of 0.3, which is
    // within the radius.
    ball.Object().SetPosition({1.3f, 0, 0});
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter ball"));
}

TEST_F(TriggerTest, TellsTouchingFromNearlyTouchingForEachPairOfShapes) {
    // A zone at the origin and a visitor just inside or just outside its reach, by face, side, end, edge and corner.
    // A box's edges and corners are rounded by its margin of 0.04: a 2 wide box turned 45 degrees reaches 1.3976 along
    // X, not 1.4142.
    enum class Kind { Ball, Capsule, Box };
    struct Shape {
        Kind kind;
        Vec3 position;
        Vec3 euler{0};
        // Used by balls and capsules; boxes ignore it.
        float radius = 0.5f;
        // The full edge lengths for a box. A capsule takes its height from x and ignores the rest,
        // and a ball uses none of it.
        Vec3 size{1};
        // The axis a capsule lies along: 0 for X, 1 for Y, 2 for Z.
        int direction = 1;
    };
    struct Case {
        const char* name;
        Shape zone;
        Shape visitor;
        bool touches;
    };
    const Shape ball{Kind::Ball, {0, 0, 0}, {0, 0, 0}, 1};
    // The height includes the round ends: 3 reaches 1.5 to each side, so a ball of radius 0.5
    // touches its end up to 2.0.
    const Shape capsuleX{Kind::Capsule, {0, 0, 0}, {0, 0, 0}, 0.5f, {3, 0, 0}, 0};
    const Shape cube{Kind::Box, {0, 0, 0}, {0, 0, 0}, 0, {2, 2, 2}};
    // The sharp core is 0.96 to each side, so its edge lies at 0.96 * 1.4142 = 1.3576, and the
    // margin of 0.04 brings it to 1.3976. A ball of radius 0.5 then touches up to 1.8976, between
    // the tested 1.87 and 1.93.
    const Shape turnedCube{Kind::Box, {0, 0, 0}, {0, 45, 0}, 0, {2, 2, 2}};
    // Works on a copy, so the shapes below can be used again. It overwrites the turn as well: a
    // shape that is already turned loses its angle unless one is passed here.
    const auto at = [](Shape shape, Vec3 position, Vec3 euler = Vec3(0)) {
        shape.position = position;
        shape.euler = euler;
        return shape;
    };
    const Shape smallBall{Kind::Ball, {}, {}, 0.5f};
    const Shape capsuleY{Kind::Capsule, {}, {}, 0.5f, {2, 0, 0}, 1};
    const Shape capsuleZ{Kind::Capsule, {}, {}, 0.5f, {3, 0, 0}, 2};
    const Shape smallCube{Kind::Box, {}, {}, 0, {1, 1, 1}};
    const Shape longBar{Kind::Box, {}, {}, 0, {6, 0.5f, 0.5f}};
    // The centre line runs from -2 to 2, past the sides of a box 2 wide, so measuring from its two
    // ends alone would miss the nearest point.
    const Shape longCapsuleX{Kind::Capsule, {}, {}, 0.5f, {5, 0, 0}, 0};
    // Where a case has a counterpart marked apart, the two positions lie just either side of the
    // reach. A face and a box edge turned by 45 degrees meet at 1 + 0.46 * 1.4142 + 0.04 = 1.6905,
    // between 1.67 and 1.72. A unit box reaches at least 0.5 and at most 0.866 however it is
    // turned, hence 1.45 inside and 1.92 outside. In the last case the turned bar's centre line
    // passes 2 * 0.7071 = 1.414 from the small cube, further than the two reach.
    const Case cases[] = {
        {"ball, ball", ball, at(smallBall, {1.48f, 0, 0}), true},
        {"ball, ball apart", ball, at(smallBall, {1.52f, 0, 0}), false},
        {"capsule's side, ball", capsuleX, at(smallBall, {0.3f, 0.98f, 0}), true},
        {"capsule's side, ball apart", capsuleX, at(smallBall, {0.3f, 1.02f, 0}), false},
        {"capsule's end, ball", capsuleX, at(smallBall, {1.98f, 0, 0}), true},
        {"capsule's end, ball apart", capsuleX, at(smallBall, {2.02f, 0, 0}), false},
        {"crossed capsules", capsuleX, at(capsuleZ, {0.4f, 0.98f, -0.3f}), true},
        {"crossed capsules apart", capsuleX, at(capsuleZ, {0.4f, 1.02f, -0.3f}), false},
        {"capsules end to end", capsuleX, at(capsuleX, {2.98f, 0, 0}), true},
        {"capsules end to end apart", capsuleX, at(capsuleX, {3.02f, 0, 0}), false},
        {"box's face, ball", cube, at(smallBall, {0.2f, 0.3f, 1.48f}), true},
        {"box's face, ball apart", cube, at(smallBall, {0.2f, 0.3f, 1.52f}), false},
        {"box's edge, ball", turnedCube, at(smallBall, {1.87f, 0, 0}), true},
        {"box's edge, ball apart", turnedCube, at(smallBall, {1.93f, 0, 0}), false},
        {"box's face, capsule", cube, at(capsuleY, {0.5f, 0.4f, 1.48f}), true},
        {"box's face, capsule apart", cube, at(capsuleY, {0.5f, 0.4f, 1.52f}), false},
        {"box's edge, capsule", turnedCube, at(capsuleY, {1.87f, 0.4f, 0}), true},
        {"box's edge, capsule apart", turnedCube, at(capsuleY, {1.93f, 0.4f, 0}), false},
        {"capsule through a box", cube, at(capsuleX, {0, 0.5f, 0.5f}), true},
        // Nearest the box between the capsule's ends, which lie beyond the box's sides.
        {"long capsule across a box's face", cube, at(longCapsuleX, {0, 1.48f, 0.2f}), true},
        {"long capsule across a box's face apart", cube, at(longCapsuleX, {0, 1.52f, 0.2f}), false},
        {"tilted long capsule across a box's edge", cube, at(longCapsuleX, {0, 1.65f, 0.2f}, {0, 0, 10}), true},
        {"tilted long capsule across a box's edge apart", cube, at(longCapsuleX, {0, 1.70f, 0.2f}, {0, 0, 10}), false},
        {"boxes face to face", cube, at(smallCube, {1.48f, 0.2f, 0}), true},
        {"boxes face to face apart", cube, at(smallCube, {1.52f, 0.2f, 0}), false},
        {"box's face, box's edge", cube, at(smallCube, {1.67f, 0, 0}, {0, 45, 0}), true},
        {"box's face, box's edge apart", cube, at(smallCube, {1.72f, 0, 0}, {0, 45, 0}), false},
        {"boxes one inside the other", cube, at(smallCube, {0.3f, 0, 0}, {20, 30, 40}), true},
        {"tilted box within its inner ball", cube, at(smallCube, {1.45f, 0.3f, 0.1f}, {35, 20, 50}), true},
        {"tilted box beyond its outer ball", cube, at(smallCube, {1.92f, 0.3f, 0.1f}, {35, 20, 50}), false},
        {"long box through a box's middle", longBar, at(cube, {0.5f, 0.9f, 0}, {0, 30, 0}), true},
        {"turned long box past a box it would hold unturned", at(longBar, {}, {0, 45, 0}), at(smallCube, {2, 0, 0}),
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Starts each case in a fresh scene, so shapes from the case before cannot add contacts.
        Restart();
        const auto make = [](const std::string& name, const Shape& shape) -> Collider& {
            SceneObject& object = SceneObject::Create(name);
            object.SetPosition(shape.position);
            object.SetEuler(shape.euler);
            Collider* collider = nullptr;
            if (shape.kind == Kind::Ball) {
                auto& sphere = object.Add<SphereCollider>();
                sphere.radius = shape.radius;
                collider = &sphere;
            } else if (shape.kind == Kind::Capsule) {
                auto& capsule = object.Add<CapsuleCollider>();
                capsule.radius = shape.radius;
                capsule.height = shape.size.x;
                capsule.direction = shape.direction;
                collider = &capsule;
            } else {
                auto& box = object.Add<BoxCollider>();
                box.size = shape.size;
                collider = &box;
            }
            // Both shapes are triggers, because nothing here moves and a still solid collider
            // would not report.
            collider->isTrigger = true;
            return *collider;
        };
        ContactLog& log = make("zone", test.zone).Object().Add<ContactLog>();
        make("visitor", test.visitor);
        // A single step: a touching pair gives its enter and no stay yet.
        Step();
        if (test.touches) {
            EXPECT_THAT(log.Take(), ElementsAre("enter visitor"));
        } else {
            EXPECT_THAT(log.Take(), IsEmpty());
        }
    }
}

}  // namespace

namespace {

TEST_F(TriggerTest, StillPairsKeepTheirContactUntilOneGrowsShrinksOrMoves) {
    // Pairs where neither collider changed are not measured again: only a change may end or begin a contact.
    SphereCollider& zone = Trigger("zone", {0, 0, 0}, 1);
    ContactLog& log = zone.Object().Add<ContactLog>();
    // The two balls reach 1 + 0.5 = 1.5 and stand 1.8 apart, so the pair starts without a contact.
    SphereCollider& visitor = Trigger("visitor", {1.8f, 0, 0}, 0.5f);
    Step(3);
    EXPECT_THAT(log.Take(), IsEmpty());

    // Growing the zone raises the reach to 2.0, past the 1.8 between them. No object moves, so the
    // change of radius alone must cause the pair to be measured again.
    zone.radius = 1.5f;
    Step(2);
    EXPECT_THAT(log.Take(), ElementsAre("enter visitor", "stay visitor"));

    zone.radius = 1;
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("exit visitor"));

    // At 1.2 the visitor is within the restored reach of 1.5, so this time it is the move that
    // begins the contact.
    visitor.Object().SetPosition({1.2f, 0, 0});
    Step(2);
    EXPECT_THAT(log.Take(), ElementsAre("enter visitor", "stay visitor"));

    // Switched off, resized and on again between two steps, standing where it stood: measured anew. Across the
    // diagonal their boxes overlap whether or not the balls touch.
    visitor.Object().SetPosition({0.9f, 0.9f, 0});
    Step(2);
    // The centres are now 0.9 * 1.414 = 1.273 apart, still within 1.5, so the contact goes on
    // without an exit or a new enter.
    EXPECT_THAT(log.Take(), ElementsAre("stay visitor", "stay visitor"));
    // At 0.7 the reach is 1.2, short of 1.273, and the old contact must not survive. At 1.0 the
    // reach is 1.5 and the contact begins anew.
    for (const auto& [radius, expected] : {std::pair{0.7f, ""}, std::pair{1.0f, "enter visitor"}}) {
        SCOPED_TRACE(radius);
        // Switching the zone off drops its contacts silently, so shrinking it gives an empty log
        // and not an exit.
        zone.SetEnabled(false);
        zone.radius = radius;
        zone.SetEnabled(true);
        Step();
        const std::vector<std::string> entries = log.Take();
        EXPECT_EQ(entries.empty() ? "" : entries.front(), expected);
        // The check before looks only at the first entry; this one rules out a further report,
        // such as a stay after the enter.
        EXPECT_LE(entries.size(), 1u);
    }
}

}  // namespace
