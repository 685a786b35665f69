#include "screens/lobby/UiResources.h"

#include <charconv>
#include <cmath>

#include "core/progress/PlayerDataManager.h"
#include "core/wallet/Profile.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/base/UiTweens.h"
#include "screens/lobby/GoldReward.h"

namespace {

/// The 16:9 screen the bar was laid out for.
constexpr float kReferenceAspect = 1.7777778f;
/// How far left of the level anchor the block sits, in reference pixels at scale 1.
constexpr float kInGameShift = 164;

int ShownNumber(const Label& label) {
    int value = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), value);
    return value;
}

}  // namespace

float UiResources::InGameScale(Vec2 screenPixels) {
    return std::min(0.8f, screenPixels.x * 0.8f / screenPixels.y / kReferenceAspect * 0.9333f);
}

void UiResources::OnCreated() {
    if (earnCoinButton) earnCoinButton->onClick.Subscribe(this, [this] { earnCoinPopup.Raise(kEarnCoins); });
}

void UiResources::OnStarted() {
    if (goldReward) goldReward->OnCompleted.Subscribe(this, &UiResources::OnCoinArrived);
    if (btnSetting) btnSetting->onClick.Subscribe(this, [this] { Object().SetActive(false); });
    if (PlayerDataManager::Instance)
        PlayerDataManager::Instance->actionUITop.Subscribe(this, &UiResources::UpdateUIHaveAnim);
    if (txtGold) txtGold->text = std::to_string(::Profile().GetGold());
}

void UiResources::OnDisposed() {
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->actionUITop.Unsubscribe(this);
}

void UiResources::UpdateUIHaveAnim(Quenda::TypeItem item, Ref<SceneObject> /*source*/) {
    if (item != Quenda::TypeItem::Coin) return;
    CountTo(::Profile().GetGold());
}

void UiResources::SetTextCoin(int coin, Ref<SceneObject> /*source*/) {
    CountTo(coin);
}

void UiResources::CountTo(int coin) {
    if (!txtGold) return;
    Ref<Label> label = txtGold;
    Tweens::Kill(Owner(this));
    const float seconds = goldReward ? goldReward->AnimationTime() : 0;
    // Whole coins only, so that the label can be read back as a number at any moment.
    Tweens::To(
        this, [label] { return static_cast<float>(ShownNumber(*label)); },
        [label](float value) { label->text = std::to_string(static_cast<int>(std::lround(value))); },
        static_cast<float>(coin), seconds)
        .SetEase(Ease::OutQuad)
        .SetUnscaled();
}

void UiResources::UpdateCoinPosition(bool isLobby) {
    if (!transCoin) return;
    const Vec2 screen = Input::ScreenSize();
    const float scale = isLobby ? 1 : InGameScale(screen);
    Vec2 target = transCoin->CanvasCenter();
    if (isLobby && lobbyTransform) {
        target = lobbyTransform->CanvasCenter();
    } else if (!isLobby && inGameRect) {
        // The shift is in screen pixels; the canvas counts reference pixels.
        target = inGameRect->CanvasCenter() - Vec2(scale * kInGameShift * screen.x / 1920 / Canvas::Scale(), 0);
    }
    // The block and its places share a parent at scale 1, so a canvas offset is an anchored one.
    const Vec2 to = transCoin->anchoredPosition + (target - transCoin->CanvasCenter());
    UiTweens::AnchoredPosition(*transCoin, to, kMoveSeconds).SetEase(Ease::OutQuad);
    Tweens::Scale(transCoin->Object(), scale, kMoveSeconds).SetEase(Ease::OutQuad);
}

void UiResources::OnCoinArrived() {
    if (transCoinIcon) {
        Tweens::Kill(*transCoinIcon);
        transCoinIcon->SetLocalRotation({});
        Tweens::ShakeRotation(*transCoinIcon, 0.3f, Vec3(30), 30, 90, true).SetUnscaled();
    }
    if (txtGold) {
        SceneObject& label = txtGold->Object();
        Tweens::Kill(label);
        label.SetLocalScale(1);
        Tweens::PunchScale(label, Vec3(0.05f), 0.9f, 10, 1).SetUnscaled();
    }
    isWaitingToIncrease = false;
}
