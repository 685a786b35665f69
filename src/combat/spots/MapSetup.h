#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Scatters gun, ammunition and skin spots and coins over a designer's list of positions when the level starts, no
/// two on one position. What it scatters belongs to the level's scene and goes with it.
class MapSetup : public Component {
public:
    /// Units above their position that coins float.
    static constexpr float kGoldHeight = 1.3f;

    std::vector<Vec3> randomPositions;
    bool isSpawnGunSpot = false;
    bool isSpawnBulletSpot = false;
    bool isSpawnGold = false;
    bool isSpawnSkin = false;
    Template gunSpotTemplate;
    Template bulletSpotTemplate;
    Template goldTemplate;
    Template skinTemplate;
    int randomGunSpotCount = 3;
    int randomBulletSpotCount = 3;
    int randomGoldCount = 10;
    int randomSkinCount = 3;

protected:
    void OnCreated() override;

private:
    /// False once the free positions have run out.
    bool Scatter(const Template& source, int count, float height);

    std::vector<Vec3> _existSpawns;
};
