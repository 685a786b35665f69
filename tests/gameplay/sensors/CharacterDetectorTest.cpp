#include "engine/time/Time.h"
#include "gameplay/sensors/CharacterDetector.h"
#include "gameplay/support/AIWorld.h"

namespace {

class CharacterDetectorTest : public AIWorld {
protected:
    CharacterDetectorTest() {
        // A wall between x = 4 and 5 that the sensor cannot see through.
        AddBox({4.5f, 3, 0}, {1, 6, 6});
        BakeAndMap();
    }

    bool Lists(Character& seeker, Character& hider) {
        const auto& found = seeker.characterDetector->Characters();
        return std::find(found.begin(), found.end(), Ref<Character>(&hider)) != found.end();
    }
};

TEST_F(CharacterDetectorTest, ListsOneWhoWalksInAtOnceAndRechecksSightEveryEleventhFrame) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 20});
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step(20);
    EXPECT_FALSE(Lists(seeker, hider));

    // Behind the wall, inside the volume: listed on the frame it enters, before any sight test.
    hider.SetPosition({8, 0, 0});
    Step();
    EXPECT_TRUE(Lists(seeker, hider));
    int frames = 0;
    while (Lists(seeker, hider) && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_LE(frames, 11);
    EXPECT_EQ(seeker.characterDetector->TrackedCount(), 1) << "still in the volume";

    // In the open again: seen at the next recheck, and not between rechecks.
    hider.SetPosition({0, 0, 6});
    Step();
    int seenAfter = 0;
    while (!Lists(seeker, hider) && seenAfter < 30) {
        Step();
        ++seenAfter;
    }
    EXPECT_GT(seenAfter, 0);
    EXPECT_LE(seenAfter, 11);
}

TEST_F(CharacterDetectorTest, ForgetsCharactersWhoseCollidersAreOffAndOnesThatLeave) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& a = Spawn(kAIHider, {-3, 0, 3});
    Character& b = Spawn(kAIHider, {-3, 0, -3});
    for (Character* character : {&seeker, &a, &b}) character->SetCanMove(false);
    Step(12);
    EXPECT_TRUE(Lists(seeker, a));
    EXPECT_TRUE(Lists(seeker, b));

    a.MotionController()->SetEnabled(false);  // as in a hide box
    b.SetPosition({-20, 0, -20});
    Step(12);
    EXPECT_FALSE(Lists(seeker, a));
    EXPECT_FALSE(Lists(seeker, b));
    EXPECT_EQ(seeker.characterDetector->TrackedCount(), 0);

    a.MotionController()->SetEnabled(true);
    Step();
    EXPECT_TRUE(Lists(seeker, a));
}

}  // namespace
