#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace SkinnedMeshRendererExtenstion {

Tween DOBlendShape(SkinnedMeshRenderer& mesh, int index, float to, float seconds) {
    const Ref<SkinnedMeshRenderer> target = &mesh;
    return Tweens::To(
        target, [target, index] { return target->GetBlendShapeWeight(index); },
        [target, index](float weight) { target->SetBlendShapeWeight(index, weight); }, to, seconds);
}

}  // namespace SkinnedMeshRendererExtenstion
