#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

/// What an operator plays at its tower: an idle bob, the hop in when the tower shows up, and a clip for each way of
/// attacking, whose middle fires the attack event. Bones: "Body", the figure as a whole.
namespace OperatorAnimator {

inline constexpr const char* kBody = "Body";

std::shared_ptr<const AnimatorController> Controller();

}  // namespace OperatorAnimator
