#include "content/models/FigureLooks.h"

#include <map>

#include "engine/render/BlobShadow.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace FigureLooks {

namespace {

/// Below this share of the view's height a figure is drawn with its coarse meshes.
constexpr float kFineScreenHeight = 0.22f;
/// The same for the user's own figure, which the camera follows.
constexpr float kUserFineScreenHeight = 0.06f;
/// A blob shadow as wide as the figure is tall, over this.
constexpr float kShadowPerHeight = 0.4f;

/// Meshes and materials are made once a run a part, and shared by every figure that wears it.
struct PartLook {
    MeshPtr mesh;
    MaterialPtr material;
};

const PartLook& LookOf(const ModelPart& part) {
    static std::map<const ModelPart*, PartLook> made;
    PartLook& look = made[&part];
    if (!look.mesh) {
        look.mesh = Mesh::Make(part.mesh, part.name);
        look.material = std::make_shared<Material>(Material::kLit, part.surface.color);
        look.material->SetFloat("_Gloss", part.surface.gloss);
        look.material->SetFloat("_SelfLit", part.surface.emission);
        if (part.surface.texture) look.material->SetMainTexture(part.surface.texture);
    }
    return look;
}

std::vector<Ref<Renderer>> Wear(SceneObject& holder, const Model& model, const std::vector<Ref<SceneObject>>& bones) {
    std::vector<Ref<Renderer>> renderers;
    for (const ModelPart& part : model.parts) {
        const PartLook& look = LookOf(part);
        SkinnedMeshRenderer& renderer = holder.Add<SkinnedMeshRenderer>(look.mesh, look.material);
        renderer.bones = bones;
        renderer.BindToCurrentPose();
        renderer.outline = part.surface.outlined ? OutlineKind::Character : OutlineKind::None;
        renderers.emplace_back(&renderer);
    }
    return renderers;
}

}  // namespace

SceneObject& Dress(const CharacterFigures::Figure& figure, float height, bool isUser) {
    for (const CharacterFigures::Variant& variant : figure.variants) {
        SceneObject& body = *variant.object;
        LodGroup& detail = body.Add<LodGroup>();
        detail.size = height;
        detail.levels.push_back({isUser ? kUserFineScreenHeight : kFineScreenHeight,
                                 Wear(body.AddChild("Fine"), *variant.fine, figure.bones)});
        detail.levels.push_back({0, Wear(body.AddChild("Coarse"), *variant.coarse, figure.bones)});
    }
    // On an object of its own: the character hides its shadow when it is caught or felled, and its body stays.
    SceneObject& blob = figure.model->AddChild("BlobShadow");
    blob.SetLayer(figure.model->Layer());
    blob.Add<BlobShadow>().radius = height * kShadowPerHeight;
    return blob;
}

}  // namespace FigureLooks
