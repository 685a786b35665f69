#pragma once

#include <vector>

#include "combat/channels/FloatingBubbleData.h"
#include "engine/base/Signal.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class RectTransform;
class UiImage;

namespace Vorlen::Mothwick {

/// An offer bubble that drifts across the screen along a random curve, from beyond the left edge to beyond the
/// right, and then ends.
class FloatingElement : public Component {
public:
    /// The area the bubble flies over: stretched over the screen.
    Ref<RectTransform> parent;
    /// Least and most points on the way.
    glm::ivec2 minMax{3, 5};
    /// Canvas units a second along the path.
    float duration = 10;
    /// The last path built, start and end included.
    std::vector<Vec3> path;
    Ref<UiImage> icon;

    /// The flight has ended; the bubble is inactive.
    Signal<FloatingElement&> OnKilled;
    /// The offer behind the bubble.
    Signal<> OnDoClickAction;

    void OnActivated() override;
    /// A bubble whose offer has gone with its level shrinks away.
    void OnFrame() override;

    void SetDataForBubble(const FloatingBubbleData& data);
    void ClearClickEvent();
    /// Runs the offer without a video.
    void OnClickButton();
    void StartFloating();
    /// Shrinks the bubble away over a second and then ends its flight at once.
    void Stop();

    /// An offer was given and has gone with its level.
    bool OfferGone() const { return hadOffer_ && !offer_; }

    /// The points of the next flight, in the parent's units from its bottom left.
    std::vector<Vec3> BuildPath() const;

private:
    void EndFlight();

    Tween flight_;
    Callback<> offer_;
    bool hadOffer_ = false;
    bool stopping_ = false;
};

}  // namespace Vorlen::Mothwick
