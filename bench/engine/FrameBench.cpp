#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <vector>

#include "AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kObjects = 2000;
constexpr int kTriggers = 150;
constexpr int kAgents = 16;
constexpr int kTweens = 100;

/// Sends its agent somewhere new whenever it has arrived, as the seekers' patrols do.
class Wanderer : public Component {
public:
    void OnFrame() override {
        const Ref<NavAgent> agent = Get<NavAgent>();
        if (agent->HasPath() && agent->RemainingDistance() > 0.1f) return;
        Vec3 target;
        if (NavMesh::RandomPoint(target)) agent->SetDestination(target);
    }
};

/// A sensor that counts what passes through it.
class Counter : public Component {
public:
    void OnContact(Ref<Collider>) override { ++contacts; }
    void OnContactEnd(Ref<Collider>) override { ++contacts; }
    int contacts = 0;
};

void Wall(NavGeometry& geometry, Scene& scene, Vec3 min, Vec3 max) {
    const Vec3 center = (min + max) * 0.5f;
    geometry.AddBox(glm::translate(Mat4(1), center), (max - min) * 0.5f);
    scene.AddRoot("wall", center).Add<BoxCollider>().size = max - min;
}

/// A yard of four rooms, with what a busy level holds: props, sensors, walking characters and running tweens.
void BuildLevel(Scene& scene) {
    NavGeometry geometry;
    Wall(geometry, scene, {-40, -0.5f, -40}, {40, 0, 40});
    Wall(geometry, scene, {-0.25f, 0, -40}, {0.25f, 10, -4});
    Wall(geometry, scene, {-0.25f, 0, 4}, {0.25f, 10, 40});
    Wall(geometry, scene, {-40, 0, -0.25f}, {-4, 10, 0.25f});
    Wall(geometry, scene, {4, 0, -0.25f}, {40, 10, 0.25f});
    NavMesh::Bake(geometry, {}, "bench-yard");

    int objects = 5;
    for (int i = 0; i < kAgents; ++i, ++objects) {
        SceneObject& agent = scene.AddRoot("agent", {-30 + 4.0f * i, 0, i % 2 ? 20.0f : -20.0f});
        agent.Add<CharacterController>();
        agent.Add<NavAgent>().speed = 7;
        agent.Add<Wanderer>();
    }
    for (int i = 0; i < kTriggers; ++i, ++objects) {
        SceneObject& sensor = scene.AddRoot("sensor", {Random::Range(-38.0f, 38.0f), 1, Random::Range(-38.0f, 38.0f)});
        SphereCollider& sphere = sensor.Add<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 2;
        sensor.Add<Counter>();
    }
    for (int i = 0; i < kTweens; ++i, ++objects) {
        SceneObject& toy = scene.AddRoot("toy", {Random::Range(-38.0f, 38.0f), 0, Random::Range(-38.0f, 38.0f)});
        Tweens::LocalMoveY(toy, 1, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
    }
    // The rest are the furniture, its parts and the markers that a level scene is full of.
    while (objects < kObjects) {
        SceneObject& prop = scene.AddRoot("prop", {Random::Range(-38.0f, 38.0f), 0, Random::Range(-38.0f, 38.0f)});
        ++objects;
        for (int part = 0; part < 4 && objects < kObjects; ++part, ++objects) prop.AddChild("part", {0, part, 0});
    }
}

void BusyLevelFrame(benchmark::State& state) {
    std::optional<Engine> engine(std::in_place, 1);
    Scenes::Define("bench", BuildLevel);
    Scenes::Load("bench");
    // Warm up: the scene loads, agents plan their first paths and every list reaches its size.
    for (int i = 0; i < 600; ++i) engine->Step(kFrame);

    // Counted apart from the timing loop, whose own bookkeeping may allocate.
    constexpr int kCountedFrames = 3000;
    const uint64_t before = AllocationCounter::Count();
    for (int i = 0; i < kCountedFrames; ++i) engine->Step(kFrame);
    const uint64_t allocations = AllocationCounter::Count() - before;

    for (auto _ : state) engine->Step(kFrame);
    state.counters["allocations in 3000 warm frames"] = static_cast<double>(allocations);
    state.counters["objects"] = Scenes::ObjectCount();
}
BENCHMARK(BusyLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
