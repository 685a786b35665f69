/*
 * Tests the radar: its dots for thieves and friends, its floor maps, and the way marks over the
 * figures yield to it. The fixture registers one thief and one friend around a player at the
 * origin, so a figure's position is also its offset from the player. Tests move the figures, step,
 * and read the dots by figure, along with the pools that hold dots not in use. The map tests work
 * through the level info, where a capture component puts its pictures for the radar to read.
 */
#include "content/metascreens/MetaScreenRecipes.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/sensors/HudAreas.h"
#include "screens/radar/MapRadarTextureCapture.h"
#include "screens/radar/UIRadar.h"
#include "support/EngineTest.h"

namespace {

using Quenda::UIRadar;

/// The master scene's radar with a player at the origin, a thief and a friend.
class RadarTest : public EngineTest {
protected:
    RadarTest() {
        Input::SetScreenSize({1280, 720});
        radar = &MetaScreenRecipes::Radar();
        Step();
        // The scale is set by hand because no level start is played here to bring the radar up.
        radar->Object().SetLocalScale(1);
        player = &SceneObject::Create("Player").Add<Character>();
        thief = &SceneObject::Create("Thief").Add<Character>();
        friendly = &SceneObject::Create("Friend").Add<Character>();
        radar->OnRegisterCharacter({thief}, {friendly});
        radar->player = player;
        Step();
    }

    // Dots are keyed by the address of the character's scene object, not of the Character itself.
    // A figure without a dot gives an empty Ref, so the result can be tested directly.
    Ref<UiImage> DotOf(const std::map<const void*, Ref<UiImage>>& dots, Character& character) const {
        const auto found = dots.find(&character.Object());
        return found == dots.end() ? Ref<UiImage>() : found->second;
    }

