#pragma once

namespace Quenda::Crandle {

/// The in-level power-ups in stock. -1 means none yet, which keeps the button hidden; a stored count is never below
/// 0, so a used-up power-up asks for a rewarded video.
class PowerUpData {
public:
    static int EyeCount();
    static void SetEyeCount(int count);
    static int SprintCount();
    static void SetSprintCount(int count);
    static int InvisibleCount();
    static void SetInvisibleCount(int count);
};

}  // namespace Quenda::Crandle
