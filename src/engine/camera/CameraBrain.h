#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

/// Sits on the object of a rendering `Camera` and shows, through it, the live virtual camera of highest priority.
/// When another one takes over it blends there, or cuts; the first one it ever shows it cuts to. Steps in the frame's
/// camera step, after every late frame step, so it sees characters where they ended the frame.
class CameraBrain : public Component {
public:
    /// How to pass to a camera that takes over. A blend begun while another runs starts from the view as it stands.
    CameraBlend defaultBlend;

    /// Raised when a camera takes over, with it and the one it takes over from (none for the first).
    Signal<Ref<VirtualCamera>, Ref<VirtualCamera>> OnCameraActivated;
    /// Raised each step once the view is placed: for what judges the frame from where it is seen, which a late frame
    /// step, before the brain's, sees only as it stood the frame before.
    Signal<> OnShown;

    /// Under way from one camera to the next.
    struct Blend {
        /// None when the blend starts from where an earlier blend had got to.
        Ref<VirtualCamera> from;
        Ref<VirtualCamera> to;
        float elapsed = 0;
        /// The incoming camera's own way, else the outgoing one's, else the brain's default.
        CameraBlend style;
    };

    /// The camera shown now, or the one being blended to; none before any camera went live.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return active_; }
    bool IsBlending() const { return blend_.has_value(); }
    const std::optional<Blend>& ActiveBlend() const { return blend_; }
    /// What it showed last.
    const CameraPose& Output() const { return output_; }

    /// Whether any brain shows the camera now, alone or as either end of a blend.
    static bool IsShowing(const VirtualCamera& camera);

    /// For the frame loop, once a frame.
    static void StepAll();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Step(float seconds);
    /// The camera that should be shown, or none.
    static Ref<VirtualCamera> Choose();
    void TakeOver(Ref<VirtualCamera> incoming);
    void Show(const CameraPose& pose);

    Ref<VirtualCamera> active_;
    std::optional<Blend> blend_;
    /// Where the blend starts from: the `from` camera's pose while it updates, else the view when the blend began.
    CameraPose blendStart_;
    CameraPose output_;
    bool hasShown_ = false;
};
