#pragma once

#include "core/progress/ItemTypes.h"
#include "engine/base/EventChannel.h"
#include "engine/scene/Component.h"

class Button;
class GoldReward;
class Label;
class RectTransform;

/// The coin count above every screen of the lobby and of a level. It counts up or down to the wallet whenever the
/// wallet changes, and offers free coins for a rewarded video through whichever popup hears its channel.
class UiResources : public Component {
public:
    /// Always a plain decimal integer: the count-up reads it back.
    Ref<Label> txtGold;
    /// Hides the bar.
    Ref<Button> btnSetting;
    /// The coin block that moves between its lobby and level places.
    Ref<RectTransform> transCoin;
    /// Shakes when a flying coin arrives.
    Ref<SceneObject> transCoinIcon;
    Ref<GoldReward> goldReward;
    Ref<Button> earnCoinButton;
    /// Raised with 100 by the earn-coin button.
    EventChannel<int> earnCoinPopup;
    Ref<RectTransform> lobbyTransform;
    Ref<RectTransform> inGameRect;
    bool isWaitingToIncrease = false;

    /// Places the coin block for the lobby or for play, scaled down in play to leave the view clear.
    void UpdateCoinPosition(bool isLobby);
    /// Counts the label to `coin`; nothing in the game calls it.
    void SetTextCoin(int coin, Ref<SceneObject> source);
    void UpdateLayoutKey(bool /*show*/) {}
    void PlayAnimationScale(Ref<SceneObject> /*target*/) {}
    /// A change of the wallet: coins count to the new amount, in real time so that a paused game counts too.
    void UpdateUIHaveAnim(Quenda::TypeItem item, Ref<SceneObject> source);

    /// The block's scale in play on a screen of that many pixels.
    static float InGameScale(Vec2 screenPixels);

    void OnCreated() override;
    void OnStarted() override;
    void OnDisposed() override;

    static constexpr int kEarnCoins = 100;
    static constexpr float kMoveSeconds = 0.333f;

private:
    void CountTo(int coin);
    void OnCoinArrived();
};
