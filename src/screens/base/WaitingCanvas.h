#pragma once

#include <functional>
#include <string>

#include "engine/tween/Timers.h"
#include "services/utilities/Singleton.h"

class Label;

/// The app-wide blocker shown while a rewarded video or the store review is being prepared. It hides itself after a
/// time-out, so that a request that never answers cannot lock the game.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};

    Ref<Label> text;
    /// The pending time-out; none between uses.
    Timer timeOutDisposable;

    bool isShow() const { return isShow_; }

    /// `timeout` is in seconds of game time; `timeoutAction` may be empty. A second show replaces the first timer.
    void Show(std::string message, std::function<void()> timeoutAction, float timeout);
    void Hide();

protected:
    void OnCreated() override;

private:
    bool isShow_ = false;
};
