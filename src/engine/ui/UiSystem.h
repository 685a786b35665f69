#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Canvas;
class Component;
class Graphic;
class RectTransform;
class SceneObject;
class Selectable;
struct DrawList2D;

/// The screens as a whole: laying out the canvases, routing fingers to widgets, drawing, and what the scripted
/// player may ask of them.
namespace UiSystem {

/// Canvases call these as they come into and go out of view; the number orders canvases of equal sort order.
uint64_t Register(Canvas& canvas);
void Unregister(Canvas& canvas);

/// For the frame loop, early in the frame and also while the game is suspended: lays out, hands this frame's touches
/// to the widgets they began on, and moves what moves by itself.
void Step(float seconds);
/// Works out every rectangle from the anchors, layout groups and size fitters. Later steps read the results.
void Layout();
/// Lays out and fills the frame's quads, for the renderer to draw over the scene.
const DrawList2D& BuildDrawList();
const DrawList2D& DrawList();

/// The topmost touch target under a point in screen pixels from the bottom left, or none.
Ref<Graphic> Raycast(Vec2 screen);
/// The component that a finger beginning there would be held by, or none.
Ref<Component> HandlerAt(Vec2 screen);

/// Every button and toggle a finger can reach now: shown, interactable and on top at its centre, named by what
/// holds it (`UiMainLobby.btnPlay`), with `#i` from 0 on names that repeat.
std::vector<std::string> ReachableButtons();
/// Where a reachable button's centre is, in screen pixels from the top left.
std::optional<Vec2> ReachableButtonCenter(std::string_view name);
/// A reachable button's rectangle on the canvas, in reference units from the bottom left.
std::optional<Rect> ReachableButtonArea(std::string_view name);
/// The markup of every label in view, in drawing order.
std::vector<std::string> VisibleTexts();
/// Presses and lifts a finger at the centre of that reachable button, over the next two frames. False, with the
/// reason, when no finger can reach it now.
bool Tap(std::string_view name, std::string& error);

/// A root with a canvas and its rectangle, in the active scene.
SceneObject& CreateCanvas(std::string name, int sortOrder = 0);
/// A child with a rectangle.
RectTransform& AddElement(SceneObject& parent, std::string name);

}  // namespace UiSystem
