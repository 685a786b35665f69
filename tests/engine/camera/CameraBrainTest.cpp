/*
 * Steps a camera brain frame by frame and checks which virtual camera it shows, how the view
 * passes from one to the next and what it announces. A test adds or changes cameras, steps, then
 * reads the brain's position and the list of announcements, since a change shows at the next step.
 * Frames last a sixtieth of a second, and the frame that starts a blend still shows the old view,
 * so a blend of one second ends on the 61st step.
 */
#include <string>
#include <vector>

#include "engine/camera/CameraFixture.h"

/// Notes every camera the brain announces, as "incoming from outgoing".
class CameraBrainTest : public VirtualCameraTest {
protected:
    // In the order they went live, kept until TakeAnnounced empties it.
    std::vector<std::string> announced;

    CameraBrainTest() {
        // Subscribed before a test's first step, so the first activation is heard as well. The
        // handler writes to this fixture and must not be called once it is gone.
        brain.OnCameraActivated.Subscribe(&brain, [this](Ref<VirtualCamera> incoming, Ref<VirtualCamera> outgoing) {
            announced.push_back(Name(incoming) + " from " + Name(outgoing));
        });
    }

    // The first camera to go live has no outgoing one, which reads as "none".
    static std::string Name(Ref<VirtualCamera> camera) { return camera ? camera->Object().Name() : "none"; }

    // Hands over the list and leaves it empty, so the next check sees just what came since.
    std::vector<std::string> TakeAnnounced() { return std::exchange(announced, {}); }
};

using Strings = std::vector<std::string>;

TEST_F(CameraBrainTest, ShowsTheLiveCameraOfHighestPriority) {
    VirtualCamera& lobby = Fixed("lobby", {0, 5, -20}, 10);
    // Added after the lobby but lower, so priority has to outweigh the order of activation.
    Fixed("low", {9, 9, 9}, 5);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &lobby);
    EXPECT_FALSE(brain.IsBlending()) << "the first camera is cut to";
    EXPECT_TRUE(IsNear(Shown(), {0, 5, -20}));
    EXPECT_EQ(TakeAnnounced(), Strings{"lobby from none"});
    EXPECT_TRUE(lobby.IsLive());

    VirtualCamera& later = Fixed("later", {3, 5, -20}, 10);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &later) << "of equal ones, the one activated last";

    // Now below both others, 10 and 5, so the lobby takes over again without being activated anew.
    later.priority = 4;
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &lobby) << "priority is read each frame";
    EXPECT_EQ(TakeAnnounced(), (Strings{"later from lobby", "lobby from later"}));

    Step(10);
    EXPECT_TRUE(TakeAnnounced().empty()) << "announced once, when it goes live";
}

TEST_F(CameraBrainTest, BlendsOverItsTimeAndAnnouncesOnce) {
    brain.defaultBlend = {BlendStyle::EaseInOut, 2};
    VirtualCamera& from = Fixed("from", {0, 0, 0});
    from.fieldOfView = 40;
    Step();
    // Drops "from from none", which is not under test here.
    TakeAnnounced();

    VirtualCamera& to = Fixed("to", {12, 6, 0}, 20);
    to.fieldOfView = 60;
    Step();
    EXPECT_EQ(TakeAnnounced(), Strings{"to from from"});
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_EQ(brain.ActiveVirtualCamera(), &to);
    EXPECT_EQ(brain.ActiveBlend()->from, &from);
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0})) << "a blend starts where the view was";
    EXPECT_TRUE(from.IsLive() && to.IsLive());

    // Sixty frames are one of the two seconds. The ease is symmetrical, so position and field of
    // view are both at their middle: (40 + 60) / 2 = 50.
    Step(60);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_TRUE(IsNear(Shown(), {6, 3, 0})) << "eased in and out, it is halfway at half time";
    EXPECT_NEAR(brain.Object().Get<Camera>()->fieldOfView, 50, 1e-3f);

    Step(59);
    EXPECT_TRUE(brain.IsBlending()) << "one frame early";
    // At frame 119 of 120 a linear blend would still be about 0.11 away, 13.4 / 120, so this tells
    // the ease from a straight line.
    EXPECT_LT(glm::distance(Shown(), {12, 6, 0}), 0.01f) << "and arriving slowly";
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "ends on time";
    EXPECT_TRUE(IsNear(Shown(), {12, 6, 0}));
    // The outgoing camera stays live through the blend and stops when it ends.
    EXPECT_FALSE(from.IsLive());
    Step(30);
    EXPECT_TRUE(TakeAnnounced().empty());
}

