/*
 * Carries a run from construction to teardown and sets the order of work within a frame. Real
 * time, input, screens, outside calls and audio step in every frame; game time and `StepGame` wait
 * while a suspension is held. `StepGame` changes levels first, then runs starts, physics, frames
 * and tweens, and leaves animators, late frames and cameras to the end, so that cameras follow
 * what has already moved.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation2D.h"
#include "engine/audio/Audio.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/camera/CameraBrain.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/OutsideCalls.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace {

struct State {
    int suspensions = 0;
    int targetFrameRate = 60;
};

RunStatic<State> state;

}  // namespace

Engine::Engine(uint64_t seed) {
    RunStatics::ResetAll();
    Faults::Clear();
    Log::Reset();
    Random::Seed(seed);
}

Engine::~Engine() {
    // Objects go before the statics do, since code that runs as they unload may still reach for
    // them.
    Scenes::UnloadEverything();
    RunStatics::ResetAll();
}

void Engine::Step(double seconds, const std::function<void()>& draw) {
    Time::PassRealTime(seconds);
    if (!IsSuspended()) Time::BeginFrame(seconds);

    Input::Step();
    UiSystem::Step(static_cast<float>(std::min(seconds, 0.1)));

    OutsideCalls::Step();
    // Asked again, because input, a screen or an outside call may have suspended the game since
    // the frame began.
    if (!IsSuspended()) StepGame();
    Audio::Step(seconds);

    if (draw) {
        UiSystem::BuildDrawList();
        draw();
    }
    LifeCycle::FinishFrame();
    KeyValueStore::EndFrame();
}

void Engine::StepGame() {
    // What the driver holds for an unloaded level goes too before the next level is built.
    Scenes::Step([] {
        if (Graphics* graphics = Graphics::Current()) graphics->ReleaseGone();
    });
    LifeCycle::RunStarts();

    while (Time::NextPhysicsStep()) {
        LifeCycle::RunPhysicsSteps();
        Physics::Step();
    }

    LifeCycle::RunStarts();
    LifeCycle::RunFrames();
    Sequences::Step();

    Tweens::Step();
    Timers::Step();

    NavMesh::Step();

    Animator::StepAll();
    SkeletonAnimation2D::StepAll();

    LifeCycle::RunLateFrames();

    CameraBrain::StepAll();
}

void Engine::Suspend() {
    // Two suspends and one resume leave the count at 1, with no second notice sent.
    if (state->suspensions++ == 0) LifeCycle::NotifyAppPause(true);
}

void Engine::Resume() {
    // A resume with nothing to undo is ignored, which keeps the count from going below zero.
    if (state->suspensions > 0 && --state->suspensions == 0) LifeCycle::NotifyAppPause(false);
}

bool Engine::IsSuspended() {
    return state->suspensions > 0;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    state->targetFrameRate = framesPerSecond;
}

int Engine::TargetFrameRate() {
    return state->targetFrameRate;
}
