#pragma once

#include "combat/channels/CombatChannels.h"
#include "combat/tutorial/SeekerTutorial.h"
#include "core/level/LevelManager.h"
#include "engine/scene/Template.h"

class TutorialTrackable;
class VirtualCamera;

namespace Quenda {

/// The first level of the armed game, a scripted lesson in four steps: walk to a marker; watch the thief through a
/// second camera while the baby stands frozen; aim and shoot twenty times; build a tower on the lesson's spot. Then
/// the level plays on like any other.
class LevelManagerGWTut1 : public LevelManager {
public:
    /// Seconds between reaching the marker and the thief camera, and how long that camera shows.
    static constexpr float kBeforeWatchSeconds = 1;
    static constexpr float kWatchSeconds = 2.5f;
    /// The aiming hint goes at this shot, and the aiming step ends at the next number.
    static constexpr int kHideAimHintShot = 10;
    static constexpr int kShotsToAim = 20;
    static constexpr const char* kTutorialStartGameKey = "TutorialStartGame";

    // Wired by the level scene.
    TemplateOf<SeekerTutorial> daddyTutorialTemplate;
    /// Where the thief walks once the play starts.
    Ref<SceneObject> SeekerTargetStart;
    Ref<TutorialTrackable> tutorialMoveTrackable;
    /// On the lesson's tower spot; hidden until the building step.
    Ref<TutorialTrackable> tutorialTowerTrackable;
    Ref<VirtualCamera> thievesCamera;
    /// Raised by the lesson's tower spot when its tower stands.
    VoidEvent setTowerEvent;
    /// Raised by the guns at every shot.
    VoidEvent playerShootEvent;

    int shootCounter = 0;
    /// The lesson's thief once spawned.
    Ref<Character> seeker;

    /// Where the lesson stands, for tests and the tools.
    enum class Step { Walking, Watching, Aiming, Building, FreePlay };
    Step CurrentStep() const { return step_; }

    void StartActualPlaying() override;
    void SpawnCharacters() override;
    void SetUpPlayer() override;
    void OnLevelDestroyed() override;
    void EndGame(LevelResult result) override;

    /// The baby reached the walking marker.
    void TutorialMoveDone();
    void OnActiveNewCamera(Ref<VirtualCamera> incoming, Ref<VirtualCamera> outgoing);
    void CounterShoot();
    void TutorialBuildTowerDone();
    void StartBlockMover();
    void EndBlockMover();

private:
    Sequence WatchThief();
    void FakeStartActualPlaying();
    Sequence WaitForBlendBack();
    void SetCanShoot(bool canShoot);
    void ListenForCameras(bool listen);

    Step step_ = Step::Walking;
    bool blocked_ = false;
    bool listeningCameras_ = false;
    bool listeningShots_ = false;
    bool listeningTower_ = false;
};

}  // namespace Quenda
