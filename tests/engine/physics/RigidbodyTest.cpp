/*
 * Steps a physics world through scenes of falling, pushed and jointed crates and compares
 * positions and velocities with what the setup implies. Crates come from one helper, so their size
 * and mass are the same in each test, and time passes only through Run, Step and the loops around
 * them. The last test measures a busy scene instead: replaced global allocation functions and a
 * hook into Bullet's allocator share one flag and one counter, switched on only after a warm-up.
 * That order matters, since allocations made before the flag is set must not count.
 */
#include <bullet/LinearMath/btAlignedAllocator.h>

#include <chrono>
#include <new>

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Adds a dynamic body of mass 2 to a unit box, so an impulse changes its velocity by half the
    // impulse's size.
    Rigidbody& Crate(Vec3 at) {
        Rigidbody& body = Box("crate", at, {1, 1, 1}).Object().Add<Rigidbody>();
        body.SetMass(2);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsOntoTheFloorWritesItsPlaceBackAndFallsAsleep) {
    Floor();
    Rigidbody& crate = Crate({0, 3, 0});
    // At the usual gravity of 9.81, half a second of free fall covers about 1.23, which puts the
    // crate near 1.77 at a speed near -4.9.
    Run(0.5);
    EXPECT_LT(crate.Object().Position().y, 2);
    EXPECT_LT(crate.Velocity().y, -3);
    Run(4);
    // A crate 1 high rests with its centre half its height above the floor.
    EXPECT_NEAR(crate.Object().Position().y, 0.5f, 0.05f);
    EXPECT_TRUE(crate.IsSleeping());

    // Moved from outside, it goes there and falls again.
    crate.Object().SetPosition({5, 2, 0});
    Step();
    EXPECT_FALSE(crate.IsSleeping());
    EXPECT_NEAR(crate.Object().Position().x, 5, 1e-3f);
    // VelocityChange leaves mass out: 20 stays 20, where an impulse of 20 on mass 2 would give 10.
    crate.AddForce({0, 0, 20}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(crate.Velocity().z, 20, 0.5f);
}

TEST_F(RigidbodyTest, BodiesThatComeAndGoOnceTheWorldHasSteppedFallOntoTheFloor) {
    Floor();
    Rigidbody& first = Crate({0, 3, 0});
    Run(2);
    // Its box follows it down from the step after it came.
    Rigidbody& second = Crate({3, 3, 0});
    Run(2);
    EXPECT_NEAR(second.Object().Position().y, 0.5f, 0.05f);
    first.Object().DestroyNow();
    // Falls to the spot where the first crate lay. If anything of that crate were left in the
    // world, this one would come to rest near 1.5 instead of 0.5.
    Rigidbody& third = Crate({0, 3, 0});
    Run(2);
    EXPECT_NEAR(third.Object().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(second.Object().Position().y, 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, GivesTheSameResultsForTheSameInputs) {
    const auto play = [this] {
        Restart();
        Floor();
        std::vector<Rigidbody*> pile;
        // Heights 1.1 apart leave a gap of 0.1 between unit crates, and the remainders shift them
        // sideways so that the pile topples unevenly. For i = 5 the crate starts at 0.6, 6.5, 0.2.
        for (int i = 0; i < 8; ++i) pile.push_back(&Crate({0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)}));
        pile[0]->AddTorque({0, 5, 0}, ForceMode::Impulse);
        Run(3);
        std::vector<Vec3> places;
        for (Rigidbody* body : pile) places.push_back(body->Object().Position());
        return places;
    };
    const std::vector<Vec3> first = play();
    const std::vector<Vec3> second = play();
    // Compared exactly, with no tolerance: a pile of contacts magnifies the slightest difference
    // in order or rounding.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirObjectsAndPushOthers) {
    Floor();
    Rigidbody& pusher = Crate({-3, 0.5f, 0});
    pusher.SetKinematic(true);
    Rigidbody& crate = Crate({0, 0.5f, 0});
    for (int i = 0; i < 60; ++i) {
        pusher.Object().SetPosition({-3 + 4 * static_cast<float>(i) / 60, 0.5f, 0});
        Step();
    }
    // The last pass has i = 59, and -3 + 4 * 59 / 60 is 0.933. The pusher's front face is then at
    // 1.43, so a crate 1 wide has its centre at about 1.93 or beyond.
    EXPECT_NEAR(pusher.Object().Position().x, 0.93f, 0.01f);
    EXPECT_GT(crate.Object().Position().x, 1.5f);

    pusher.SetKinematic(false);
    pusher.SetConstraints(RigidbodyConstraints::FreezePosition);
    pusher.Object().SetPosition({-3, 3, 0});
    Run(1);
    // Freezing the position holds the body against gravity, yet the move from outside just before
    // must still take effect.
    EXPECT_NEAR(pusher.Object().Position().y, 3, 1e-3f);
}

TEST_F(RigidbodyTest, JointsHoldARagdollTogether) {
    // A chain of three limbs hanging from a fixed point, then let go of the top.
    Rigidbody& top = Crate({0, 5, 0});
    top.SetKinematic(true);
    Rigidbody& middle = Crate({0, 3.9f, 0});
    Rigidbody& bottom = Crate({0, 2.8f, 0});
    HingeJoint& knee = middle.Object().Add<HingeJoint>();
    knee.connectedBody = top;
    // The anchor is local to middle: 3.9 + 0.55 = 4.45 meets top's 5 - 0.55 = 4.45, midway in the
    // gap of 0.1 between the crates. The hip meets middle in the same way at 3.35.
    knee.anchor = {0, 0.55f, 0};
    knee.useLimits = true;
    CharacterJoint& hip = bottom.Object().Add<CharacterJoint>();
    hip.connectedBody = middle;
    hip.anchor = {0, 0.55f, 0};
    // On mass 2 this is a sideways kick of 15 units a second, enough to swing the chain hard
    // before its anchors are measured.
    bottom.AddForce({30, 0, 0}, ForceMode::Impulse);
    Run(2);
    EXPECT_TRUE(knee.IsLinked());
    EXPECT_LT(glm::distance(middle.Object().PointToWorld(knee.anchor), top.Object().PointToWorld({0, -0.55f, 0})),
              0.1f);
    EXPECT_LT(glm::distance(bottom.Object().PointToWorld(hip.anchor), middle.Object().PointToWorld({0, -0.55f, 0})),
              0.1f);

    FixedJoint& weld = SceneObject::Create("weld").Add<FixedJoint>();
    (void)weld;
    top.Object().Destroy();
    Step(2);
    // The knee has lost the body it was connected to, so it must report itself unlinked and leave
    // middle free to fall.
    EXPECT_FALSE(knee.IsLinked());
    EXPECT_LT(middle.Velocity().y, 0);
}

/// Counts reports without allocating, so that a frame can be checked for allocations.
class ContactCounter : public Component {
public:
    void OnContact(Ref<Collider>) override { ++reports; }
    void OnContactStay(Ref<Collider>) override { ++reports; }
    void OnContactEnd(Ref<Collider>) override { ++reports; }

    // Shared by all the sensors, so one check at the end shows that reports did arrive during the
    // run.
    static inline int reports = 0;
};

// Counting every allocation while a frame runs.
bool counting = false;
int allocations = 0;

// Calls malloc directly and not operator new, so that a request from Bullet is counted once.
void* CountedAlloc(size_t size) {
    if (counting) ++allocations;
    return std::malloc(size);
}

void CountedFree(void* memory) {
    std::free(memory);
}

}  // namespace

// The replacements pair malloc with free throughout, which the compiler cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    if (counting) ++allocations;
    // malloc may return null for size zero, while operator new must return a usable pointer, so at
    // least one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](size_t size) {
    // Forwards to the single-object form, which does the counting, so an array adds one and not
    // two.
    return operator new(size);
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

TEST_F(RigidbodyTest, AWarmFrameOfTriggersAndCharactersIsCheapAndAllocatesNothing) {
    // Both this pair and the one put back at the end rest on malloc and free, so a block taken
    // under one can be released under the other.
    btAlignedAllocSetCustom(CountedAlloc, CountedFree);
    Floor(200);
    // 150 sensors on a grid, and 16 characters walking in circles through them.
    for (int i = 0; i < 150; ++i) {
        // Fifteen columns and ten rows, 4 apart: i = 149 lands at x = 26, z = 16. With a radius of
        // 1.5 neighbouring sensors do not overlap.
        Trigger("sensor", {static_cast<float>(i % 15) * 4 - 30, 1, static_cast<float>(i / 15) * 4 - 20}, 1.5f, 2)
            .Object()
            .Add<ContactCounter>();
    }
    std::vector<CharacterController*> walkers;
    for (int i = 0; i < 16; ++i) walkers.push_back(&Character("walker", {i * 3.5f - 28, 0, 0}, 6));
    for (int i = 0; i < 16; ++i) Box("crate", {i * 3.5f - 26, 0.5f, 8}, {1, 1, 1});
    // And a few bodies that keep moving: pendulums on hinges.
    for (int i = 0; i < 4; ++i) {
        Rigidbody& weight = Crate({i * 4.0f, 5, -10});
        HingeJoint& hinge = weight.Object().Add<HingeJoint>();
        hinge.anchor = {0, 2, 0};
        hinge.axis = kForward;
        // Without drag the pendulums keep swinging through the warm-up and the measured frames.
        weight.SetDrag(0, 0);
        weight.AddForce({10, 0, 0}, ForceMode::VelocityChange);
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration moving{};
    const auto frame = [&](int n) {
        const float angle = static_cast<float>(n) * 0.05f;
        const Clock::time_point start = Clock::now();
        for (CharacterController* walker : walkers) {
            // Each frame moves 0.2 sideways and 0.1 down while the heading turns by 0.05 radians.
            // That makes a circle of radius 0.2 / 0.05 = 4, closed in about 126 frames, which
            // keeps walkers entering and leaving sensors.
            walker->Move(Vec3(std::sin(angle), -0.5f, std::cos(angle)) * (12.0f / 60));
        }
        moving += Clock::now() - start;
        Step();
    };
    // The warm-up covers almost five full circles, so containers can grow to the size they need
    // before counting starts.
    for (int n = 0; n < 600; ++n) frame(n);

    constexpr int kFrames = 300;
    moving = {};
    counting = true;
    const Clock::time_point start = Clock::now();
    for (int n = 600; n < 600 + kFrames; ++n) frame(n);
    const double perFrame = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kFrames;
    const double moves = std::chrono::duration<double, std::micro>(moving).count() / kFrames;
    // Switched off before the strings and the printing below, which may allocate themselves.
    counting = false;
    btAlignedAllocSetCustom(std::malloc, std::free);

    EXPECT_EQ(allocations, 0);
    EXPECT_GT(ContactCounter::reports, 0);
    // The times are recorded and printed but not compared with a limit; the checks above concern
    // allocations and reports.
    RecordProperty("microseconds_per_frame", std::to_string(perFrame));
    std::printf("150 triggers, 16 characters: %.1f us a frame, of which %.1f us in the 16 moves\n", perFrame, moves);
}

}  // namespace
