#pragma once

#include <span>
#include <vector>

#include "core/levels/Role.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Character;
class MapPositionsHandler;
class SceneObject;

/// Who plays in the open level and where its AI may roam, as the characters and their brains read it. The level
/// runtime fills it in as it spawns its characters and starts the play, and clears it when the level goes.
/// It belongs to the run.
struct LevelCast {
    /// Every character of the level, in spawn order.
    std::vector<Ref<Character>> characters;
    /// In HIDE the user's character is among the hiders.
    std::vector<Ref<Character>> hiders;
    std::vector<Ref<Character>> seekers;
    /// The user's character.
    Ref<Character> player;
    /// The countdown is over and the seekers may go.
    bool isActualPlaying = false;
    /// The user plays a hider among AI hiders; graphs built meanwhile let hiders tease the user.
    bool isHideMode = false;
    Ref<MapPositionsHandler> mapPositionsHandler;
    /// How far from its pivot a character may roam before the pivot follows it, in units.
    float aiFindDestinationRange = 30;
    float aiFindDestinationHeight = 0;
    /// The combat lesson's point for its thief's first walk; none on other levels.
    Ref<SceneObject> seekerTargetStart;

    static LevelCast& Current();
    /// Forgets the level.
    static void Clear();

    /// The living character nearest to `position` whose role has every bit of one of `roles`; the first of equals.
    Ref<Character> FindNearestCharacter(std::span<const Role> roles, Vec3 position) const;
};
