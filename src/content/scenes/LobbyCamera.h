#pragma once

#include "engine/camera/VirtualCamera.h"

/// A lobby view: it stands where its object stands, looking at `target`, and sees as high as its field of view. The
/// width that a screen of `keptAspect` sees at the target is its picture, kept clear of the strip at the screen's
/// left that the lobby's buttons stand over. On a screen whose width beside the strip is narrower than that, so that
/// a tall phone sees the whole house and not a slice of it, it sees wider, up to `widest` degrees, where the picture
/// would start to bulge, and past that it stands back along its line to the target; it turns a little so the target
/// lies in the middle of the rest, and it climbs round the target, looking down more steeply, so that the height
/// it gains shows ground round the subject rather than sky over the hills. On one a little wider, where the picture
/// fits beside the strip but would reach under it from the middle, it only turns, as far as the picture must move to
/// clear the strip.
class LobbyCamera : public VirtualCamera {
public:
    Vec3 target{0};
    /// Width over height of the screen whose picture is kept across; 0 keeps the height alone.
    float keptAspect = 0;
    /// Of a screen's width, the share at its left that the kept picture stays clear of.
    float clearLeft = 0;
    /// Vertical, in degrees: the most it widens to on a narrow screen.
    float widest = 65;

protected:
    CameraPose ComputePose(float seconds, bool snap) override;
};
