#pragma once

#include "engine/scene/Component.h"

namespace Vorlen {

/// Counts the new calendar days on which the game starts and logs "day_{n}_login" once the count reaches the
/// remote threshold. The day of installation is not counted.
class AnalyticDayTracker : public Component {
public:
    void OnStarted() override;

private:
    static constexpr int kDone = -1;

    void Process(int count);
};

}  // namespace Vorlen
