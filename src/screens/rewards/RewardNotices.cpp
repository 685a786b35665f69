/*
 * Gives the reward screens a usable wallet reference with or without a game manager, and turns
 * failed video statuses into message boxes.
 */
#include "screens/rewards/RewardNotices.h"

#include "core/flow/GameManager.h"
#include "core/wallet/Profile.h"
#include "services/connectivity/PopupDialogCanvas.h"

namespace RewardNotices {

Profile& Wallet() {
    // Static, so the reference handed out stays valid after the call and later calls share one
    // object.
    static Profile standIn;
    if (const Ref<GameManager> manager = GameManager::Instance) return manager->Profile;
    return standIn;
}

void ShowFailure(Vorlen::RewardAdStatus status) {
    if (status == Vorlen::RewardAdStatus::NoInternet) ShowMessage("No Internet!");
    if (status == Vorlen::RewardAdStatus::NoVideoNoInterstitialReward) ShowMessage("No Video!");
}

void ShowMessage(const char* message) {
    if (const Ref<Vorlen::UI::PopupDialogCanvas> box = Vorlen::UI::PopupDialogCanvas::Instance()) box->Show(message);
}

}  // namespace RewardNotices
