#pragma once

#include "engine/scene/Component.h"

namespace Vorlen {

/// Adds up the real seconds played, at each pause of the game, and logs "session_time_reach_{n}_seconds" once the
/// sum reaches the remote threshold. A run that ends without a pause adds nothing.
class AnalyticsSessionTimeTracker : public Component {
public:
    /// Real seconds of play, when time was last added or the game last resumed.
    float lastSavedTime = 0;

    void OnCreated() override;
    void OnAppPause(bool paused) override;

private:
    static constexpr float kDone = -1;

    void Process(float sessionTime);
};

}  // namespace Vorlen
