#include "RenderFixture.h"
#include "engine/render/RenderZone.h"
#include "engine/render/ZoneCulling.h"

namespace {

constexpr Color kCoral = Color::Hex(0xFF8577);

/// A zone 10 units a side, on an object of its own.
RenderZone& AddZone(const char* name, Vec3 centre) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(centre);
    RenderZone& zone = object.Add<RenderZone>();
    zone.box = Bounds::Around({}, Vec3(10));
    return zone;
}

bool ShowsCard(const Image& image) {
    return IsAbout(image.At(image.width / 2, image.height / 2), Rgba8::From(kCoral));
}

class ZoneCullingTest : public RenderTest {};

}  // namespace

// The camera stands in the room round the origin and looks along +Z into the room beyond, where a card stands.
TEST_F(ZoneCullingTest, DrawsARoomBeyondTheCamerasOnlyWhenTheyAreJoined) {
    const struct {
        const char* name;
        bool doorwayOut;
        bool doorwayIn;
        bool listed;
        bool drawn;
    } cases[] = {
        {"closed", false, false, false, false},
        {"a doorway out of the camera's room", true, false, false, true},
        {"a doorway into the camera's room", false, true, false, true},
        {"listed as visible", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddCamera();
        RenderZone& here = AddZone("here", {0, 0, 0});
        RenderZone& beyond = AddZone("beyond", {0, 0, 10});
        // Seen from outside, which does not matter to a camera inside one.
        here.seenFromOutside = beyond.seenFromOutside = true;
        if (c.doorwayOut) here.doorways.push_back({0, 0, 5.25f});
        if (c.doorwayIn) beyond.doorways.push_back({0, 0, -5.25f});
        if (c.listed) here.visible.emplace_back(&beyond);
        AddShape(RoundShapes::Card(1), kCoral, {0, 0, 10});
        EXPECT_EQ(ShowsCard(Draw()), c.drawn);
        // The high look, with its shadow pass, picks by the same rule.
        EXPECT_EQ(ShowsCard(Draw(Look::High)), c.drawn);
    }
}

TEST_F(ZoneCullingTest, DrawsWhatLiesInNoZoneAndFromOutsideWhatIsSeenFromOutside) {
    const struct {
        const char* name;
        bool cameraInZone;
        bool cardInZone;
        bool seenFromOutside;
        bool drawn;
    } cases[] = {
        {"no zones at all", false, false, false, true},
        {"a card in no zone, from inside one", true, false, false, true},
        {"a camera in no zone, a zone not seen from outside", false, true, false, false},
        {"a camera in no zone, a zone seen from outside", false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddCamera();
        if (c.cameraInZone) AddZone("here", {0, 0, 0});
        if (c.cardInZone) AddZone("beyond", {0, 0, 12}).seenFromOutside = c.seenFromOutside;
        AddShape(RoundShapes::Card(1), kCoral, {0, 0, 12});
        EXPECT_EQ(ShowsCard(Draw()), c.drawn);
    }
}

TEST_F(ZoneCullingTest, WorksOutARenderersZoneAgainWhenItOrTheZonesMove) {
    AddCamera();
    AddZone("here", {0, 0, 0});
    RenderZone& beyond = AddZone("beyond", {0, 0, 10});
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kCoral, {0, 0, 10});
    EXPECT_FALSE(ShowsCard(Draw()));

    // Into the camera's room.
    card.Object().SetPosition({0, 0, 3});
    EXPECT_TRUE(ShowsCard(Draw()));
    card.Object().SetPosition({0, 0, 10});
    EXPECT_FALSE(ShowsCard(Draw()));

    // The zone goes away, and the card lies in none.
    beyond.Object().SetPosition({0, 0, 40});
    EXPECT_TRUE(ShowsCard(Draw()));
    beyond.Object().SetPosition({0, 0, 10});
    EXPECT_FALSE(ShowsCard(Draw()));
    beyond.SetEnabled(false);
    EXPECT_TRUE(ShowsCard(Draw()));
}

TEST_F(ZoneCullingTest, TakesWhatStandsProudOfAZoneWithinItsReachWhenItsMiddleIsInside) {
    const struct {
        const char* name;
        float z;
        bool acrossTheWall;
        float reach;
        bool drawn;
    } cases[] = {
        // The room round the origin is closed to the camera; its south face is at z = -5.
        {"a frame through the wall, and no reach", -4.8f, true, 0, true},
        {"a frame through the wall, within the reach", -4.8f, true, 1, false},
        {"a pane just outside, within the reach", -5.5f, false, 1, true},
        {"a frame through the wall, past the reach", -4.8f, true, 0.2f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        SceneObject& renderers = SceneObject::Create("renderers");
        renderers.SetPosition({0, 0, c.z});
        // A card across the wall runs along z, one unit long.
        if (c.acrossTheWall) renderers.SetLocalEuler({0, 90, 0});
        MeshRenderer& card = renderers.Add<MeshRenderer>(Mesh::Make(RoundShapes::Card(1)), nullptr);
        AddZone("room", {0, 0, 0}).reach = c.reach;
        AddZone("elsewhere", {0, 0, 30});
        ZoneCulling culling;
        culling.BeginView({0, 0, 30});
        EXPECT_EQ(culling.Draws(card, card.Bounds()), c.drawn);
    }
}

namespace {

/// A row of rooms 10 units deep along +Z, each opening into the next through a doorway 2 wide in the middle of
/// their shared wall, and a camera in the first looking along the row.
struct Row {
    std::vector<RenderZone*> rooms;

    explicit Row(int count) {
        for (int i = 0; i < count; ++i) {
            RenderZone& room = AddZone("room", {0, 0, 10.0f * static_cast<float>(i)});
            room.reach = 0.5f;
            if (i + 1 < count) room.openings.push_back({{-1, -5, 4.5f}, {1, 5, 5.5f}});
            rooms.push_back(&room);
        }
    }
};

/// A camera's view from `eye`, turned `degrees` clockwise from +Z.
Mat4 ViewAlongZ(Vec3 eye, float degrees) {
    static Camera* camera = nullptr;
    if (!camera || !camera->IsActiveAndEnabled()) camera = &SceneObject::Create("eye").Add<Camera>();
    camera->Object().SetPosition(eye);
    camera->Object().SetLocalEuler({0, degrees, 0});
    return camera->ProjectionMatrix(16.0f / 9) * camera->ViewMatrix();
}

}  // namespace

TEST_F(ZoneCullingTest, SeesThroughOpeningsOnlyWhatShowsWithinThem) {
    Row row(3);
    ZoneCulling culling;
    const auto card = [](Vec3 at) -> MeshRenderer& {
        SceneObject& object = SceneObject::Create("card");
        object.SetPosition(at);
        return object.Add<MeshRenderer>(Mesh::Make(RoundShapes::Card(0.5f)), nullptr);
    };
    MeshRenderer& behindTheDoorway = card({0, 0, 10});
    MeshRenderer& besideTheDoorway = card({4, 0, 6});
    MeshRenderer& twoRoomsOn = card({0, 0, 20});
    MeshRenderer& twoRoomsOnAside = card({4, 0, 24});

    culling.BeginView({0, 0, -3}, ViewAlongZ({0, 0, -3}, 0));
    EXPECT_EQ(culling.EyeZone(), 0);
    EXPECT_TRUE(culling.Draws(behindTheDoorway, behindTheDoorway.Bounds()));
    EXPECT_FALSE(culling.Draws(besideTheDoorway, besideTheDoorway.Bounds())) << "hidden by the wall";
    EXPECT_TRUE(culling.Draws(twoRoomsOn, twoRoomsOn.Bounds())) << "through both doorways in a row";
    EXPECT_FALSE(culling.Draws(twoRoomsOnAside, twoRoomsOnAside.Bounds()));

    // Turned away from the doorway, the camera sees nothing of the next rooms.
    culling.BeginView({0, 0, -3}, ViewAlongZ({0, 0, -3}, 150));
    EXPECT_FALSE(culling.Reaches(1));
    EXPECT_FALSE(culling.Reaches(2));

    // Standing in the doorway, the opening spreads over the whole view.
    culling.BeginView({0, 0, 4.9f}, ViewAlongZ({0, 0, 4.9f}, 80));
    EXPECT_TRUE(culling.Draws(besideTheDoorway, besideTheDoorway.Bounds()));

    // Beside the doorway, near the wall: only when the near plane may reach through the wall is the next room seen.
    const Vec3 nearTheWall{3, 0, 4.3f};
    culling.BeginView(nearTheWall, ViewAlongZ(nearTheWall, 0));
    EXPECT_FALSE(culling.Draws(besideTheDoorway, besideTheDoorway.Bounds()));
    culling.BeginView(nearTheWall, ViewAlongZ(nearTheWall, 0), 0.8f);
    EXPECT_TRUE(culling.Draws(besideTheDoorway, besideTheDoorway.Bounds()));

    // Without the view's projection an opening shows all of the next room.
    culling.BeginView({0, 0, -3});
    EXPECT_TRUE(culling.Draws(besideTheDoorway, besideTheDoorway.Bounds()));
}

TEST_F(ZoneCullingTest, WallsShowFromOutsideAndFromOutdoors) {
    RenderZone& room = AddZone("room", {0, 0, 0});
    room.reach = 0.5f;
    RenderZone& next = AddZone("next", {0, 0, 10});
    SceneObject& object = SceneObject::Create("walls");
    MeshRenderer& walls = object.Add<MeshRenderer>(Mesh::Make(RoundShapes::Card(4)), nullptr);
    room.walls.emplace_back(&walls);
    SceneObject& yard = SceneObject::Create("yard");
    RenderZone& outdoors = yard.Add<RenderZone>();
    outdoors.box = Bounds::Around({}, Vec3(200));
    outdoors.outdoors = true;
    ZoneCulling culling;

    const struct {
        const char* name;
        Vec3 eye;
        bool drawn;
    } cases[] = {
        {"from inside the room", {0, 0, 0}, true},
        {"from the closed room beside it", {0, 0, 10}, false},
        {"from the yard", {0, 0, 50}, true},
        {"from inside no zone", {0, 0, 500}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culling.BeginView(c.eye);
        EXPECT_EQ(culling.Draws(walls, walls.Bounds()), c.drawn);
    }
    // What stands in the yard is of the yard, which the closed rooms do not see.
    MeshRenderer& card = AddShape(RoundShapes::Card(1), kCoral, {0, 0, 40});
    culling.BeginView({0, 0, 10});
    EXPECT_EQ(culling.EyeZone(), 1) << next.Object().Name();
    EXPECT_FALSE(culling.Draws(card, card.Bounds()));
    culling.BeginView({0, 0, 50});
    EXPECT_TRUE(culling.Draws(card, card.Bounds()));
}

// A tree top over the yard, higher than the yard's box, beside a closed room.
TEST_F(ZoneCullingTest, WhatRisesAboveTheYardIsOfTheYardWhenItHoldsIt) {
    const struct {
        const char* name;
        bool holdsWhatRisesAbove;
        Vec3 eye;
        bool drawn;
    } cases[] = {
        {"of no zone, from the closed room", false, {0, 0, 0}, true},
        {"of the yard, from the closed room", true, {0, 0, 0}, false},
        {"of the yard, from the yard", true, {0, 0, 30}, true},
        {"of the yard, from high above it all", true, {0, 100, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddZone("room", {0, 0, 0});
        RenderZone& yard = SceneObject::Create("yard").Add<RenderZone>();
        yard.box = {{-200, -5, -200}, {200, 5, 200}};
        yard.outdoors = yard.seenFromOutside = true;
        yard.holdsWhatRisesAbove = c.holdsWhatRisesAbove;
        MeshRenderer& top = AddShape(RoundShapes::Card(2), kCoral, {0, 12, 20});
        ZoneCulling culling;
        culling.BeginView(c.eye);
        EXPECT_EQ(culling.Draws(top, top.Bounds()), c.drawn);
    }
}

// A room upstairs over the hall, with a hole in its south wall that overlooks the rooms below, which have no ceilings.
TEST_F(ZoneCullingTest, AnOverlookSeesOverTheZonesBelowAndIsSeenFromThem) {
    const struct {
        const char* name;
        bool overlook;
        bool wallsFromEverywhere;
    } cases[] = {
        {"closed", false, false},
        {"with an overlook and walls seen from everywhere", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        RenderZone& hall = AddZone("hall", {0, 0, 0});
        RenderZone& closet = AddZone("closet", {20, 0, 0});
        RenderZone& upstairs = AddZone("upstairs", {0, 10, 10});
        hall.seenFromOutside = upstairs.seenFromOutside = true;
        upstairs.reach = closet.reach = 0.5f;
        if (c.overlook) upstairs.overlooks.push_back({{-1, -5, -5.5f}, {1, 0, -4.5f}});
        upstairs.wallsSeenFromEverywhere = c.wallsFromEverywhere;
        const auto card = [](Vec3 at) -> MeshRenderer& {
            SceneObject& object = SceneObject::Create("card");
            object.SetPosition(at);
            return object.Add<MeshRenderer>(Mesh::Make(RoundShapes::Card(0.5f)), nullptr);
        };
        MeshRenderer& inTheHall = card({0, 0, -2});
        MeshRenderer& inTheCloset = card({20, 0, 0});
        MeshRenderer& upstairsCard = card({0, 10, 12});
        MeshRenderer& upstairsWall = card({0, 10, 14.8f});
        upstairs.walls.emplace_back(&upstairsWall);
        ZoneCulling culling;

        // From the hall the room upstairs shows through the hole, and its walls over the hall's.
        culling.BeginView({0, 0, -3});
        EXPECT_EQ(culling.Draws(upstairsCard, upstairsCard.Bounds()), c.overlook);
        EXPECT_EQ(culling.Draws(upstairsWall, upstairsWall.Bounds()), c.wallsFromEverywhere);
        // Only where the hole is on screen.
        Camera& camera = SceneObject::Create("eye").Add<Camera>();
        camera.Object().SetPosition({0, 0, -3});
        camera.Object().SetLocalEuler({0, 180, 0});
        culling.BeginView({0, 0, -3}, camera.ProjectionMatrix(16.0f / 9) * camera.ViewMatrix());
        EXPECT_FALSE(culling.Draws(upstairsCard, upstairsCard.Bounds()));

        // From upstairs the hole shows the zones seen from outside, and not a closed one that is not.
        culling.BeginView({0, 10, 12});
        EXPECT_EQ(culling.Draws(inTheHall, inTheHall.Bounds()), c.overlook);
        EXPECT_FALSE(culling.Draws(inTheCloset, inTheCloset.Bounds()));
    }
}
