#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

class Camera;

/// Which outlines a renderer draws: the high look outlines props and characters, the low look characters only.
enum class OutlineKind { None, Prop, Character };

/// What drawing sees of a renderer in one view.
struct RenderShape {
    /// Uploaded once and shared.
    MeshPtr mesh;
    /// Made for this view and uploaded at each draw; used when there is no `mesh`.
    const MeshData* transient = nullptr;
    Mat4 matrix;
};

/// Where a shape is looked at from, for things that turn to face the viewer.
struct ViewPoint {
    Vec3 position;
    Quat rotation;
};

/// Draws something of its object with its materials, one draw per material slot. An empty slot draws nothing.
/// The object's layer decides which cameras see it.
class Renderer : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    OutlineKind outline = OutlineKind::None;
    /// Kept for the scenes that switch it; the renderer culls by view and bounds only, never by occluders.
    bool allowOcclusionWhenDynamic = true;
    /// Within one render queue, a higher order draws later.
    int sortingOrder = 0;

    const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(MaterialPtr material) { SetSharedMaterials({std::move(material)}); }

    /// This renderer's own copies of its materials, made on the first call; changing them changes no other renderer.
    const std::vector<MaterialPtr>& Materials();
    MaterialPtr Material();
    /// Takes these as the renderer's own, as they are.
    void SetMaterials(std::vector<MaterialPtr> materials);

    /// `slot` -1 is the block of the whole renderer, under which each slot's own block lies.
    void GetPropertyBlock(MaterialPropertyBlock& block, int slot = -1) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = -1);
    /// The values that override slot's material: the renderer's block, then the slot's.
    virtual PropertySheet OverridesFor(int slot) const;
    /// Whether any block has been set on it, perhaps an empty one: without, its materials draw as they are.
    bool HasPropertyBlocks() const { return !block_.IsEmpty() || !slotBlocks_.empty(); }

    /// In world space, as last moved.
    virtual ::Bounds Bounds() const = 0;
    /// Holds `Bounds()`, perhaps loosely, and may cost less: what drawing culls by before it needs the shape.
    virtual ::Bounds CullingBounds() const { return Bounds(); }
    virtual RenderShape Shape(const ViewPoint& view) const = 0;

    /// Whether some enabled camera that draws its layer has its bounds in view. Worked out on asking, so that drawing
    /// changes nothing that play reads.
    bool IsVisible() const;
    bool IsVisibleTo(const Camera& camera) const;

private:
    std::vector<MaterialPtr> materials_;
    bool ownMaterials_ = false;
    MaterialPropertyBlock block_;
    std::vector<std::pair<int, MaterialPropertyBlock>> slotBlocks_;
};

/// The box round everything drawn under `object`, active parts only; empty (its min above its max) when nothing is.
::Bounds DrawnBounds(const SceneObject& object);

/// Draws a mesh at its object's transform.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) { SetSharedMaterial(std::move(material)); }

    ::Bounds Bounds() const override;
    RenderShape Shape(const ViewPoint& view) const override;
};
