#pragma once

class Scene;

/// The developer's ad test panel, beside the boot scene's services and with no game: opened by name only.
namespace AdPanelScene {

inline constexpr const char* kName = "ad-panel";

void Build(Scene& scene);

}  // namespace AdPanelScene
