/*
 * Follows one finger from press to release and decides whether it made a tap, which OnTapped hands
 * to the derived class. Tick runs apart from those events: it eases a value between 0 and 1
 * towards the pressed state and turns it into a scale or a tint. Both paths ask IsInteractable
 * afresh, so a control disabled during a press stops looking pressed and does not tap.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/TypeName.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

/// Seconds for the press to show, or to wear off.
constexpr float kFeedbackTime = 0.06f;

}  // namespace

// Walks from its own object up to the root. An enabled group that is not interactable blocks it,
// unless a nearer one with ignoreParentGroups has already ended the walk. Its own flag comes
// first, and no group overrides it.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Ref<SceneObject> at = &Object(); at; at = at->Parent()) {
        for (Component* component : at->Components()) {
            const auto* group = ComponentAs<const CanvasGroup>(component);
            if (!group || !group->Enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Selectable::NameBy(const Tracked& holder, std::string_view field) {
    holderName_ = fmt::format("{}.{}", TypeName(typeid(holder)), field);
}

const std::string& Selectable::HolderName() const {
    return holderName_.empty() ? Object().Name() : holderName_;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // One finger at a time presses it; others that land on it are held and do nothing.
    if (finger_ || !IsInteractable()) return;
    finger_ = event.finger;
    onDown.Raise();
}

void Selectable::OnPointerUp(const PointerEvent& event, bool inside) {
    // An empty finger_ equals no finger, so the release of a press that was refused or dropped
    // ends here.
    if (finger_ != event.finger) return;
    // Cleared before the signal, so that onUp's listeners already see it as not pressed. The later
    // check also catches a listener that disables it.
    finger_.reset();
    onUp.Raise();
    if (inside && IsInteractable()) OnTapped();
}

Ref<Graphic> Selectable::Target() const {
    return targetGraphic ? targetGraphic : Get<Graphic>();
}

void Selectable::Tick(float seconds) {
    const bool usable = IsInteractable();
    const bool pressed = IsPressed() && usable;
    // The share of the full change this frame makes: 0.03 s gives 0.5, which with a pressedScale
    // of 0.92 shows as 0.96.
    const float step = seconds / kFeedbackTime;
    const float target = pressed ? 1.0f : 0.0f;
    feedback_ = target > feedback_ ? std::min(target, feedback_ + step) : std::max(target, feedback_ - step);

    const Ref<Graphic> graphic = Target();
    Color tint = usable ? kWhite : disabledTint;
    if (transition == Transition::Tint) tint = tint * Lerp(kWhite, pressedTint, feedback_);
    // The disabled tint applies under Scale as well as Tint; None shows plain white even when
    // disabled.
    if (graphic) graphic->SetStateTint(transition == Transition::None ? kWhite : tint);
    if (const Ref<RectTransform> rect = Get<RectTransform>()) {
        rect->SetFeedbackScale(transition == Transition::Scale ? Lerp(1.0f, pressedScale, feedback_) : 1.0f);
    }
}

// Drops the press without raising onUp, and restores the scale at once rather than easing it.
void Selectable::OnDeactivated() {
    finger_.reset();
    feedback_ = 0;
    if (const Ref<RectTransform> rect = Get<RectTransform>()) rect->SetFeedbackScale(1);
}
