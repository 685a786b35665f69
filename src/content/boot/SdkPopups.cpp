/*
 * Builds the popups' object trees in code and returns the root of each. The offline and no-video
 * popups share one recipe, a dim and a card run by a UIPopup, and then add their own service
 * component; the message box and the loading-ad card are put together separately from the same dim
 * and panel pieces. In each of them the visuals are made first and the component that runs them
 * last, so that it can be handed pointers to parts that already stand. Nothing is cached: a second
 * call builds a second popup.
 */
#include "content/boot/SdkPopups.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "services/boot/FakePreloaderAd.h"
#include "services/boot/Spinner.h"
#include "services/connectivity/NoInternetConnectionUI.h"
#include "services/connectivity/PopupDialogCanvas.h"
#include "services/connectivity/UIPopup.h"

namespace SdkPopups {

namespace {

constexpr Vec2 kCardSize{900, 560};
constexpr Color kDim = Color::Hex(0x3A2238, 0.6f);

/// The dimmed screen behind a popup, which takes every touch that misses the card.
UiImage& Dimmer(SceneObject& canvas) {
    RectTransform& dim = UiSystem::AddElement(canvas, "Background");
    dim.Stretch();
    UiImage& image = dim.Object().Add<UiImage>();
    image.color = kDim;
    return image;
}

/// A card with a picture-free title and a line of text, and a close button on its corner.
struct Card {
    RectTransform& container;
    Button& close;
};

// Title, message and close button all hang under the container, so whatever moves or scales it
// takes the whole card along. Its 900 units leave 40 on either side of the 820-wide title and 70
// on either side of the 760-wide message.
Card MakeCard(SceneObject& canvas, const char* title, const char* message, Color titleColor) {
    RectTransform& container = UiSystem::AddElement(canvas, "Container");
    container.Place({0.5f, 0.5f}, {0, 0}, kCardSize);
    UiImage& panel = UiKit::Panel(container.Object(), "Panel", kCardSize);
    // The card takes touches itself; otherwise a tap on it would fall through to the full-screen
    // button behind.
    panel.raycastTarget = true;
    Label& heading = UiKit::Title(container.Object(), "Title", title, 96);
    heading.color = titleColor;
    heading.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -60}, {820, 140});
    Label& text = UiKit::Text(container.Object(), "Message", message, 48, {760, 220});
    text.color = UiKit::kInk;
    text.outlineWidth = 0;
    text.Object().Get<RectTransform>()->Place({0.5f, 0.5f}, {0, -60}, {760, 220});
    Button& close = UiKit::CloseButton(container.Object());
    // Thirty units outward on both axes from the top right corner, so the button overhangs the
    // card.
    close.Object().Get<RectTransform>()->Place({1, 1}, {30, 30}, {110, 110});
    return {container, close};
}

SceneObject& Popup(const char* name, int sortOrder, const char* title, const char* message) {
    SceneObject& canvas = UiSystem::CreateCanvas(name, sortOrder);
    UiImage& dim = Dimmer(canvas);
    Button& background = dim.Object().Add<Button>();
    // This button is as large as the screen, so a press tint would flash across all of it.
    background.transition = Selectable::Transition::None;
    const Card card = MakeCard(canvas, title, message, UiKit::kCoral);

    Scalorn::UIPopup& popup = canvas.Add<Scalorn::UIPopup>();
    popup.initialClose = true;
    popup.background = &background;
    // The member is a reference, so this is the address of the transform itself and stays good
    // after `card` goes out of scope.
    popup.container = &card.container;
    background.NameBy(popup, "background");
    card.close.NameBy(popup, "btnClose");
    // Capturing `popup` by reference holds after this function returns, because the component
    // belongs to the canvas. The background gets no handler here; the popup only receives a
    // pointer to it.
    card.close.onClick.Subscribe(&popup, [&popup] { popup.Close(); });
    return canvas;
}

}  // namespace

