#pragma once

#include "core/level/LevelManager.h"

class TutorialTrackable;

/// The hiding lesson: the user's baby alone against one seeker, with a marker to walk to and a hint until the baby
/// first hides, and another hint once it is hidden and the seeker stands still.
class LevelManagerTutorial1 : public LevelManager {
public:
    // Wired by the level scene.
    /// The lesson's one seeker, made fresh rather than taken from the pool.
    TemplateOf<Character> seekerPrefab;
    /// Shown once the baby is hidden and the seeker stands still.
    Ref<SceneObject> go;
    /// Where the baby is guided to.
    Ref<TutorialTrackable> tutorialTrackable;
    /// The guide hint shown until the baby hides.
    Ref<SceneObject> tutorialTrackableTutorial;
    /// A point for the seeker; nothing reads it.
    Ref<SceneObject> SeekerTargetMovement;

    bool IsPlayerHidden() const { return _isPlayerHidden; }

    void SpawnCharacters() override;
    void SetUpPlayer() override;

protected:
    void OnLateFrame() override;

private:
    bool _isPlayerHidden = false;
    /// Where the baby's object hung when it was set up: hiding or riding hangs it elsewhere.
    Ref<SceneObject> playerHome_;
};
