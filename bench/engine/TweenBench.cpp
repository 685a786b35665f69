/*
 * Measures what tweens cost a frame, in time and in heap allocations. One benchmark keeps a
 * hundred running and times only the tween and timer steps; the other replaces a tween each frame
 * and times the whole engine step with it. Both make the engine before any object and warm up
 * before they first read the allocation counter.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Timers.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 100;
constexpr double kFrame = 1.0 / 60;

/// A hundred tweens of the kinds the game runs most, each looping for ever so that every frame is a warm one.
void StartTweens(std::vector<SceneObject*>& objects) {
    const Vec3 path[] = {{1, 0, 0}, {1, 0, 1}, {0, 1, 1}};
    float value = 0;
    for (int i = 0; i < kTweens; ++i) {
        SceneObject& object = SceneObject::Create("tweened");
        objects.push_back(&object);
        // Runs from 0.5 s to 1.49 s, so the tweens do not all turn round in the same frame.
        const float seconds = 0.5f + 0.01f * i;
        Tween tween;
        switch (i % 5) {
            case 0: tween = Tweens::Move(object, {3, 0, 1}, seconds); break;
            case 1: tween = Tweens::Scale(object, 2, seconds).SetEase(Ease::OutBack); break;
            case 2: tween = Tweens::Rotate(object, {0, 180, 0}, seconds); break;
            case 3: tween = Tweens::Path(object, path, seconds).SetLookAhead(0.01f); break;
            default:
                tween = Tweens::To(
                    object, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds);
                break;
        }
        tween.SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
    }
    Timers::Every(objects.front(), Seconds(0.25f), [] {});
}

void HundredTweensFrame(benchmark::State& state) {
    std::optional<Engine> engine(std::in_place, 1);
    std::vector<SceneObject*> objects;
    StartTweens(objects);
    // Warm up: records, lists and paths reach their size.
    for (int i = 0; i < 120; ++i) engine->Step(kFrame);

    // The 120 steps before this make 2 s, longer than the longest pass of 1.49 s, so the first
    // turns fall outside the count.
    const uint64_t before = AllocationCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        Tweens::Step();
        Timers::Step();
        ++frames;
    }
    // Divided as doubles, so that rare allocations still show: 5 in 1000 frames give 0.005, where
    // whole numbers would give 0.
    state.counters["allocations a frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
    state.counters["tweens"] = Tweens::ActiveCount();
}
BENCHMARK(HundredTweensFrame);

/// Whole frames of the loop, each making and ending tweens as the game's screens do.
void MakingAndEndingTweens(benchmark::State& state) {
    std::optional<Engine> engine(std::in_place, 1);
    SceneObject& object = SceneObject::Create("tweened");
    for (int i = 0; i < 120; ++i) {
        Tweens::Scale(object, 2, 0.05f);
        engine->Step(kFrame);
    }
    const uint64_t before = AllocationCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        // Ends the tween of the frame before, so they do not pile up on the object. At 0.3 s, or
        // 18 frames, a tween is killed here well before it could complete.
        Tweens::Kill(&object);
        Tweens::Scale(object, 2, 0.3f).SetEase(Ease::OutBack).OnComplete([] {});
        engine->Step(kFrame);
        ++frames;
    }
    state.counters["allocations a frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(MakingAndEndingTweens);

}  // namespace
