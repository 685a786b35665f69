/*
 * Turns a time in seconds into the clock's text and the runner's fill. SetLayout is meant to be
 * called repeatedly; the label's own text is the memory of what was last shown, so the warning
 * fires on a change of second, not on every call.
 */
#include "screens/hud/UiRemainTimeToPlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

std::string UiRemainTimeToPlay::Format(float seconds) {
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    const long whole = std::max(0L, std::lrint(std::nearbyint(seconds)));
    // 75 seconds gives "01:15", and 2.5 gives "00:02".
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    Object().SetActive(isActive);
    // Clears the red that RunFxOverTime leaves behind.
    if (txtTime) txtTime->color = kWhite;
}

void UiRemainTimeToPlay::SetLayout(float time) {
    timeRemain = std::max(time, 0.0f);
    const Ref<GameManager> game = GameManager::Instance;
    const Ref<LevelManager> level = game ? game->CurrentLevelManager() : nullptr;
    // With 60 seconds to play and 15 left the fill is 0.75. The check on timeToPlay avoids
    // dividing by zero.
    if (imgTimeRunner && level && level->timeToPlay > 0) imgTimeRunner->fillAmount = 1 - timeRemain / level->timeToPlay;
    if (!txtTime) return;
    const std::string text = Format(timeRemain);
    // This must compare before the label is overwritten. At 4.9 the text is still "00:05", so in a
    // smooth countdown the first punch comes with "00:04".
    if (timeRemain < kWarnBelowSeconds && text != txtTime->text) RunFxOverTime();
    txtTime->text = text;
}

void UiRemainTimeToPlay::RunFxOverTime() {
    if (!txtTime) return;
    txtTime->color = Color{1, 0, 0, 1};
    Tweens::PunchScale(txtTime->Object(), Vec3(1.2f), 0.2f, 5, 1);
}
