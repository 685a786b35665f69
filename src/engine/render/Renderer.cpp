/*
 * Keeps a renderer's materials and overrides, and works out whether cameras see it. Shared
 * materials are cloned on the first call to `Materials` or `Material`, and `ownMaterials_` then
 * keeps those copies in use until a shared list is set again. Visibility rests on the `Bounds` of
 * the renderer at hand, which for a mesh are its local bounds moved into the world.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    ownMaterials_ = false;
}

const std::vector<MaterialPtr>& Renderer::Materials() {
    if (!ownMaterials_) {
        for (MaterialPtr& material : materials_) {
            // Each slot gets its own clone, so one material shared by two slots becomes two that
            // change apart. Empty slots stay empty.
            if (material) material = material->Clone();
        }
        ownMaterials_ = true;
    }
    return materials_;
}

MaterialPtr Renderer::Material() {
    const std::vector<MaterialPtr>& own = Materials();
    return own.empty() ? nullptr : own.front();
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    // Counted as the renderer's own, so `Materials` will not clone them: changes made through it
    // reach the very objects passed in here.
    ownMaterials_ = true;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int slot) const {
    block.Clear();
    // A negative slot means the block for the whole renderer. For a slot, only that slot's own
    // block is read, without the whole renderer's values.
    if (slot < 0) {
        block.Overlay(block_);
        return;
    }
    for (const auto& [index, own] : slotBlocks_) {
        if (index == slot) block.Overlay(own);
    }
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int slot) {
    if (slot < 0) {
        block_ = block;
        return;
    }
    for (auto& [index, own] : slotBlocks_) {
        if (index == slot) {
            own = block;
            return;
        }
    }
    slotBlocks_.emplace_back(slot, block);
}

PropertySheet Renderer::OverridesFor(int slot) const {
    PropertySheet overrides;
    overrides.Overlay(block_);
    for (const auto& [index, own] : slotBlocks_) {
        // Laid on after the whole renderer's block, so the slot's value wins where both set one.
        if (index == slot) overrides.Overlay(own);
    }
    return overrides;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsActiveAndEnabled() && camera.IsActiveAndEnabled() && camera.cullingMask.Has(Object().Layer()) &&
           camera.Sees(Bounds());
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    return Camera::AnyActive([this](const Camera& camera) { return IsVisibleTo(camera); });
}

::Bounds DrawnBounds(const SceneObject& object) {
    std::vector<Ref<Renderer>> drawn;
    object.CollectInChildren(drawn, Search::ActiveOnly);
    ::Bounds box = ::Bounds::Empty();
    for (const Ref<Renderer>& renderer : drawn) {
        const ::Bounds part = renderer->Bounds();
        // Inverted bounds enclose nothing, yet including their corners would still stretch the
        // box.
        if (part.min.x > part.max.x) continue;
        box.Include(part.min);
        box.Include(part.max);
    }
    return box;
}

::Bounds MeshRenderer::Bounds() const {
    // Without a mesh the bounds shrink to a point at the object, which `DrawnBounds` still takes
    // in.
    if (!mesh) return ::Bounds::Around(Object().Position(), Vec3(0));
    return mesh->LocalBounds().Transformed(Object().WorldMatrix());
}

RenderShape MeshRenderer::Shape(const ViewPoint& /*view*/) const {
    return {mesh, nullptr, Object().WorldMatrix()};
}
