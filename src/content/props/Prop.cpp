/*
 * Turns props and one-off pieces into scene objects with renderers and box colliders. Recipes run
 * through `Make`, which keeps each result in a map by name, so repeated spawns reuse the same
 * meshes and materials; pieces bypass that map, and their caller holds what is to be reused.
 * Either way `Meshes` joins parts into as few draws as it can, `Dress` gives them materials, and
 * `AddRenderers` and `AddSolids` put them on the object.
 */
#include "content/props/Prop.h"

#include <algorithm>
#include <map>

#include "core/GameLayers.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Props {

namespace {

/// The prop fills a fifth of the view's height or more: close enough to see the coarse rows.
constexpr float kFineScreenHeight = 0.2f;

/// One detail as every copy draws it.
struct Drawn {
    // The three lists run in step: index i in each describes the same draw, and `AddRenderers`
    // reads them together.
    std::vector<MeshPtr> meshes;
    std::vector<MaterialPtr> materials;
    std::vector<bool> outlined;
};

// What is kept for one recipe. The solids, sheets and bounds in `model` stay filled even when its
// parts have been let go.
struct Made {
    PropModel model;
    Drawn fine;
    Drawn coarse;
    /// Whether `model` still holds the parts of both details.
    bool partsKept = false;
};

MaterialPtr MaterialOf(const Surface& surface) {
    auto material = std::make_shared<Material>(Material::kLit, surface.color);
    material->SetFloat("_Gloss", surface.gloss);
    material->SetFloat("_SelfLit", surface.emission);
    if (surface.texture) material->SetMainTexture(surface.texture);
    return material;
}

/// Parts that draw alike but for their colour: one mesh of them draws as they would one by one.
struct Batch {
    // Taken from the batch's first part. Its colour counts only while that part is alone.
    Surface surface;
    bool twoSided = false;
    // Points into the caller's model, which must stay unchanged until the meshes are made.
    std::vector<const ModelPart*> parts;

