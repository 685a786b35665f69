#include "engine/camera/FramingCamera.h"

#include <optional>
#include <vector>

#include "engine/camera/CameraFixture.h"
#include "engine/input/Input.h"
#include "engine/modelling/Shapes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

/// A thief at the origin facing +Z with a baby in its arms, framed over the view of a camera behind them.
class FramingCameraTest : public VirtualCameraTest {
protected:
    SceneObject& thief = Target({0, 0, 0});
    SceneObject& baby = Target({0, 2.5f, 0.8f});
    VirtualCamera& behind = Fixed("behind", {0, 5, -12});
    FramingCamera& framing = Make();

    /// Gives the subject a drawn body: a rounded box about `centre`, `half` its half size.
    static void Figure(SceneObject& subject, Vec3 centre, Vec3 half) {
        subject.AddChild("body").Add<SkinnedMeshRenderer>().mesh = Mesh::Make(Shapes::RoundedBox(centre, half, 0.2f));
    }

    /// The baby framed alone, cheering on the floor at the origin with a drawn body, as a winner is.
    void LoneWinner() {
        framing.subjects = {baby};
        framing.facing = nullptr;
        baby.SetPosition({0, 0, 0});
        Figure(baby, {0, 1.5f, 0}, {0.8f, 1.5f, 0.7f});
    }

    FramingCamera& Make() {
        FramingCamera& camera = SceneObject::Create("framing").Add<FramingCamera>();
        camera.priority = 20;
        camera.subjects = {thief, baby};
        camera.facing = thief;
        camera.SetEnabled(false);
        return camera;
    }

    Vec3 Aim() const { return (thief.Position() + baby.Position()) * 0.5f + kUp * framing.aimHeight; }
    /// Flat, from the aim point out to the camera.
    Vec3 Out() const {
        const Vec3 out = Shown() - Aim();
        return glm::normalize(Vec3(out.x, 0, out.z));
    }

    /// Goes live from the view behind, and swings to its place.
    void Frame() {
        framing.SetEnabled(true);
        Run(framing.swingSeconds + 0.5f);
    }

    /// A screen and the part of it that a result panel leaves free, from 0 to 1 across and up.
    struct Part {
        Vec2 screen;
        Vec2 frameMin;
        Vec2 frameMax;
    };

    /// Frames the subjects in `part` of its screen, turned aside for them to stand in its middle, going live from the
    /// view behind and settling.
    void FrameInPart(const Part& part) {
        Input::SetScreenSize(part.screen);
        framing.frameMin = part.frameMin;
        framing.frameMax = part.frameMax;
        const float up = std::tan(glm::radians(framing.fieldOfView / 2));
        const float middle = (part.frameMin.x + part.frameMax.x) / 2;
        framing.screenOffset = glm::degrees(std::atan((0.5f - middle) * 2 * up * part.screen.x / part.screen.y));
        framing.SetEnabled(false);
        Step();
        Frame();
        Run(2);
    }

    /// The corners of the thief's and the baby's drawn boxes.
    std::vector<Vec3> FigureCorners() const {
        std::vector<Vec3> corners;
        for (const SceneObject* subject : {&thief, &baby}) {
            const Bounds box = subject->GetInChildren<SkinnedMeshRenderer>()->Bounds();
            for (int corner = 0; corner < 8; ++corner) {
                corners.emplace_back(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                     corner & 4 ? box.max.z : box.min.z);
            }
        }
        return corners;
    }

    /// The pair as drawn: a thief 7 tall, a baby 3 tall in its arms.
    void CarriedPair() {
        baby.SetPosition({0, 2.5f, 1.2f});
        Figure(thief, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
        Figure(baby, {0, 1.5f, 0}, {0.8f, 1.5f, 0.7f});
    }

    /// The carried pair on a tall screen, the view settled on it in the open with a lens that may widen to 75
    /// degrees; the screen's size.
    Vec2 PairSettledOnATallScreen() {
        CarriedPair();
        const Vec2 screen(720, 1280);
        Input::SetScreenSize(screen);
        framing.widestFieldOfView = 75;
        Frame();
        return screen;
    }

    /// A wall standing at `at`, its face turned along `facing`.
    static void WallFacing(Vec3 at, Vec3 facing) {
        SceneObject& wall = SceneObject::Create("wall");
        wall.SetPosition(at);
        wall.SetRotation(LookAlong(facing));
        wall.Add<BoxCollider>().size = {30, 30, 1};
    }

    /// How far the figures' corners stand past the edges of the part of the screen from `low` to `high` (fractions
    /// of a screen of `size` from its bottom left) through the brain's lens, as a share of half the screen: 0 when
    /// the pair stands whole; endless when a corner is behind the view.
    float Overflow(Vec2 size, Vec2 low = Vec2(0), Vec2 high = Vec2(1)) {
        const float up = std::tan(glm::radians(brain.Object().Get<Camera>()->fieldOfView / 2));
        const Vec2 half(up * size.x / size.y, up);
        float most = 0;
        for (const Vec3& corner : FigureCorners()) {
            const Vec3 local = glm::inverse(brain.Object().Rotation()) * (corner - Shown());
            if (local.z <= 0) return kInfinity;
            const Vec2 seen = Vec2(local.x, local.y) / (local.z * half);
            const Vec2 below = (low * 2.0f - 1.0f) - seen;
            const Vec2 above = seen - (high * 2.0f - 1.0f);
            most = std::max({most, below.x, below.y, above.x, above.y});
        }
        return most;
    }

    /// Where the point falls on a screen of `size` pixels as the brain shows it, from -1 to 1 across and up; none
    /// for a point behind the view.
    std::optional<Vec2> OnScreen(Vec3 at, Vec2 size) {
        const float up = std::tan(glm::radians(framing.fieldOfView / 2));
        const Vec2 half(up * size.x / size.y, up);
        const Vec3 local = glm::inverse(brain.Object().Rotation()) * (at - Shown());
        if (local.z <= 0) return std::nullopt;
        return Vec2(local.x, local.y) / (local.z * half);
    }
};

TEST_F(FramingCameraTest, SwingsRoundFromTheViewAsItStoodToAThreeQuarterFrontView) {
    Step();
    const Vec3 before = Shown();
    const Quat looked = brain.Object().Rotation();
    framing.SetEnabled(true);
    Step();
    EXPECT_FALSE(brain.IsBlending()) << "the brain cuts to it";
    EXPECT_TRUE(IsNear(Shown(), before, 1e-3f)) << "and it starts where the view stood";
    EXPECT_GT(glm::dot(brain.Object().Rotation(), looked), 0.9999f) << "looking the same way";

    // Round the aim point, not through the figures on the straight way from behind to in front.
    const float from = glm::distance(before, Aim());
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        EXPECT_GT(glm::distance(Shown(), Aim()), std::min(from, framing.distance) * 0.95f) << "frame " << frame;
    }
    Run(1);
    const float off = glm::degrees(std::acos(glm::dot(Out(), Vec3(0, 0, 1))));
    EXPECT_LT(off, 60) << "in front of the thief";
    EXPECT_GT(off, 15) << "and to a side, so its arms do not hide the baby";
    EXPECT_NEAR(glm::distance(Shown(), Aim()), framing.distance, 1e-2f);
    EXPECT_TRUE(IsNear(brain.Object().Forward(), glm::normalize(Aim() - Shown()), 1e-3f)) << "facing them";
    EXPECT_GT(Shown().y, Aim().y) << "looking down a little";

