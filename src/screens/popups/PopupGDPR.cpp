/*
 * Shows a consent notice once and stores the tap as 1 for agreement or 2 for refusal; either
 * answer closes it.
 */
#include "screens/popups/PopupGDPR.h"

#include "engine/storage/KeyValueStore.h"

namespace {

constexpr std::string_view kShown = "showGDPR";
constexpr std::string_view kAgree = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kDisagreed = 2;

}  // namespace

bool PopupGDPR::IsChecked() {
    KeyValueStore& store = KeyValueStore::Current();
    if (store.GetInt(kShown, 0) == 1) return true;
    // Marked before any answer is given, so a notice left unanswered is not shown again.
    store.SetInt(kShown, 1);
    Show(true, true);
    return false;
}

void PopupGDPR::OnClickAgree() {
    KeyValueStore::Current().SetInt(kAgree, kAgreed);
    Show(false, true);
}

void PopupGDPR::OnClikNoAgree() {
    KeyValueStore::Current().SetInt(kAgree, kDisagreed);
    Show(false, true);
}
