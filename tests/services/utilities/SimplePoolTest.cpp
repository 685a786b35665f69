/*
 * Checks a pool that keeps a queue of inactive instances for each template and hands out the one
 * that has waited longest. Spawn takes from the queue or builds, and Despawn deactivates and
 * queues. The built counter tells reuse from building, which the returned object alone would not
 * always show. Ref and Life are used where an object may be destroyed during the test.
 */
#include "services/utilities/SimplePool.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

class Marble : public Component {};

class SimplePoolTest : public EngineTest {
protected:
    /// Counts what the pool builds.
    Template marble{"marble", [this](SceneObject& root) {
                        ++built;
                        root.Add<Marble>();
                    }};
    // The template's builder reaches this through the fixture and raises it for each new instance;
    // a reused one leaves it alone.
    int built = 0;
};

TEST_F(SimplePoolTest, ReusesTheInstanceThatWaitedLongestAtTheAskedPlace) {
    SceneObject& a = SimplePool::Spawn(marble);
    SceneObject& b = SimplePool::Spawn(marble);
    // Returned first, so a is at the front of the queue and must be the next one out.
    SimplePool::Despawn(a);
    SimplePool::Despawn(b);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(SimplePool::GetStackCount(marble), 2);

    EXPECT_EQ(&SimplePool::Spawn(marble, {1, 2, 3}, FromEuler({0, 90, 0})), &a);
    EXPECT_TRUE(IsNear(a.Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(a.Forward(), kRight));
    EXPECT_TRUE(a.IsActive());
    // Copies of a template are the same template, typed or not.
    EXPECT_EQ(SimplePool::Spawn(TemplateOf<Marble>(marble)), b.Get<Marble>());
    EXPECT_EQ(built, 2);

    // Both instances are out again, so this spawn has to build a third.
    SimplePool::Spawn(marble);
    EXPECT_EQ(built, 3);
}

TEST_F(SimplePoolTest, SkipsQueuedInstancesThatDiedWithTheirScene) {
    Scenes::Define("master", [](Scene&) {});
    Scenes::Define("level", [](Scene&) {});
    const Ref<Scene> master = Scenes::Load("master");
    const Ref<Scene> level = Scenes::Load("level");
    Step();

    // A new instance goes into the active scene, so switching it puts doomed in the level and
    // lasting in the master.
    Scenes::SetActive(level);
    const Ref<SceneObject> doomed = SimplePool::Spawn(marble);
    Scenes::SetActive(master);
    const Ref<SceneObject> lasting = SimplePool::Spawn(marble);
    // Queued ahead of lasting, so that after the unloading the dead entry is at the front, where
    // the next spawn meets it.
    SimplePool::Despawn(doomed);
    SimplePool::Despawn(lasting);
    Scenes::Unload(level);
    Step();

    EXPECT_EQ(SimplePool::Spawn(marble).Life(), lasting.Life());
    EXPECT_EQ(built, 2);
    SimplePool::Spawn(marble);
    // The dead entry was dropped and not put back, so the queue is empty and a new instance is
    // built.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 0);
}

TEST_F(SimplePoolTest, QueuesAnObjectOnlyWhileItIsActive) {
    SceneObject& twice = SimplePool::Spawn(marble);
    SimplePool::Despawn(twice);
    // The object is already inactive, so this call does nothing. Queued twice, it would be handed
    // to two users at once.
    SimplePool::Despawn(twice);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 1);

    SimplePool::Spawn(marble);
    // The spawn above emptied the queue, so this one is newly built and handed out inactive.
    // Despawning it in that state does not queue it.
    SceneObject& hidden = SimplePool::Spawn(marble, false);
    EXPECT_FALSE(hidden.IsActive());
    SimplePool::Despawn(hidden);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 0);
    hidden.SetActive(true);
    SimplePool::Despawn(hidden);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 1);
}

TEST_F(SimplePoolTest, DestroysWhatItDidNotMakeAndRefusesNoTemplate) {
    const Ref<SceneObject> plain = SceneObject::Create("plain");
    SimplePool::Despawn(plain);
    SimplePool::Despawn(nullptr);
    // The object does not come from a pool, so it is destroyed, but that takes effect with the
    // next step.
    EXPECT_TRUE(plain);
    Step();
    EXPECT_FALSE(plain);
    EXPECT_THROW(SimplePool::Spawn(Template()), std::invalid_argument);
}

TEST_F(SimplePoolTest, PreloadedInstancesServeTheNextSpawns) {
    const std::vector<Ref<SceneObject>> made = SimplePool::Preload(marble, 4);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_FALSE(made[3]->IsActive());
    EXPECT_EQ(SimplePool::GetStackCount(marble), 4);
    // They come out in the order in which Preload listed them, and no further one is built.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SimplePool::Spawn(marble).Life(), made[i].Life());
    EXPECT_EQ(built, 4);

    // Preloading makes new instances behind those already waiting; it takes none of them out.
    SceneObject& waiting = SimplePool::Spawn(marble);
    SimplePool::Despawn(waiting);
    const std::vector<Ref<SceneObject>> more = SimplePool::Preload(marble, 2);
    // Four came from the first preload, one from the spawn of waiting and two from this preload,
    // which makes seven.
    EXPECT_EQ(built, 7);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 3);
    EXPECT_NE(more[0].Get(), &waiting);
    EXPECT_EQ(&SimplePool::Spawn(marble), &waiting);
}

TEST_F(SimplePoolTest, ClearingAPoolDestroysItsQueueAndForgettingKeepsTheObjects) {
    // Clearing a template that has no pool yet logs two lines and does not throw.
    SimplePool::ClearAllPoolType(marble);
    EXPECT_EQ(Log::CountRecent("pool null"), 1);
    EXPECT_EQ(Log::CountRecent("not ct,eturn"), 1);

    const std::vector<Ref<SceneObject>> queued = SimplePool::Preload(marble, 2);
    SimplePool::ClearAllPoolType(marble);
    Step();
    EXPECT_FALSE(queued[0] || queued[1]);
    EXPECT_EQ(SimplePool::GetStackCount(marble), 0);

    const Ref<SceneObject> out = SimplePool::Spawn(marble);
    SimplePool::ClearPool();
    // The pools were forgotten while this object was out. Returning it deactivates it without
    // destroying it.
    SimplePool::Despawn(out);
    Step();
    EXPECT_TRUE(out);
    EXPECT_FALSE(out->IsActive());
    SimplePool::Spawn(marble);
    // Two preloaded, then out, then this last one. The final spawn builds because the object
    // returned after ClearPool is not waiting for it.
    EXPECT_EQ(built, 4);
}

}  // namespace