    framing.SetEnabled(false);
    Step();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &behind);
    EXPECT_FALSE(brain.IsBlending()) << "and cut back from";
}

// Settled on the pair, the baby rocked in the thief's arms sways the aim point, and the line out to the view grazes a
// piece of furniture at one end of each sway: drawn in there, the view stays, rather than easing back out each time
// the line clears it and being drawn in again the next.
TEST_F(FramingCameraTest, HoldsWhereAPieceOfFurnitureDrewItInWhileTheBabyInTheArmsRocks) {
    Frame();
    const Vec3 way = glm::normalize(Shown() - Aim());
    const Vec3 side = glm::normalize(glm::cross(way, kUp));
    SceneObject& chair = SceneObject::Create("chair");
    chair.SetPosition(Aim() + way * 7.0f + side * (framing.collision.radius + 0.55f));
    chair.Add<BoxCollider>().size = {1, 1, 1};
    Rocker& rocker = baby.Add<Rocker>();
    rocker.centre = baby.Position();
    rocker.reach = side * 0.3f;
    bool drawn = false;
    float nearest = kInfinity;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        const float out = glm::distance(Shown(), Aim());
        if (drawn) {
            EXPECT_LE(out, nearest + 0.1f) << "eased back out, frame " << frame;
        }
        drawn = drawn || out < framing.distance - 2;
        if (drawn) nearest = std::min(nearest, out);
        EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f)) << "frame " << frame;
    }
    EXPECT_TRUE(drawn) << "the chair draws it in";
}

TEST_F(FramingCameraTest, TurnsAwaySoTheFiguresStandLeftOfTheMiddle) {
    framing.screenOffset = 20;
    Frame();
    const Vec3 toAim = glm::normalize(Aim() - Shown());
    const Vec3 right = brain.Object().Right();
    EXPECT_LT(glm::dot(toAim, right), -0.2f) << "the aim is left of where it looks";
    EXPECT_NEAR(glm::dot(toAim, brain.Object().Forward()), std::cos(glm::radians(20.0f)), 1e-2f);

    framing.screenOffset = 0;
    Step();
    const float eased = glm::dot(glm::normalize(Aim() - Shown()), brain.Object().Forward());
    EXPECT_LT(eased, 0.999f) << "a change is eased in, not cut";
    Run(2);
    EXPECT_GT(glm::dot(glm::normalize(Aim() - Shown()), brain.Object().Forward()), 0.9999f);
}

TEST_F(FramingCameraTest, SeesFiguresThatStandApartSideBySideFromFurtherOff) {
    baby.SetPosition({6, 0, 0});
    Frame();
    EXPECT_LT(std::abs(glm::dot(Out(), Vec3(1, 0, 0))), 0.5f) << "neither stands behind the other";
    EXPECT_GT(Out().z, 0) << "on the thief's front side";
    EXPECT_GT(glm::distance(Shown(), Aim()), framing.distance + 1);
}

TEST_F(FramingCameraTest, PicksAWayWithRoomWhenAWallStandsInFront) {
    // A wall 4 in front of the thief, wide and tall: nothing in front has room, the sides have.
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0, 5, 4.5f});
    wall.Add<BoxCollider>().size = {60, 10, 1};
    Frame();
    EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f));
    EXPECT_LT(Shown().z, 4 - framing.collision.radius + 0.05f) << "on this side of the wall";
    EXPECT_GT(glm::distance(Shown(), Aim()), framing.distance * 0.9f) << "with room to stand back";
    EXPECT_GT(std::abs(Out().x), 0.5f) << "from a side rather than from behind";
}

TEST_F(FramingCameraTest, WithNobodyToFaceItKeepsTheWayItCameFromUnlessAWallStandsThere) {
    framing.facing = nullptr;
    Frame();
    EXPECT_GT(glm::dot(Out(), Vec3(0, 0, -1)), std::cos(glm::radians(10.0f))) << "still behind them";

    framing.SetEnabled(false);
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({0, 5, -4.5f});
    wall.Add<BoxCollider>().size = {60, 10, 1};
    Step();
    Frame();
    EXPECT_GT(glm::distance(Shown(), Aim()), framing.distance * 0.9f) << "round to where there is room";
    EXPECT_LT(glm::dot(Out(), Vec3(0, 0, -1)), 0.5f);
}

TEST_F(FramingCameraTest, ChoosesAgainWhenTheFiguresWalkOffToWhereItsWayHasNoRoom) {
    // Ahead of where the thief walks to, and only there, a wall 5 in front of it.
    SceneObject& wall = SceneObject::Create("wall");
    wall.SetPosition({30, 5, 5.5f});
    wall.Add<BoxCollider>().size = {30, 10, 1};
    framing.subjects = {thief};
    baby.SetPosition(thief.Position());
    Frame();
    ASSERT_GT(Out().z, 0.5f) << "in front, where there is room at first";
    thief.Add<Walker>().velocity = {10, 0, 0};
    Run(3);
    thief.Get<Walker>()->velocity = Vec3(0);
    Run(framing.swingSeconds + 0.5f);
    ASSERT_GT(thief.Position().x, 25);
    const Vec3 aim = thief.Position() + kUp * framing.aimHeight;
    EXPECT_GT(glm::distance(Shown(), aim), framing.distance * 0.9f) << "not squeezed against the wall";
    EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f));
}

