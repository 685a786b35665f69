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

TEST_F(ZoneCullingTest, TakesWhatStandsProudOfAZoneWithinItsReachAndThenTheNearerZone) {
    SceneObject& renderers = SceneObject::Create("renderers");
    // Half a unit past the south face of the zone round the origin, as a window pane stands proud of its wall.
    renderers.SetPosition({0, 0, -5.5f});
    MeshRenderer& pane = renderers.Add<MeshRenderer>(Mesh::Make(RoundShapes::Card(1)), nullptr);
    RenderZone& room = AddZone("room", {0, 0, 0});
    AddZone("elsewhere", {0, 0, 30});
    ZoneCulling culling;

    culling.BeginView({0, 0, 30});
    EXPECT_TRUE(culling.Draws(pane, pane.Bounds())) << "past a zone with no reach, in none";
    room.reach = 1;
    culling.BeginView({0, 0, 30});
    EXPECT_FALSE(culling.Draws(pane, pane.Bounds())) << "within the reach: of the room, which is closed";

    // A room to the south holds its middle: it is of that room, which a doorway joins to the camera's.
    RenderZone& south = AddZone("south", {0, 0, -10});
    south.doorways.push_back({0, 0, 40});
    culling.BeginView({0, 0, 30});
    EXPECT_EQ(culling.ZoneCount(), 3);
    EXPECT_TRUE(culling.Draws(pane, pane.Bounds()));
}
