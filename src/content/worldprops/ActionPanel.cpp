#include "content/worldprops/ActionPanel.h"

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

constexpr Vec2 kRideButton{220, 120};
/// Over the jump button, which stands at the bottom right; the disguise button stands to its left.
constexpr Vec2 kRideSpot{-230, 440};
constexpr Vec2 kDisguiseSpot{-480, 230};
constexpr Vec2 kDisguiseButton{190, 190};
constexpr Vec2 kRightBottom{1, 0};

Button& RideButton(UiInteractInput& panel, const char* name, const char* text, Vec2 at, Color color) {
    Button& button = UiKit::BigButton(panel.Object(), name, text, color, kRideButton);
    button.Object().Get<RectTransform>()->Place(kRightBottom, at, kRideButton);
    button.NameBy(panel, name);
    return button;
}

}  // namespace

UiInteractInput& ActionPanel(SceneObject& hud) {
    RectTransform& root = UiSystem::AddElement(hud, "UiInteractInput");
    root.Stretch();
    // Wired before it is created, as a template does.
    root.Object().SetActive(false);
    UiInteractInput& panel = root.Object().Add<UiInteractInput>();

    // The rides share one spot: only one object's button shows at a time.
    panel.slideBtn = &RideButton(panel, "slideBtn", "SLIDE", kRideSpot, UiKit::kMint);
    panel.trainBtn = &RideButton(panel, "trainBtn", "TRAIN", kRideSpot, UiKit::kHoney);
    panel.ferrisBtn = &RideButton(panel, "ferrisBtn", "WHEEL", kRideSpot, UiKit::kYellow);
    panel.trapolineBtn = &RideButton(panel, "trapolineBtn", "BOUNCE", kRideSpot, UiKit::kCoral);
    Button& hide = RideButton(panel, "hideBtn", "", kRideSpot, UiKit::kCream);
    panel.hideBtn = &hide;
    panel.hideImage = hide.Object().Get<UiImage>();
    panel.hideText = hide.Object().Find("label")->Get<Label>();
    // One picture a state: open, close, hide in, push out.
    panel.hideSprite.assign(4, panel.hideImage ? panel.hideImage->sprite : Sprite());

    Button& disguise = UiKit::BigButton(root.Object(), "transformBtn", "DISGUISE", UiKit::kMint, kDisguiseButton);
    disguise.Object().Get<RectTransform>()->Place(kRightBottom, kDisguiseSpot, kDisguiseButton);
    SceneObject& disguiseObject = disguise.Object();
    disguiseObject.SetActive(false);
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

    UiImage& gauge = UiKit::Panel(root.Object(), "alertTimeHide", {420, 40});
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

    Label& alert = UiKit::Title(root.Object(), "textLookDoor", "", 56);
    alert.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -290}, {1400, 90});
    panel.textLookDoor = &alert;
    root.Object().SetActive(true);
    return panel;
}

}  // namespace WorldProps