// The thief lays the baby down and walks off, short of the walk that chooses afresh; then it is left out, and the
// view keeps to the baby alone. The aim leaps from between them to the baby: the view eases there from where it
// stands, never leaping with it, and ends on the baby.
TEST_F(FramingCameraTest, EasesToTheBabyAloneWhenTheThiefWhoWalksOffIsLeftOut) {
    const Vec3 ways[] = {{1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    Walker& walker = thief.Add<Walker>();
    for (const Vec3& way : ways) {
        SCOPED_TRACE(testing::Message() << way.x << " " << way.z);
        thief.SetPosition({0, 0, 0});
        baby.SetPosition({0, 0, 1.5f});
        framing.subjects = {thief, baby};
        framing.facing = thief;
        framing.SetEnabled(false);
        Step();
        Frame();
        const float walk = 2 * framing.resettleDistance - 1;
        walker.velocity = way * walk;
        Run(1);
        walker.velocity = Vec3(0);
        Run(0.5);
        framing.subjects = {baby};
        framing.facing = nullptr;
        float leap = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = Shown();
            Step();
            leap = std::max(leap, glm::distance(Shown(), before));
        }
        EXPECT_LT(leap, 0.5f) << "no frame leaps";
        const Vec3 aim = baby.Position() + kUp * framing.aimHeight;
        EXPECT_NEAR(glm::distance(Shown(), aim), framing.distance, 0.5f) << "framing the baby";
        EXPECT_GT(glm::dot(brain.Object().Forward(), glm::normalize(aim - Shown())), 0.99f) << "looking at it";
    }
}

// The thief's right is towards +X; the baby lies curled against its chest towards one shoulder or the other, its back
// to the front on the other side. In the open the view stands in front, on the baby's side. Caught in a corner of the
// fence, the thief faces into it, turned a little towards the baby's side: in front and on that side the fence leaves
// no room, and the view stands beside it on the other side, from where the baby is seen held out in front of the
// thief, rather than behind, where the thief's back hides it.
TEST_F(FramingCameraTest, SeesTheHolderFromTheSideTheBabyInItsArmsLiesTowards) {
    struct Case {
        const char* name;
        bool inCorner;
    };
    const Case cases[] = {{"in the open", false}, {"facing into a corner on the baby's side", true}};
    Figure(thief, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
    SceneObject& body = baby.AddChild("body");
    body.Add<SkinnedMeshRenderer>().mesh = Mesh::Make(Shapes::RoundedBox({0, 0, 0}, {1.4f, 0.8f, 0.7f}, 0.2f));
    for (const Case& room : cases) {
        SCOPED_TRACE(room.name);
        for (const float shoulder : {-1.2f, 1.2f}) {
            SCOPED_TRACE(shoulder);
            body.SetLocalPosition({shoulder, 1, 0});
            std::vector<SceneObject*> walls;
            Vec3 forward(0, 0, 1);
            if (room.inCorner) {
                const float toBaby = shoulder > 0 ? 1.0f : -1.0f;
                forward = glm::normalize(Vec3(toBaby * std::tan(glm::radians(14.0f)), 0, 1));
                thief.SetRotation(LookAlong(forward));
                // Fences higher than the aim point, which the view does not look over.
                framing.aimHeight = 1.5f;
                for (const auto& [at, size] : {std::pair{Vec3(0, 1.8f, 2.4f), Vec3(60, 3.6f, 1)},
                                               std::pair{Vec3(toBaby * 2.9f, 1.8f, 0), Vec3(1, 3.6f, 60)}}) {
                    SceneObject& wall = SceneObject::Create("fence");
                    wall.SetPosition(at);
                    wall.Add<BoxCollider>().size = size;
                    walls.push_back(&wall);
                }
            }
            framing.SetEnabled(false);
            Step();
            Frame();
            if (room.inCorner) {
                EXPECT_GT(glm::dot(Out(), forward), -0.5f) << "not from behind the thief";
                EXPECT_LT(Out().x * shoulder, -0.5f) << "from the side away from the baby";
                EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f));
            } else {
                EXPECT_GT(Out().z, 0.5f) << "in front of the thief";
                EXPECT_GT(Out().x * shoulder, 0.3f) << "on the side the baby lies towards";
            }
            for (SceneObject* wall : walls) wall->DestroyNow();
            thief.SetRotation(Quat(1, 0, 0, 0));
            framing.aimHeight = 3;
        }
    }
}

TEST_F(FramingCameraTest, HoldsItsLastViewWhenItsSubjectsAreGone) {
    Frame();
    const Vec3 last = Shown();
    thief.DestroyNow();
    baby.DestroyNow();
    Step(3);
    EXPECT_TRUE(IsNear(Shown(), last));
}

