/*
 * Builds pieces of screen as child objects and hands back references to their components, so the
 * caller can go on wiring them. The path runs from At, which adds a placed rectangle, through
 * IconImage, which puts a picture on it, to the buttons and offer cards made from both. Functions
 * that take a finished button read its sizeDelta as its real size, so it needs its size first and
 * must not be stretched. An offer is put together in order: OfferCard makes the card that
 * OfferButtons and OfferAmount then fill.
 */
#include "content/screens/ScreenParts.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace ScreenParts {

RectTransform& At(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    return UiSystem::AddElement(parent, std::move(name)).Place(anchor, position, size);
}

SceneObject& ScreenRoot(SceneObject& canvas, std::string name) {
    RectTransform& rect = UiSystem::AddElement(canvas, std::move(name));
    rect.Stretch();
    return rect.Object();
}

UiImage& Dim(SceneObject& parent, float alpha) {
    RectTransform& rect = UiSystem::AddElement(parent, "dim");
    rect.Stretch();
    UiImage& shade = rect.Object().Add<UiImage>();
    shade.color = UiKit::kInk.WithAlpha(alpha);
    return shade;
}

UiImage& IconImage(SceneObject& parent, std::string name, ScreenIcons::Icon icon, Vec2 anchor, Vec2 position,
                   float size) {
    UiImage& image = At(parent, std::move(name), anchor, position, Vec2(size)).Object().Add<UiImage>();
    image.sprite = ScreenIcons::Get(icon);
    image.preserveAspect = true;
    // The icon takes no touches, so a tap on it is left to the button it lies on.
    image.raycastTarget = false;
    return image;
}

Button& IconButton(SceneObject& parent, std::string name, ScreenIcons::Icon icon, std::string text, Color color,
                   Vec2 size) {
    Button& button = UiKit::BigButton(parent, std::move(name), std::move(text), color, size);
    IconBeside(button, icon);
    return button;
}

// Works from the button's height alone. A button of 420 by 140 gets an icon 86.8 wide, starting
// 30.8 from the left edge.
UiImage& IconBeside(Button& button, ScreenIcons::Icon icon) {
    const Vec2 size = button.Get<RectTransform>()->sizeDelta;
    const float side = size.y * 0.62f;
    UiImage& image = IconImage(button.Object(), "icon", icon, {0, 0.5f}, {size.y * 0.22f, 6}, side);
    // The words make room for the icon.
    const Ref<RectTransform> words = LabelOf(button).Rect();
    // Anchored to the whole face, the words take a size relative to it. For a height of 140 they
    // are 152.8 narrower than the button and shifted right by 64.4; about a central pivot that
    // leaves 140.8 free on the left for the icon and 12 on the right.
    words->anchorMin = {0, 0};
    words->anchorMax = {1, 1};
    words->sizeDelta = {-(side + size.y * 0.3f) - 24, -24};
    words->anchoredPosition = {(side + size.y * 0.3f) / 2, 5};
    return image;
}

UiImage& IconFace(Button& button, ScreenIcons::Icon icon, float share) {
    // Only the text goes; the label object stays, so LabelOf still finds it afterwards.
    LabelOf(button).text.clear();
    const Vec2 size = button.Get<RectTransform>()->sizeDelta;
    // Raised a little, as the words were: the lip takes the bottom of the face.
    return IconImage(button.Object(), "icon", icon, {0.5f, 0.5f}, {0, 5}, std::min(size.x, size.y) * share);
}

Button& RoundButton(SceneObject& parent, std::string name, ScreenIcons::Icon icon, Color color, float size) {
    RectTransform& rect = UiSystem::AddElement(parent, std::move(name));
    // Only the size is set here. The caller puts the button in its place, for instance with Place,
    // which keeps that size.
    rect.sizeDelta = Vec2(size);
    UiImage& face = rect.Object().Add<UiImage>(KitSprites::Button(color), UiImage::Type::Sliced);
    // The border shrinks and grows with the button: at size 80 it is drawn at half scale.
    face.borderScale = size / 160;
    Button& button = rect.Object().Add<Button>();
    IconImage(rect.Object(), "icon", icon, {0.5f, 0.5f}, {0, 4}, size * 0.6f);
    return button;
}

Label& LabelOf(Button& button) {
    // Needs a child named "label" that holds a Label, since neither lookup is checked. RoundButton
    // adds no such child, so its buttons are not for IconBeside or IconFace.
    return *button.Object().Find("label")->Get<Label>();
}

void Place(Button& button, Vec2 anchor, Vec2 position) {
    const Ref<RectTransform> rect = button.Get<RectTransform>();
    rect->Place(anchor, position, rect->sizeDelta);
}

Button& CornerClose(SceneObject& card, const Tracked& holder, const std::string& field, float size) {
    Button& close = UiKit::CloseButton(card, field, size);
    // The positive offset pushes the button 30 units out past the card's corner, both ways.
    Place(close, {1, 1}, {30, 30});
    close.NameBy(holder, field);
    return close;
}

SceneObject& OfferCard(SceneObject& root, const std::string& title, float titleSize) {
    Dim(root);
    RectTransform& card = At(root, "container", {0.5f, 0.5f}, {0, 0}, {900, 600});
    card.pivot = {0.5f, 0.5f};
    card.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced).color = UiKit::kCream;
    UiKit::Title(card.Object(), "title", title, titleSize).Rect()->Place({0.5f, 1}, {0, -30}, {820, 120});
    return card.Object();
}

OfferAnswers OfferButtons(SceneObject& card, const Tracked& holder, const std::string& takeField,
                          const std::string& takeWords) {
    Button& take = IconButton(card, takeField, ScreenIcons::Icon::Play, takeWords, UiKit::kMint, {420, 140});
    // The anchor is at the foot of the card, so 50 is the height of the lower edge and the middle
    // lies at 50 + 140 / 2 = 120.
    Place(take, {0.5f, 0}, {-200, 50});
    take.NameBy(holder, takeField);
    // Smaller, and level with the middle of the video button.
    Button& pass = UiKit::BigButton(card, "passButton", "No thanks", UiKit::kCream, {320, 110});
    // 65 + 110 / 2 gives the same 120. Sideways the buttons span -410 to 10 and 60 to 380, so a
    // wider one eats into the gap of 50.
    Place(pass, {0.5f, 0}, {220, 65});
    pass.NameBy(holder, "passButton");
    return {take, pass};
}

Label& OfferAmount(SceneObject& card) {
    SceneObject& amount = At(card, "amount", {0.5f, 0.5f}, {0, 40}, {520, 140}).Object();
    // The coin's 120 and the words' 380 share a row 520 wide, which leaves 20 between them.
    UiKit::CoinIcon(amount, "coin", 120).Rect()->Place({0, 0.5f}, {0, 0}, {120, 120});
    Label& coins = UiKit::Title(amount, "coinText", "$500", 96);
    coins.Rect()->Place({1, 0.5f}, {0, 0}, {380, 130});
    return coins;
}

}  // namespace ScreenParts
