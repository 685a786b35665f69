/*
 * Tests props that react when a body enters or leaves a volume: a safe zone sheltering disguised
 * hiders, water that splashes, and indoor boxes that silence the yard's ambience. Each test builds
 * its prop, starts a character well outside and steps once, then moves it in and out by setting
 * its position. Two steps follow each such move so that the change is noticed before anything is
 * read.
 */
#include "core/cosmetics/PrefabStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/props/OutdoorSoundManager.h"
#include "gameplay/props/PropsWorld.h"
#include "gameplay/props/SafeZone.h"
#include "gameplay/props/Water.h"

namespace {

class ZonesTest : public PropsWorld {
protected:
    /// A hider that can disguise as a stool.
    Character& DisguisableHider(Vec3 at) {
        // Filled on the first call only, so further hiders share one stool entry.
        if (props.TransformationObject.empty()) {
            props.TransformationObject.emplace_back("stool", [](SceneObject& root) { root.AddChild("seat"); });
        }
        Character& hider = Walker(kAIHider, at);
        SceneObject& holder = hider.Object().AddChild("disguise");
        // Kept inactive until the model and the storage are set, so the disguise does not become
        // active half wired.
        holder.SetActive(false);
        Transformation& disguise = holder.Add<Transformation>();
        disguise.originalModel = &hider.Object().AddChild("model");
        disguise.prefabStorage = &props;
        holder.SetActive(true);
        hider.Transformation = &disguise;
        return hider;
    }

    // Can be called more than once on one object; the indoor test gives the house two volumes this
    // way.
    static BoxCollider& Volume(SceneObject& object, Vec3 center, Vec3 size) {
        BoxCollider& box = object.Add<BoxCollider>();
        box.isTrigger = true;
        box.center = center;
        box.size = size;
        return box;
    }

    // Disguises are given its address, so it belongs to the fixture and not to the helper that
    // fills it.
    PrefabStorage props;
};

TEST_F(ZonesTest, ADisguisedHiderInASafeZoneCannotBeCaughtUntilItsDisguiseEndsOrItLeaves) {
    SceneObject& ring = SceneObject::Create("safe zone");
    ring.SetActive(false);
    ring.Add<SphereCollider>().isTrigger = true;
    SafeZone& zone = ring.Add<SafeZone>();
    zone.radius = 4;
    ring.SetActive(true);
    Character& hider = DisguisableHider({20, 0, 0});
    Step();
    // The collider takes its size from the zone once active: 3.08 is 0.77 of the radius of 4.
    EXPECT_NEAR(ring.Get<SphereCollider>()->radius, 3.08f, 1e-4f);

    hider.SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(hider.CanDie()) << "undisguised, it can still be caught";
    hider.Transformation->TransformToObject(2.0f);
    EXPECT_FALSE(hider.CanDie()) << "disguising inside makes it safe at once";
    // Just past the 2 s that the disguise lasts.
    Run(2.1);
    EXPECT_TRUE(hider.CanDie()) << "and catchable again when the disguise ends";

    // Ten seconds outlast the rest of the test, so from here CanDie changes by the zone or by
    // explicit calls, not by the disguise running out.
    hider.Transformation->TransformToObject(10.0f);
    ASSERT_FALSE(hider.CanDie());
    // The end of a spell of safety (a level's start, a revive) does not undo the zone's.
    EXPECT_TRUE(SafeZone::Shelters(&hider));
    SafeZone::TurnMortal(&hider);
    EXPECT_FALSE(hider.CanDie()) << "a timer ending inside the zone";
    hider.SetPosition({20, 0, 0});
    Step(2);
    EXPECT_TRUE(hider.CanDie()) << "leaving the zone while disguised";
    EXPECT_FALSE(zone.Holds(&hider));
    EXPECT_FALSE(SafeZone::Shelters(&hider));
    // Sets the protection by hand, as a spell of safety would, to show that TurnMortal does end it
    // when no zone shelters the hider.
    hider.SetCanDie(false);
    SafeZone::TurnMortal(&hider);
    EXPECT_TRUE(hider.CanDie()) << "a timer ending outside it";
    // Nine units is outside the radius of 4, and the disguise is still on, so wrongly counting as
    // inside would make the hider safe.
    hider.SetPosition({9, 0, 0});
    Step(2);
    EXPECT_TRUE(hider.CanDie()) << "its far-reaching sight does not put it in the zone";
}

TEST_F(ZonesTest, WaterSplashesAtItsEdgeWhenABodyGoesInAndOut) {
    SceneObject& pond = SceneObject::Create("pond");
    pond.SetLayer(Layers::kWater);
    // Spans x and z from -5 to 5 and y from -3 to 1, so a body at {3, 0, 0} is in the water.
    Volume(pond, {0, -1, 0}, {10, 4, 10});
    Water& water = pond.Add<Water>();
    water.water = Template("splash", [](SceneObject&) {});
    Character& hider = Walker(kAIHider, {20, 0, 0});
    Step();
    hider.SetPosition({3, 0, 0});
    Step(2);
    hider.SetPosition({20, 0, 0});
    Step(2);
    std::vector<Vec3> splashes;
    for (const SceneObject* root : Scenes::Active().Roots()) {
        if (root->Name() == "splash" && root->IsActive()) splashes.push_back(root->Position());
    }
    ASSERT_EQ(splashes.size(), 2u) << "one going in, one coming out";
    EXPECT_TRUE(IsNear(splashes[0], {3, 0, 0}));
    // The body jumped to x = 20, and the nearest point of the box to that is its edge at x = 5.
    EXPECT_TRUE(IsNear(splashes[1], {5, 0, 0})) << "the point of the water nearest the body as it left";
}

TEST_F(ZonesTest, TwoOverlappingIndoorVolumesSilenceTheYardUntilTheUserHasLeftBoth) {
    SceneObject& house = SceneObject::Create("indoors");
    AudioSource& ambience = house.Add<AudioSource>();
    const std::vector<float> hum(4800, 0.1f);
    ambience.clip = AudioClip::FromFloats("yard", hum);
    // Looping keeps the short clip from ending by itself, so silence can only mean that it was
    // stopped.
    ambience.loop = true;
    // This box covers x from -5 to 5 and the next one from 1 to 11. So x = 3 is in both, x = 9
    // only in the second, and x = 30 in neither.
    Volume(house, {0, 1, 0}, {10, 4, 10});
    Volume(house, {6, 1, 0}, {10, 4, 10});
    OutdoorSoundManager& indoors = house.Add<OutdoorSoundManager>();
    ambience.Play();
    Character& user = Walker(kUserHider, {30, 0, 0});
    Step();
    EXPECT_EQ(indoors.boxColliders.size(), 2u);

    user.SetPosition({3, 0, 0});
    Step(2);
    EXPECT_EQ(indoors._collidedColliderCount, 2);
    EXPECT_FALSE(ambience.IsPlaying());
    user.SetPosition({9, 0, 0});
    Step(2);
    // Leaving one box lowers the count from 2 to 1; the sound may return only when it reaches 0.
    EXPECT_EQ(indoors._collidedColliderCount, 1);
    EXPECT_FALSE(ambience.IsPlaying()) << "still inside one";
    user.SetPosition({30, 0, 0});
    Step(2);
    EXPECT_EQ(indoors._collidedColliderCount, 0);
    EXPECT_TRUE(ambience.IsPlaying());
}

}  // namespace
