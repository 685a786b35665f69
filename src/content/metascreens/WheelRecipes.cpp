#include <cmath>

#include <fmt/format.h>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/wheel/LuckyWheel.h"
#include "screens/wheel/RewardLuckyWheel.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

constexpr float kWheelSize = 760;
/// From the hub to the middle of a slot's plate.
constexpr float kSlotRadius = 255;
constexpr float kSlotAngle = 360.0f / LuckyWheel::NUMBER_PIECE_OF_WHEEL;

/// Slot `index` stands that many eighths clockwise of the top: the wheel turned by 45 degrees a slot brings it under
/// the pointer.
Quenda::UI::RewardLuckyWheel& Slot(SceneObject& wheel, int index) {
    const float degrees = -kSlotAngle * index;
    const float radians = degrees * kDegToRad;
    RectTransform& rect = At(wheel, fmt::format("slot{}", index), {0.5f, 0.5f},
                             {-std::sin(radians) * kSlotRadius, std::cos(radians) * kSlotRadius}, {170, 190});
    rect.pivot = {0.5f, 0.5f};
    rect.Object().SetLocalEuler({0, 0, degrees});
    UiImage& plate = rect.Object().Add<UiImage>(KitSprites::Disk());
    plate.color = index % 2 == 0 ? UiKit::kMint : UiKit::kCoral;
    plate.raycastTarget = false;
    auto& slot = rect.Object().Add<Quenda::UI::RewardLuckyWheel>();
    slot.iconReward = IconImage(rect.Object(), "iconReward", Icon::Coin, {0.5f, 0.5f}, {0, 28}, 90);
    slot.txtNumberCoin = UiKit::Title(rect.Object(), "txtNumberCoin", "0", 44);
    slot.txtNumberCoin->Rect()->Place({0.5f, 0.5f}, {0, -45}, {170, 60});
    return slot;
}

}  // namespace

LuckyWheel& Wheel(SceneObject& canvas) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "LuckyWheel");
    LuckyWheel& screen = root.Add<LuckyWheel>();
    Dim(root, 0.65f);
    // Right of the wheel's pointer and level with it, short of the close button, which a narrow screen brings close.
    // It stands with the wheel from the screen's middle: a tall screen's top lies far above the wheel.
    UiKit::Title(root, "title", "LUCKY WHEEL", 88).Rect()->Place({0.5f, 0.5f}, {300, 435}, {680, 130});

    // The wheel on the left; the ways to spin it on the right.
    RectTransform& stand = At(root, "stand", {0.5f, 0.5f}, {-300, -60}, Vec2(kWheelSize + 40));
    stand.pivot = {0.5f, 0.5f};
    UiImage& rim = stand.Object().Add<UiImage>(KitSprites::Disk());
    rim.color = UiKit::kHoney;
    rim.raycastTarget = false;
    RectTransform& disc = At(stand.Object(), "wheel", {0.5f, 0.5f}, {0, 0}, Vec2(kWheelSize));
    disc.pivot = {0.5f, 0.5f};
    UiImage& face = disc.Object().Add<UiImage>(KitSprites::Disk());
    face.color = UiKit::kCream;
    face.raycastTarget = false;
    screen.wheel = disc.Object();
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i)
        screen.listItemRewards.push_back(Slot(disc.Object(), i));
    UiImage& hub = IconImage(stand.Object(), "hub", Icon::Star, {0.5f, 0.5f}, {0, 0}, 150);
    hub.color = UiKit::kYellow;
    UiImage& pointer = IconImage(stand.Object(), "pointer", Icon::Play, {0.5f, 1}, {0, 40}, 120);
    pointer.color = UiKit::kCoral;
    pointer.Object().SetLocalEuler({0, 0, -90});

    Button& free = IconButton(root, "btnFreeSpin", Icon::Wheel, "FREE SPIN", UiKit::kYellow, {520, 160});
    Place(free, {0.5f, 0.5f}, {520, 170});
    free.NameBy(screen, "btnFreeSpin");
    screen.btnFreeSpin = free;
    SceneObject& clock = At(root, "objClockFreeSpin", {0.5f, 0.5f}, {520, 40}, {420, 80}).Object();
    IconImage(clock, "icon", Icon::Clock, {0, 0.5f}, {0, 0}, 70);
    screen.txtClockFreeSpin = UiKit::Text(clock, "txtClockFreeSpin", "30M 00S", 46, {330, 80});
    screen.txtClockFreeSpin->Rect()->Place({1, 0.5f}, {0, 0}, {330, 80});
    screen.objClockFreeSpin = clock;

    Button& video = IconButton(root, "btnVideoSpin", Icon::Play, "SPIN", UiKit::kMint, {520, 160});
    Place(video, {0.5f, 0.5f}, {520, -130});
    video.NameBy(screen, "btnVideoSpin");
    screen.btnVideoSpin = video;
    // Video spins left today, on a badge at the button's corner.
    SceneObject& badge = At(video.Object(), "badge", {1, 1}, {20, 20}, {90, 90}).Object();
    UiImage& dot = badge.Add<UiImage>(KitSprites::Disk());
    dot.color = UiKit::kCoral;
    dot.raycastTarget = false;
    screen.txtNumberDaily = UiKit::Title(badge, "txtNumberDaily", "0", 50);
    screen.txtNumberDaily->Rect()->Place({0.5f, 0.5f}, {0, 2}, {90, 70});

    Button& close = UiKit::CloseButton(root, "btnClose", 130);
    Place(close, {1, 1}, {-40, -40});
    close.NameBy(screen, "btnClose");
    close.onClick.Subscribe(&screen, &LuckyWheel::OnBackPressed);
    root.SetActive(false);
    return screen;
}

}  // namespace MetaScreenRecipes
