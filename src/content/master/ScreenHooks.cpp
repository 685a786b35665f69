#include "content/master/ScreenHooks.h"

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/PreGameActions.h"

void ScreenHooks::OnFrame() {
    if (wired_) return;
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->GameStateController) return;
    game->GameStateController->ShowRole()._tween.SetCanvasGroup(roleCard);
    game->GameStateController->ChooseTrap()._tween.SetCanvasGroup(trapBackpack);
    wired_ = true;
    SetEnabled(false);
}
