/*
 * Turns a wheel for one chosen gondola and tells it when the ride is over. StartRotate works out
 * the end angle and starts a tween, which calls OnUpdateRotate to level the gondolas as it goes
 * and OnEndEffect when it is done.
 */
#include "gameplay/world/rides/Ferris.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "gameplay/world/rides/FerrisBox.h"

namespace {

constexpr float kQuarterTurn = 90;
constexpr float kHalfTurn = 180;

}  // namespace

void Ferris::StartRotate(Ref<FerrisBox> box) {
    if (!box || !ferrisPivot) return;
    currentBox = box;
    isGoing_ = true;
    rotateEndValue = ferrisPivot->LocalEuler();
    const float z = rotateEndValue.z;
    const float r = std::fmod(z, kQuarterTurn);
    // Rounds the start to the nearest quarter: z = 100 gives r = 10 and offset -10, z = 80 gives
    // offset 10, and a quarter turn ends at 180 from either.
    offsetAngle = (r >= kQuarterTurn / 2 ? kQuarterTurn : 0) - r;
    const float turn = TypeRotate(*box) ? kHalfTurn : kQuarterTurn;
    rotateEndValue.z = z + turn + offsetAngle;
    Tweens::LocalRotate(*ferrisPivot, rotateEndValue, speed, RotateMode::FastBeyond360)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetOwner(this)
        .OnUpdate({this, &Ferris::OnUpdateRotate})
        .OnComplete({this, &Ferris::OnEndEffect});
}

bool Ferris::TypeRotate(const FerrisBox& box) const {
    return Object().PointToLocal(box.Object().Position()).x >= kFarSide;
}

void Ferris::OnUpdateRotate() {
    const Quat level = Object().Rotation();
    for (const Ref<FerrisBox>& box : ferrisBoxes) {
        if (box) box->Object().SetRotation(level);
    }
}

void Ferris::OnEndEffect() {
    if (!currentBox) return;
    for (const Ref<FerrisBox>& box : ferrisBoxes) {
        if (box) box->CheckToShowTutorial();
    }
    // Called while isGoing_ is still true, so the gondolas refuse new riders until this returns.
    currentBox->FinishRide();
    currentBox = {};
    isGoing_ = false;
}