TEST_F(FramingCameraTest, KeepsBothFiguresWholeAndTheirHeadsInViewInATightRoom) {
    // A room 14 across and 12 high round the thief, which holds the baby 1.2 in front of it: the view is held
    // nearer than it would stand, and turned aside for a panel.
    const auto wall = [](Vec3 at, Vec3 size) {
        SceneObject& object = SceneObject::Create("wall");
        object.SetPosition(at);
        object.Add<BoxCollider>().size = size;
    };
    wall({0, 6, 7.5f}, {16, 12, 1});
    wall({0, 6, -7.5f}, {16, 12, 1});
    wall({7.5f, 6, 0}, {1, 12, 16});
    wall({-7.5f, 6, 0}, {1, 12, 16});
    CarriedPair();
    const std::vector<Vec3> corners = FigureCorners();

    struct Case {
        Vec2 screen;
        float offset;
    };
    for (const Case& c : {Case{{1280, 720}, 32}, Case{{720, 1280}, 11}, Case{{640, 480}, 27}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Input::SetScreenSize(c.screen);
        framing.screenOffset = c.offset;
        framing.SetEnabled(false);
        Step();
        Frame();
        Run(1);
        ASSERT_LT(glm::distance(Shown(), Aim()), framing.distance - 2) << "the room holds the view in";
        for (const Vec3& corner : corners) {
            const std::optional<Vec2> seen = OnScreen(corner, c.screen);
            ASSERT_TRUE(seen);
            const Vec2 at = *seen;
            EXPECT_LE(std::abs(at.x), 1) << "across, at " << corner.x << " " << corner.y << " " << corner.z;
            EXPECT_LE(at.y, 1) << "the head, at " << corner.x << " " << corner.y << " " << corner.z;
            EXPECT_GE(at.y, -1) << "the feet, at " << corner.x << " " << corner.y << " " << corner.z;
        }
    }
}

// A room 11 across round the thief, on a tall screen: no way round stands far enough back for a thief 7 tall to fit
// through the lens as it is. Let widen, the lens takes the pair in whole.
TEST_F(FramingCameraTest, WidensItsLensForThePairToFitWhereARoomTooSmallHoldsItNear) {
    for (const auto& [at, size] : {std::pair{Vec3(0, 6, 6), Vec3(12, 12, 1)},
                                   {Vec3(0, 6, -6), Vec3(12, 12, 1)},
                                   {Vec3(6, 6, 0), Vec3(1, 12, 12)},
                                   {Vec3(-6, 6, 0), Vec3(1, 12, 12)}}) {
        SceneObject& wall = SceneObject::Create("wall");
        wall.SetPosition(at);
        wall.Add<BoxCollider>().size = size;
    }
    CarriedPair();
    const Vec2 screen(720, 1280);
    Input::SetScreenSize(screen);
    const Camera& lens = *brain.Object().Get<Camera>();
    for (const float widest : {0.0f, 75.0f}) {
        SCOPED_TRACE(widest);
        framing.widestFieldOfView = widest;
        framing.SetEnabled(false);
        Step();
        Frame();
        Run(1);
        const float overflow = Overflow(screen);
        ASSERT_LT(overflow, kInfinity) << "a figure behind the view";
        if (widest == 0) {
            EXPECT_EQ(lens.fieldOfView, framing.fieldOfView);
            EXPECT_GT(overflow, 0.1f) << "the figures overflow the lens as it is";
        } else {
            EXPECT_GT(lens.fieldOfView, framing.fieldOfView);
            EXPECT_LE(lens.fieldOfView, widest);
            EXPECT_LE(overflow, 1e-3f) << "the pair stands whole in the wider lens";
        }
    }
}

// Settled in the open, then held near by a wall come up behind it, as when the pair walks up to the view: once they
// fill it even through the widest lens, it cuts once to a way round with room, where they stand whole.
TEST_F(FramingCameraTest, CutsToAWayWithRoomWhenAWallHoldsItTooNearForTheWidestLens) {
    const Vec2 screen = PairSettledOnATallScreen();
    const float settled = framing.Heading();
    const Vec3 out = Out();
    WallFacing(Aim() + out * 4.5f, out);
    Run(0.3);
    EXPECT_EQ(framing.Heading(), settled);
    EXPECT_GT(Overflow(screen), 0.1f) << "held near, the pair fills the view";
    Run(1.5);
    EXPECT_GT(std::abs(std::remainder(framing.Heading() - settled, 360.0f)), 30) << "it looks from elsewhere";
    EXPECT_LE(Overflow(screen), 1e-3f) << "where the pair stands whole";
}

// The pair on a tall screen, framed over a panel that covers the lower part, with a wall across in front of the
// thief a little nearer than the view's distance: the three-quarter front view has room to stand as far as it
// would in the open, but not as far as the pair needs to fit the part over the panel, even through the widest lens.
// It looks from a way with room for that, where the pair stands whole, and stays there rather than cutting again.
TEST_F(FramingCameraTest, ChoosesAWayWithRoomForThePairToFitThePartAPanelLeavesFree) {
    CarriedPair();
    const Vec2 screen(720, 1280);
    Input::SetScreenSize(screen);
    framing.widestFieldOfView = 75;
    framing.frameMin = {0, 0.6f};
    for (const float ahead : {10.0f, 12.0f, 14.0f}) {
        SCOPED_TRACE(ahead);
        SceneObject& wall = SceneObject::Create("wall ahead");
        wall.SetPosition({0, 5, ahead});
        wall.Add<BoxCollider>().size = {60, 30, 1};
        framing.SetEnabled(false);
        Step();
        Frame();
        Run(0.3f);
        const float chosen = framing.Heading();
        EXPECT_LE(Overflow(screen, framing.frameMin, framing.frameMax), 1e-3f)
            << "the pair stands whole over the panel";
        EXPECT_GT(Out().z, 0) << "from the thief's front side";
        Run(1.5f);
        EXPECT_EQ(framing.Heading(), chosen) << "it stays";
        EXPECT_LE(Overflow(screen, framing.frameMin, framing.frameMax), 1e-3f);
        wall.DestroyNow();
    }
}

// Cut once to a way with room from a wall come up behind the view, the pair then walks a few steps along that way
// towards the view, short of where it would choose again, and stands still where a second wall holds the view as
// near: it looks once more from elsewhere, rather than staying under the thief's chin looking up.
TEST_F(FramingCameraTest, LooksAgainForRoomWhereThePairComesToRestAFewStepsOnAfterItsCut) {
    const Vec2 screen = PairSettledOnATallScreen();
    WallFacing(Aim() + Out() * 4.5f, Out());
    Run(2);
    const float cut = framing.Heading();
    const Vec3 out = Out();
    const float walk = framing.resettleDistance - 1;
    WallFacing(Aim() + out * (walk + 4.5f), out);
    for (SceneObject* walker : {&thief, &baby}) walker->Add<Walker>().velocity = out * walk;
    Run(1);
    for (SceneObject* walker : {&thief, &baby}) walker->Get<Walker>()->velocity = Vec3(0);
    Run(0.3);
    ASSERT_EQ(framing.Heading(), cut) << "held near on its way, it has not yet chosen again";
    Run(2);
    EXPECT_GT(std::abs(std::remainder(framing.Heading() - cut, 360.0f)), 30) << "it looks from elsewhere";
    EXPECT_LE(Overflow(screen), 1e-3f) << "the pair stands whole";
    EXPECT_LT(brain.Object().Forward().y, 0) << "looking down on them";
}

// Settled on the pair, then drawn in among them: held by a wall come up behind it as the pair walks up to it, or
// walked up to by another figure. Not one frame stands nearer the figures than the margin; it looks from elsewhere
// at once.
TEST_F(FramingCameraTest, KeepsItsMarginFromTheFiguresWhenAWallOrAnotherDrawsItInAmongThem) {
    constexpr int kPeople = 3;
    CarriedPair();
    Input::SetScreenSize({720, 1280});
    framing.widestFieldOfView = 75;
    framing.figureMargin = 1.5f;
    framing.bystanders = LayerMask::Of(kPeople);
    framing.collision.collideAgainst = ~LayerMask::Of(kPeople);
    const auto nearest = [&](std::initializer_list<const SceneObject*> figures) {
        float least = kInfinity;
        for (const SceneObject* figure : figures) {
            const Bounds box = figure->GetInChildren<SkinnedMeshRenderer>()->Bounds();
            least = std::min(least, glm::distance(Shown(), glm::clamp(Shown(), box.min, box.max)));
        }
        return least;
    };
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "a wall behind the view" : "another who walks up to it");
        framing.SetEnabled(false);
        Step();
        Frame();
        const float settled = framing.Heading();
        const Vec3 out = Out();
        SceneObject& other = SceneObject::Create(wall ? "wall" : "other thief");
        if (wall) {
            other.SetPosition(Aim() + out * 4.2f);
            other.SetRotation(LookAlong(out));
            other.Add<BoxCollider>().size = {30, 30, 1};
            for (SceneObject* walker : {&thief, &baby}) walker->Add<Walker>().velocity = out * 1.5f;
        } else {
            other.SetLayer(kPeople);
            other.SetPosition(Vec3(Shown().x, 0, Shown().z) + out * 6.0f);
            other.SetRotation(LookAlong(-out));
            other.Add<BoxCollider>().size = {1.6f, 7, 1.6f};
            Figure(other, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
            other.Add<Walker>().velocity = -out * 3.0f;
        }
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            EXPECT_GE(nearest({&thief, &baby}), framing.figureMargin - 1e-3f) << "frame " << frame;
            if (!wall && frame < 100) {
                EXPECT_GE(nearest({&other}), framing.figureMargin - 1e-3f) << "frame " << frame;
            }
        }
        EXPECT_GT(std::abs(std::remainder(framing.Heading() - settled, 360.0f)), 20) << "it looks from elsewhere";
        EXPECT_GT(glm::dot(brain.Object().Forward(), glm::normalize(Aim() - Shown())), 0.5f) << "at the pair";
        other.DestroyNow();
        for (SceneObject* walker : {&thief, &baby}) {
            if (const Ref<Walker> walking = walker->Get<Walker>()) walking->velocity = Vec3(0);
        }
    }
}

