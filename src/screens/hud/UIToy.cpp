#include "screens/hud/UIToy.h"

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/levels/LevelData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "screens/base/ScreenSprites.h"

namespace Quenda::Crandle {

namespace {
constexpr int kSpeedRunScene = 4;
}

void UIToy::OnCreated() {
    // For the whole run: the widget lives as long as the master scene.
    ToyDestination::ToyCountChanged.Subscribe(this, &UIToy::ToyCountChanged);
}

void UIToy::OnActivated() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->LevelData) return;
    const Quenda::Crandle::LevelData& level = *game->LevelData;
    const bool hiding = game->CurrentGameMode() == GameMode::HIDE;
    // A level that names no toys shows no counter: "1/0" over an empty picture says nothing.
    if (canvas) canvas->SetEnabled(hiding && level.ToyCount > 0);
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
