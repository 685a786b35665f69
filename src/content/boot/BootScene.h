#pragma once

#include <functional>
#include <vector>

class Scene;
class SceneObject;

/// The boot scene: the splash with its title picture and loading bar, and the services that live for the whole run
/// (the ad front end with its mediation back end, analytics and its trackers, reminders and the message box under
/// it; the connectivity checker, the no-internet and no-video popups, the loading-ad overlay).
namespace BootScene {

inline constexpr const char* kName = "boot";

/// `warmUps` make the master scene's content ahead, a piece a frame while the bar runs (see `ContentWarmer`).
void Build(Scene& scene, std::vector<std::function<void()>> warmUps = {});

/// Pieces that make the figures and the furnished rooms the game's scenes share ahead, one at a time, leaving
/// nothing behind: what the scene list hands to `Build`.
std::vector<std::function<void()>> WarmUps();

/// Everything but the splash: what the ad panel's scene shares with the boot. Returns the ad front end's object.
SceneObject& BuildServices();

}  // namespace BootScene
