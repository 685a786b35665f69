#pragma once

#include "core/level/LevelManager.h"

class HideBox;

/// The seeking lesson: the user's seeker against five babies, three of them already inside the first three hide
/// boxes and two in the open.
class LevelManagerTutorial2 : public LevelManager {
public:
    /// Babies are put into this many boxes at the start.
    static constexpr int kHiddenAtStart = 3;
    static constexpr int kHiderCount = 5;

    // Wired by the level scene.
    /// The lesson's babies, made fresh rather than taken from the pool.
    TemplateOf<Character> hiderPrefab;
    /// At least `kHiddenAtStart`.
    std::vector<Ref<HideBox>> hideBoxes;

    void SpawnCharacters() override;
};
