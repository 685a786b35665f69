/*
 * Keeps one message box within reach through a static handle and shows or hides it by switching
 * its whole object on and off.
 */
#include "services/connectivity/PopupDialogCanvas.h"

#include "engine/base/RunStatic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vorlen::UI {

namespace {

RunStatic<Ref<PopupDialogCanvas>> instance;

}  // namespace

Ref<PopupDialogCanvas> PopupDialogCanvas::Instance() {
    return *instance;
}

void PopupDialogCanvas::OnCreated() {
    if (*instance && instance->Get() != this) {
        Object().DestroyNow();
        return;
    }
    *instance = this;
    if (!isShow) Object().SetActive(false);
    if (btnClose) btnClose->onClick.Subscribe(this, &PopupDialogCanvas::Hide);
}

void PopupDialogCanvas::Show(std::string message) {
    if (text) text->text = std::move(message);
    // Set before the activation: should that be what runs OnCreated, it finds isShow true and
    // leaves the box visible.
    isShow = true;
    Object().SetActive(true);
}

void PopupDialogCanvas::Hide() {
    Object().SetActive(false);
    isShow = false;
}

}  // namespace Vorlen::UI
