#include "engine/camera/CameraBrain.h"

#include "engine/base/ActiveList.h"
#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

RunStatic<ActiveList<CameraBrain>> brains;

}  // namespace

void CameraBrain::StepAll() {
    const float seconds = Time::Delta();
    brains->ForEach([&](CameraBrain& brain) { Faults::Guard(typeid(CameraBrain), [&] { brain.Step(seconds); }); });
}

bool CameraBrain::IsShowing(const VirtualCamera& camera) {
    bool showing = false;
    brains->ForEach([&](CameraBrain& brain) {
        showing = showing || brain.active_ == &camera || (brain.blend_ && brain.blend_->from == &camera);
    });
    return showing;
}

void CameraBrain::OnActivated() {
    brains->Add(this);
}

void CameraBrain::OnDeactivated() {
    brains->Remove(this);
}

Ref<VirtualCamera> CameraBrain::Choose() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Live()) {
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->OutranksOnEqualPriority(*best))) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::Step(float seconds) {
    if (blend_) blend_->elapsed += seconds;

    const Ref<VirtualCamera> outgoing = active_;
    const Ref<VirtualCamera> chosen = Choose();
    const bool takesOver = chosen && chosen != active_;
    if (takesOver) TakeOver(chosen);
    if (!active_) {
        // The camera went with its scene: hold the last view, and let nobody wait on a blend that cannot end.
        blend_.reset();
        return;
    }

    // A camera that has gone quiet holds its last pose; one that still runs goes on updating, live or not.
    if (active_->IsActiveAndEnabled()) active_->UpdatePose(seconds);
    if (blend_ && blend_->from && blend_->from->IsActiveAndEnabled()) {
        blend_->from->UpdatePose(seconds);
        blendStart_ = blend_->from->Pose();
    }
    // A hair of slack, so that a blend of whole frames ends on its last frame despite rounding.
    if (blend_ && blend_->elapsed >= blend_->style.seconds - 1e-5f) blend_.reset();
    Show(blend_ ? CameraPose::Mix(blendStart_, active_->Pose(), blend_->style.Weight(blend_->elapsed))
                : active_->Pose());

    // Last, so that whoever hears it finds the brain showing the new camera already.
    if (takesOver) OnCameraActivated.Raise(chosen, outgoing);
}

void CameraBrain::TakeOver(Ref<VirtualCamera> incoming) {
    const bool wasBlending = blend_.has_value();
    blend_.reset();
    CameraBlend style = defaultBlend;
    if (incoming->blend) {
        style = *incoming->blend;
    } else if (active_ && active_->blend) {
        style = *active_->blend;
    }
    if (hasShown_ && !style.IsCut()) {
        // From the view as it was last shown, which is where the old camera or the old blend left it.
        const Ref<VirtualCamera> from = wasBlending ? Ref<VirtualCamera>() : active_;
        blend_ = Blend{from, incoming, 0, style};
        blendStart_ = output_;
    }
    active_ = incoming;
    // It starts where it wants to be rather than gliding in from wherever it was last shown.
    incoming->ResetDamping();
}

void CameraBrain::Show(const CameraPose& pose) {
    output_ = pose;
    hasShown_ = true;
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
    if (const Ref<Camera> camera = Get<Camera>()) camera->fieldOfView = pose.fieldOfView;
    OnShown.Raise();
}
