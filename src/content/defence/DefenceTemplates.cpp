/*
 * Fills and hands out the shared registry of defence templates. `Define` empties the list of
 * names, passes it through the tower, trap and spot definers in turn, then defines the icons.
 * `FillScatter` looks templates up by name, so it belongs after `Define`.
 */
#include "content/defence/DefenceTemplates.h"

#include "combat/spots/MapSetup.h"
#include "content/defence/DefenceTemplatesDetail.h"
#include "content/defence/WeaponIcons.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace DefenceTemplates {

SphereCollider& AddTrigger(SceneObject& object, float radius) {
    SphereCollider& sphere = object.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
    return sphere;
}

const VoidEvent& UpdateRewardEvent() {
    // Built on the first call, and the same object for every caller, so raisers and listeners meet
    // on it.
    static const VoidEvent channel;
    return channel;
}

namespace {
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void FillScatter(MapSetup& setup, int guns, int bullets, int skins, int gold) {
    setup.gunSpotTemplate = Resources::Find(kGunSpot);
    setup.bulletSpotTemplate = Resources::Find(kBulletSpot);
    setup.skinTemplate = Resources::Find(kSkinSpot);
    setup.goldTemplate = Resources::Find(kGold);
    // All four kinds are switched on whatever the counts, even for a count of 0.
    setup.isSpawnGunSpot = setup.isSpawnBulletSpot = setup.isSpawnSkin = setup.isSpawnGold = true;
    setup.randomGunSpotCount = guns;
    setup.randomBulletSpotCount = bullets;
    setup.randomSkinCount = skins;
    setup.randomGoldCount = gold;
}

const std::vector<std::string>& Names() {
    return Registered();
}

void Define() {
    std::vector<std::string>& names = Registered();
    // Without this, a second `Define` would list the names twice.
    names.clear();
    DefineTowers(names);
    DefineTraps(names);
    DefineSpots(names);
    WeaponIcons::DefineAll();
}

}  // namespace DefenceTemplates
