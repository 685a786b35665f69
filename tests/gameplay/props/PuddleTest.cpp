/*
 * Checks which characters a puddle marks and what footprints they leave once they step out. Marks
 * are read from Puddle::effectingCharacters(), a static list that belongs to no single puddle, and
 * prints are counted as active objects named "Footprint". Characters come from Walker, which also
 * enters them in the level's list, and a step has to run before a change of position or life
 * shows.
 */
#include "gameplay/props/PropsWorld.h"
#include "gameplay/props/Puddle.h"

namespace {

class PuddleTest : public PropsWorld {
protected:
    PuddleTest() {
        SceneObject& root = SceneObject::Create("puddle");
        puddle = &root.Add<Puddle>();
        // Four units across and centred on the origin, so the mud ends about 2 units out.
        SpriteRenderer& mud = FloorSprite(root, "mud", {0, 0.01f, 0}, 4);
        mud.sprite.rect = {0, 0, 100, 100};
        puddle->puddleSprite = &mud;
        // The pattern for the prints lies 5 units below the floor, and its different name keeps it
        // out of the counts.
        SpriteRenderer& print = FloorSprite(root, "print", {0, -5, 0}, 1);
        print.color = Color::Hex(0x553311);
        puddle->footprint = &print;
    }

    Ref<Puddle> puddle;
};

TEST_F(PuddleTest, StandingInItPrintsNothingAndSteppingOutPrintsAlternatingFeetForEightSeconds) {
    Character& hider = Walker(kAIHider, {0, 0, 0});
    Run(2.0);
    EXPECT_EQ(CountActive("Footprint"), 0) << "no prints in the puddle";

    hider.SetPosition({10, 0, 0});
    Step(2);
    ASSERT_EQ(CountActive("Footprint"), 1);
    Run(0.21);
    ASSERT_EQ(CountActive("Footprint"), 2);
    // Half a unit to the right, then half a unit to the left, on the puddle's height.
    std::vector<Vec3> prints;
    for (const SceneObject* root : Scenes::Active().Roots()) {
        if (root->Name() == "Footprint" && root->IsActive()) prints.push_back(root->Position());
    }
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_TRUE(IsNear(prints[0], {10.5f, 0, 0}, 0.02f));
    EXPECT_TRUE(IsNear(prints[1], {9.5f, 0, 0}, 0.02f));
    const Ref<SpriteRenderer> first = Scenes::Active().Roots().back()->Get<SpriteRenderer>();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->color.r, puddle->footprint->color.r, 1e-4f) << "prints take the footprint's colour";

    // About 5.9 s after stepping out, still within the 8 s. The next run ends near 10.4 s, which
    // leaves the last prints over 2 s to fade.
    Run(5.7);
    EXPECT_GT(CountActive("Footprint"), 0) << "still printing shortly before the 8 s are up";
    Run(4.5);
    EXPECT_EQ(CountActive("Footprint"), 0) << "the last prints have faded and gone back to the pool";
}

TEST_F(PuddleTest, ADestroyedCharacterLeavesNoEntryBehind) {
    Character& first = Walker(kAIHider, {0, 0, 0});
    Step();
    ASSERT_EQ(Puddle::effectingCharacters().size(), 1u);
    first.Object().Destroy();
    // Destroying the object does not take Walker's entry out of this list, so the test does.
    level->characters.clear();
    Step();
    EXPECT_TRUE(Puddle::effectingCharacters().empty());
    Character& second = Walker(kAIHider, {0, 0, 0});
    Step();
    ASSERT_EQ(Puddle::effectingCharacters().size(), 1u);
    EXPECT_TRUE(Puddle::effectingCharacters().front().first == &second);
}

TEST_F(PuddleTest, OnlyTheLivingInItAreMarkedWhereverTheLevelListsThem) {
    // The one expected match is listed third of four, after an outsider and a dead character
    // inside the mud, so neither the first nor the last entry will do.
    Walker(kAIHider, {5, 0, 0});
    Character& dead = Walker(kAISeeker, {0.5f, 0, 0});
    Character& in = Walker(kAIHider, {-0.5f, 0, 0.5f});
    Walker(kAISeeker, {0, 0, -5});
    dead.Die({});
    ASSERT_FALSE(dead.IsAlive());
    Step();
    ASSERT_EQ(Puddle::effectingCharacters().size(), 1u);
    EXPECT_TRUE(Puddle::effectingCharacters().front().first == &in);
}

}  // namespace
