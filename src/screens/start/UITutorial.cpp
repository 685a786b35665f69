/*
 * Keeps the HUD and the sticks away until the player first touches the screen, then switches
 * itself off and brings both back.
 */
#include "screens/start/UITutorial.h"

#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "engine/input/Input.h"
#include "screens/hud/UIGameplay.h"

namespace _00_Travane::Scripts {

void UITutorial::ShowHud(bool shown) {
    const Ref<UiController> hub = UiController::Instance();
    if (hub && hub->UIGameplay) hub->UIGameplay->Show(shown, true);
}

void UITutorial::OnActivated() {
    if (const Ref<Quenda::Crandle::CanvasController> sticks = Quenda::Crandle::CanvasController::Instance())
        sticks->WaitForCameraThenSetActive(false);
    ShowHud(false);
}

void UITutorial::OnFrame() {
    // Repeated every frame, so a HUD that something else shows in the meantime is hidden again.
    ShowHud(false);
    if (!Input::AnyTouchBegan()) return;
    // Switched off once the touch has come, so that later frames do not hide the HUD again.
    Object().SetActive(false);
    if (const Ref<Quenda::Crandle::CanvasController> sticks = Quenda::Crandle::CanvasController::Instance())
        sticks->WaitForCameraThenSetActive(true);
    ShowHud(true);
}

}  // namespace _00_Travane::Scripts