    UIRadar* radar = nullptr;
    Character* player = nullptr;
    Character* thief = nullptr;
    Character* friendly = nullptr;
};

TEST_F(RadarTest, ADotStaysWithinTheRadiusAndFadesBackInOnReturn) {
    // The limit includes the radius itself: a thief exactly that far away still has a dot, and one
    // unit further it has none.
    thief->Object().SetPosition({radar->radius, 0, 0});
    Run(0.5);
    const Ref<UiImage> dot = DotOf(radar->enemyDots, *thief);
    ASSERT_TRUE(dot) << "exactly at the rim";
    EXPECT_NEAR(dot->color.a, 1, 0.01f);

    thief->Object().SetPosition({radar->radius + 1, 0, 0});
    Step();
    EXPECT_FALSE(DotOf(radar->enemyDots, *thief));
    EXPECT_FALSE(dot->Object().IsActive());
    EXPECT_EQ(radar->PooledEnemyDots(), 1u);

    // Back in range, the thief gets the same dot from the pool. Its alpha starts low again instead
    // of keeping the 1 it had when it left.
    thief->Object().SetPosition({0, 0, 10});
    Step();
    const Ref<UiImage> again = DotOf(radar->enemyDots, *thief);
    EXPECT_EQ(again, dot) << "the pooled dot comes back";
    EXPECT_LT(again->color.a, 0.5f) << "fading in";
    Run(0.5);
    EXPECT_NEAR(again->color.a, 1, 0.01f);
}

// Both figures stand 12 above the player. The thief's dot remains in the map of dots but fades to
// 0, while the friend's settles at 0.2.
TEST_F(RadarTest, OneFloorUpAThiefVanishesAndAFriendStaysFaint) {
    thief->Object().SetPosition({5, 12, 0});
    friendly->Object().SetPosition({-5, 12, 0});
    Run(1);
    EXPECT_NEAR(DotOf(radar->enemyDots, *thief)->color.a, 0, 0.01f);
    EXPECT_NEAR(DotOf(radar->friendDots, *friendly)->color.a, 0.2f, 0.01f);
    // Dots keep their size while the map is scaled.
    EXPECT_NEAR(DotOf(radar->friendDots, *friendly)->Object().LocalScale().x, radar->distanceRatio, 1e-4f);
}

TEST_F(RadarTest, ADeathTakesTheDotAtOnceAndTheLevelsEndClearsAll) {
    // At twice the radius the thief has no dot, so its removal must work on the list alone. The
    // friend's dot is in use and has to go back to the pool.
    thief->Object().SetPosition({radar->radius * 2, 0, 0});
    friendly->Object().SetPosition({3, 0, 3});
    Run(0.5);
    radar->OnRemoveEnemy(thief);
    EXPECT_TRUE(radar->enemyList.empty());
    radar->OnRemoveFriend(friendly);
    EXPECT_TRUE(radar->friendList.empty());
    EXPECT_TRUE(radar->friendDots.empty());
    EXPECT_EQ(radar->PooledFriendDots(), 1u);

    // A picture is put in first so that its release can be seen. Clearing also empties the pool,
    // which the removal of a friend did not.
    radar->mapRadarF1->texture = std::make_shared<Texture>(Image(4, 4));
    radar->OnCleared();
    EXPECT_FALSE(radar->mapRadarF1->texture) << "the gone level's picture is let go";
    EXPECT_EQ(radar->PooledFriendDots(), 0u);
    EXPECT_FALSE(radar->isInstantiateDots);
    EXPECT_FALSE(radar->Object().IsActive());
}

/// Upstairs the ground floor's picture fades out for the upper one. A level that ends up there leaves it faded;
/// the next house, of one floor, still shows its map.
TEST_F(RadarTest, AHouseOfOneFloorAfterOneOfTwoShowsItsMap) {
    // This is a reference into the radar's own level info, so changes to it are what SetBackground
    // reads. It is emptied at the end to leave no pictures behind.
    Quenda::MapRadar& map = radar->levelInfoSO->MapRadar;
    const auto picture = [] { return std::make_shared<Texture>(Image(8, 8)); };
    // The second value is the height at which a floor begins. A player at 12 is above the 6 of the
    // upper floor, so the second picture shows and the first fades out.
    map.MapRadarTextures = {{picture(), 0}, {picture(), 6}};
    radar->SetBackground();
    player->Object().SetPosition({0, 12, 0});
    Run(1);
    ASSERT_NEAR(radar->mapRadarF1->color.a, 0, 0.01f);
    ASSERT_NEAR(radar->mapRadarF2->color.a, 1, 0.01f);

    map.MapRadarTextures = {{picture(), 0}};
    player->Object().SetPosition({0, 0, 0});
    // This has to be called again after the list changes, and must bring the first picture back
    // from the alpha of 0 it was left with.
    radar->SetBackground();
    Run(1);
    EXPECT_NEAR(radar->mapRadarF1->color.a, 1, 0.01f);
    EXPECT_NEAR(radar->mapRadarF2->color.a, 0, 0.01f);
    map = {};
}

TEST_F(RadarTest, ALevelsMapGoesWithItUnlessANewerOneIsInPlace) {
    for (const bool newerFirst : {false, true}) {
        SCOPED_TRACE(newerFirst ? "the next level's map is in place" : "no newer map");
        Quenda::LevelInfoSO info;
        // The holder is inactive while the component is filled in, so it wakes with its pictures
        // and level info already set. Switching it on puts the pictures into `info`, where the
        // next lines read them.
        const auto capture = [&](const char* name) -> SceneObject& {
            SceneObject& holder = SceneObject::Create(name);
            holder.SetActive(false);
            auto& taker = holder.Add<Quenda::MapRadarTextureCapture>();
            taker.levelInfoSO = &info;
            taker.textures.push_back({std::make_shared<Texture>(Image(8, 8)), 0});
            holder.SetActive(true);
            return holder;
        };
        SceneObject& old = capture("OldLevel");
        // A weak pointer does not keep the picture alive, so it expires only when both the
        // component and the level info have let go.
        std::weak_ptr<const Texture> oldPicture = info.MapRadar.MapRadarTextures.at(0).Texture;
        std::shared_ptr<const Texture> newPicture;
        SceneObject* newer = nullptr;
        if (newerFirst) {
            newer = &capture("NewLevel");
            newPicture = newer->Get<Quenda::MapRadarTextureCapture>()->textures.at(0).Texture;
        }
        old.Destroy();
        Step();
        EXPECT_TRUE(oldPicture.expired());
        if (newerFirst) {
            // The newer capture replaced the list instead of adding to it, and the end of the old
            // level must leave that one entry alone.
            ASSERT_EQ(info.MapRadar.MapRadarTextures.size(), 1u);
            EXPECT_EQ(info.MapRadar.MapRadarTextures[0].Texture, newPicture);
        } else {
            EXPECT_TRUE(info.MapRadar.MapRadarTextures.empty());
        }
        // The map lives only for this round: the newer level goes before it does.
        if (newer) newer->DestroyNow();
    }
}

// Names and emotes give way to the radar while it shows, not while it is scaled away before a level or switched off
// after one: scaled to nothing it would still stand as a point at its corner.
TEST_F(RadarTest, TheMarksOverTheFiguresGiveWayToTheRadarOnlyWhileItShows) {
    // The corner is worked out once, at full scale, and turned from canvas units into screen
    // pixels. The later checks therefore ask about the same place however the radar is scaled.
    const Rect face = radar->Object().Get<RectTransform>()->CanvasRect();
    const Vec2 corner = face.Max() * Canvas::Scale();
    // Asks about a box of 20 by 20 pixels centred on the corner, so it overlaps the radar while
    // that is shown.
    const auto across = [corner] { return HudAreas::StandAcross(corner - Vec2(10), corner + Vec2(10), 2); };
    EXPECT_TRUE(across()) << "shown";
    radar->Object().SetLocalScale(0);
    Step();
    EXPECT_FALSE(across()) << "scaled away";
    radar->Object().SetLocalScale(1);
    Step();
    EXPECT_TRUE(across()) << "shown again";
    radar->OnCleared();
    Step();
    EXPECT_FALSE(across()) << "switched off";
}

}  // namespace