// Its order, 24500, is above the no-video popup's 24000, so with both open this one lies on top.
SceneObject& NoInternet() {
    SceneObject& canvas = Popup("NoInternetPopup", kNoInternetOrder, "No Internet!",
                                "The game waits here until your device is back online.");
    canvas.Add<Vorlen::NoInternetConnectionUI>();
    return canvas;
}

SceneObject& NoVideo() {
    SceneObject& canvas =
        Popup("NoVideoPopup", kNoVideoOrder, "No Video!", "There is no video to watch just now. Try again soon!");
    canvas.Add<Vorlen::NoVideoAdsUI>();
    return canvas;
}

// The dim here carries no button, so a tap beside the box is swallowed and does nothing.
SceneObject& MessageBox(SceneObject& parent) {
    SceneObject& canvas = parent.AddChild("PopupDialogCanvas");
    canvas.Add<RectTransform>().Stretch();
    canvas.Add<Canvas>().sortOrder = kMessageBoxOrder;
    Dimmer(canvas);

    constexpr Vec2 kBoxSize{860, 440};
    UiImage& panel = UiKit::Panel(canvas, "Panel", kBoxSize);
    panel.Object().Get<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kBoxSize);
    Label& text = UiKit::Title(panel.Object(), "Text", "", 72);
    text.Object().Get<RectTransform>()->Place({0.5f, 1}, {0, -50}, {780, 220});
    // The text starts empty and is set later to messages of unknown length: long ones shrink to
    // fit the 780 by 220 area, short ones stop at 72.
    text.bestFit = true;
    text.maxSize = 72;
    Button& ok = UiKit::BigButton(panel.Object(), "Ok", "OK", UiKit::kMint, {300, 120});
    ok.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 50}, {300, 120});

    Vorlen::UI::PopupDialogCanvas& box = canvas.Add<Vorlen::UI::PopupDialogCanvas>();
    box.text = &text;
    box.btnClose = &ok;
    ok.NameBy(box, "btnClose");
    return canvas;
}

SceneObject& LoadingAd() {
    // Two canvases under one object, which opens and closes them together: the dim's and the card's.
    SceneObject& overlay = SceneObject::Create("FakePreloaderAd");
    SceneObject& dim = overlay.AddChild("Dim");
    dim.Add<RectTransform>().Stretch();
    dim.Add<Canvas>().sortOrder = kLoadingAdDimOrder;
    Dimmer(dim);
    SceneObject& canvas = overlay.AddChild("Card");
    canvas.Add<RectTransform>().Stretch();
    canvas.Add<Canvas>().sortOrder = kLoadingAdOrder;
    constexpr Vec2 kCard{640, 400};
    UiImage& panel = UiKit::Panel(canvas, "Panel", kCard);
    panel.Object().Get<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, kCard);

    // A ring with a gap, turning: three quarters of a coral disk under a cream one.
    RectTransform& icon = UiSystem::AddElement(panel.Object(), "Spinner");
    icon.Place({0.5f, 0.5f}, {0, 50}, {150, 150});
    // Filled to 0.75 of a full turn, the disk leaves a gap of 90 degrees, without which the
    // turning could not be seen.
    UiImage& ring = icon.Object().Add<UiImage>(KitSprites::Disk(), UiImage::Type::Filled);
    ring.color = UiKit::kCoral;
    ring.fillMethod = UiImage::FillMethod::Radial360;
    ring.fillAmount = 0.75f;
    RectTransform& hole = UiSystem::AddElement(icon.Object(), "Hole");
    // An inset of 28 on each side of 150 leaves a 94-wide disk, so the ring is 28 thick. Its cream
    // has to match the card for it to pass as a hole.
    hole.Stretch(28);
    hole.Object().Add<UiImage>(KitSprites::Disk()).color = UiKit::kCream;
    icon.Object().Add<Vorlen::Spinner>().rotationSpeed = {0, 0, -270};

    Label& text = UiKit::Title(panel.Object(), "Text", "Loading ad...", 60);
    text.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 40}, {560, 100});
    overlay.Add<Vorlen::FakePreloaderAd>();
    return overlay;
}

}  // namespace SdkPopups
