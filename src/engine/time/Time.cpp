/*
 * Keeps the run's clocks and cuts game time into fixed physics steps. After `BeginFrame`,
 * `NextPhysicsStep` has to be called until it returns false; before that, `Delta` still gives the
 * length of a physics step.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/base/RunStatic.h"

namespace Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double sinceLaunch = 0;
    double unsimulated = 0;
    bool inPhysicsStep = false;
    int frame = 0;
};

RunStatic<Clock> clock;

}  // namespace

float Delta() {
    return clock->inPhysicsStep ? kPhysicsStep : clock->delta;
}

float RealDelta() {
    return clock->realDelta;
}

double Now() {
    return clock->now;
}

double RealNow() {
    return clock->realNow;
}

double SinceLaunch() {
    return clock->sinceLaunch;
}

float Scale() {
    return clock->scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time can stand still but not run back.
    clock->scale = std::max(scale, 0.0f);
}

int FrameCount() {
    return clock->frame;
}

void PassRealTime(double seconds) {
    clock->sinceLaunch += seconds;
}

void BeginFrame(double seconds) {
    Clock& c = *clock;
    // A frame of 0.25 s counts as 0.1 s, which at scale 0.5 is 0.05 s of game time.
    c.realDelta = std::min(static_cast<float>(seconds), kMaxFrameTime);
    c.delta = c.realDelta * c.scale;
    c.now += c.delta;
    c.realNow += c.realDelta;
    c.unsimulated += c.delta;
    ++c.frame;
}

bool NextPhysicsStep() {
    // What is left over carries to the next frame: 0.04 s gives two steps and leaves about 0.0067
    // s.
    clock->inPhysicsStep = clock->unsimulated >= kPhysicsStep;
    if (clock->inPhysicsStep) clock->unsimulated -= kPhysicsStep;
    return clock->inPhysicsStep;
}

}  // namespace Time
