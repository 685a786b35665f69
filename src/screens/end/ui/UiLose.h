#pragma once

#include "engine/tween/Tween.h"
#include "screens/base/UICanvas.h"

class Button;
class Label;
class UiImage;

namespace Quenda::UI {

/// A lose screen whose retry becomes usable only after a few seconds, for a level scene or the hub to hold in place
/// of the usual one.
class UiLose : public UICanvas {
public:
    Ref<Label> txtRetry;
    Ref<Button> btnRetry;
    Ref<Button> btnSkipLevel;
    Ref<UiImage> imgSkipLevelBg;
    /// The running countdown.
    Tween tween;

    void Show(bool isShown, bool isHideMain) override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    void OnReward();
    Sequence IEWaitRevive();

    static constexpr float kRetryDelaySeconds = 3;
    static constexpr float kReviveOfferSeconds = 10;

protected:
    void OnStarted() override;
};

}  // namespace Quenda::UI
