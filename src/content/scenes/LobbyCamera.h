#pragma once

#include "engine/camera/VirtualCamera.h"

/// A lobby view: it stands where its object stands, looking at `target`, and sees as high as its field of view. On a
/// screen narrower than `keptAspect` it keeps instead the width that such a screen sees at the target, so that a tall
/// phone sees the whole house and not a slice of it: it sees wider, up to `widest` degrees, where the picture would
/// start to bulge, and past that it stands back along its line to the target. There it keeps that width clear of
/// the strip at the screen's left that the lobby's buttons stand over, turned a little so the target lies in the
/// middle of the rest.
class LobbyCamera : public VirtualCamera {
public:
    Vec3 target{0};
    /// Width over height of the narrowest screen whose picture is kept across; 0 keeps the height alone.
    float keptAspect = 0;
    /// Of a narrower screen's width, the share at its left that the kept picture stays clear of.
    float clearLeft = 0;
    /// Vertical, in degrees: the most it widens to on a narrow screen.
    float widest = 65;

protected:
    CameraPose ComputePose(float seconds, bool snap) override;
};
