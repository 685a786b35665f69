#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class GameManager;
class Joystick;
class LevelManager;
class UiMainLobby;

/// Ties the master scene's pieces together where the classes leave it to the scene. The state machine is made in
/// the game manager's start step, after the screens: this waits for it and then hands the role card and the trap
/// backpack to their states' fades, it shows the controls only while the stick is on and the gun's parts only to a
/// hider, and it has the radar's map taken of each level scene that comes up, before its level starts, and the scene
/// sent to the driver over the lobby's frames.
class ScreenHooks : public Component {
public:
    Ref<CanvasGroup> roleCard;
    Ref<CanvasGroup> trapBackpack;
    Ref<UiMainLobby> lobby;
    /// The stick, the jump button and the gun panel: faded out and untouchable while the stick is off.
    Ref<Joystick> stick;
    Ref<CanvasGroup> stickGroup;
    Ref<CanvasGroup> jumpGroup;
    Ref<CanvasGroup> gunGroup;
    /// The crosshair and its hint: shown only while a level is being played, not under the screens that end it.
    Ref<CanvasGroup> crosshair;
    /// The gun's card and its reload: shown, with the crosshair, only to a hider. A seeker has no thief to shoot.
    std::vector<Ref<CanvasGroup>> gunParts;

    bool IsWired() const { return wired_; }

protected:
    void OnFrame() override;

private:
    void WireFades();
    void ShowControls(bool shown);
    void ShowGun(const GameManager& game);

    bool wired_ = false;
    /// The level whose map the radar has. By reference, not by address: the next level's manager may be built where
    /// the last one's stood.
    Ref<LevelManager> mappedLevel_;
};
