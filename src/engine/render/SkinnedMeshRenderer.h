#pragma once

#include <vector>

#include "engine/render/Renderer.h"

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
    /// A box sure to hold the mesh as bent now, found from its bones alone: cheaper than bending every vertex,
    /// and as large as `Bounds` or larger.
    ::Bounds LooseBounds() const;
    RenderShape Shape(const ViewPoint& view) const override;

    /// The mesh as drawn now, in world space.
    const MeshData& Deformed() const;

private:
    bool IsSkinned() const;
    uint64_t PoseSignature() const;

    /// Per bone, the box of the vertices it moves, in its bind space and in the mesh's, and per bone and shape how
    /// far a whole weight of the shape moves them at most; made again when the mesh or its bind poses change.
    struct BoneBoxes {
        MeshPtr from;
        std::vector<Mat4> bindPoses;
        size_t boneCount = 0;
        /// False when some vertex's weights do not make up a whole; then only the bent mesh tells.
        bool usable = false;
        /// How far weights may fall short of or over a whole.
        float slack = 0;
        std::vector<::Bounds> bound;
        std::vector<::Bounds> unbound;
        /// By bone, then shape.
        std::vector<float> boundReach;
        std::vector<float> unboundReach;
    };
    const BoneBoxes& Boxes() const;

    std::vector<float> weights_;
    mutable BoneBoxes boxes_;
    mutable ::Bounds loose_;
    mutable uint64_t looseSignature_ = 0;
    // What drawing last made, kept so that the same pose is bent once.
    mutable MeshData deformed_;
    mutable uint64_t deformedSignature_ = 0;
    mutable MeshPtr deformedFrom_;
};
