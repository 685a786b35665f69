/*
 * Builds scene objects from templates and scene builders, steps frames and checks which callbacks
 * run, in what order, and what is still alive afterwards. Recorder components append to the shared
 * `steps` list, which the fixture empties before each test and hands over through TakeSteps.
 * Destroy and Unload only take effect in a later step, whereas DestroyNow acts at once, so where a
 * test calls Step is part of what it checks. The later tests cover stale references, signals,
 * scene loading, registries and transforms.
 */
#include <gmock/gmock.h>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> steps;

class Recorder : public Component {
public:
    // Set `whenCreated` inside a template's or scene's builder: the steps wait until the builder
    // is done, so the hook is in place in time.
    std::function<void()> whenCreated;
    std::function<void()> whenStepped;
    std::function<void()> whenDisposed;

protected:
    void OnCreated() override { Note("created", whenCreated); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame", whenStepped); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDisposed() override { Note("disposed", whenDisposed); }

private:
    // The step is written down before the hook runs, so a hook that throws or destroys objects
    // still leaves its entry. An unset hook is skipped, since calling an empty std::function
    // throws.
    void Note(const char* step, const std::function<void()>& then = {}) {
        steps.push_back(Object().Name() + " " + step);
        if (then) then();
    }
};

/// Lists itself as it is made, as the classes a frame asks for without a walk of the scenes do.
class Listed : public Component {
public:
    // Built on first use and shared by all Listed components. Nothing here removes an entry; the
    // registry test expects those of an unloaded scene to drop out by themselves.
    static Registry<Listed>& All() {
        static Registry<Listed> all;
        return all;
    }

protected:
    void OnCreated() override { All().Add(this); }
};

// Keeps the registry's order. Each reference must be live, as using a dead one throws.
std::vector<std::string> NamesOf(const std::vector<Ref<Listed>>& listed) {
    std::vector<std::string> names;
    for (const Ref<Listed>& each : listed) names.push_back(each->Object().Name());
    return names;
}

class LifeCycleTest : public EngineTest {
protected:
    LifeCycleTest() { steps.clear(); }
    // Empties the list as it returns it, so the next check sees only the steps taken since.
    static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
};

// The child's recorder is added before the root's, so "b" comes first although "a" is its parent:
// the order is that of adding, not of the tree.
TEST_F(LifeCycleTest, RunsStepsInBuildOrderOnceTheObjectStandsAtItsPlace) {
    Vec3 seenAt;
    const Template pair("a", [&](SceneObject& root) {
        root.AddChild("b").Add<Recorder>().whenCreated = [&] { seenAt = root.Position(); };
        root.Add<Recorder>();
        EXPECT_THAT(steps, IsEmpty());
    });

    const Ref<SceneObject> object = pair.Spawn({1, 2, 3});
    EXPECT_THAT(TakeSteps(), ElementsAre("b created", "b activated", "a created", "a activated"));
    EXPECT_EQ(seenAt, Vec3(1, 2, 3));

    // Destroy lets the coming frame run in full, so both recorders still start and get their
    // frame. Then both are deactivated before either is disposed, this time parent first.
    object->Destroy();
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("b started", "a started", "b frame", "a frame", "a deactivated",
                                         "b deactivated", "a disposed", "b disposed"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, WaitsForTheFirstActivationAndSkipsItWhenCreationDeactivates) {
    const Template shy("a", [](SceneObject& root) {
        root.SetActive(false);
        root.Add<Recorder>().whenCreated = [&root] { root.SetActive(false); };
    });
    // Never activated means never created, so there is no "disposed" to report either.
    shy.Spawn().DestroyNow();
    EXPECT_THAT(TakeSteps(), IsEmpty());

    SceneObject& object = shy.Spawn();
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a created"));
    // Creation does not run twice, so the hook that switched the object off stays quiet and
    // activation gets through this time.
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a activated", "a started", "a frame"));
}

TEST_F(LifeCycleTest, CountsAFaultAndStepsTheOthers) {
    // A step that uses an object already gone, as a script with a stale reference would.
    Ref<SceneObject> gone = &SceneObject::Create("gone");
    gone->DestroyNow();
    // The hook holds a copy of the dead reference, and using it throws in the middle of a's frame.
    SceneObject::Create("a").Add<Recorder>().whenStepped = [gone] { gone->Destroy(); };
    SceneObject::Create("b").Add<Recorder>();
    Step();
    EXPECT_EQ(steps.back(), "b frame");
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::First(), testing::HasSubstr("Recorder"));
    Faults::Clear();
}

TEST_F(LifeCycleTest, SurvivesAChildThatDestroysItsParentWhileBeingDestroyed) {
    SceneObject& parent = SceneObject::Create("a");
    parent.Add<Recorder>();
    SceneObject& child = parent.AddChild("b");
    // Disposing the child destroys its parent, whose own teardown leads back to the child; each
    // must still be disposed just once.
    child.Add<Recorder>().whenDisposed = [&parent] { parent.DestroyNow(); };
    child.DestroyNow();
    Step();
    EXPECT_EQ(std::ranges::count(steps, "a disposed"), 1);
    EXPECT_EQ(std::ranges::count(steps, "b disposed"), 1);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(LifeCycleTest, AStaleReferenceDoesNotReachTheNextOwnerOfItsSlot) {
    const Ref<SceneObject> old = SceneObject::Create("old");
    old->DestroyNow();
    const Ref<SceneObject> fresh = SceneObject::Create("fresh");
    // Without a reused slot the checks below would prove nothing: the references must differ by
    // more than the slot number.
    ASSERT_EQ(old.Life().slot, fresh.Life().slot);
    EXPECT_FALSE(old);
    EXPECT_FALSE(old == fresh);
    static_assert(std::is_trivially_copyable_v<Ref<SceneObject>>);
}

TEST_F(LifeCycleTest, ASignalCallsWhoWasListeningEvenIfAHandlerDestroysIt) {
    auto signal = std::make_unique<Signal<int>>();
    SceneObject& first = SceneObject::Create("first");
    SceneObject& gone = SceneObject::Create("gone");
    SceneObject& last = SceneObject::Create("last");
    std::vector<std::string> heard;
    // Resetting the signal comes last, since the lines before it still use it. Of the listeners,
    // "late" joined during the raise and "gone" is destroyed, so neither hears it; "last" does,
    // though already unsubscribed.
    signal->Subscribe(first, [&](int) {
        signal->Subscribe(first, [&](int) { heard.emplace_back("late"); });
        signal->Unsubscribe(last);
        gone.DestroyNow();
        signal.reset();
    });
    signal->Subscribe(gone, [&](int) { heard.emplace_back("gone"); });
    signal->Subscribe(last, [&](int value) { heard.push_back(std::to_string(value)); });
    signal->Raise(7);
    EXPECT_THAT(heard, ElementsAre("7"));
}

TEST_F(LifeCycleTest, AHeldSceneRunsNothingAndWhatItSpawnsGoesWithIt) {
    Ref<SceneObject> spawned;
    Ref<SceneObject> kept;
    Ref<SceneObject> adopted;
    Scenes::AddToBuild("first", [](Scene& scene) { scene.AddRoot("shelf"); });
    Scenes::AddToBuild("second", [&](Scene& scene) {
        Recorder& recorder = scene.AddRoot("a").Add<Recorder>();
        recorder.whenCreated = [&] { spawned = SceneObject::Create("spawned"); };
        recorder.whenDisposed = [] { SceneObject::Create("last words"); };
        kept = scene.AddRoot("kept");
        adopted = scene.AddRoot("adopted");
    });
    const Ref<Scene> first = Scenes::Load(0);
    const Ref<Scene> second = Scenes::Load(1, Activation::Held);
    // Load only asks for the scene; it takes steps to arrive.
    EXPECT_FALSE(first->IsLoaded());
    Step(3);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_THAT(steps, IsEmpty());

    second->AllowActivation();
    Step();
    Scenes::KeepAcrossLoads(*kept);
    adopted->SetParent(first->Roots()[0]);
    Scenes::Unload(second);
    EXPECT_TRUE(spawned);
    Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(kept && adopted);
    // The three are "shelf", "adopted" and "kept". "last words", made while the second scene was
    // being disposed, does not survive it.
    EXPECT_EQ(Scenes::ObjectCount(), 3);
}

// A level change unloads one scene and loads the next on the same frame: the old one's objects, and all they hold,
// are gone before the new one is built, and what the frame destroyed otherwise still waits for the frame's end.
TEST_F(LifeCycleTest, AnUnloadedSceneIsFreedBeforeTheNextIsBuilt) {
    std::weak_ptr<int> heldByOld;
    // Starts as true, so the test fails if the new scene's builder never runs.
    bool oldHeldAsNewWasBuilt = true;
    bool newBuilt = false;
    Ref<SceneObject> destroyedThisFrame;
    Scenes::AddToBuild("old", [&](Scene& scene) {
        Recorder& recorder = scene.AddRoot("old").Add<Recorder>();
        const auto held = std::make_shared<int>(1);
        // Once the builder returns, the hook's copy is the sole owner, so `heldByOld` expires
        // exactly when the recorder's hook is freed.
        recorder.whenStepped = [held] {};
        heldByOld = held;
    });
    Scenes::AddToBuild("new", [&](Scene& scene) {
        oldHeldAsNewWasBuilt = !heldByOld.expired();
        newBuilt = true;
        scene.AddRoot("new");
    });
    const Ref<Scene> old = Scenes::Load(0);
    Step();
    ASSERT_FALSE(heldByOld.expired());

    SceneObject& other = SceneObject::Create("destroyed this frame");
    auto held = std::make_shared<int>(2);
    const std::weak_ptr<int> heldByOther = held;
    other.Add<Recorder>().whenStepped = [held = std::move(held)] {};
    other.DestroyNow();
    Scenes::Unload(old);
    Scenes::Load(1);
    bool oldHeldWhenTold = true;
    bool newBuiltWhenTold = true;
    // The callback falls between the two halves of the change: the old scene is already freed and
    // the new one not yet built.
    Scenes::Step([&] {
        oldHeldWhenTold = !heldByOld.expired();
        newBuiltWhenTold = newBuilt;
    });
    EXPECT_FALSE(oldHeldWhenTold);
    EXPECT_FALSE(newBuiltWhenTold);
    EXPECT_FALSE(oldHeldAsNewWasBuilt);
    EXPECT_FALSE(heldByOther.expired()) << "freed before the frame's end";
    Step();
    EXPECT_TRUE(heldByOther.expired());
}

TEST_F(LifeCycleTest, ARegistryListsAsASearchOfTheScenesFindsThem) {
    Scenes::AddToBuild("first", [](Scene& scene) { scene.AddRoot("in first").Add<Listed>(); });
    Scenes::AddToBuild("second", [](Scene& scene) {
        scene.AddRoot("in second").Add<Listed>();
        scene.AddRoot("also in second").Add<Listed>();
    });
    const Ref<Scene> second = Scenes::Load(1);
    Step(3);
    Scenes::Load(0);
    Step(3);
    SceneObject& kept = SceneObject::Create("kept");
    kept.Add<Listed>();
    Scenes::KeepAcrossLoads(kept);

    const auto all = [](const Listed&) { return true; };
    // Kept objects come first, then scenes in the order they were loaded, not their build index:
    // "second" was loaded before "first".
    EXPECT_THAT(NamesOf(Listed::All().Active(all)), ElementsAre("kept", "in second", "also in second", "in first"));
    EXPECT_EQ(NamesOf(Listed::All().Active(all)), NamesOf(Scenes::FindAll<Listed>()));
    EXPECT_TRUE(Listed::All().Any([](const Listed& each) { return each.Object().Name() == "in first"; }));

    Scenes::Unload(second);
    Step(3);
    EXPECT_THAT(NamesOf(Listed::All().Active(all)), ElementsAre("kept", "in first"));
    EXPECT_FALSE(Listed::All().Any([](const Listed& each) { return each.Object().Name() == "in second"; }));
}

TEST_F(LifeCycleTest, TransformsAreLeftHandedAndSurviveReparenting) {
    EXPECT_TRUE(IsNear(FromEuler(0, 90, 0) * kForward, kRight));
    // Pitch applies before yaw: up tips to forward, then forward turns to right. The other way
    // round it would end at forward.
    EXPECT_TRUE(IsNear(FromEuler(90, 90, 0) * kUp, kRight));
    // Angles come back within a full turn, so -10 reads as 350 and -30 as 330.
    EXPECT_TRUE(IsNear(ToEuler(FromEuler(-10, -30, 20)), {350, 330, 20}));
    EXPECT_TRUE(IsNear(LookAlong(kUp) * kForward, kUp));

    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_TRUE(IsNear(child.Position(), {0, 0, 1}));
    parent.SetPosition({5, 0, 0});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    // Scale, then turn, then move: (0, 0, 1) doubles to (0, 0, 2), the yaw takes it to (2, 0, 0),
    // and the parent's place makes it (7, 0, 0).
    EXPECT_TRUE(IsNear(child.Position(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(parent.PointToLocal({7, 0, 0}), {0, 0, 1}));

    // Leaving the parent keeps the place in the world, so the child's local scale takes over the
    // parent's 2.
    child.SetParent(nullptr);
    EXPECT_TRUE(IsNear(child.Position(), {7, 0, 0}));
    EXPECT_TRUE(IsNear(child.Forward(), kRight));
    EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
}

}  // namespace
