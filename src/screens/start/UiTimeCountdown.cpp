/*
 * Counts down in whole steps from the number given to Setup, which also switches the object on;
 * OnFrame gathers frame time, rewrites the label at each step and switches the object off at zero.
 */
#include "screens/start/UiTimeCountdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/GameManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace {

/// 3 as "3", 2.5 as "2.5".
std::string Shortest(float seconds) {
    return fmt::format("{}", seconds);
}

}  // namespace

void UiTimeCountdown::Setup(float seconds) {
    time = 0;
    indexTime = seconds;
    if (txtTime) txtTime->text = Shortest(seconds);
    Object().SetActive(true);
    const Ref<GameManager> game = GameManager::Instance;
    if (txtTitle) txtTitle->text = game && game->CurrentGameMode() == GameMode::HIDE ? "Time to hide" : "Starting in";
}

void UiTimeCountdown::OnFrame() {
    time += Time::Delta();
    if (time <= 1) return;
    time = 0;
    // Held at zero for fractional starts: 2.5 goes to 1.5, 0.5 and then 0.
    indexTime = std::max(indexTime - 1, 0.0f);
    if (txtTime) txtTime->text = Shortest(indexTime);
    if (indexTime <= 0) Object().SetActive(false);
}
