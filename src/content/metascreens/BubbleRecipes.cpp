/*
 * Builds the offer bubbles and two offer popups, each kind on a canvas made here, and wires their
 * fields by hand. Bubbles sizes a flight area, puts the spawner on it and gives it the start and
 * end channels and a bubble template bound to that area. The popups share one path: the component
 * goes on the root first, then a card is filled with buttons named after the popup's fields, and
 * those buttons are stored back in it. Each public recipe opens a build scope before making
 * anything.
 */
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/sounds/EffectSound.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/AdScreen.h"
#include "screens/bubbles/FloatingElement.h"
#include "screens/bubbles/FloatingSpawner.h"
#include "screens/bubbles/HealthAdButton.h"
#include "screens/bubbles/PopupEarnCoin.h"
#include "screens/bubbles/PopupHide.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// Over the HUD, under the popups and the resource bar.
constexpr int kBubbleLayer = 12;
constexpr int kPopupLayer = 30;
constexpr float kBubbleSize = 170;
/// Canvas units a second: a screen's width in about eight seconds.
constexpr float kBubbleSpeed = 260;

// The lambda holds its own copy of the area's Ref, because the template keeps it after this call
// has returned and the parameter is gone.
TemplateOf<Vorlen::Mothwick::FloatingElement> Bubble(Ref<RectTransform> area) {
    return TemplateOf<Vorlen::Mothwick::FloatingElement>("FloatingElement", [area](SceneObject& root) {
        RectTransform& rect = root.Add<RectTransform>();
        // From the bottom left of the screen, by its middle.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = Vec2(kBubbleSize);
        // At 1.3 times 170 the glow is 221 units wide and reaches 25.5 past the disk on each side.
        // It takes no touches, so that rim does not count as part of the button.
        UiImage& glow = IconImage(root, "glow", Icon::Glow, {0.5f, 0.5f}, {0, 0}, kBubbleSize * 1.3f);
        glow.Rect()->pivot = {0.5f, 0.5f};
        glow.raycastTarget = false;
        UiImage& shell = UiSystem::AddElement(root, "shell").Stretch().Object().Add<UiImage>(KitSprites::Disk());
        shell.color = UiKit::kMint.WithAlpha(0.85f);
        auto& element = root.Add<Vorlen::Mothwick::FloatingElement>();
        element.parent = area;
        // The field takes a speed in canvas units a second, not a time in seconds.
        element.duration = kBubbleSpeed;
        UiImage& icon = IconImage(root, "icon", Icon::Star, {0.5f, 0.5f}, {0, 6}, kBubbleSize * 0.66f);
        icon.Rect()->pivot = {0.5f, 0.5f};
        icon.raycastTarget = false;
        element.icon = icon;
        // A video sign on the bubble's rim.
        UiImage& video = IconImage(root, "video", Icon::Play, {1, 0}, {-10, 10}, 56);
        video.raycastTarget = false;
        // The button sits on the root but shows its state on the shell, the one image here left
        // able to take touches.
        Button& button = root.Add<Button>();
        button.targetGraphic = shell;
        button.SetHolderName("HealthAdButton.button");
        auto& ad = root.Add<Vorlen::Mothwick::HealthAdButton>();
        ad.button = button;
        ad.floatingElement = element;
    });
}

}  // namespace

Vorlen::Mothwick::FloatingSpawner& Bubbles(BubbleCallbackEvent start, VoidEvent end) {
    // Holds back creation until the scope closes, so the spawner already has its channels and
    // prefab when it is created.
    const LifeCycle::BuildScope building;
    SceneObject& canvas = UiSystem::CreateCanvas("FloatingSpawner", kBubbleLayer);
    // Stretched over the screen above the banner: the bubbles fly over the whole of it, clear of the banner, whose
    // height the area's size gives up.
    RectTransform& area = UiSystem::AddElement(canvas, "parent");
    area.Stretch();
    // On a stretched rect a negative size delta trims both ends alike, and the lift below moves
    // the whole trim to the bottom. For a banner 100 high, each end loses 50, then a rise of 50
    // puts the top edge back and leaves the bottom edge at 100.
    area.sizeDelta.y = -AdScreen::kBannerHeight;
    area.anchoredPosition.y = AdScreen::kBannerHeight / 2;
    auto& spawner = area.Object().Add<Vorlen::Mothwick::FloatingSpawner>();
    spawner.startSpawningEvent = start;
    spawner.endSpawningEvent = end;
    spawner.prefab = Bubble(area);
    return spawner;
}

Quenda::Garrowen::PopupEarnCoin& EarnCoin() {
    const LifeCycle::BuildScope building;
    SceneObject& layer = UiSystem::CreateCanvas("PopupEarnCoin", kPopupLayer);
    SceneObject& root = ScreenRoot(layer, "popup");
    auto& popup = root.Add<Quenda::Garrowen::PopupEarnCoin>();
    SceneObject& card = OfferCard(root, "FREE COINS");
    popup.coinText = OfferAmount(card);
    const OfferAnswers answers = OfferButtons(card, popup, "rewardCoinButton", "FREE");
    popup.rewardCoinButton = answers.take;
    popup.passButton = answers.pass;
    popup.closeButton = CornerClose(card, popup, "closeButton");
    ClickSounds(root);
    // Active at load: it hides itself when created.
    return popup;
}

Quenda::Garrowen::PopupHide& HideOffer() {
    const LifeCycle::BuildScope building;
    SceneObject& layer = UiSystem::CreateCanvas("PopupHide", kPopupLayer);
    SceneObject& root = ScreenRoot(layer, "popup");
    auto& popup = root.Add<Quenda::Garrowen::PopupHide>();
    SceneObject& card = OfferCard(root, "HIDE NOW?");
    // The container is the card, not the root that carries the popup itself.
    popup.container = card;
    UiImage& icon = IconImage(card, "icon", Icon::Invisible, {0.5f, 0.5f}, {0, 40}, 170);
    icon.Rect()->pivot = {0.5f, 0.5f};
    const OfferAnswers answers = OfferButtons(card, popup, "hideButton", "HIDE");
    popup.hideButton = answers.take;
    popup.passButton = answers.pass;
    popup.closeButton = CornerClose(card, popup, "closeButton");
    ClickSounds(root);
    // Active at load: it hides itself when created.
    return popup;
}

}  // namespace MetaScreenRecipes
