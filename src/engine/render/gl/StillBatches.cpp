#include "engine/render/gl/StillBatches.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/LodGroup.h"
#include "engine/render/StillMeshes.h"
#include "engine/render/gl/GlResources.h"
#include "engine/scene/SceneObject.h"

namespace {

uint64_t Key(Lifetime renderer, int slot) {
    return (static_cast<uint64_t>(renderer.slot) << 32) | static_cast<uint32_t>(slot);
}

}  // namespace

bool StillBatches::DropGone() {
    const auto gone = [](const Lifetime& life) { return !life.IsAlive(); };
    if (std::ranges::none_of(merged_, gone)) return false;
    std::erase_if(batches_, [](const Batch& batch) { return !batch.root.IsAlive(); });
    std::erase_if(merged_, gone);
    return true;
}

void StillBatches::ForgetGone() {
    if (DropGone()) Index();
}

void StillBatches::Update(const std::vector<Ref<StillMeshes>>& roots, GlResources& resources) {
    bool changed = DropGone();
    for (const Ref<StillMeshes>& root : roots) {
        if (!root || std::ranges::find(merged_, root->Life()) != merged_.end()) continue;
        merged_.push_back(root->Life());
        Merge(*root, resources);
        changed = true;
    }
    if (changed) Index();
}

void StillBatches::Merge(const StillMeshes& root, GlResources& resources) {
    const SceneObject& top = root.Object();
    // Of a detail group, only the coarsest level is merged: it is what most views show, and the finer levels would
    // hold the most triangles twice over. Merged after what has no levels, the coarse levels of neighbouring props,
    // which a view shows together, lie in a row.
    /// By renderer of a detail group: whether it is of the coarsest level.
    std::unordered_map<const Renderer*, bool> coarsestOf;
    std::vector<Ref<LodGroup>> groups;
    top.CollectInChildren(groups, Search::IncludeInactive);
    for (const Ref<LodGroup>& group : groups) {
        for (size_t level = 0; level < group->levels.size(); ++level) {
            for (const Ref<Renderer>& renderer : group->levels[level].renderers) {
                if (renderer) coarsestOf[renderer.Get()] = level + 1 == group->levels.size();
            }
        }
    }

    struct Candidate {
        Renderer* renderer;
        int slot;
        bool coarse;
    };
    struct Kind {
        MaterialPtr material;
        int sortingOrder;
        bool receiveShadows;
        std::vector<Candidate> candidates;
    };
    std::vector<Kind> kinds;
    std::vector<Ref<MeshRenderer>> renderers;
    top.CollectInChildren(renderers, Search::IncludeInactive);
    for (const Ref<MeshRenderer>& ref : renderers) {
        MeshRenderer& renderer = *ref;
        // A class of its own may draw another shape or other values than its mesh and materials.
        if (typeid(renderer) != typeid(MeshRenderer) || !renderer.mesh || renderer.mesh->IsEmpty()) continue;
        if (renderer.HasPropertyBlocks()) continue;
        const auto level = coarsestOf.find(&renderer);
        if (level != coarsestOf.end() && !level->second) continue;
        const std::vector<MaterialPtr>& materials = renderer.SharedMaterials();
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
            const MaterialPtr& material = materials[slot];
            // What blends is drawn far to near, one by one.
            if (!material || material->IsBlended() || material->EffectiveRenderQueue() >= RenderQueue::kTransparent) {
                continue;
            }
            auto kind = std::ranges::find_if(kinds, [&](const Kind& k) {
                return k.sortingOrder == renderer.sortingOrder && k.receiveShadows == renderer.receiveShadows &&
                       *k.material == *material;
            });
            if (kind == kinds.end()) {
                kinds.push_back({material->Clone(), renderer.sortingOrder, renderer.receiveShadows, {}});
                kind = kinds.end() - 1;
            }
            kind->candidates.push_back({&renderer, slot, level != coarsestOf.end()});
        }
    }

    for (Kind& kind : kinds) {
        if (kind.candidates.size() < 2) continue;
        // Each mesh read once a kind, such as the one that every bush shares; let go before the next kind, so that
        // no more than one kind's triangles are held twice over.
        std::unordered_map<const Mesh*, MeshData> read;
        std::ranges::stable_sort(kind.candidates, {}, &Candidate::coarse);
        Batch batch{root.Life(), kind.material, kind.sortingOrder, kind.receiveShadows, nullptr, {}};
        MeshData merged;
        for (const Candidate& candidate : kind.candidates) {
            const MeshPtr& mesh = static_cast<MeshRenderer*>(candidate.renderer)->mesh;
            auto [found, added] = read.try_emplace(mesh.get());
            if (added) found->second = resources.Read(mesh);
            const MeshData& data = found->second;
            if (data.indices.empty()) continue;
            const Mat4& matrix = candidate.renderer->Object().WorldMatrix();
            // As the surface program turns the normals: it makes them unit length after.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
            const auto base = static_cast<uint32_t>(merged.positions.size());
            batch.members.push_back({candidate.renderer, candidate.slot, mesh, matrix,
                                     static_cast<uint32_t>(merged.indices.size()),
                                     static_cast<uint32_t>(data.indices.size())});
            for (size_t v = 0; v < data.positions.size(); ++v) {
                merged.positions.push_back(Vec3(matrix * Vec4(data.positions[v], 1)));
                merged.normals.push_back(normalMatrix * data.normals[v]);
            }
            merged.colors.insert(merged.colors.end(), data.colors.begin(), data.colors.end());
            merged.uvs.insert(merged.uvs.end(), data.uvs.begin(), data.uvs.end());
            for (const uint32_t index : data.indices) merged.indices.push_back(base + index);
        }
        if (batch.members.size() < 2) continue;
        batch.mesh = Mesh::Make(std::move(merged), "still batch", Mesh::Keep::DrawnOnly);
        resources.Upload(batch.mesh);
        batches_.push_back(std::move(batch));
    }
}

void StillBatches::Index() {
    places_.clear();
    for (size_t b = 0; b < batches_.size(); ++b) {
        const std::vector<Member>& members = batches_[b].members;
        for (size_t m = 0; m < members.size(); ++m) {
            const Renderer* renderer = members[m].renderer.Get();
            if (!renderer) continue;
            places_[Key(renderer->Life(), members[m].slot)] = {renderer->Life(),
                                                               {static_cast<int>(b), static_cast<int>(m)}};
        }
    }
}

StillBatches::Place StillBatches::Find(const Renderer& renderer, int slot) const {
    const auto found = places_.find(Key(renderer.Life(), slot));
    if (found == places_.end() || found->second.renderer != renderer.Life()) return {};
    return found->second.place;
}

bool StillBatches::Matches(Place place, const Renderer& renderer, const RenderShape& shape,
                           const Material& material) const {
    const Batch& batch = batches_[static_cast<size_t>(place.batch)];
    const Member& member = batch.members[static_cast<size_t>(place.member)];
    return shape.mesh == member.mesh && shape.matrix == member.matrix && !renderer.HasPropertyBlocks() &&
           renderer.sortingOrder == batch.sortingOrder && renderer.receiveShadows == batch.receiveShadows &&
           material == *batch.material;
}
