/*
 * Spawns a splash and plays a sound when a character controller enters or leaves the water. Both
 * contact events use the same helper, which puts the splash at the box's closest point and the
 * sound at the body itself.
 */
#include "gameplay/props/Water.h"

#include "core/progress/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "services/utilities/SimplePool.h"

void Water::OnCreated() {
    if (!boxCollider) boxCollider = Get<BoxCollider>();
}

void Water::OnContact(Ref<Collider> other) {
    if (other && other.As<CharacterController>()) Splash(other->Object().Position());
}

void Water::OnContactEnd(Ref<Collider> other) {
    if (other && other.As<CharacterController>()) Splash(other->Object().Position());
}

void Water::Splash(Vec3 at) {
    const Vec3 edge = boxCollider ? boxCollider->ClosestPoint(at) : at;
    if (water) SimplePool::Spawn(water, edge, Quat());
    const Ref<PlayerDataManager> data = PlayerDataManager::Instance;
    const Ref<SoundData> sounds = SoundData::Instance();
    // The sound needs player data with sound switched on; the splash appears regardless.
    if (data && data->GetSoundSetting() && sounds && sounds->fxWater)
        AudioSource::PlayClipAtPoint(sounds->fxWater, at, 1);
}
