#include "screens/hud/UIToy.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/levels/LevelData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/base/ScreenSprites.h"

namespace Quenda::Crandle {

namespace {
constexpr int kSpeedRunScene = 4;
}

void UIToy::OnCreated() {
    // The toys' count signal is not in the game yet; `ToyCountChanged` is ready for it.
}

void UIToy::OnActivated() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->LevelData) return;
    const Quenda::Crandle::LevelData& level = *game->LevelData;
    const bool hiding = game->CurrentGameMode() == GameMode::HIDE;
    if (canvas) canvas->SetEnabled(hiding);
    if (level.SceneBuildIndex == kSpeedRunScene && !hiding) return;
    toyTargetCount = level.ToyCount;
    // The counter opens at one.
    if (txtCount) txtCount->text = fmt::format("{0}/{1}", 1, toyTargetCount);
    if (txtTitle) txtTitle->text = level.ToyName + "<br>COLLECTED";
    if (toyImage) toyImage->sprite = ScreenSprites::Find(level.ToySprite);
}

void UIToy::ToyCountChanged(int toyCount) {
    if (txtCount) txtCount->text = fmt::format("{0}/{1}", toyCount, toyTargetCount);
}

}  // namespace Quenda::Crandle
