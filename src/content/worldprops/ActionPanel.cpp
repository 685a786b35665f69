#include "content/worldprops/ActionPanel.h"

#include <optional>

#include "combat/ui/ActionUI.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ContentTemplates.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/panel/ButtonTransform.h"
#include "gameplay/panel/UiInteractInput.h"

namespace WorldProps {
namespace {

constexpr Vec2 kRideButton{220, 110};
/// Of the button's height.
constexpr float kRideIconShare = 0.92f;
/// Between the jump button, which stands at the bottom right and reaches 450 up, and the tower's upgrade card above,
/// with a gap to each; the disguise button stands to its left.
constexpr Vec2 kRideSpot{-230, 458};
constexpr Vec2 kDisguiseSpot{-480, 230};
constexpr Vec2 kDisguiseButton{190, 190};
constexpr Vec2 kRightBottom{1, 0};
/// The hide button's chest picture and the word beside it, in canvas units within the ride button.
constexpr float kHideIconSize = 96;
constexpr float kHideInset = 10;
constexpr float kHideWordWidth = 104;
constexpr float kHideWordSize = 30;

Button& RideButton(UiInteractInput& panel, const char* name, const char* text, Vec2 at, Color color,
                   std::optional<ScreenIcons::Icon> icon = {}) {
    Button& button = UiKit::BigButton(panel.Object(), name, text, color, kRideButton);
    // A picture of the ride says more to a small child than its name.
    if (icon) ScreenParts::IconFace(button, *icon, kRideIconShare);
    button.Object().Get<RectTransform>()->Place(kRightBottom, at, kRideButton);
    button.NameBy(panel, name);
    return button;
}

/// Left of the jump button's top and under its bottom: the roll beside the jump, the gun and its bullets in the
/// corner below, the reload beside them.
constexpr Vec2 kRollSpot{-480, 450};
constexpr Vec2 kRollButton{170, 170};
constexpr Vec2 kGunSpot{-200, 58};
constexpr Vec2 kGunPanel{300, 92};
/// Clear of the gun card, whose left edge is 500 in from the right.
constexpr Vec2 kReloadSpot{-512, 58};
constexpr Vec2 kReloadButton{150, 128};
/// The reload's picture over its word, which stays small under it for those who read.
constexpr float kReloadIconSize = 84;
constexpr float kReloadWordSize = 24;
/// The alert line under the top row stands in the gap between the kill feed's column and the break banner on the
/// left and the radar on the right, in two lines where one would run across them.
constexpr Vec2 kAlertBox{540, 150};

/// The gun panel: roll with its cooldown shade, reload, and the picture and bullet count of the gun in hand.
ActionUI& GunPanel(UiInteractInput& panel) {
    SceneObject& parent = panel.Object();
    RectTransform& root = UiSystem::AddElement(parent, "ActionUI");
    root.Stretch();
    ActionUI& gunPanel = root.Object().Add<ActionUI>();
    gunPanel.rollEvent = ContentTemplates::RunChannels().roll;
    gunPanel.reloadEvent = ContentTemplates::RunChannels().reload;

    Button& roll = UiKit::BigButton(root.Object(), "rollButton", "ROLL", UiKit::kCoral, kRollButton);
    roll.Object().Get<RectTransform>()->Place(kRightBottom, kRollSpot, kRollButton);
    roll.NameBy(gunPanel, "rollButton");
    roll.onClick.Subscribe(&gunPanel, &ActionUI::Roll);
    ScreenParts::IconFace(roll, ScreenIcons::Icon::Roll);
    gunPanel.rollButton = roll;
    UiImage& shade = UiKit::Panel(roll.Object(), "fadeImage", kRollButton);
    shade.color = Color::Hex(0x3A2238, 0.6f);
    shade.type = UiImage::Type::Filled;
    shade.fillMethod = UiImage::FillMethod::Radial360;
    shade.raycastTarget = false;
    shade.Object().SetActive(false);
    gunPanel.fadeImage = shade;

    UiImage& card = UiKit::Panel(root.Object(), "gun", kGunPanel);
    card.Object().Get<RectTransform>()->Place(kRightBottom, kGunSpot, kGunPanel);
    card.color = Color::Hex(0x3A2238, 0.45f);
    card.raycastTarget = false;
    // Nothing shows until a gun is in hand: the picture starts clear.
    static const Sprite clear = Sprite::Of(std::make_shared<const Texture>(Image(1, 1)), "clear");
    RectTransform& pictureRect = UiSystem::AddElement(card.Object(), "weaponImage");
    pictureRect.Place({0, 0.5f}, {14, 0}, {110, 80});
    UiImage& picture = pictureRect.Object().Add<UiImage>(clear);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    gunPanel.weaponImage = picture;
    Label& count = UiKit::Text(card.Object(), "magazineText", "", 44, {170, 80});
    count.Object().Get<RectTransform>()->Place({1, 0.5f}, {-14, 0}, {160, 80});
    // A big magazine over a big reserve ("60/400") stays on one line, a little smaller, not broken after the slash.
    count.wrap = false;
    count.bestFit = true;
    count.minSize = 28;
    gunPanel.magazineText = count;

    Button& reload = UiKit::BigButton(root.Object(), "reloadButton", "RELOAD", UiKit::kHoney, kReloadButton);
    reload.Object().Get<RectTransform>()->Place(kRightBottom, kReloadSpot, kReloadButton);
    ScreenParts::IconImage(reload.Object(), "icon", ScreenIcons::Icon::Reload, {0.5f, 1}, {0, -6}, kReloadIconSize);
    Label& word = ScreenParts::LabelOf(reload);
    word.Rect()->Place({0.5f, 0}, {0, 12}, {kReloadButton.x - 24, kReloadWordSize * 1.3f});
    word.fontSize = kReloadWordSize;
    word.maxSize = kReloadWordSize;
    reload.NameBy(gunPanel, "reloadButton");
    gunPanel.reloadButton = reload;
    return gunPanel;
}

}  // namespace

UiInteractInput& ActionPanel(SceneObject& hud, SceneObject* topRow) {
    RectTransform& root = UiSystem::AddElement(hud, "UiInteractInput");
    root.Stretch();
    // Wired before it is created, as a template does.
    root.Object().SetActive(false);
    UiInteractInput& panel = root.Object().Add<UiInteractInput>();

    // The rides share one spot: only one object's button shows at a time.
    using ScreenIcons::Icon;
    panel.slideBtn = &RideButton(panel, "slideBtn", "SLIDE", kRideSpot, UiKit::kMint, Icon::Slide);
    panel.trainBtn = &RideButton(panel, "trainBtn", "TRAIN", kRideSpot, UiKit::kHoney, Icon::Train);
    panel.ferrisBtn = &RideButton(panel, "ferrisBtn", "WHEEL", kRideSpot, UiKit::kYellow, Icon::BigWheel);
    panel.trapolineBtn = &RideButton(panel, "trapolineBtn", "BOUNCE", kRideSpot, UiKit::kCoral, Icon::Bounce);
    Button& hide = RideButton(panel, "hideBtn", "", kRideSpot, UiKit::kCream);
    panel.hideBtn = &hide;
    // The chest's picture at the left tells what the tap does; the word beside it is for those who read.
    panel.hideImage =
        &ScreenParts::IconImage(hide.Object(), "icon", Icon::BoxOpen, {0, 0.5f}, {kHideInset, 5}, kHideIconSize);
    Label& hideWord = ScreenParts::LabelOf(hide);
    hideWord.Rect()->Place({1, 0.5f}, {-kHideInset, 5}, {kHideWordWidth, kRideButton.y - 24});
    hideWord.fontSize = kHideWordSize;
    hideWord.maxSize = kHideWordSize;
    panel.hideText = hideWord;
    // One picture a state: open, close, hide in, push out.
    panel.hideSprite = {ScreenIcons::Get(Icon::BoxOpen), ScreenIcons::Get(Icon::BoxClose),
                        ScreenIcons::Get(Icon::BoxHideIn), ScreenIcons::Get(Icon::BoxPushOut)};

    Button& disguise = UiKit::BigButton(root.Object(), "transformBtn", "DISGUISE", UiKit::kMint, kDisguiseButton);
    disguise.Object().Get<RectTransform>()->Place(kRightBottom, kDisguiseSpot, kDisguiseButton);
    SceneObject& disguiseObject = disguise.Object();
    disguiseObject.SetActive(false);
    ScreenParts::IconFace(disguise, ScreenIcons::Icon::Disguise);
    ButtonTransform& transform = disguiseObject.Add<ButtonTransform>();
    transform.button = &disguise;
    disguise.NameBy(transform, "button");
    UiImage& shade = UiKit::Panel(disguiseObject, "fadeImg", kDisguiseButton);
    shade.color = Color::Hex(0x3A2238, 0.6f);
    shade.type = UiImage::Type::Filled;
    shade.fillMethod = UiImage::FillMethod::Radial360;
    transform.fadeImg = &shade;
    Label& hint = UiKit::Text(disguiseObject, "tutorial", "Tap to disguise", 32, {320, 60});
    hint.Object().Get<RectTransform>()->anchoredPosition = {0, 140};
    transform.tutorial = &hint.Object();
    disguiseObject.SetActive(true);
    panel.transformBtn = &transform;
    panel.btnWillBlockWhenInteracting.emplace_back(&disguiseObject);

    UiImage& gauge = UiKit::Panel(topRow ? *topRow : root.Object(), "alertTimeHide", {420, 40});
    gauge.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -205}, {420, 40});
    gauge.color = Color::Hex(0x3A2238, 0.5f);
    UiImage& fill = UiKit::Panel(gauge.Object(), "imgTimeCounter", {410, 30});
    fill.color = UiKit::kMint;
    fill.type = UiImage::Type::Filled;
    panel.alertTimeHide = &gauge.Object();
    panel.imgTimeCounter = &fill;

    Button& start = UiKit::BigButton(root.Object(), "actualStartGameBtn", "TAP TO START", UiKit::kYellow);
    start.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 200}, {380, 136});
    start.NameBy(panel, "actualStartGameBtn");
    panel.actualStartGameBtn = &start;

    panel.actionUI = GunPanel(panel);

    Label& alert = UiKit::Title(root.Object(), "textLookDoor", "", 56);
    alert.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -290}, kAlertBox);
    panel.textLookDoor = &alert;
    root.Object().SetActive(true);
    return panel;
}

}  // namespace WorldProps
