/*
 * Gathers what the templates share: the run's event channels, the weapon, enemy and character
 * tables, and the registration of templates by name. Define registers the character, gun and
 * effect recipes, while Fill hands other templates and a see-through material to a storage the
 * caller owns. The tables load once, at the first call that needs them, and later calls read that
 * same copy.
 */
#include "content/templates/ContentTemplates.h"

#include "content/models/Palette.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GunTemplates.h"
#include "content/worldprops/LevelTemplates.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/flow/GameManager.h"
#include "engine/base/AssetFolder.h"

namespace ContentTemplates {

namespace {

/// Read on first asking: templates are built only when something spawns them, after the tables are checked.
const ItemCatalogs& Tables() {
    static const ItemCatalogs tables = ItemCatalogs::Load(AssetFolder());
    return tables;
}

}  // namespace

Channels& RunChannels() {
    static Channels channels;
    return channels;
}

const WeaponDataSO& Weapons() {
    // The game manager's catalog is the one the saved records and the screens read.
    if (GameManager::Instance && GameManager::Instance->saveData.weaponDataSo) {
        // Chosen afresh at each call, so a pointer kept from before the manager had its catalog
        // goes on pointing at the loaded tables.
        return *GameManager::Instance->saveData.weaponDataSo;
    }
    return Tables().weapons;
}

const EnemyDataSO& Enemies() {
    // Comes from the loaded tables whether or not a game manager exists.
    return Tables().enemies;
}

std::map<std::string, std::shared_ptr<CharacterProperty>> CharacterTunings() {
    std::map<std::string, std::shared_ptr<CharacterProperty>> tunings;
    for (const auto& [name, tuning] : Tables().characters)
        tunings.emplace(name, std::make_shared<CharacterProperty>(tuning));
    return tunings;
}

void Define() {
    CharacterTemplates::Define();
    GunTemplates::Define();
    EffectTemplates::Define();
}

void Fill(PrefabStorage& storage) {
    storage.DiePosers = LevelTemplates::DeathPoses();
    storage.Futon = EffectTemplates::Futon();
    storage.FxPickUp = EffectTemplates::PickUpPuff();
    storage.TransformationObject = EffectTemplates::DisguiseProps();
    storage.PanicEmojis = EffectTemplates::PanicEmojis();
    storage.EscapedEmojis = EffectTemplates::EscapedEmojis();
    storage.LookingEmojis = EffectTemplates::LookingEmojis();
    storage.CaughtEmojis = EffectTemplates::CaughtEmojis();
    storage.ChaseEmojis = EffectTemplates::ChaseEmojis();
    auto invisible = std::make_shared<Material>(Material::kLit, Palette::kCream.WithAlpha(0.3f));
    // Alpha blending makes the 0.3 count: about 30 percent cream over 70 percent of what lies
    // behind.
    invisible->SetBlendMode(BlendMode::Alpha);
    storage.InvisibleMaterial = invisible;
}

}  // namespace ContentTemplates