// Between two walls close at either side of the thief, open in front and behind: the way round from the view behind
// to the three-quarter front view passes so near a wall that the view would be turned up over it or along it. It
// cuts there instead, and stands where the swing would have ended.
TEST_F(FramingCameraTest, CutsRatherThanSwingsWhereTheWayRoundMeetsTheWalls) {
    for (const float side : {-3.0f, 3.0f}) {
        SceneObject& wall = SceneObject::Create("side wall");
        wall.SetPosition({side, 5, 0});
        wall.Add<BoxCollider>().size = {1, 10, 4};
    }
    framing.swingOnlyWhereClear = true;
    framing.SetEnabled(true);
    Step();
    const float settled = framing.Heading();
    for (int frame = 0; frame < 90; ++frame) {
        EXPECT_EQ(framing.collision.Raise(), 0) << "frame " << frame;
        EXPECT_EQ(framing.collision.Swing(), 0) << "frame " << frame;
        EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f)) << "frame " << frame;
        Step();
    }
    EXPECT_EQ(framing.Heading(), settled);
    EXPECT_GT(Out().z, 0.5f) << "in front of the thief";
}

// Tall bushes at either side of the thief, which the view is not kept out of: on the way round from the view behind
// to the front, the view would look at the thief through the leaves. It cuts there instead.
TEST_F(FramingCameraTest, CutsRatherThanSwingsWhereTheWayRoundLooksThroughLeaves) {
    Figure(thief, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
    std::vector<Bounds> leaves;
    for (const float side : {-8.0f, 8.0f}) {
        SceneObject& bush = SceneObject::Create("bush");
        bush.SetPosition({side, 0, 0});
        bush.Add<MeshRenderer>().mesh = Mesh::Make(Shapes::RoundedBox({0, 3, 0}, {1.5f, 3, 1.5f}, 0.2f));
        SceneObject& solid = bush.AddChild("solid");
        solid.SetTag(framing.collision.ignoreTag);
        solid.SetLocalPosition({0, 1, 0});
        solid.Add<BoxCollider>().size = {2, 2, 2};
        leaves.push_back(bush.Get<MeshRenderer>()->Bounds());
    }
    framing.swingOnlyWhereClear = true;
    framing.SetEnabled(true);
    const Vec3 middle = thief.GetInChildren<SkinnedMeshRenderer>()->Bounds().Center();
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        for (const Bounds& box : leaves) {
            for (int step = 0; step <= 50; ++step) {
                ASSERT_FALSE(box.Contains(glm::mix(Shown(), middle, step / 50.0f))) << "frame " << frame;
            }
        }
    }
    EXPECT_GT(Out().z, 0.5f) << "in front of the thief";
}

TEST_F(FramingCameraTest, TurnsThePairFromThePanelNoFurtherThanKeepsThemWhole) {
    // The baby laid on the floor a few units from the thief: the pair's box is wide and deep, and asked to stand
    // further aside than fits, it is held at the screen's edge, not brought back into the middle.
    Figure(thief, {0, 3.5f, 0}, {2.3f, 3.5f, 2});
    Figure(baby, {0, 0.8f, 0}, {1.1f, 0.8f, 1.1f});
    baby.SetPosition({1, 0, 4.5f});
    Input::SetScreenSize({1280, 720});
    framing.screenOffset = 38;
    Frame();
    Vec2 low(1);
    Vec2 high(-1);
    for (const Vec3& at : FigureCorners()) {
        const std::optional<Vec2> seen = OnScreen(at, {1280, 720});
        ASSERT_TRUE(seen);
        low = glm::min(low, *seen);
        high = glm::max(high, *seen);
    }
    ASSERT_LT(high.x - low.x, 2 * (1 - framing.edgeMargin.x)) << "the pair fits across";
    EXPECT_GE(low.x, -1) << "whole";
    EXPECT_LT(low.x, framing.edgeMargin.x - 1 + 0.02f) << "as far aside as the margin allows";
    EXPECT_LE(high.y, 1) << "the head in";
}

