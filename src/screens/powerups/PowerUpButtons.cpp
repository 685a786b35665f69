/*
 * Applies three power-ups to the running level. Each takes one from its stock and then works
 * through the level's player: one puts the other characters on ally or enemy layers, the other two
 * add resources to the player's collector. Event handlers and the timer are registered with the
 * level as their owner, so they end with it and not with the button.
 */
#include "screens/powerups/PowerUpButtons.h"

#include <limits>

#include "core/GameLayers.h"
#include "core/level/LevelManager.h"
#include "core/levels/RoleUlti.h"
#include "core/progress/PowerUpData.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Timers.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CollectibleResource.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/disguise/Transformation.h"

namespace Quenda::Crandle {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

void PutOnLayer(SceneObject& object, int layer) {
    object.SetLayer(layer);
    // Occlusion culling would drop a mesh hidden behind a wall, and a culled mesh cannot be shown
    // through it.
    if (const Ref<Renderer> renderer = object.Get<Renderer>()) renderer->allowOcclusionWhenDynamic = false;
}

/// The disguise's first child and every mesh under it take the layer.
void PutDisguiseOnLayer(Transformation& disguise, int layer) {
    const Ref<SceneObject> prop = disguise.TransformedObject();
    if (!prop) return;
    // The first child takes the layer even when it has no renderer; the loop then reaches the
    // meshes, inactive ones included.
    if (prop->ChildCount() > 0) PutOnLayer(prop->Child(0), layer);
    for (const Ref<Renderer>& renderer : prop->GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        PutOnLayer(renderer->Object(), layer);
    }
}

}  // namespace

int EyeButton::Count() const {
    return PowerUpData::EyeCount();
}

void EyeButton::ApplyPowerUp() {
    PowerUpData::SetEyeCount(PowerUpData::EyeCount() - 1);
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || !level->player) return;
    // Both roles go through Simplify before they are compared, so different roles that simplify
    // alike count as one side.
    const Role side = RoleUlti::Simplify(level->player->Role());
    for (const Ref<Character>& character : level->characters) {
        if (!character || character == level->player || !character->IsAlive()) continue;
        const Ref<SkinnedMeshRenderer> body = character->BodyMesh();
        if (!body) continue;
        const int layer = RoleUlti::Simplify(character->Role()) == side ? Layers::kAlly : Layers::kEnemy;
        // Read before PutOnLayer changes it, because the death handler gives this layer back to
        // the body.
        const int before = body->Object().Layer();
        PutOnLayer(body->Object(), layer);
        // Owned by the level, so that none of these outlives it.
        Character::OnDie.Subscribe(level.Get(), [character, body, before](Ref<Character> dead) {
            // OnDie is shared by all characters, so each handler must pick out the one it
            // captured.
            if (dead == character && body) body->Object().SetLayer(before);
        });
        if (const Ref<Transformation> disguise = character->Object().Get<Transformation>()) {
            PutDisguiseOnLayer(*disguise, layer);
            // A disguise taken later brings an object that has not been given the layer yet, so
            // each change applies it again; a change back out of disguise is ignored.
            disguise->Transformed.Subscribe(level.Get(), [layer](Ref<Transformation> changed) {
                if (changed && changed->IsTransformed()) PutDisguiseOnLayer(*changed, layer);
            });
        }
    }
}

int InvisibleButton::Count() const {
    return PowerUpData::InvisibleCount();
}

void InvisibleButton::ApplyPowerUp() {
    PowerUpData::SetInvisibleCount(PowerUpData::InvisibleCount() - 1);
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || !level->player) return;
    const CollectibleResource invisible(CollectibleType::Invisible, kForever, kForever, 1);
    const CollectibleResource reduce(CollectibleType::ReduceDetectRange, kForever, kForever, 1);
    level->player->Collector().AddResource(invisible);
    level->player->Collector().AddResource(reduce);
    const Ref<Character> player = level->player;
    const Ref<InvisibleButton> self = this;
    // The level owns the timer: a level that ends first takes it along.
    Timers::After(level.Get(), Seconds(kSeconds), [player, self, reduce] {
        if (player) {
            // The resources were added with infinite values, so it is this timer that ends them
            // after 30 s.
            player->Collector().RemoveResource(CollectibleType::Invisible);
            player->Collector().RemoveResource(reduce);
        }
        // OnAdFinished left the button disabled; this refreshes it with the new count once the
        // effect is over.
        if (self) self->ReShowBtn();
    });
}

int RunButton::Count() const {
    return PowerUpData::SprintCount();
}

void RunButton::ApplyPowerUp() {
    PowerUpData::SetSprintCount(PowerUpData::SprintCount() - 1);
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level || !level->player) return;
    // No timer here takes the bonus away or calls ReShowBtn, so the button stays disabled until
    // something else refreshes it, such as its next activation.
    level->player->Collector().AddResource(CollectibleResource(CollectibleType::Speed, kSpeedBonus, kForever, 1));
}

}  // namespace Quenda::Crandle
