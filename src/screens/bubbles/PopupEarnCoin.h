#pragma once

#include <cstdint>

#include "engine/base/EventChannel.h"
#include "engine/scene/Component.h"

class Button;
class Label;

namespace Quenda::Garrowen {

/// Offers coins for a rewarded video, as often as the user likes while it is open. Raised through its channel.
class PopupEarnCoin : public Component {
public:
    static constexpr const char* kPlacement = "reward_earn_coin";

    EventChannel<int> earnCoinEvent;
    Ref<Button> rewardCoinButton;
    Ref<Button> passButton;
    Ref<Button> closeButton;
    int32_t coinReward = 500;
    Ref<Label> coinText;

    void OnCreated() override;
    void OnDisposed() override;

    void Show(int coin);
    void ShowAds();
    void Reward();
    void Hide();
    /// Writes the offer into `coinText`.
    void WriteCoinText();
};

}  // namespace Quenda::Garrowen
