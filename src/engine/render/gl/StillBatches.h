#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

class GlResources;
class StillMeshes;

/// The mesh renderers under `StillMeshes` roots, merged by material into meshes in world space, each renderer's
/// triangles a stretch of the merged indices. A view draws a row of members that it would draw anyway, each as
/// it was merged, with one draw of their stretches.
class StillBatches {
public:
    struct Member {
        Ref<Renderer> renderer;
        int slot = 0;
        /// As merged: a member drawn otherwise now is drawn on its own.
        MeshPtr mesh;
        Mat4 matrix{1};
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    struct Batch {
        Lifetime root;
        /// A copy of the members' materials as they were merged, which every member still matches to be merged.
        MaterialPtr material;
        int sortingOrder = 0;
        bool receiveShadows = true;
        MeshPtr mesh;
        std::vector<Member> members;
    };

    struct Place {
        int batch = -1;
        int member = -1;
    };

    /// Merges what lies under the roots not merged before, and forgets the batches of roots that have gone.
    void Update(const std::vector<Ref<StillMeshes>>& roots, GlResources& resources);
    /// Forgets the batches of roots that have gone, letting go of their merged meshes.
    void ForgetGone();
    /// Where that slot of that renderer was merged; batch -1 for nowhere.
    Place Find(const Renderer& renderer, int slot) const;
    /// Whether the renderer's slot, about to be drawn with that mesh, matrix and material, still draws as merged.
    bool Matches(Place place, const Renderer& renderer, const RenderShape& shape, const Material& material) const;

    const Batch& operator[](int batch) const { return batches_[static_cast<size_t>(batch)]; }
    bool Empty() const { return batches_.empty(); }

private:
    void Merge(const StillMeshes& root, GlResources& resources);
    /// Forgets without indexing again; true when any had gone.
    bool DropGone();
    void Index();

    std::vector<Batch> batches_;
    std::vector<Lifetime> merged_;
    struct Entry {
        Lifetime renderer;
        Place place;
    };
    /// By the renderer's slot in the object table and the material slot.
    std::unordered_map<uint64_t, Entry> places_;
};
