#pragma once

#include "core/level/LevelManager.h"

/// The speed-run level: the user runs faster, and the play ends in a win when the time is up whatever happened on
/// the way. Being caught does not end it; the last thief felled still does.
class LevelManagerSpeedRun : public LevelManager {
public:
    /// The user's extra speed here, units a second.
    static constexpr float kBonusSpeed = 8;

    void SetUpPlayer() override;
    Quenda::LevelResult CheckGameResult() override;
};
