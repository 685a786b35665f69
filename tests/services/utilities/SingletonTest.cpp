/*
 * Checks how Singleton settles on one instance: from the copies in the scenes or, failing that,
 * from a named resource. Radio has no resource, Jukebox has one and is kept when found, and Lamp
 * has one without the second setting. What a class gives depends on whether Instance is read while
 * the scene is being built, after a step, or before its resource is defined, so the order of calls
 * in these tests matters.
 */
#include "services/utilities/Singleton.h"

#include "support/EngineTest.h"

namespace SingletonFixtures {

/// Only ever found in the scenes.
class Radio : public Singleton<Radio> {
public:
    bool Removed() const { return isDestroy; }
};

/// Kept when found, built from its resource otherwise.
class Jukebox : public Singleton<Jukebox> {
public:
    // The text names the resource to build from; true moves a copy found in a scene out of it, so
    // that it outlives the scene.
    static constexpr SingletonAttribute kSingleton{"Audio/Jukebox", true};
};

class Lamp : public Singleton<Lamp> {
public:
    static constexpr SingletonAttribute kSingleton{"Lamp"};
};

}  // namespace SingletonFixtures

namespace {

using SingletonFixtures::Jukebox;
using SingletonFixtures::Lamp;
using SingletonFixtures::Radio;

class SingletonTest : public EngineTest {
protected:
    /// Loads a scene of roots, each with a T.
    template <class T>
    Ref<Scene> LoadSceneWith(const std::string& name, int copies, std::function<void()> whileBuilding = {}) {
        // Copies the name, the count and the callback, because the scene's builder is kept under
        // its name beyond this call.
        Scenes::Define(name, [=](Scene& scene) {
            for (int i = 0; i < copies; ++i) scene.AddRoot(name + std::to_string(i)).Add<T>();
            // Runs when the roots are in place but the load has not yet returned, so a test can
            // resolve the instance before the first step.
            if (whileBuilding) whileBuilding();
        });
        const Ref<Scene> scene = Scenes::Load(name);
        Step();
        return scene;
    }
};

TEST_F(SingletonTest, TheFirstCopyFoundWinsAndTheOthersGoBeforeTheReadReturns) {
    Ref<Radio> first;
    // Starts at -1, so a callback that did not run could not pass for a count.
    int left = -1;
    LoadSceneWith<Radio>("house", 3, [&] {
        first = Radio::Instance();
        left = Scenes::ObjectCount();
    });
    // Three roots were added, and house1 and house2 are already gone when Instance returns,
    // without a step in between.
    EXPECT_EQ(left, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Object().Name(), "house0");
    EXPECT_FALSE(first->Removed());
    Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(Radio::Instance(), first);
}

TEST_F(SingletonTest, CopiesCreatedTogetherWithNoneResolvedAllRemoveThemselves) {
    LoadSceneWith<Radio>("house", 2);
    // Nobody read Instance during the build, so neither copy was the chosen one when they came to
    // life, and both went.
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_FALSE(Radio::Instance());
    EXPECT_FALSE(Radio::Instantiated());
}

TEST_F(SingletonTest, AKeptCopyOutlivesItsSceneAndANewcomerRemovesItself) {
    const Ref<Scene> first = LoadSceneWith<Jukebox>("first", 1);
    const Ref<Jukebox> kept = Jukebox::Instance();
    ASSERT_TRUE(kept);
    Scenes::Unload(first);
    Step();
    EXPECT_TRUE(kept);

    const Ref<Scene> second = LoadSceneWith<Jukebox>("second", 1);
    // The newcomer's whole object is removed, not just the component, which leaves the scene
    // without roots.
    EXPECT_TRUE(second->Roots().empty());
    EXPECT_EQ(Jukebox::Instance(), kept);
    EXPECT_EQ(&kept->Object().OwningScene(), &Scenes::Kept());
}

TEST_F(SingletonTest, ACopyBuiltFromTheResourceGoesWithItsSceneAndIsBuiltAgain) {
    Resources::Define("Audio/Jukebox", Template("jukebox", [](SceneObject& root) { root.Add<Jukebox>(); }));
    // Zero copies make an empty scene, so the type given here does not matter.
    const Ref<Scene> master = LoadSceneWith<Radio>("master", 0);
    const Ref<Scene> level = LoadSceneWith<Radio>("level", 0);
    Scenes::SetActive(level);

    const Ref<Jukebox> built = Jukebox::Instance();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->Object().Name(), "SingletonFixtures.Jukebox");
    // The built copy goes into the active scene. The setting that keeps a found copy does not
    // apply to it, so it is destroyed with the level.
    EXPECT_EQ(&built->Object().OwningScene(), level.Get());

    Scenes::Unload(level);
    Step();
    EXPECT_FALSE(built);
    const Ref<Jukebox> again = Jukebox::Instance();
    ASSERT_TRUE(again);
    // With the level gone, the next read builds a new copy in the remaining scene.
    EXPECT_EQ(&again->Object().OwningScene(), master.Get());
}

TEST_F(SingletonTest, ANoneIsCachedOnlyWhenTheResourceLacksTheClass) {
    // Neither class has a resource yet, so these misses are not remembered, and the radio added
    // next is found.
    EXPECT_FALSE(Radio::Instance());
    EXPECT_FALSE(Lamp::Instance());
    const Ref<Radio> radio = SceneObject::Create("radio").Add<Radio>();
    EXPECT_EQ(Radio::Instance(), radio);

    Resources::Define("Lamp", Template("not a lamp", [](SceneObject&) {}));
    // Now the resource exists but holds no Lamp. This miss is remembered: Instantiated turns true
    // although there is no object, and the lamp added below stays unseen.
    EXPECT_FALSE(Lamp::Instance());
    EXPECT_TRUE(Lamp::Instantiated());
    SceneObject& lamp = SceneObject::Create("lamp");
    lamp.Add<Lamp>();
    EXPECT_FALSE(Lamp::Instance());

    SceneObject::Create("second lamp").Add<Lamp>();
    Step();
    // Once the second lamp has been added and a step has passed, the remembered miss is gone and
    // the first lamp is the instance.
    EXPECT_EQ(Lamp::Instance(), lamp.Get<Lamp>());
}

}  // namespace