TEST_F(CameraBrainTest, BlendsBackFromACameraSwitchedOffWhereItLeftTheView) {
    brain.defaultBlend = {BlendStyle::Linear, 1};
    Fixed("map", {0, 10, 0});
    Step();
    SceneObject& head = Target({20, 3, 0});
    FreeLookCamera& orbit = Orbit(head);
    orbit.priority = 20;
    // Longer than the blend of one second, so the view has settled on the orbit before its place
    // is noted.
    Run(2);
    const Vec3 leftAt = Shown();
    ASSERT_TRUE(IsNear(leftAt, head.Position() + orbit.OrbitOffset()));

    orbit.SetEnabled(false);
    // Moved after the orbit is switched off: a blend that still followed the orbit would set out
    // from the head's new place instead of where the view was left.
    head.SetPosition({-30, 3, 0});
    // The first of these frames starts the blend, the other 15 carry it to 15/60, a quarter.
    Step(16);
    EXPECT_TRUE(IsNear(Shown(), Lerp(leftAt, Vec3(0, 10, 0), 0.25f))) << "from its last pose, linearly";
    // The 60th step stands at 59/60 of the blend, the next one completes it.
    Step(44);
    EXPECT_TRUE(brain.IsBlending());
    Step();
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(TakeAnnounced(), (Strings{"map from none", "orbit from map", "map from orbit"}));
}

TEST_F(CameraBrainTest, CutsWhenTold) {
    // The length keeps its default, which a cut takes no notice of.
    brain.defaultBlend.style = BlendStyle::Cut;
    Fixed("a", {0, 0, 0});
    Step();
    Fixed("b", {5, 0, 0}, 20);
    Step();
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_TRUE(IsNear(Shown(), {5, 0, 0}));
}

TEST_F(CameraBrainTest, ACameraWithItsOwnWayIsPassedToAndFromThatWay) {
    brain.defaultBlend = {BlendStyle::Linear, 2};
    Fixed("orbit", {0, 0, 0});
    Step();
    VirtualCamera& ending = Fixed("ending", {5, 0, 0}, 20);
    // A camera's own blend serves for going to it and for leaving it. The incoming camera's is
    // taken first, then the outgoing one's, then the brain's default.
    ending.blend = CameraBlend{BlendStyle::Cut, 0};
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "cut to";
    EXPECT_TRUE(IsNear(Shown(), {5, 0, 0}));

    ending.SetEnabled(false);
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "and cut back from";
    EXPECT_TRUE(IsNear(Shown(), {0, 0, 0}));

    VirtualCamera& slow = Fixed("slow", {0, 8, 0}, 20);
    slow.blend = CameraBlend{BlendStyle::Linear, 4};
    // One second of four brings it a quarter of the way, to a height of 2. The brain's two seconds
    // would have given 4.
    Step(61);
    EXPECT_TRUE(IsNear(Shown(), {0, 2, 0})) << "its own length, not the brain's";
    slow.SetEnabled(false);
    // Both have a blend of their own, a cut in and four seconds out, so the next step shows which
    // one wins.
    ending.SetEnabled(true);
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "the incoming camera's way goes before the outgoing one's";
    EXPECT_EQ(brain.ActiveVirtualCamera(), &ending);
}

TEST_F(CameraBrainTest, ABlendInterruptedGoesOnFromTheViewAsItStands) {
    brain.defaultBlend = {BlendStyle::Linear, 1};
    Fixed("a", {0, 0, 0});
    Step();
    Fixed("b", {10, 0, 0}, 20);
    // One frame to start and 30 to reach half of the second, x = 5.
    Step(31);
    const Vec3 halfway = Shown();
    ASSERT_TRUE(IsNear(halfway, {5, 0, 0}));

    Fixed("c", {5, 10, 0}, 30);
    Step();
    EXPECT_TRUE(IsNear(Shown(), halfway)) << "no jump";
    // The view was a mixture of a and b, so no single camera could stand for it.
    EXPECT_FALSE(brain.ActiveBlend()->from) << "from a view, not a camera";
    Step(30);
    // Halfway from the view at the interruption, (5, 0, 0), to c at (5, 10, 0).
    EXPECT_TRUE(IsNear(Shown(), {5, 5, 0}));
}

TEST_F(CameraBrainTest, NoBlendOutlivesTheCamerasThatWentWithTheirScene) {
    brain.defaultBlend = {BlendStyle::Linear, 1};
    VirtualCamera& a = Fixed("a", {0, 0, 0});
    Step();
    VirtualCamera& b = Fixed("b", {10, 0, 0}, 20);
    Step(30);
    ASSERT_TRUE(brain.IsBlending());
    const Vec3 last = Shown();
    // Both ends of the running blend go before the next step, leaving the brain neither a camera
    // to show nor one to blend from.
    a.Object().DestroyNow();
    b.Object().DestroyNow();
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "whoever waits for the blend would wait for ever";
    EXPECT_TRUE(IsNear(Shown(), last)) << "the last view holds";
}
