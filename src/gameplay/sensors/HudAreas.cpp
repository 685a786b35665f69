#include "gameplay/sensors/HudAreas.h"

#include <algorithm>
#include <vector>

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/level/LevelManager.h"
#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

RunStatic<std::vector<Ref<RectTransform>>> Areas;

/// Shares of the way to a mark's new opacity closed a second.
constexpr float kFadeRate = 10;
/// Nearer than this to where it fades to, it is there.
constexpr float kOpacitySnap = 0.01f;

/// Whether no canvas it stands in has its drawing switched off, as the toy counter's is on a level with no toys.
bool CanvasesDraw(const RectTransform& area) {
    for (Ref<SceneObject> at = &area.Object(); at; at = at->Parent()) {
        const Ref<Canvas> canvas = at->Get<Canvas>();
        if (canvas && !canvas->Enabled()) return false;
    }
    return true;
}

}  // namespace

namespace HudAreas {

void GiveWayTo(const Ref<RectTransform>& area) {
    if (area) Areas->push_back(area);
}

bool StandAcross(Vec2 min, Vec2 max, float gap) {
    const float scale = Canvas::Scale();
    bool gone = false;
    bool across = false;
    for (const Ref<RectTransform>& area : *Areas) {
        if (!area) {
            gone = true;
            continue;
        }
        if (across || !area->Object().IsActiveInHierarchy()) continue;
        const Rect shown = area->CanvasRect();
        // Scaled down to nothing, as the radar is between levels, it shows nothing to give way to.
        if (shown.width <= 0 || shown.height <= 0) continue;
        const Vec2 low = shown.Min() * scale;
        const Vec2 high = shown.Max() * scale;
        // Its canvases are looked up only for a part in the way.
        across = min.x < high.x + gap && low.x < max.x + gap && min.y < high.y + gap && low.y < max.y + gap &&
                 CanvasesDraw(*area);
    }
    if (gone) std::erase_if(*Areas, [](const Ref<RectTransform>& area) { return !area; });
    return across;
}

bool StandAcross(const Camera& view, const Bounds& drawn, float gap) {
    if (drawn.min.x > drawn.max.x) return false;
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        corners[i] = {i & 1 ? drawn.max.x : drawn.min.x, i & 2 ? drawn.max.y : drawn.min.y,
                      i & 4 ? drawn.max.z : drawn.min.z};
    }
    view.WorldToScreenPoints(corners);
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (const Vec3& corner : corners) {
        if (corner.z <= 0) return false;
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return StandAcross(low, high, gap);
}

bool LevelEnded() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->GameStateController) return false;
    const GameState state = game->GameStateController->CurrentGameState();
    if (state == GameState::END_GAME) return true;
    // The delayed end: still in play, the thief carrying the baby off, or the winner among the felled.
    const Ref<LevelManager> level = LevelManager::Instance;
    return state == GameState::IN_GAME && level && level->Result != Quenda::LevelResult::NotDecided;
}

float FadeStep(float opacity, float target) {
    const float share = std::clamp(Time::Delta() * kFadeRate, 0.0f, 1.0f);
    const float next = opacity + (target - opacity) * share;
    return std::abs(target - next) < kOpacitySnap ? target : next;
}

}  // namespace HudAreas