TEST_F(FramingCameraTest, StandsBackForAWidePairToFitThePartOfTheScreenAPanelLeavesFree) {
    // The baby laid on the floor a few units from the thief, framed beside a panel on a wide screen and over it on a
    // tall one: from the usual distance the pair is too big for either part.
    Figure(thief, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
    Figure(baby, {0, 0.8f, 0}, {1.1f, 0.8f, 1.1f});
    baby.SetPosition({2.5f, 0, 3});
    for (const Part& c : {Part{{1280, 720}, {0, 0}, {0.24f, 1}}, Part{{720, 1280}, {0, 0.6f}, {1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        FrameInPart(c);
        EXPECT_GT(glm::distance(Shown(), Aim()), framing.distance + 1) << "from further off";
        for (const Vec3& at : FigureCorners()) {
            const std::optional<Vec2> onScreen = OnScreen(at, c.screen);
            ASSERT_TRUE(onScreen);
            // From 0 to 1 across and up, as the part is given.
            const Vec2 seen = (*onScreen + 1.0f) * 0.5f;
            EXPECT_GE(seen.x, c.frameMin.x - 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_LE(seen.x, c.frameMax.x + 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_GE(seen.y, c.frameMin.y - 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_LE(seen.y, c.frameMax.y + 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
        }
    }
}

// The baby laid on the floor by the thief, framed beside a panel on a wide screen and over it on a tall one, looked at
// from in front only, as a fence corner leaves it: a few units off the pair fits its part from the farthest through
// the widest lens; laid far off it does not, which the view tells, and framed alone there the baby stands whole.
TEST_F(FramingCameraTest, TellsWhetherAPairLaidDownFitsItsPartFromTheFarthestAndWidest) {
    Figure(thief, {0, 3.5f, 0}, {1.3f, 3.5f, 0.9f});
    Figure(baby, {0, 0.8f, 0}, {1.1f, 0.8f, 1.1f});
    framing.widestFieldOfView = 75;
    framing.headings = 1;
    struct Case {
        const char* where;
        Vec3 laid;
        bool fits;
    };
    const Case cases[] = {{"a few units off", {2.5f, 0, 3}, true}, {"far off to a side", {20, 0, 0}, false}};
    for (const Part& part : {Part{{1280, 720}, {0, 0}, {0.24f, 1}}, Part{{720, 1280}, {0, 0.6f}, {1, 1}}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << part.screen.x << "x" << part.screen.y << ", " << c.where);
            framing.subjects = {thief, baby};
            framing.facing = thief;
            framing.distance = 12;
            baby.SetPosition(c.laid);
            FrameInPart(part);
            if (c.fits) {
                EXPECT_EQ(framing.FarthestWholeShare(), 1);
                continue;
            }
            EXPECT_LT(framing.FarthestWholeShare(), 1);
            // As the end view frames a caught baby alone.
            framing.subjects = {baby};
            framing.facing = nullptr;
            framing.distance = 6.5f;
            Run(framing.swingSeconds + 2);
            EXPECT_EQ(framing.FarthestWholeShare(), 1);
            const Bounds box = baby.GetInChildren<SkinnedMeshRenderer>()->Bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z);
                const std::optional<Vec2> onScreen = OnScreen(at, part.screen);
                ASSERT_TRUE(onScreen);
                const Vec2 seen = (*onScreen + 1.0f) * 0.5f;
                EXPECT_GE(seen.x, part.frameMin.x - 1e-3f) << "whole";
                EXPECT_LE(seen.x, part.frameMax.x + 1e-3f) << "whole";
                EXPECT_GE(seen.y, part.frameMin.y - 1e-3f) << "whole";
                EXPECT_LE(seen.y, part.frameMax.y + 1e-3f) << "whole";
            }
        }
    }
}

// A lone winner whose meshes reach different ways, as a cheering baby's head, body and raised arms do, framed beside
// a panel on a wide screen and over it on a tall one, from a view that comes at it across the diagonal: the one box
// round all its meshes stands well out past each of them, and fitted whole it would show the baby small in its
// part. The view stands as near as the meshes, each on its own, fit there.
TEST_F(FramingCameraTest, BringsALoneWinnerAsNearAsEachOfItsMeshesFitsItsPart) {
    LoneWinner();
    Figure(baby, {1.1f, 2.6f, 0.5f}, {0.5f, 0.5f, 0.15f});
    Figure(baby, {-1.1f, 2.6f, -0.5f}, {0.5f, 0.5f, 0.15f});
    Figure(baby, {0.2f, 3.3f, -0.7f}, {0.6f, 0.5f, 0.6f});
    framing.distance = 6.5f;
    behind.Object().SetPosition({-8.5f, 5, -8.5f});
    behind.Object().SetRotation(LookAlong(Vec3(1, 0, 1)));
    std::vector<Bounds> meshes;
    for (const Ref<SkinnedMeshRenderer>& mesh : baby.GetAllInChildren<SkinnedMeshRenderer>()) {
        meshes.push_back(mesh->Bounds());
    }
    ASSERT_EQ(meshes.size(), 4u);
    for (const Part& c : {Part{{1280, 720}, {0, 0}, {0.24f, 1}}, Part{{720, 1280}, {0, 0.61f}, {1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        FrameInPart(c);
        // From 0 to 1 across and up, as the part is given.
        Vec2 low(kInfinity);
        Vec2 high(-kInfinity);
        for (const Bounds& box : meshes) {
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z);
                const std::optional<Vec2> onScreen = OnScreen(at, c.screen);
                ASSERT_TRUE(onScreen);
                low = glm::min(low, (*onScreen + 1.0f) * 0.5f);
                high = glm::max(high, (*onScreen + 1.0f) * 0.5f);
            }
        }
        EXPECT_GE(low.x, c.frameMin.x - 1e-3f) << "whole";
        EXPECT_LE(high.x, c.frameMax.x + 1e-3f) << "whole";
        EXPECT_GE(low.y, c.frameMin.y - 1e-3f) << "whole";
        EXPECT_LE(high.y, c.frameMax.y + 1e-3f) << "whole";
        // Inside the margins, which are of half the screen.
        const Vec2 room = c.frameMax - c.frameMin - framing.edgeMargin;
        const Vec2 filled = (high - low) / room;
        EXPECT_GT(std::max(filled.x, filled.y), 0.97f)
            << filled.x << " of the room across, " << filled.y << " up, from " << glm::distance(Shown(), Aim());
    }
}

TEST_F(FramingCameraTest, LooksAgainForABabyLaidDownBehindABushItLooksThrough) {
    Frame();
    // The baby laid down in front of the thief, and a bush between it and the view: the view is not kept out of the
    // bush's leaves, and nothing fades them.
    const Vec3 laid(1, 0, 3);
    const Vec3 low = laid + kUp;
    const Vec3 between = (low + Shown()) * 0.5f;
    SceneObject& bush = SceneObject::Create("bush");
    bush.SetPosition({between.x, 0, between.z});
    bush.Add<MeshRenderer>().mesh = Mesh::Make(Shapes::RoundedBox({0, 1.5f, 0}, {1.5f, 1.5f, 1.5f}, 0.2f));
    SceneObject& solid = bush.AddChild("solid");
    solid.SetTag(framing.collision.ignoreTag);
    solid.Add<BoxCollider>().size = {2, 2, 2};
    const Bounds leaves = bush.Get<MeshRenderer>()->Bounds();
    const auto hides = [&] {
        for (int step = 0; step <= 100; ++step) {
            if (leaves.Contains(glm::mix(low, Shown(), step / 100.0f))) return true;
        }
        return false;
    };
    baby.SetPosition(laid);
    Step();
    ASSERT_TRUE(hides()) << "the bush stands between the view and where the baby lies";
    Run(framing.swingSeconds + 1);
    EXPECT_FALSE(hides());
}

TEST_F(FramingCameraTest, LooksRoundAnotherWhoStandsBetweenTheViewAndThem) {
    constexpr int kPeople = 3;
    framing.bystanders = LayerMask::Of(kPeople);
    // People never push the view in: it may stand behind one.
    framing.collision.collideAgainst = ~LayerMask::Of(kPeople);
    // A baby's body in the thief's arms, which hangs from it and never counts as in the way.
    SceneObject& held = thief.AddChild("held", {0, 2.5f, 0.8f});
    held.SetLayer(kPeople);
    held.Add<BoxCollider>().size = {1.2f, 1.2f, 1.2f};
    Frame();
    const Vec3 chosen = Out();
    // Another thief, 7 tall, halfway out along that way.
    SceneObject& other = SceneObject::Create("other thief");
    other.SetLayer(kPeople);
    other.SetPosition(Aim() + chosen * 6.0f + kUp * (3.5f - framing.aimHeight));
    other.Add<BoxCollider>().size = {1.6f, 7, 1.6f};
    framing.SetEnabled(false);
    Step();
    Frame();
    EXPECT_LT(glm::dot(Out(), chosen), std::cos(glm::radians(15.0f))) << "round the other";
    const Vec3 middle = thief.Position() + kUp * 3.5f;
    for (const RaycastHit& hit : Physics::SphereCastAll({Shown(), glm::normalize(middle - Shown())}, 0.3f,
                                                        glm::distance(Shown(), middle), LayerMask::Of(kPeople))) {
        EXPECT_NE(&hit.collider->Object(), &other) << "the other stands across the view of the thief";
    }
    EXPECT_GT(Out().z, 0) << "still from the thief's front side";
}

// The holder faces a wall in a room open behind it: only from behind is there room to stand back, where its back
// hides the baby; from a side the view stands nearer and sees both, where the room there holds them whole in their
// part of the screen, even if only through the widest lens. Where it cannot, half of them off the screen's edge, the
// view from behind that holds them whole is worth more.
TEST_F(FramingCameraTest, SeesAHolderWhoFacesAWallInANarrowRoomFromASideWhereTheRoomThereHoldsThemWhole) {
    struct Case {
        const char* name;
        float halfWidth;
        bool drawn;
        bool fromSide;
    };
    const Case cases[] = {
        {"a room 14 across, the figures undrawn", 7, false, true},
        {"a room 16 across, the pair drawn in a column", 8, true, true},
        {"a room 14 across, the pair drawn in a column", 7, true, false},
        {"a room 8 across, the pair drawn in a column", 4, true, false},
    };
    // Drawn, beside a panel on a wide screen, with a lens that may widen to 75 degrees.
    const Vec2 screen(1280, 720);
    for (const Case& room : cases) {
        SCOPED_TRACE(room.name);
        if (room.drawn && !thief.GetInChildren<SkinnedMeshRenderer>()) {
            CarriedPair();
            Input::SetScreenSize(screen);
            framing.widestFieldOfView = 75;
            framing.frameMax = {0.4f, 1};
            // Turned for them to stand in the middle of their column, as the end view turns it.
            framing.screenOffset =
                glm::degrees(std::atan(0.6f * std::tan(glm::radians(framing.fieldOfView / 2)) * screen.x / screen.y));
        }
        std::vector<SceneObject*> walls;
        for (const float side : {-room.halfWidth, room.halfWidth}) {
            SceneObject& wall = SceneObject::Create("side wall");
            wall.SetPosition({side, 5, 0});
            wall.Add<BoxCollider>().size = {1, 10, 60};
            walls.push_back(&wall);
        }
        for (const float ahead : {1.4f, 2.0f}) {
            SCOPED_TRACE(ahead);
            SceneObject& wall = SceneObject::Create("wall ahead");
            wall.SetPosition({0, 5, ahead + 0.5f});
            wall.Add<BoxCollider>().size = {60, 10, 1};
            framing.SetEnabled(false);
            Step();
            Frame();
            if (room.fromSide) {
                EXPECT_GT(Out().z, -0.3f) << "not from behind";
            } else {
                EXPECT_LT(Out().z, -0.7f) << "from behind";
            }
            if (room.drawn) {
                EXPECT_LE(Overflow(screen, framing.frameMin, framing.frameMax), 1e-3f) << "the pair stands whole";
            }
            EXPECT_FALSE(Physics::CheckSphere(Shown(), framing.collision.radius * 0.9f));
            wall.DestroyNow();
        }
        for (SceneObject* wall : walls) wall->DestroyNow();
    }
}

TEST_F(FramingCameraTest, ChoosesAWayWithNoWallBesideTheWinnerWhereThePanelLeavesTheScreenFree) {
    // The baby alone, cheering beside a long, tall wall that runs from it towards the view behind, framed left of a
    // panel over the middle of a wide screen: kept on the way it came from and turned aside for the panel, the view
    // would show the wall near and large across the screen.
    LoneWinner();
    const Vec2 screen(1280, 720);
    const float aspect = screen.x / screen.y;
    Input::SetScreenSize(screen);
    framing.frameMin = {0, 0};
    framing.frameMax = {0.24f, 1};
    const float up = std::tan(glm::radians(framing.fieldOfView / 2));
    framing.screenOffset = glm::degrees(std::atan((0.5f - 0.12f) * 2 * up * aspect));
    for (const float side : {-3.0f, 3.0f}) {
        SCOPED_TRACE(side);
        SceneObject& wall = SceneObject::Create("wall");
        wall.SetPosition({side + (side > 0 ? 0.5f : -0.5f), 6, -20});
        wall.Add<BoxCollider>().size = {1, 12, 40};
        framing.SetEnabled(false);
        Step();
        Frame();
        Run(1);
        // Lines through the free columns at either side of the panel, from the baby's height up.
        const Quat rotation = brain.Object().Rotation();
        const Vec3 forward = brain.Object().Forward();
        const Vec3 aim = baby.Position() + kUp * framing.aimHeight;
        const float depth = glm::dot(aim - Shown(), forward);
        int lines = 0;
        int near = 0;
        for (const float across : {0.04f, 0.12f, 0.2f, 0.8f, 0.88f, 0.96f}) {
            for (const float high : {0.5f, 0.7f, 0.9f}) {
                const Vec3 way =
                    glm::normalize(rotation * Vec3((2 * across - 1) * up * aspect, (2 * high - 1) * up, 1));
                const float reach = depth / glm::dot(way, forward);
                const std::optional<RaycastHit> hit = Physics::Raycast({Shown(), way}, reach);
                ++lines;
                if (hit && hit->distance < reach * 0.75f) ++near;
            }
        }
        EXPECT_LT(near * 3, lines) << near << " of " << lines << " lines meet the wall in front of the baby";
        const Bounds box = baby.GetInChildren<SkinnedMeshRenderer>()->Bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z);
            const std::optional<Vec2> onScreen = OnScreen(at, screen);
            ASSERT_TRUE(onScreen);
            const Vec2 seen = (*onScreen + 1.0f) * 0.5f;
            EXPECT_GE(seen.x, -1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_LE(seen.x, framing.frameMax.x + 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_GE(seen.y, -1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
            EXPECT_LE(seen.y, 1 + 1e-3f) << "at " << at.x << " " << at.y << " " << at.z;
        }
        wall.DestroyNow();
    }
}

// Another baby dressed as a toy chest stands a step in front of the winner towards the view, to one side: no collider
// marks it, and its figure is the chest's meshes, drawn finer near and coarser far off, with nothing skinned. From
// the view that knows nothing of it, it hides that side of the winner; the view looks from where it hides none.
TEST_F(FramingCameraTest, LooksPastAnotherDressedAsAPropWhoStandsBeforeTheWinner) {
    LoneWinner();
    Step();
    Frame();
    const Vec3 out = Out();
    const Vec3 side = glm::normalize(glm::cross(out, kUp));
    SceneObject& hider = SceneObject::Create("hider as a toy chest");
    hider.SetPosition(out * 2.3f + side * 2.7f);
    hider.SetRotation(LookAlong(out));
    LodGroup& detail = hider.Add<LodGroup>();
    for (const char* level : {"fine", "coarse"}) {
        MeshRenderer& drawn = hider.AddChild(level).Add<MeshRenderer>();
        drawn.mesh = Mesh::Make(Shapes::RoundedBox({0, 1.5f, 0}, {2.5f, 1.5f, 1.5f}, 0.25f));
        detail.levels.push_back({0, {Ref<Renderer>(&drawn)}});
    }
    const Bounds chest = DrawnBounds(hider);
    const Bounds winner = baby.GetInChildren<SkinnedMeshRenderer>()->Bounds();
    // Of lines from the view to points over the winner's figure, those that pass through the chest; its box reaches a
    // little past the figure at either side.
    const auto hidden = [&] {
        int lines = 0;
        for (float x = 0.2f; x < 0.85f; x += 0.2f) {
            for (float y = 0.1f; y < 1; y += 0.2f) {
                for (float z = 0.1f; z < 1; z += 0.4f) {
                    const Vec3 at = glm::mix(winner.min, winner.max, Vec3(x, y, z));
                    for (int step = 0; step <= 100; ++step) {
                        if (chest.Contains(glm::mix(Shown(), at, step / 100.0f))) {
                            ++lines;
                            break;
                        }
                    }
                }
            }
        }
        return lines;
    };
    ASSERT_GT(hidden(), 10) << "it hides a side of the winner from the view that knows nothing of it";
    framing.others = {hider};
    framing.SetEnabled(false);
    Step();
    Frame();
    EXPECT_EQ(hidden(), 0);
}

TEST_F(FramingCameraTest, KeepsAFigureFelledBetweenTheViewAndTheWinnerOutOfThePicture) {
    // The baby alone on a tall screen, and a thief felled on the floor a few steps in front of it towards the view:
    // its body is gone, only its figure lies there, across the lower half of the picture.
    LoneWinner();
    const Vec2 screen(720, 1280);
    Input::SetScreenSize(screen);
    Step();
    Frame();
    SceneObject& felled = SceneObject::Create("felled thief");
    felled.SetPosition(Out() * 4.0f);
    // An adult 7 tall, lying across the way.
    Figure(felled, {0, 0.6f, 0}, {3.5f, 0.6f, 1.2f});
    const Bounds lying = felled.GetInChildren<SkinnedMeshRenderer>()->Bounds();
    // Of lines over the screen, those that meet the felled figure before the baby's depth.
    const auto across = [&] {
        const float up = std::tan(glm::radians(framing.fieldOfView / 2));
        const Quat rotation = brain.Object().Rotation();
        const Vec3 forward = brain.Object().Forward();
        const float depth = glm::dot(baby.Position() + kUp * framing.aimHeight - Shown(), forward);
        int near = 0;
        for (float x = -0.9f; x < 0.95f; x += 0.2f) {
            for (float y = -0.9f; y < 0.95f; y += 0.2f) {
                const Vec3 way = glm::normalize(rotation * Vec3(x * up * screen.x / screen.y, y * up, 1));
                const float reach = depth / glm::dot(way, forward);
                for (float along = 0; along < reach; along += 0.1f) {
                    const Vec3 at = Shown() + way * along;
                    if (glm::all(glm::greaterThanEqual(at, lying.min)) && glm::all(glm::lessThanEqual(at, lying.max))) {
                        ++near;
                        break;
                    }
                }
            }
        }
        return near;
    };
    const int unknown = across();
    ASSERT_GT(unknown, 10) << "it lies across the picture of the view that knows nothing of it";
    framing.others = {felled};
    framing.SetEnabled(false);
    Step();
    Frame();
    EXPECT_LT(across() * 4, unknown) << "of the lines over the screen that met it";
    EXPECT_GT(glm::distance(Shown(), baby.Position() + kUp * framing.aimHeight), framing.distance * 0.9f)
        << "with room to stand back";
}
