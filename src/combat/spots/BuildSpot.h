#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/spots/HoldSpot.h"

class WorldLabel;
class SpriteRenderer;

/// A spot that builds a defence: it shows the item it offers and its price, and when the hold ends it takes the
/// price in coins while the wallet holds it, or else plays a rewarded video; then the item shows up and the spot
/// hides. Every spot's price marks refresh whenever the coins change during a level.
class BuildSpot : public HoldSpot {
public:
    // Wired by the spot's recipe.
    /// The level's channel for changes of the coin count.
    VoidEvent updateRewardEvent;
    /// The hold ring.
    Ref<WorldFilledImage> imageSpot;
    /// Video marks, shown when the price cannot be paid.
    std::vector<Ref<SpriteRenderer>> adImages;
    std::vector<Ref<WorldLabel>> coinInfos;
    std::vector<Ref<SceneObject>> coinSprites;

    /// Recomputes whether the price can be paid, and the marks.
    void CallUpdateInfo();
    /// The wallet cannot pay the price: the spot asks for a video.
    bool IsReward() const { return _isReward; }

protected:
    virtual int Price() const = 0;
    /// The tag of the coins spent, and the video's placement.
    virtual const char* SpendTag() const = 0;
    virtual const char* VideoPlacement() const = 0;
    /// Places the item; `paid` says it came through coins or a video rather than for free.
    virtual void Place(bool paid) = 0;

    Ref<WorldFilledImage> HoldRing() const override { return imageSpot; }
    void OnHoldDone() override;
    void OnContact(Ref<Collider> other) override;
    /// Every label reads the price.
    void ShowPrice(int price);

    bool _isReward = false;

private:
    void PayWithCoins();
    void PayWithVideo();

    /// Taken when the hold starts: a change of coins during the hold does not switch it.
    bool holdPaysByVideo_ = false;
};
