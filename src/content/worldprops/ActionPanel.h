#pragma once

class SceneObject;
class UiInteractInput;

namespace WorldProps {

/// The in-level action panel under the gameplay HUD: the ride buttons and the hide button at the bottom right,
/// the disguise button above them, the hide-time gauge, the start button and the alert line. Each button is the
/// child named as the panel's field that holds it. Given the HUD's top row, the gauge stands in it instead, under
/// the hider tally, and whatever hides the HUD hides the gauge with it.
UiInteractInput& ActionPanel(SceneObject& hud, SceneObject* topRow = nullptr);

}  // namespace WorldProps
