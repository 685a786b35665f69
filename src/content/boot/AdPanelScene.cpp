/*
 * Builds a screen for trying ads by hand: the services shared with the boot scene, then a canvas
 * with a column of buttons and a scrolling log. Each button calls one handler of the single
 * `AdsCanvas` component on that canvas, and the log's label is handed to the same component as its
 * `text`. A small component added to the services' object calls `Init` on the ad manager when it
 * starts.
 */
#include "content/boot/AdPanelScene.h"

#include "content/boot/BootScene.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "services/ads/AdManager.h"
#include "services/boot/AdsCanvas.h"

namespace AdPanelScene {

namespace {

/// With no splash in this scene, something must start the ad services; it does so as the splash would, first.
class AdServicesStarter : public Component {
protected:
    void OnStarted() override {
        if (const Ref<Vorlen::AdManager> ads = Vorlen::AdManager::Instance()) ads->Init();
    }
};

constexpr Vec2 kButtonSize{440, 120};
constexpr float kButtonGap = 30;

}  // namespace

void Build(Scene&) {
    // `BuildServices` returns the ad front end's object, so the starter sits on the same object as
    // the `AdManager`.
    BootScene::BuildServices().Add<AdServicesStarter>();

    SceneObject& canvas = UiSystem::CreateCanvas("AdsCanvas", 0);
    RectTransform& ground = UiSystem::AddElement(canvas, "Ground");
    ground.Stretch();
    ground.Object().Add<UiImage>().color = UiKit::kCream;
    Label& title = UiKit::Title(canvas, "Title", "Ad test panel", 90);
    title.Rect()->Place({0.5f, 1}, {0, -30}, {1200, 130});
    title.color = UiKit::kMint;

    // Made ahead of the buttons, since each subscribes a handler on this very component.
    Vorlen::AdsCanvas& panel = canvas.Add<Vorlen::AdsCanvas>();
    struct Entry {
        const char* holder;
        const char* text;
        Color color;
        void (Vorlen::AdsCanvas::*handler)();
    };
    const Entry entries[] = {
        {"AdsCanvas.TestSuite", "Test suite", UiKit::kMint, &Vorlen::AdsCanvas::TestSuite},
        {"AdsCanvas.ShowInter", "Interstitial", UiKit::kYellow, &Vorlen::AdsCanvas::ShowInter},
        {"AdsCanvas.ShowReward", "Rewarded", UiKit::kCoral, &Vorlen::AdsCanvas::ShowReward},
        {"AdsCanvas.ShowAppOpen", "App open", UiKit::kHoney, &Vorlen::AdsCanvas::ShowAppOpen},
        {"AdsCanvas.ToggleBanner", "Banner", UiKit::kMint, &Vorlen::AdsCanvas::ToggleBanner},
    };
    // Each step down is the button's height and the gap, 120 + 30, so the five stand at -200,
    // -350, -500, -650 and -800.
    float y = -200;
    for (const Entry& entry : entries) {
        Button& button = UiKit::BigButton(canvas, entry.text, entry.text, entry.color, kButtonSize);
        button.Object().Get<RectTransform>()->Place({0, 1}, {80, y}, kButtonSize);
        button.SetHolderName(entry.holder);
        button.onClick.Subscribe(&panel, entry.handler);
        y -= kButtonSize.y + kButtonGap;
    }

    // The log: a column that grows with its text, newest line on top.
    constexpr Vec2 kLogSize{1180, 780};
    ScrollView& log = UiKit::ScrollList(canvas, "Log", kLogSize, 0);
    log.Object().Get<RectTransform>()->Place({1, 1}, {-80, -200}, kLogSize);
    // Starts 1140 wide, 40 less than the log, and 60 high; the fitter below takes over the height
    // only, so the width stays as given here.
    Label& text = UiKit::Text(log.content->Object(), "Text", "", 36, {kLogSize.x - 40, 60});
    text.alignment = Alignment::UpperLeft;
    text.color = UiKit::kInk;
    text.outlineWidth = 0;
    text.Object().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    panel.text = &text;
}

}  // namespace AdPanelScene
