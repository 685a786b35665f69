/*
 * Turns a sprite into a textured quad: its pixel size gives the extent in units, its pivot the
 * offset from the object, its rectangle the texture coordinates. Each call to `Shape` refills the
 * one `quad_` and returns a pointer to it, so a shape is good only until the next call. The
 * texture travels through `OverridesFor`, which lets sprites share one material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/RunStatic.h"

namespace {

struct Defaults {
    MaterialPtr sprite;
};

RunStatic<Defaults> defaults;

}  // namespace

MaterialPtr DefaultSpriteMaterial() {
    MaterialPtr& material = defaults->sprite;
    if (!material) {
        material = std::make_shared<Material>(Material::kUnlit);
        material->SetBlendMode(BlendMode::Alpha);
        material->SetCull(CullMode::Off);
    }
    return material;
}

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(DefaultSpriteMaterial());
    castShadows = false;
    receiveShadows = false;
}

Vec2 SpriteRenderer::Size() const {
    // A density of zero or less counts as 100, so the division holds: 200 by 50 pixels then
    // measure 2 by 0.5 units.
    const float perUnit = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    return sprite.rect.Size() / perUnit;
}

Mat4 SpriteRenderer::Placement(const ViewPoint* view) const {
    if (!billboard || !view) return Object().WorldMatrix();
    return ComposeMatrix(Object().Position(), view->rotation, Object().WorldScale());
}

::Bounds SpriteRenderer::Bounds() const {
    const Vec2 size = Size();
    const Vec2 low = -sprite.pivot * size;
    if (billboard) {
        // No view is known here, so the box must hold the quad at any rotation.
        const float reach = glm::length(size) * glm::length(Object().WorldScale());
        return ::Bounds::Around(Object().Position(), Vec3(2 * reach));
    }
    return ::Bounds{Vec3(low, 0), Vec3(low + size, 0)}.Transformed(Object().WorldMatrix());
}

RenderShape SpriteRenderer::Shape(const ViewPoint& view) const {
    quad_ = {};
    if (!sprite) return {nullptr, &quad_, Mat4(1)};
    const Vec2 size = Size();
    const Vec2 low = -sprite.pivot * size;
    const float width = static_cast<float>(sprite.texture->Width());
    const float height = static_cast<float>(sprite.texture->Height());
    // Sprite rectangles count from the texture's top; texture coordinates from its bottom.
    Vec2 uvLow{sprite.rect.x / width, 1 - (sprite.rect.y + sprite.rect.height) / height};
    Vec2 uvHigh{(sprite.rect.x + sprite.rect.width) / width, 1 - sprite.rect.y / height};
    // Flipping swaps texture coordinates and leaves the corners alone, so winding and bounds stay
    // the same.
    if (flipX) std::swap(uvLow.x, uvHigh.x);
    if (flipY) std::swap(uvLow.y, uvHigh.y);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 t{corner & 1 ? 1.0f : 0.0f, corner & 2 ? 1.0f : 0.0f};
        quad_.positions.emplace_back(low + t * size, 0);
        quad_.normals.push_back(-kForward);
        quad_.colors.push_back(color);
        quad_.uvs.push_back(glm::mix(uvLow, uvHigh, t));
    }
    quad_.indices = {0, 2, 1, 1, 2, 3};
    return {nullptr, &quad_, Placement(&view)};
}

PropertySheet SpriteRenderer::OverridesFor(int slot) const {
    PropertySheet overrides;
    if (sprite) overrides.SetTexture(Material::kMainTex, sprite.texture);
    // Laid on last, so a property block that sets the main texture wins over the sprite's.
    overrides.Overlay(Renderer::OverridesFor(slot));
    return overrides;
}
