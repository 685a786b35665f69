/*
 * Drives a floating-bubble spawner and two popups built by MetaScreenRecipes, on a world that can
 * play videos. An offer raised through `start` becomes a bubble a few steps later, and `end` or
 * the loss of the offer's owner takes it away again. The tests read the spawner's list and pool,
 * and count in `runs` how often an offer was taken. The popup tests do not use the bubbles: they
 * raise a popup's own event, press its buttons and finish a video to see what it pays or runs.
 */
#include <set>

#include "content/metascreens/MetaScreenRecipes.h"
#include "core/wallet/Profile.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/bubbles/FloatingElement.h"
#include "screens/bubbles/FloatingSpawner.h"
#include "screens/bubbles/PopupEarnCoin.h"
#include "screens/bubbles/PopupHide.h"
#include "screens/shop/ShopWorld.h"

namespace {

using Vorlen::Mothwick::FloatingElement;
using Vorlen::Mothwick::FloatingSpawner;

/// The master scene's bubble spawner and earn-coin popup over the wallet and the local ads.
class BubbleTest : public ShopWorld {
protected:
    BubbleTest() {
        spawner = &MetaScreenRecipes::Bubbles(start, end);
        Step(2);
    }

    /// An offer owned by `owner` that counts its runs.
    FloatingBubbleData Offer(SceneObject& owner) {
        // The callback is tied to `owner`, so once that object is gone a click on the bubble no
        // longer adds to `runs`.
        return {{}, Callback<>(&owner, [this] { ++runs; })};
    }

    BubbleCallbackEvent start;
    VoidEvent end;
    FloatingSpawner* spawner = nullptr;
    int runs = 0;
};

// Follows one bubble from its offer through flight, click and shrinking to its return from the
// pool.
TEST_F(BubbleTest, OneBubbleFliesUntilTheEndEventAndIsThenReused) {
    SceneObject& level = SceneObject::Create("Level");
    start.Raise(Offer(level));
    // A second offer raised before the first has become a bubble adds none: the list below holds
    // exactly one.
    start.Raise(Offer(level));
    Step(3);
    ASSERT_EQ(spawner->floatingElements.size(), 1u);
    const Ref<FloatingElement> first = spawner->floatingElements.front();
    // It flies at its speed along the curve.
    float travelled = 0;
    // Distances are summed frame by frame, which gives the length along the curve and not the
    // straight line from start to finish. The sum over 60 frames is compared with `duration`
    // itself, so that field acts here as a speed: a value of 200 would accept anything from 150 to
    // 250.
    for (int frame = 0; frame < 60; ++frame) {
        const Vec2 from = first->Get<RectTransform>()->anchoredPosition;
        Step();
        travelled += glm::distance(first->Get<RectTransform>()->anchoredPosition, from);
    }
    EXPECT_NEAR(travelled, first->duration, first->duration * 0.25f);
    first->OnClickButton();
    EXPECT_EQ(runs, 1);

    // The end event shrinks it away over a second and gives it back.
    end.Raise();
    // The two waits stand on either side of the one-second shrink: at 0.5 the bubble is still
    // active, at 1.2 it is pooled.
    Run(0.5);
    EXPECT_TRUE(first->Object().IsActive());
    Run(0.7);
    EXPECT_FALSE(first->Object().IsActive());
    EXPECT_TRUE(spawner->floatingElements.empty());
    EXPECT_EQ(spawner->PooledCount(), 1u);

    start.Raise(Offer(level));
    Step(3);
    ASSERT_EQ(spawner->floatingElements.size(), 1u);
    // The same object must come back, with the scale that the shrinking took away restored to 1.
    EXPECT_EQ(spawner->floatingElements.front(), first);
    EXPECT_FLOAT_EQ(first->Object().LocalScale().x, 1);
}

// No end event is raised here. Losing the owner alone must both silence the offer and send the
// bubble away.
TEST_F(BubbleTest, AnOfferThatGoesWithItsLevelTakesItsBubbleAlong) {
    SceneObject& level = SceneObject::Create("Level");
    start.Raise(Offer(level));
    Step(3);
    ASSERT_EQ(spawner->floatingElements.size(), 1u);
    const Ref<FloatingElement> bubble = spawner->floatingElements.front();
    level.Destroy();
    Step();
    bubble->OnClickButton();
    EXPECT_EQ(runs, 0);
    Run(1.3);
    EXPECT_FALSE(bubble->Object().IsActive());
    EXPECT_TRUE(spawner->floatingElements.empty());
}

TEST_F(BubbleTest, EveryFlightCrossesTheScreenAndStaysOnItAtEverySize) {
    SceneObject& level = SceneObject::Create("Level");
    start.Raise(Offer(level));
    Step(3);
    ASSERT_EQ(spawner->floatingElements.size(), 1u);
    FloatingElement& bubble = *spawner->floatingElements.front();
    const Vec2 size = bubble.Get<RectTransform>()->sizeDelta;
    // The three sizes have different shapes, 16:9, 20:9 and 4:3, so limits that fit only one of
    // them would show.
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
        Input::SetScreenSize(screen);
        const Vec2 canvas = Canvas::Size();
        std::set<size_t> counts;
        for (int flight = 0; flight < 60; ++flight) {
            const std::vector<Vec3> path = bubble.BuildPath();
            // The first and last points are the ends off the screen. Taking them off leaves the
            // inner points, so paths of 5, 6 and 7 points count as 3, 4 and 5.
            counts.insert(path.size() - 2);
            EXPECT_LT(path.front().x, 0) << "starts off the left edge";
            EXPECT_GT(path.back().x, canvas.x + size.x / 2) << "ends off the right edge";
            // Starting at 1 and stopping one short skips both ends, which have to lie outside the
            // width. The height limits further down hold for the end points too.
            for (size_t i = 1; i + 1 < path.size(); ++i) {
                EXPECT_GE(path[i].x, size.x / 2);
                EXPECT_LE(path[i].x, canvas.x - size.x / 2);
            }
            for (const Vec3& point : path) {
                EXPECT_GE(point.y, size.y / 2);
                EXPECT_LE(point.y, canvas.y - size.y / 2);
            }
        }
        // Each of the three counts has to turn up, and no other, which is why so many paths are
        // built for each size.
        EXPECT_EQ(counts, (std::set<size_t>{3, 4, 5})) << screen.x;
    }
}