    /// Untextured and opaque, the colour can go into the vertices, where the shaders multiply it by the material's.
    static bool Joins(const Surface& surface) { return !surface.texture && surface.color.a == 1; }
    // Both sides must pass `Joins`, so a batch begun by a textured or see-through part never takes
    // a second one.
    bool Takes(const Surface& other, bool otherTwoSided) const {
        return Joins(surface) && Joins(other) && surface.gloss == other.gloss && surface.emission == other.emission &&
               surface.outlined == other.outlined && twoSided == otherTwoSided;
    }
};

/// A draw a batch of parts rather than one a part: a sofa's frame, cushions and feet are one draw.
PieceMeshes Meshes(const Model& model, const std::set<std::string>& sheets) {
    // Each part goes into the first batch that takes it, or starts a new one. Three parts alike
    // but for colour, red, blue and a half-transparent green, give two draws: red with blue, and
    // green by itself.
    std::vector<Batch> batches;
    PieceMeshes made;
    made.bounds = Bounds::Empty();
    for (const ModelPart& part : model.parts) {
        const bool twoSided = sheets.contains(part.name);
        const auto into =
            std::ranges::find_if(batches, [&](const Batch& b) { return b.Takes(part.surface, twoSided); });
        if (into != batches.end()) {
            into->parts.push_back(&part);
        } else {
            batches.push_back({part.surface, twoSided, {&part}});
        }
        const Bounds b = part.mesh.ComputeBounds();
        made.bounds.Include(b.min);
        made.bounds.Include(b.max);
    }
    for (const Batch& batch : batches) {
        // A part alone needs no tinting: its colour, and its texture if it has one, stay in the
        // surface for the material.
        if (batch.parts.size() == 1) {
            const ModelPart& part = *batch.parts.front();
            made.meshes.push_back(Mesh::Make(part.mesh, part.name, Mesh::Keep::DrawnOnly));
            made.surfaces.push_back(part.surface);
        } else {
            MeshData joined;
            for (const ModelPart* part : batch.parts) {
                // A copy, since the tinting below must not reach the model's own part.
                MeshData mesh = part->mesh;
                // Vertices without a colour count as white, so the tint alone shows on them. A
                // baked shade of 0.5 under a part colour of 0.8 gives 0.4.
                if (mesh.colors.size() < mesh.positions.size()) mesh.colors.resize(mesh.positions.size(), kWhite);
                for (Color& color : mesh.colors) color = color * part->surface.color;
                MeshEdit::Append(joined, mesh);
            }
            made.meshes.push_back(Mesh::Make(std::move(joined), batch.parts.front()->name, Mesh::Keep::DrawnOnly));
            // The colour is in the vertices by now. Left in the material too, it would be
            // multiplied in twice: 0.8 would show as 0.64.
            Surface white = batch.surface;
            white.color = kWhite;
            made.surfaces.push_back(white);
        }
        made.twoSided.push_back(batch.twoSided);
    }
    return made;
}

/// The meshes with materials made for them.
Drawn Dress(const PieceMeshes& meshes) {
    // Mesh pointers are copied but materials are new at each call, so two calls on the same meshes
    // give copies that can be recoloured apart.
    Drawn drawn;
    drawn.meshes = meshes.meshes;
    for (size_t i = 0; i < meshes.meshes.size(); ++i) {
        drawn.materials.push_back(MaterialOf(meshes.surfaces[i]));
        // A sheet's folds turn their backs to a camera that looks along them.
        if (meshes.twoSided[i]) drawn.materials.back()->SetCull(CullMode::Off);
        drawn.outlined.push_back(meshes.surfaces[i].outlined);
    }
    return drawn;
}

Drawn DrawnOf(const Model& model, const std::set<std::string>& sheets) {
    return Dress(Meshes(model, sheets));
}

/// `keepParts` keeps the models' parts, making them again if they have gone.
Made& Make(const PropRecipe& recipe, bool keepParts) {
    // The name alone is the key: recipes that share a name share the first one's result. Entries
    // are never erased and a map does not move them, so references handed out stay valid as others
    // are added.
    static std::map<std::string, Made> made;
    const auto found = made.find(recipe.name);
    if (found != made.end()) {
        Made& entry = found->second;
        // Only the parts are made again. Solids, bounds and drawn meshes stay from the first run,
        // so a recipe must build the same thing each time.
        if (keepParts && !entry.partsKept) {
            PropKit fine(ModelDetail::Fine);
            recipe.build(fine);
            entry.model.fine = fine.Finish();
            PropKit coarse(ModelDetail::Coarse);
            recipe.build(coarse);
            entry.model.coarse = coarse.Finish();
            entry.partsKept = true;
        }
        return entry;
    }

    Made entry;
    PropKit fine(ModelDetail::Fine);
    recipe.build(fine);
    entry.model.fine = fine.Finish();
    // Solids come from the fine run alone; those of the coarse run go unused. `Finish` empties the
    // parts but leaves the solids and sheet names, so they can still be read here.
    entry.model.solids = fine.Solids();
    entry.model.sheets = fine.SheetParts();
    PropKit coarse(ModelDetail::Coarse);
    recipe.build(coarse);
    entry.model.coarse = coarse.Finish();
    entry.model.bounds = Bounds::Empty();
    // Measured before the parts may be dropped below.
    for (const ModelPart& part : entry.model.fine.parts) {
        const Bounds b = part.mesh.ComputeBounds();
        entry.model.bounds.Include(b.min);
        entry.model.bounds.Include(b.max);
    }
    // Leaves out the face parts, which `model.sheets` includes. The fine run's names serve the
    // coarse model too, so a sheet must have the same name at both details.
    const std::set<std::string> twoSided = fine.TwoSidedParts();
    entry.fine = DrawnOf(entry.model.fine, twoSided);
    entry.coarse = DrawnOf(entry.model.coarse, twoSided);
    // The drawn meshes hold their own copies: the parts are read no more unless they were asked for.
    entry.partsKept = keepParts;
    if (!keepParts) {
        entry.model.fine = {};
        entry.model.coarse = {};
    }
    return made.emplace(recipe.name, std::move(entry)).first->second;
}

std::vector<Ref<Renderer>> AddRenderers(SceneObject& object, const Drawn& drawn) {
    std::vector<Ref<Renderer>> renderers;
    for (size_t i = 0; i < drawn.meshes.size(); ++i) {
        MeshRenderer& renderer = object.Add<MeshRenderer>(drawn.meshes[i], drawn.materials[i]);
        renderer.outline = drawn.outlined[i] ? OutlineKind::Prop : OutlineKind::None;
        renderers.push_back(&renderer);
    }
    return renderers;
}

// Each solid becomes a child box of its own, so it follows the prop's place, turn and scale.
void AddSolids(SceneObject& prop, const std::vector<PropSolid>& solids, bool cameraPasses = false) {
    for (const PropSolid& solid : solids) {
        SceneObject& box = prop.AddChild("solid", Vec3(solid.transform[3]));
        // Only the rotation is taken from the matrix, which should hold no scale: the box's size
        // comes from `halfSize` alone.
        box.SetLocalRotation(glm::quat_cast(glm::mat3(solid.transform)));
        box.Add<BoxCollider>().size = solid.halfSize * 2.0f;
        if (cameraPasses) box.SetTag(Tags::kIgnoreCameraCollider);
        if (solid.foliage) box.SetLayer(Layers::kFoliage);
        // Comes after the foliage check, so this layer wins if both flags are set.
        if (solid.cameraOnly) {
            box.SetLayer(Layers::kCameraOnly);
            // Casts still find it; bodies, of whatever layer, pass through.
            for (int layer = 0; layer < kLayerCount; ++layer) Physics::IgnoreLayerCollision(Layers::kCameraOnly, layer);
        }
    }
}

}  // namespace

