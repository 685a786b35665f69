#include "combat/spots/MapSetup.h"

#include "engine/math/Random.h"
#include "services/utilities/SimplePool.h"

void MapSetup::OnCreated() {
    if (!isSpawnGunSpot && !isSpawnBulletSpot && !isSpawnGold && !isSpawnSkin) return;
    _existSpawns = randomPositions;
    // Once the positions run out, this kind and every later one stop.
    if (isSpawnGunSpot && !Scatter(gunSpotTemplate, randomGunSpotCount, 0)) return;
    if (isSpawnBulletSpot && !Scatter(bulletSpotTemplate, randomBulletSpotCount, 0)) return;
    if (isSpawnSkin && !Scatter(skinTemplate, randomSkinCount, 0)) return;
    if (isSpawnGold) Scatter(goldTemplate, randomGoldCount, kGoldHeight);
}

bool MapSetup::Scatter(const Template& source, int count, float height) {
    for (int i = 0; i < count; ++i) {
        if (_existSpawns.empty()) return false;
        const int drawn = Random::Range(0, static_cast<int>(_existSpawns.size()));
        const Vec3 position = _existSpawns[drawn] + kUp * height;
        _existSpawns.erase(_existSpawns.begin() + drawn);
        if (!source) continue;
        SceneObject& item = SimplePool::Spawn(source, position, Quat());
        // The pool builds in whichever scene is active, which at a level's start is still the master scene: hanging
        // the item under this object for a moment moves it into the level's scene, as a root of its own.
        item.SetParent(&Object());
        item.SetParent(nullptr);
    }
    return true;
}