TEST_F(BubbleTest, TheEarnCoinPopupPaysForEveryVideoWhileItStaysOpen) {
    Quenda::Garrowen::PopupEarnCoin& popup = MetaScreenRecipes::EarnCoin();
    Step(2);
    EXPECT_FALSE(popup.Object().IsActive());
    // Starting from nothing lets the total be read as 100 for each video: 100 after the first, 200
    // after the second.
    SetGold(0);
    popup.earnCoinEvent.Raise(100);
    Step();
    EXPECT_TRUE(popup.Object().IsActive());
    EXPECT_EQ(popup.coinText->text, "$100");
    for (int video = 1; video <= 2; ++video) {
        popup.ShowAds();
        WatchVideo();
        EXPECT_EQ(::Profile().GetGold(), 100 * video);
        EXPECT_TRUE(popup.Object().IsActive());
    }
}

TEST_F(BubbleTest, TheHidePopupRunsItsActionForAVideoAndOnlyThen) {
    Quenda::Garrowen::PopupHide& popup = MetaScreenRecipes::HideOffer();
    Step(2);
    EXPECT_FALSE(popup.Object().IsActive());
    int hidden = 0;
    // The callbacks raised below are tied to this object, so it has to live until the last video
    // has been watched.
    const Tracked owner;
    // Both ways of leaving must close the popup at once, with no time run after the click, and
    // neither may run the action.
    for (Ref<Button> leave : {popup.passButton, popup.closeButton}) {
        popup.showHidePopup.Raise(Callback<>(&owner, [&hidden] { ++hidden; }));
        EXPECT_TRUE(popup.Object().IsActive());
        Run(Quenda::Garrowen::PopupHide::kScaleSeconds + 0.05);
        EXPECT_FLOAT_EQ(popup.container->LocalScale().x, 1);
        leave->Click();
        EXPECT_FALSE(popup.Object().IsActive());
    }
    EXPECT_EQ(hidden, 0) << "passed up, nothing is hidden";

    popup.showHidePopup.Raise(Callback<>(&owner, [&hidden] { ++hidden; }));
    popup.hideButton->Click();
    WatchVideo();
    EXPECT_EQ(hidden, 1);
    // After a reward the popup goes by scaling down, so unlike the other two ways out it needs
    // time before it is inactive.
    Run(Quenda::Garrowen::PopupHide::kScaleSeconds + 0.05);
    EXPECT_FALSE(popup.Object().IsActive()) << "it shrinks away after the reward";
}

}  // namespace
