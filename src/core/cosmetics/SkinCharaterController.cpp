/*
 * Chooses and applies the skin of a character, either the player's equipped one or a random one.
 * `Init` branches on whose character it is, and both branches end in `ChangeSkin`, which puts the
 * texture on the body and hand meshes. Derived controllers can override the skin steps and
 * `ChangeSkin`, so the same flow serves characters that are textured differently.
 */
#include "core/cosmetics/SkinCharaterController.h"

#include <stdexcept>

#include "core/cosmetics/DataTextureSkin.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

const int SkinCharaterController::EMISSION_COLOR = PropertySheet::PropertyId("_EmissionColor");

namespace {

/// Even odds that another character wears a hat.
constexpr float kOtherHatChance = 0.5f;

}  // namespace

void SkinCharaterController::OnCreated() {
    // `Init` walks this list, so it has to be filled before then; inactive children are included
    // so that their shadow setting is right when they are shown.
    AllRenderers = Object().GetAllInChildren<Renderer>(Search::IncludeInactive);
}

void SkinCharaterController::Init(bool isMine) {
    if (isMine) {
        InitMine();
    } else {
        InitOthers();
    }
    for (const Ref<Renderer>& renderer : AllRenderers) {
        // The player's own character receives no shadows; others do.
        if (renderer) renderer->receiveShadows = !isMine;
    }
}

void SkinCharaterController::InitMine() {
    InitMyHat();
    InitMySkin();
}

void SkinCharaterController::InitOthers() {
    InitOtherHats();
    InitOtherSkins();
}

void SkinCharaterController::InitMyHat() {
    // The hat is read and, as no hats are made, put on nowhere.
    if (PlayerDataManager::Instance) PlayerDataManager::Instance->GetIdEquipSkin(Quenda::TypeEquipment::Hat);
}

void SkinCharaterController::InitOtherHats() {
    if (::Random::Range(0.0f, 1.0f) < kOtherHatChance) ::Random::Range(0, Quenda::kHatCount);
}

void SkinCharaterController::InitMySkin() {
    const int id =
        PlayerDataManager::Instance ? PlayerDataManager::Instance->GetIdEquipSkin(Quenda::TypeEquipment::Skin) : -1;
    // Without player data the id is -1, which `ChangeSkin` turns into skin 0.
    ChangeSkin(id);
}

void SkinCharaterController::InitOtherSkins() {
    ChangeSkin(dataTextureSkin ? dataTextureSkin->GetRandomTextureSkin() : -1);
}

void SkinCharaterController::ChangeSkin(Quenda::TypeEquipment type, int id) {
    switch (type) {
        case Quenda::TypeEquipment::Skin:
        case Quenda::TypeEquipment::Brindle:
        case Quenda::TypeEquipment::Gator: ChangeSkin(id); return;
        case Quenda::TypeEquipment::Hat:
        // Hats and pets are accepted but change nothing, while a value outside the listed kinds
        // reaches the throw below.
        case Quenda::TypeEquipment::Pet: return;
    }
    throw std::invalid_argument("typeEquipment");
}

void SkinCharaterController::ChangeSkin(int id) {
    if (id < 0) id = 0;
    // Recorded before the texture lookup, so `CopyFrom` can pass the skin on even when this
    // controller has no textures.
    skin = static_cast<Quenda::Skin>(id);
    if (!dataTextureSkin) return;
    // `at` throws `std::out_of_range` for an id without a texture, before a mesh is touched.
    const auto& texture = dataTextureSkin->textureSkins.at(static_cast<size_t>(id));
    for (const Ref<SkinnedMeshRenderer>& mesh : {skinnedBodyMeshRenderer, skinnedHandMeshRenderer}) {
        if (!mesh) continue;
        for (const MaterialPtr& material : mesh->Materials()) {
            if (material) material->SetMainTexture(texture);
        }
    }
}

void SkinCharaterController::CopyFrom(const SkinCharaterController& other) {
    // Passes on the id rather than the textures, so the receiving controller applies it through
    // its own override and its own texture data.
    ChangeSkin(static_cast<int>(other.skin));
}
