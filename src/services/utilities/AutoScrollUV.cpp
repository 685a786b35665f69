/*
 * Reads the material's tiling and offset once at start, then each frame adds speed times elapsed
 * time to the offset and hands it to the renderer in a property block; without a renderer, frames
 * do nothing.
 */
#include "services/utilities/AutoScrollUV.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace Vorlen {

void AutoScrollUV::OnStarted() {
    propertyId = PropertySheet::PropertyId(propertyName);
    _rend = Get<Renderer>();
    if (!_rend) return;
    const std::vector<MaterialPtr>& materials = _rend->SharedMaterials();
    if (targetMaterialSlot >= 0 && targetMaterialSlot < static_cast<int>(materials.size()) &&
        materials[targetMaterialSlot]) {
        _offset = materials[targetMaterialSlot]->GetVector(propertyId);
    }
}

void AutoScrollUV::OnFrame() {
    if (!_rend) return;
    // At speed 0.5, a 0.02 second frame adds 0.01.
    _offset.z += Time::Delta() * scrollSpeed.x;
    _offset.w += Time::Delta() * scrollSpeed.y;
    propBlock.SetVector(propertyId, _offset);
    _rend->SetPropertyBlock(propBlock, targetMaterialSlot);
}

}  // namespace Vorlen
