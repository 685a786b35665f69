/*
 * Takes an emote from the pool, sets it at this object's origin and remembers the latest one for
 * DespawnEmoji.
 */
#include "gameplay/sensors/EmojiHandler.h"

#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "gameplay/sensors/Emoji.h"
#include "services/utilities/SimplePool.h"

void EmojiHandler::SpawnEmoji(const Template& emoji, std::optional<float> lifetime) {
    // The timestamp starts at -1.5, so a try at time 0 passes: 1.5 is not less than 1.5.
    if (Time::Now() - _lastEmojiTimestamp < EmojiTime) return;
    // The try counts whether or not anything shows.
    _lastEmojiTimestamp = Time::Now();
    if (::Random::Value() > SuccessChance) return;
    SceneObject& spawned = SimplePool::Spawn(emoji);
    spawned.SetParent(&Object(), false);
    spawned.SetLocalPosition(Vec3(0));
    spawned.SetLocalRotation(Quat());
    _emoji = spawned.Get<Emoji>();
    if (lifetime && _emoji) _emoji->DelayedDespawn(*lifetime);
}

void EmojiHandler::DespawnEmoji() {
    if (_emoji) _emoji->Despawn();
}
