#pragma once

#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class Button;
class UiImage;

/// The lose screen: a revive for a rewarded video, offered for a while, and a retry that plays the level again.
class UiLose : public UICanvas {
public:
    Ref<Button> btnRetry;
    /// The revive offer.
    Ref<Button> btnSkipLevel;
    /// Its fill runs down the offer's time.
    Ref<UiImage> imgSkipLevelBg;
    Tween tweenRevive;

    void Show(bool isShown, bool isHideMain) override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    /// The same revive wait, for a reward that passes a count; nothing in the game calls it.
    void OnReward(int x);
    Sequence IEWaitRevive();

    /// Seconds the revive stays on offer.
    static constexpr float kReviveOfferSeconds = 10;

protected:
    void OnStarted() override;
    void OnDisposed() override;
};
