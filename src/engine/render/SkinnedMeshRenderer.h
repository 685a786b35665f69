#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

class BonePlaces;

/// Draws a mesh bent by bones and blend shapes. Bones are scene objects that the animator moves; each vertex
/// follows up to four of them by its skin weights. Without bones the mesh stands at the renderer's own transform.
class SkinnedMeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    /// In the order that the mesh's skin indexes them.
    std::vector<Ref<SceneObject>> bones;
    /// Per bone: from the mesh's space into the bone's space as it stood when the mesh was bound.
    std::vector<Mat4> bindPoses;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
        SetSharedMaterial(std::move(material));
    }

    /// Binds the mesh as it stands now: takes the bones' present places as the pose the mesh was made in.
    void BindToCurrentPose();

    int BlendShapeCount() const;
    /// -1 when the mesh has no shape of that name.
    int BlendShapeIndex(std::string_view name) const;
    /// 0 to 100; a shape that was never set is at 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    ::Bounds Bounds() const override;
    /// From the bones alone, with no bending: a box round a ball per bone that holds every vertex the bone moves,
    /// through every blend shape at weights from 0 to 100.
    ::Bounds CullingBounds() const override;
    RenderShape Shape(const ViewPoint& view) const override;

    /// The mesh as drawn now, in world space.
    const MeshData& Deformed() const;

private:
    bool IsSkinned() const;
    uint64_t PoseSignature() const;
    /// Where the bones stand now, as every renderer moved by the same bones reads them; none once a bone is gone.
    const BonePlaces* PlacesOfBones() const;

    /// Per bone, in the bone's space as bound: a ball round every place its vertices may take.
    struct Reach {
        Vec3 center{0};
        float radius = -1;
    };
    const std::vector<Reach>& Reaches() const;

    std::vector<float> weights_;
    mutable std::vector<Reach> reaches_;
    mutable MeshPtr reachesFrom_;
    mutable std::shared_ptr<BonePlaces> places_;
    // The culling box as last found, and the bones' places and the binding it was found for.
    mutable ::Bounds culling_;
    mutable uint64_t cullingPlaces_ = 0;
    mutable size_t cullingBindPoses_ = 0;
    mutable MeshPtr cullingFrom_;
    // What drawing last made, kept so that the same pose is bent once.
    mutable MeshData deformed_;
    mutable uint64_t deformedSignature_ = 0;
    mutable MeshPtr deformedFrom_;
};
