#include "content/master/Crosshair.h"

#include "combat/ui/AimUI.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace Crosshair {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kTickLength = 28;
constexpr float kTickWidth = 9;
constexpr float kDot = 10;
constexpr Color kTick = Color::Hex(0xFFF6E8);
constexpr Color kTickEdge = Color::Hex(0x3A2238, 0.75f);
constexpr float kEdge = 3;
constexpr Color kHintBack = Color::Hex(0x3A2238, 0.6f);

UiImage& Piece(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Color color) {
    UiImage& image = UiKit::Panel(parent, name, size);
    image.Object().Get<RectTransform>()->Place(anchor, {0, 0}, size);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

/// A light piece on a dark edge, to be seen on the lawn and on the sky alike.
void Tick(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size) {
    UiImage& edge = Piece(parent, name, anchor, size + Vec2(2 * kEdge), kTickEdge);
    Piece(edge.Object(), "light", kCentre, size, kTick);
}

}  // namespace

AimUI& Build(SceneObject& canvas) {
    RectTransform& root = UiSystem::AddElement(canvas, "AimUI");
    root.Stretch();
    // Under every screen: the pause popup and the result screens cover it.
    root.Object().SetSiblingIndex(0);
    AimUI& aim = root.Object().Add<AimUI>();
    root.Object().Add<CanvasGroup>().blocksRaycasts = false;

    RectTransform& holder = UiSystem::AddElement(root.Object(), "parent");
    holder.Stretch();
    aim.parent = holder.Object();

    // Four ticks on the edges of the reticle's square, which grows while the gun fires, and a dot in the middle.
    RectTransform& reticle = UiSystem::AddElement(holder.Object(), "reticle");
    reticle.Place(kCentre, {0, 0}, {aim.minSize, aim.minSize});
    aim.reticle = reticle;
    Tick(reticle.Object(), "top", {0.5f, 1}, {kTickWidth, kTickLength});
    Tick(reticle.Object(), "bottom", {0.5f, 0}, {kTickWidth, kTickLength});
    Tick(reticle.Object(), "left", {0, 0.5f}, {kTickLength, kTickWidth});
    Tick(reticle.Object(), "right", {1, 0.5f}, {kTickLength, kTickWidth});
    Tick(reticle.Object(), "dot", kCentre, {kDot, kDot});
    holder.Object().SetActive(false);

    // Low in the middle, where the first lesson's words stood, between the stick and the gun's panel: the top
    // holds the level's readings, and the thief shot at shows its marks under them.
    UiImage& hint = Piece(root.Object(), "tutorialAim", {0.5f, 0}, {580, 84}, kHintBack);
    hint.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, 95}, {580, 84});
    Label& text = UiKit::Text(hint.Object(), "label", "Aim at the thief to shoot", 38, {560, 80});
    text.raycastTarget = false;
    aim.tutorialAim = hint.Object();
    hint.Object().SetActive(false);
    return aim;
}

}  // namespace Crosshair
