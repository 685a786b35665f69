#pragma once

#include "engine/base/EventChannel.h"
#include "engine/scene/Component.h"

class Button;
class Label;

/// Offered when a purchase lacks coins: a fixed number of coins for a rewarded video. The shop says how many.
class NotEnoughCoinPopup : public Component {
public:
    EventChannel<int> notEnoughCoinEvent;
    Ref<Button> rewardCoinButton;
    Ref<Button> passButton;
    Ref<Button> closeButton;
    int coinReward = 500;
    Ref<Label> coinText;

    void Show(int coin);
    void Hide();
    /// What no video means is not told: the popup simply stays.
    void ShowAds();
    /// Pays again for every video watched from one opening.
    void Reward();

    void OnCreated() override;
    void OnDisposed() override;

    static constexpr const char* kPlacement = "reward_not_enough_earn_coin";
};