// Asking for the first time after a mere spawn runs the recipe twice more, once for each detail.
// From then on the parts stay.
const PropModel& ModelOf(const PropRecipe& recipe) {
    return Make(recipe, true).model;
}

// A first call does the whole work, drawn meshes included, so a later `Spawn` finds them ready.
const std::vector<PropSolid>& SolidsOf(const PropRecipe& recipe) {
    return Make(recipe, false).model.solids;
}

// At scale 1: a caller that spawns the prop scaled must scale these too.
Bounds BoundsOf(const PropRecipe& recipe) {
    return Make(recipe, false).model.bounds;
}

SceneObject& Spawn(SceneObject& parent, const PropRecipe& recipe, Vec3 localPosition, float yaw, float scale) {
    const Made& made = Make(recipe, false);
    SceneObject& prop = parent.AddChild(recipe.name, localPosition);
    prop.SetLocalEuler({0, yaw, 0});
    prop.SetLocalScale(scale);

    LodGroup& lod = prop.Add<LodGroup>();
    const Vec3 size = made.model.bounds.Size();
    // The longest side, before `scale`: bounds of 10 by 5 by 4 give 10.
    lod.size = std::max(size.x, std::max(size.y, size.z));
    lod.levels.push_back({kFineScreenHeight, AddRenderers(prop.AddChild("fine"), made.fine)});
    lod.levels.push_back({0, AddRenderers(prop.AddChild("coarse"), made.coarse)});

    AddSolids(prop, made.model.solids, recipe.cameraPasses);
    return prop;
}

// Makes new meshes at every call. `sheets` names the parts to draw from both sides, so a kit's
// `TwoSidedParts` fits here where its `SheetParts` would turn face parts two-sided as well.
SceneObject& SpawnPiece(SceneObject& parent, const std::string& name, const Model& model,
                        const std::vector<PropSolid>& solids, const std::set<std::string>& sheets, Vec3 localPosition,
                        float yaw) {
    SceneObject& piece = parent.AddChild(name, localPosition);
    piece.SetLocalEuler({0, yaw, 0});
    AddRenderers(piece, DrawnOf(model, sheets));
    AddSolids(piece, solids);
    return piece;
}

SceneObject& SpawnDetailedPiece(SceneObject& parent, const std::string& name, const Model& fine, const Model& coarse,
                                const std::vector<PropSolid>& solids, const std::set<std::string>& sheets,
                                Vec3 localPosition, float yaw) {
    return SpawnDetailedPiece(parent, name, Meshes(fine, sheets), Meshes(coarse, sheets), solids, localPosition, yaw);
}

// The result needs the model no longer, and holds surfaces rather than materials, which are made
// at each spawn.
PieceMeshes MeshesOf(const Model& model, const std::set<std::string>& sheets) {
    return Meshes(model, sheets);
}

SceneObject& SpawnPiece(SceneObject& parent, const std::string& name, const PieceMeshes& meshes,
                        const std::vector<PropSolid>& solids, Vec3 localPosition, float yaw) {
    SceneObject& piece = parent.AddChild(name, localPosition);
    piece.SetLocalEuler({0, yaw, 0});
    AddRenderers(piece, Dress(meshes));
    AddSolids(piece, solids);
    return piece;
}

SceneObject& SpawnDetailedPiece(SceneObject& parent, const std::string& name, const PieceMeshes& fine,
                                const PieceMeshes& coarse, const std::vector<PropSolid>& solids, Vec3 localPosition,
                                float yaw) {
    SceneObject& piece = parent.AddChild(name, localPosition);
    piece.SetLocalEuler({0, yaw, 0});
    LodGroup& lod = piece.Add<LodGroup>();
    const Vec3 size = fine.bounds.Size();
    // The fine bounds set the size for both levels; those of the coarse meshes are not used.
    lod.size = std::max(size.x, std::max(size.y, size.z));
    // Each detail is dressed separately, so a change to this copy's look has to reach the
    // materials of both levels.
    lod.levels.push_back({kFineScreenHeight, AddRenderers(piece.AddChild("fine"), Dress(fine))});
    // Below zero the coarse level holds however small the piece stands.
    lod.levels.push_back({-1, AddRenderers(piece.AddChild("coarse"), Dress(coarse))});
    AddSolids(piece, solids);
    return piece;
}

}  // namespace Props
