/*
 * Checks the countdown after which AutoDestructor pools, disables or destroys its object. Effect
 * makes a template with the chosen ending, and the tests stop the clock on both sides of the
 * deadline. With no time set, the object is still there after 1.4 seconds and gone after 1.6.
 */
#include "services/utilities/AutoDestructor.h"

#include "services/utilities/SimplePool.h"
#include "support/EngineTest.h"

namespace {

using Vorlen::AutoDestructor;
using Method = AutoDestructor::DestroyMethod;

class AutoDestructorTest : public EngineTest {
protected:
    static Template Effect(Method method, bool startWhenEnabled = true) {
        // Captures by value, because the template runs this builder after Effect has returned.
        return Template("puff", [=](SceneObject& root) {
            AutoDestructor& destructor = root.Add<AutoDestructor>();
            destructor.destroyMethod = method;
            destructor.isStartWhenEnable = startWhenEnabled;
        });
    }
};

TEST_F(AutoDestructorTest, GivesAPooledEffectBackAfterEachSpawn) {
    const Template puff = Effect(Method::PutToPool);
    const Ref<SceneObject> first = SimplePool::Spawn(puff);
    Run(1.4);
    EXPECT_TRUE(first->IsActive());
    Run(0.2);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(SimplePool::GetStackCount(puff), 1);

    // The same object comes back, and being enabled again starts a full countdown.
    EXPECT_EQ(SimplePool::Spawn(puff).Life(), first.Life());
    Run(1.6);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(SimplePool::GetStackCount(puff), 1);
}

TEST_F(AutoDestructorTest, TheNextEnablingTakesANewTime) {
    SceneObject& marker = Effect(Method::Disable).Spawn();
    Run(1.6);
    ASSERT_FALSE(marker.IsActive());

    // Set while the object is inactive, so the half second counts from the next enabling: still
    // active at 0.4, gone at 0.6.
    marker.Get<AutoDestructor>()->SetTimeDestroy(0.5f);
    marker.SetActive(true);
    Run(0.4);
    EXPECT_TRUE(marker.IsActive());
    Run(0.2);
    EXPECT_FALSE(marker.IsActive());
}

TEST_F(AutoDestructorTest, WaitsForTheCallWhenNotStartedByEnablingAndThenDestroys) {
    const Ref<SceneObject> marker = Effect(Method::Destroy, false).Spawn();
    // Longer than the whole countdown, so a live marker proves that enabling did not start it.
    Run(2);
    ASSERT_TRUE(marker);
    marker->Get<AutoDestructor>()->ActiveAutoDestructor();
    Run(1.4);
    EXPECT_TRUE(marker);
    Run(0.2);
    EXPECT_FALSE(marker);
}

TEST_F(AutoDestructorTest, AnEarlyReturnToThePoolTakesTheCountdownAlong) {
    const Template puff = Effect(Method::PutToPool);
    const Ref<SceneObject> effect = SimplePool::Spawn(puff);
    Run(1);
    SimplePool::Despawn(effect);
    SimplePool::Spawn(puff);
    // One second was used up before the return. Had that countdown gone on, the effect would end
    // about half a second into this run.
    Run(1);
    EXPECT_TRUE(effect->IsActive());
    Run(0.6);
    EXPECT_FALSE(effect->IsActive());
}

}  // namespace
