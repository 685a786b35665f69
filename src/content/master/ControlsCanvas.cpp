/*
 * Builds the touch controls on one canvas and wires them together. The look pad feeds its drags to
 * the rotation joystick, the stick gives movement, and the canvas controller holds both. The jump
 * button stands apart from that controller, with its own component. The master scene hands the
 * stick and the two returned groups to its hooks, which fade the controls.
 */
#include "content/master/ControlsCanvas.h"

#include "content/screens/ScreenParts.h"
#include "core/joysticks/CanvasController.h"
#include "core/joysticks/JumpJoystick.h"
#include "core/joysticks/RotationJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace ControlsCanvas {

namespace {

constexpr Vec2 kStickAt{300, 280};
constexpr float kStickSize = 360;
// Measured from the bottom right corner, so a negative x moves the button inwards; the stick's
// offset is from the bottom left.
constexpr Vec2 kJumpAt{-230, 230};
constexpr Vec2 kJumpSize{220, 220};
constexpr Color kJumpHeld = Color::Hex(0xE8B13A);

}  // namespace

Controls Build() {
    SceneObject& canvas = UiSystem::CreateCanvas("CanvasController", kSortOrder);

    // First made, lowest drawn: the stick and the jump button above it take their touches first.
    RectTransform& pad = UiSystem::AddElement(canvas, "LookPad");
    pad.Stretch();
    pad.Object().Add<UiImage>().color = kClear;
    DragArea& drag = pad.Object().Add<DragArea>();
    RotationJoystick& look = pad.Object().Add<RotationJoystick>();
    look.dragArea = drag;

    Joystick& stick = UiKit::Stick(canvas, Quenda::Crandle::CanvasController::kMovement, kStickSize);
    stick.name = Quenda::Crandle::CanvasController::kMovement;
    stick.keys = true;
    stick.Object().Get<RectTransform>()->Place({0, 0}, kStickAt, {kStickSize, kStickSize});

    Button& jumpButton = UiKit::BigButton(canvas, "Jump", "Jump", UiKit::kYellow, kJumpSize);
    jumpButton.Object().Get<RectTransform>()->Place({1, 0}, kJumpAt, kJumpSize);
    ScreenParts::IconFace(jumpButton, ScreenIcons::Icon::Jump);
    JumpJoystick& jump = jumpButton.Object().Add<JumpJoystick>();
    jump.button = jumpButton;
    jump.jumpBg = jumpButton.Object().Get<UiImage>();
    // The button swaps its picture as it is held; without both it would turn into a bare white card.
    jump.jumpSprites = {KitSprites::Button(UiKit::kYellow), KitSprites::Button(kJumpHeld)};
    jumpButton.NameBy(jump, "button");

    Quenda::Crandle::CanvasController& controller = canvas.Add<Quenda::Crandle::CanvasController>();
    // The master scene reads the stick back from this field for its hooks, so it must be set
    // before the return.
    controller.MovementJoystick = stick;
    controller.RotationJoystick = look;
    // The look pad gets no group, so fading the stick and jump button leaves it as it is.
    return {controller, jump, stick.Object().Add<CanvasGroup>(), jumpButton.Object().Add<CanvasGroup>()};
}

}  // namespace ControlsCanvas
