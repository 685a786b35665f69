#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EventChannel.h"
#include "engine/scene/Component.h"

class Button;

namespace Quenda::Garrowen {

/// Offers to run a hide action for a rewarded video. Raised through its channel with the action.
class PopupHide : public Component {
public:
    static constexpr const char* kPlacement = "reward_hide";
    static constexpr float kScaleSeconds = 0.25f;

    EventChannel<Callback<>> showHidePopup;
    Ref<Button> hideButton;
    Ref<Button> passButton;
    Ref<Button> closeButton;
    /// Scales in on showing and out after the reward.
    Ref<SceneObject> container;
    Callback<> hideAction;

    void OnCreated() override;
    void OnDisposed() override;

    void Show(Callback<> action);
    void ShowAds();
    void Reward();
    void Hide();
};

}  // namespace Quenda::Garrowen
