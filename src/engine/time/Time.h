#pragma once

/// The run's clock, in seconds. Game time is scaled; real time is not.
namespace Time {

inline constexpr float kPhysicsStep = 1.0f / 60;
inline constexpr float kMaxFrameTime = 0.1f;

/// Game time of this frame; within a physics step, of that step.
float Delta();
float RealDelta();

double Now();
/// The sum of all frame times. It stands still while the game is suspended.
double RealNow();
/// Real time that also passes while the game is suspended, and is not capped.
double SinceLaunch();

float Scale();
/// Takes effect on the next frame.
void SetScale(float scale);

int FrameCount();

// For the frame loop.
void PassRealTime(double seconds);
void BeginFrame(double seconds);
/// Starts a physics step if one is due, and otherwise goes back to frame time.
bool NextPhysicsStep();

}  // namespace Time
