/*
 * Sends characters through a pair of linked vents and checks who is taken, where they surface and
 * who counts as in transit. Those on the way are in the static list
 * TeleportationHole::TeleportingObjects(), and their motion controllers are off until they arrive.
 * One step is enough to drop in, and 1.5 s covers the whole trip.
 */
#include "engine/physics/CharacterController.h"
#include "gameplay/props/PropsWorld.h"
#include "gameplay/props/TeleportationHole.h"

namespace {

/// Two vents 20 units apart; each lets out 5 units past itself.
class VentTest : public PropsWorld {
protected:
    VentTest() {
        entry = &MakeVent({-10, 0, 0}, {-10, 0, 5});
        exit = &MakeVent({10, 0, 0}, {10, 0, 5});
        // Only this side is linked, and before either vent is activated; the first test expects
        // the exit to point back.
        entry->connectedHole = exit;
        entry->Object().SetActive(true);
        exit->Object().SetActive(true);
        Step();
    }

    // Returns the vent still inactive, because the caller has to link it to its partner first.
    TeleportationHole& MakeVent(Vec3 at, Vec3 out) {
        SceneObject& root = SceneObject::Create("vent");
        root.SetActive(false);
        root.SetPosition(at);
        TeleportationHole& hole = root.Add<TeleportationHole>();
        SpriteRenderer& grate = FloorSprite(root, "grate", at, 2);
        grate.sprite.rect = {0, 0, 100, 100};
        hole.vent = &grate;
        hole.holeCenter = &root;
        hole.lit = &root.AddChild("lit");
        // The glow starts with no height and must reach a y scale of 1 once someone comes up.
        hole.lit->SetLocalScale({1, 0, 1});
        hole.positionAfterTeleportation = &root.AddChild("out");
        // A world position, not an offset: the exit's is {10, 0, 5}, and characters surface at
        // {10, 0.5, 5}.
        hole.positionAfterTeleportation->SetPosition(out);
        return hole;
    }

    Ref<TeleportationHole> entry;
    Ref<TeleportationHole> exit;
};

TEST_F(VentTest, TwoCharactersDropInAndComeOutOfThePartnerAtGroundHeight) {
    EXPECT_TRUE(exit->connectedHole == entry) << "partners pair up";
    // Both stand 0.3 units from the centre of a grate that reaches about 1 unit each way.
    Character& a = Walker(kAIHider, {-10, 0, 0.3f});
    Character& b = Walker(kAISeeker, {-10.3f, 0, 0});
    Step();
    EXPECT_EQ(TeleportationHole::TeleportingObjects().size(), 2u) << "both entered in the same step";
    EXPECT_FALSE(a.MotionController()->Enabled());
    Run(0.5);
    EXPECT_LT(a.Object().Position().y, 0.5f);
    Run(1.0);
    for (Character* character : {&a, &b}) {
        EXPECT_TRUE(IsNear(character->Object().Position(), {10, 0.5f, 5}));
        EXPECT_TRUE(character->MotionController()->Enabled());
    }
    EXPECT_TRUE(TeleportationHole::TeleportingObjects().empty());
    EXPECT_NEAR(exit->lit->LocalScale().y, 1, 1e-3f) << "the exit glows once they come up";
}

TEST_F(VentTest, ACharacterInTransitIsIgnoredAndOneDestroyedOnTheWayIsForgotten) {
    Character& hider = Walker(kAIHider, {-10, 0, 0});
    Step();
    ASSERT_EQ(TeleportationHole::TeleportingObjects().size(), 1u);
    // Asks the other vent to take a character already on its way; the list must not gain a second
    // entry.
    exit->Teleport(&hider, {-10, 0, 0});
    EXPECT_EQ(TeleportationHole::TeleportingObjects().size(), 1u);
    hider.Object().Destroy();
    level->characters.clear();
    // As long as a full trip, so the arrival falls due after the character has gone.
    Run(1.5);
    EXPECT_TRUE(TeleportationHole::TeleportingObjects().empty());
}

TEST_F(VentTest, OnlyTheLivingOnTheGrateDropInWhereverTheLevelListsThem) {
    // Only the dead one and the last living one stand on the grate: this one is 3 units off it,
    // and the fourth is midway between the vents.
    Character& off = Walker(kAIHider, {-10, 0, 3});
    Character& dead = Walker(kAISeeker, {-10.2f, 0, 0});
    Character& on = Walker(kAIHider, {-9.8f, 0, 0});
    Character& alsoOff = Walker(kAISeeker, {0, 0, 0});
    dead.Die({});
    Step();
    const std::vector<Ref<Character>> dropped = TeleportationHole::TeleportingObjects();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_TRUE(dropped[0] == &on);
    ASSERT_FALSE(dead.IsAlive());
    for (Character* stays : {&off, &alsoOff}) EXPECT_TRUE(stays->MotionController()->Enabled());
}

}  // namespace
