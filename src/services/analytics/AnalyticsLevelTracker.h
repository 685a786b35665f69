#pragma once

namespace Vorlen {

/// Counts completed levels and logs "level_{n}_complete" once the count reaches the remote threshold. Nothing in
/// the game calls it yet.
class AnalyticsLevelTracker {
public:
    static bool IsRecorded();
    static void TrackNewLevel();

private:
    static constexpr int kDone = -2;
};

}  // namespace Vorlen
