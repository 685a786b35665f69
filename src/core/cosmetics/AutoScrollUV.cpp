/*
 * Moves a texture across a material by adding to its offset each frame. The start-up step finds
 * the renderer and takes the starting offset from the shared material; the frame step then writes
 * the running offset to the material from `Materials`. Without a renderer, nothing scrolls.
 */
#include "core/cosmetics/AutoScrollUV.h"

#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void AutoScrollUV::OnCreated() {
    _materialTextureId = PropertySheet::PropertyId(materialTextureName);
}

void AutoScrollUV::OnStarted() {
    rend = Get<Renderer>();
    if (!rend) return;
    const auto& materials = rend->SharedMaterials();
    if (targetMaterialSlot < 0 || targetMaterialSlot >= static_cast<int>(materials.size())) return;
    if (materials[static_cast<size_t>(targetMaterialSlot)]) {
        offset = materials[static_cast<size_t>(targetMaterialSlot)]->GetTextureOffset(materialTextureName);
    }
}

void AutoScrollUV::OnFrame() {
    if (!rend) return;
    // Advances before the slot is checked, so the offset keeps running while the slot is out of
    // range or empty.
    offset += Time::Delta() * scrollSpeed;
    const auto& materials = rend->Materials();
    if (targetMaterialSlot < 0 || targetMaterialSlot >= static_cast<int>(materials.size())) return;
    if (const MaterialPtr& material = materials[static_cast<size_t>(targetMaterialSlot)]) {
        material->SetTextureOffset(materialTextureName, offset);
    }
}
