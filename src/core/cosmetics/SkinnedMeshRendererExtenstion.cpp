#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"

#include <memory>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace SkinnedMeshRendererExtenstion {

Tween DOBlendShape(SkinnedMeshRenderer& mesh, int index, float to, float seconds) {
    const Ref<SkinnedMeshRenderer> target = &mesh;
    return Tweens::To(
        target, [target, index] { return target->GetBlendShapeWeight(index); },
        [target, index](float weight) { target->SetBlendShapeWeight(index, weight); }, to, seconds);
}

Tween DOBlendShapes(std::span<const Ref<SkinnedMeshRenderer>> parts, int index, float to, float seconds) {
    struct Part {
        Ref<SkinnedMeshRenderer> mesh;
        float from = 0;
    };
    auto body = std::make_shared<std::vector<Part>>();
    for (const Ref<SkinnedMeshRenderer>& part : parts) {
        if (part && part->BlendShapeCount() > index) body->push_back({part, 0});
    }
    if (body->empty()) return {};
    // The tween runs the share of the way from 0 to 1, which comes out as the eased time itself, and each part
    // works its weight from that as a tween of its own weight would.
    return Tweens::To(
        body->front().mesh,
        [body, index] {
            for (Part& part : *body) {
                if (part.mesh) part.from = part.mesh->GetBlendShapeWeight(index);
            }
            return 0.0f;
        },
        [body, index, to](float share) {
            for (const Part& part : *body) {
                if (part.mesh) part.mesh->SetBlendShapeWeight(index, part.from + (to - part.from) * share);
            }
        },
        1.0f, seconds);
}

}  // namespace SkinnedMeshRendererExtenstion
