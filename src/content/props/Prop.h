#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/props/PropKit.h"
#include "engine/modelling/Model.h"
#include "engine/render/Mesh.h"

class SceneObject;

/// A piece of furniture, a toy or a garden thing: its name and the recipe that describes it to a kit.
/// For `PropRecipe::cameraPasses`, to read as a word where recipes are listed.
inline constexpr bool kCameraPasses = true;

struct PropRecipe {
    const char* name;
    void (*build)(PropKit& kit);
    /// Leafy or tall things that would stand between the camera and the player: the camera does not stop at their
    /// solids but looks through them, and the camera's fader fades them out of the way.
    bool cameraPasses = false;

    bool operator==(const PropRecipe&) const = default;
};

/// What a recipe makes, once a run: the meshes at both details and the boxes that block bodies.
struct PropModel {
    Model fine;
    Model coarse;
    std::vector<PropSolid> solids;
    std::set<std::string> sheets;
    /// Of the fine meshes, in the prop's space.
    Bounds bounds;
};

/// A piece's meshes, made once to be drawn again, and what their materials are made of: each copy gets materials
/// of its own, since the camera's fader changes those of what stands before the player.
struct PieceMeshes {
    std::vector<MeshPtr> meshes;
    std::vector<Surface> surfaces;
    std::vector<bool> twoSided;
    /// Of the meshes, in the piece's space.
    Bounds bounds;
};

namespace Props {

/// Made on first asking and kept: every sofa of the run shares one set of meshes and materials. The models' parts
/// are kept only for recipes asked for here, which are built from them at run time: those only spawned let theirs
/// go once drawn, and are made again on a first asking after that.
const PropModel& ModelOf(const PropRecipe& recipe);
/// The boxes that block bodies, and the bounds of the fine meshes, without keeping the parts.
const std::vector<PropSolid>& SolidsOf(const PropRecipe& recipe);
Bounds BoundsOf(const PropRecipe& recipe);

/// Builds the prop as a child of `parent`, its front turned `yaw` degrees clockwise from +Z: renderers of both
/// details under a LodGroup, and its solids as box colliders on layer 0, where the level bakes its walkable mesh,
/// or on the foliage layer, which it bakes too; those of a recipe the camera looks through carry the tag that lets
/// the camera pass.
SceneObject& Spawn(SceneObject& parent, const PropRecipe& recipe, Vec3 localPosition = {}, float yaw = 0,
                   float scale = 1);

/// Builds a piece made once, at one detail (a room's walls, a window of its own width) as a child of `parent`,
/// with its solids as box colliders on layer 0.
SceneObject& SpawnPiece(SceneObject& parent, const std::string& name, const Model& model,
                        const std::vector<PropSolid>& solids, const std::set<std::string>& sheets = {},
                        Vec3 localPosition = {}, float yaw = 0);
/// The meshes of a piece as `SpawnPiece` draws them, for pieces made once and spawned again.
PieceMeshes MeshesOf(const Model& model, const std::set<std::string>& sheets = {});
SceneObject& SpawnPiece(SceneObject& parent, const std::string& name, const PieceMeshes& meshes,
                        const std::vector<PropSolid>& solids, Vec3 localPosition = {}, float yaw = 0);
/// The same for a piece made at both details, drawn coarse from farther off. It never goes out of view with distance,
/// as props do: it fills a hole in a wall.
SceneObject& SpawnDetailedPiece(SceneObject& parent, const std::string& name, const Model& fine, const Model& coarse,
                                const std::vector<PropSolid>& solids, const std::set<std::string>& sheets = {},
                                Vec3 localPosition = {}, float yaw = 0);
SceneObject& SpawnDetailedPiece(SceneObject& parent, const std::string& name, const PieceMeshes& fine,
                                const PieceMeshes& coarse, const std::vector<PropSolid>& solids,
                                Vec3 localPosition = {}, float yaw = 0);

}  // namespace Props
