/*
 * Builds the sleep ease from five keys, steepest between 0.15 and 0.45.
 */
#include "content/animators/CharacterAnimation.h"

namespace CharacterAnimation {

Curve SleepCurve() {
    return {{0, 0}, {0.15f, 0.08f}, {0.45f, 0.7f}, {0.7f, 0.95f}, {1, 1}};
}

}  // namespace CharacterAnimation
