#pragma once

#include <vector>

#include "screens/base/UICanvas.h"
#include "screens/rewards/RewardEndGame.h"

class Button;
class SceneObject;
class UiImage;

namespace Quenda::UI {

class ItemChest;

/// The lobby's chest popup: every chest takes a key and pays coins, except that after a key video the next chest
/// opened holds the ladder's current prize, once an opening.
class PopupChestKey : public UICanvas {
public:
    /// As many as the keys the popup can hold: it opens with three and offers videos only at none.
    std::vector<Ref<SceneObject>> listObjKeys;
    std::vector<Ref<ItemChest>> listChest;
    Ref<UiImage> imgIconReward;
    Ref<Button> btnVideo;
    Ref<Button> btnClose;
    Ref<Button> btnDone;

    RewardEndGame reward;
    /// Key videos watched since the popup opened.
    int NumberWatchVideo = 0;
    /// The prize chest has been opened.
    bool IsOpenPrize = false;

    static constexpr int kKeysAVideo = 3;
    /// Key videos after which the done button replaces the video button.
    static constexpr int kVideosBeforeDone = 2;

    void Init(const RewardEndGame& rewardEndGame);
    void SetLayoutKey();
    void OnClickBtnVideo();
    void OnRewardedVideo();
    void OnClickBtnClose();
    void OnClickBtnDone();
    void Show(bool isShown, bool isHideMain) override;

protected:
    void OnStarted() override;
};

}  // namespace Quenda::UI
