/*
 * Shows a blocking message and arms a timer that hides it again, with each new show cancelling the
 * timer before it.
 */
#include "screens/base/WaitingCanvas.h"

#include "engine/ui/Label.h"

void WaitingCanvas::OnCreated() {
    Singleton<WaitingCanvas>::OnCreated();
    if (isDestroy) return;
    Init();
    // A show that came before creation has already set `isShow_`, and hiding here would undo it.
    if (!isShow_) Hide();
}

void WaitingCanvas::Show(std::string message, std::function<void()> timeoutAction, float timeout) {
    isShow_ = true;
    timeOutDisposable.Cancel();
    if (text) text->text = std::move(message);
    Object().SetActive(true);
    timeOutDisposable = Timers::After(this, Seconds(timeout), [this, timeoutAction = std::move(timeoutAction)] {
        // Hiding comes first so that the action may call `Show` again: the other way round, this
        // hide would close the new message and cancel its timer.
        Hide();
        if (timeoutAction) timeoutAction();
    });
}

void WaitingCanvas::Hide() {
    if (!Life().IsAlive()) return;
    Object().SetActive(false);
    isShow_ = false;
    timeOutDisposable.Cancel();
}
