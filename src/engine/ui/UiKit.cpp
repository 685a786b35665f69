/*
 * Builds ready-made widgets out of scene objects, sprites and components. Each builder adds a
 * sized child to the parent, puts the graphics and behaviour on it, and returns the component that
 * callers go on to adjust. Touches find a widget through its graphics: `UiSystem` looks for the
 * topmost graphic that takes touches, then climbs from it to a handler. So anything to be pressed
 * or dragged needs such a graphic, and decoration turns `raycastTarget` off.
 */
#include "engine/ui/UiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace UiKit {
namespace {

// The child that each builder starts from. Only the size is set here, so placing it is left to the
// caller.
RectTransform& Element(SceneObject& parent, std::string name, Vec2 size) {
    RectTransform& rect = UiSystem::AddElement(parent, std::move(name));
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

UiImage& Panel(SceneObject& parent, std::string name, Vec2 size) {
    RectTransform& rect = Element(parent, std::move(name), size);
    return rect.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
}

Button& BigButton(SceneObject& parent, std::string name, std::string text, Color color, Vec2 size) {
    RectTransform& rect = Element(parent, std::move(name), size);
    rect.Object().Add<UiImage>(KitSprites::Button(color), UiImage::Type::Sliced);
    Button& button = rect.Object().Add<Button>();
    // The size given here is only a start: `Stretch` then ties the label to the button, 12 in from
    // its edges.
    Label& label = Text(rect.Object(), "label", std::move(text), size.y * 0.4f, size);
    label.Rect()->Stretch(12);
    // The lip takes the bottom of the sprite; the words sit on the face above it.
    label.Rect()->anchoredPosition = {0, 5};
    label.bestFit = true;
    label.minSize = 16;
    // At the default height of 136 the words are at most 54.4 and may shrink to 16 to fit on their
    // one line.
    label.maxSize = size.y * 0.4f;
    label.wrap = false;
    return button;
}

Label& Title(SceneObject& parent, std::string name, std::string text, float fontSize) {
    // The box is 1.4 times the letters' size in height, so the default 96 gets 134.4.
    Label& label = Text(parent, std::move(name), std::move(text), fontSize, {1200, fontSize * 1.4f});
    label.outlineWidth = 0.1f;
    return label;
}

Label& Text(SceneObject& parent, std::string name, std::string text, float fontSize, Vec2 size) {
    RectTransform& rect = Element(parent, std::move(name), size);
    Label& label = rect.Object().Add<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.maxSize = fontSize;
    return label;
}

Button& CloseButton(SceneObject& parent, std::string name, float size) {
    RectTransform& rect = Element(parent, std::move(name), Vec2(size));
    // The image is also what a finger hits; the button has no graphic of its own to be found by.
    rect.Object().Add<UiImage>(KitSprites::Close());
    return rect.Object().Add<Button>();
}

UiImage& CoinIcon(SceneObject& parent, std::string name, float size) {
    UiImage& image = Element(parent, std::move(name), Vec2(size)).Object().Add<UiImage>(KitSprites::Coin());
    // An icon laid over a button must not take the button's touches, so the hit test passes it by.
    image.raycastTarget = false;
    return image;
}

UiImage& KeyIcon(SceneObject& parent, std::string name, float size) {
    UiImage& image = Element(parent, std::move(name), Vec2(size)).Object().Add<UiImage>(KitSprites::Key());
    image.raycastTarget = false;
    return image;
}

ProgressBar& Bar(SceneObject& parent, std::string name, Vec2 size, Color fill) {
    RectTransform& rect = Element(parent, std::move(name), size);
    UiImage& track = rect.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    track.color = kInk.WithAlpha(0.45f);
    // Borders follow the bar's height, so the ends keep their shape at every size: a height of 48
    // gives a scale of 0.75. The fill below uses the same scale, so that its ends match the
    // track's.
    track.borderScale = size.y / 64;
    RectTransform& fillRect = UiSystem::AddElement(rect.Object(), "fill");
    UiImage& fillImage = fillRect.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    fillImage.color = fill;
    fillImage.borderScale = size.y / 64;
    fillImage.raycastTarget = false;
    ProgressBar& bar = rect.Object().Add<ProgressBar>();
    // The fill is a child of the track and drawn after it, so it lies on top.
    bar.fill = fillRect;
    bar.SetValue(0.5f);
    return bar;
}

ScrollView& ScrollList(SceneObject& parent, std::string name, Vec2 size, float spacing) {
    RectTransform& rect = Element(parent, std::move(name), size);
    // A see-through touch target, so that a drag between rows still scrolls.
    rect.Object().Add<UiImage>().color = kClear;
    // Cuts the rows to the viewport for drawing and for touches alike, as the hit test checks the
    // same clip.
    rect.Object().Add<RectMask>();
    RectTransform& content = UiSystem::AddElement(rect.Object(), "content");
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top as well, added rows make it grow downwards while the first row stays in place.
    content.anchorMin = Vec2(0, 1);
    content.anchorMax = Vec2(1, 1);
    content.pivot = Vec2(0.5f, 1);
    content.sizeDelta = Vec2(0, size.y);
    VerticalLayoutGroup& column = content.Object().Add<VerticalLayoutGroup>();
    column.spacing = spacing;
    column.padding = {spacing, spacing, spacing, spacing};
    // Rows get their width from the column, so whoever adds one needs to choose only its height.
    column.controlChildWidth = true;
    column.forceExpandWidth = true;
    column.childAlignment = Alignment::UpperCenter;
    // The layout walk runs the fitter before it arranges the content, so the new height holds in
    // the same pass.
    content.Object().Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    ScrollView& scroll = rect.Object().Add<ScrollView>();
    scroll.content = content;
    return scroll;
}

Joystick& Stick(SceneObject& parent, std::string name, float size) {
    RectTransform& area = Element(parent, std::move(name), Vec2(size));
    // Takes the touches for the whole square, also where the ring and knob leave gaps; both of
    // those let touches through to it.
    area.Object().Add<UiImage>().color = kClear;
    RectTransform& base = Element(area.Object(), "background", Vec2(size));
    base.Object().Add<UiImage>(KitSprites::StickBase()).raycastTarget = false;
    // A child of the ring, so it moves along when the ring moves. At the default size of 300 it is
    // 126 across.
    RectTransform& knob = Element(base.Object(), "handle", Vec2(size * 0.42f));
    knob.Object().Add<UiImage>(KitSprites::StickKnob()).raycastTarget = false;
    Joystick& stick = area.Object().Add<Joystick>();
    stick.background = base;
    stick.handle = knob;
    stick.handleRange = 0.6f;
    return stick;
}

}  // namespace UiKit
