/*
 * Checks what can be hung on an AI hider, namely its disguise, the lock that carries it along and
 * a target tracker, and also the warning that follows an owner. The fixture bakes the map, spawns
 * the hider on it and wires up the disguise before any test runs. The tests call these parts
 * directly and then step the world, since timers, target choice and following take effect over
 * frames. Objects are held by Ref, which reads as null once its object is gone.
 */
#include "core/cosmetics/PrefabStorage.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/support/AIWorld.h"
#include "gameplay/trackers/EmptyTrackable.h"
#include "gameplay/trackers/TargetTracker.h"
#include "gameplay/trackers/Warning.h"

namespace {

/// An AI hider with a body model and a disguise that can turn it into a stool.
class DisguiseTest : public AIWorld {
protected:
    DisguiseTest() {
        BakeAndMap();
        // With one prop in the store the disguise can only become the stool, so a test may check
        // the name.
        props.TransformationObject.emplace_back("stool", [](SceneObject& root) { root.AddChild("seat"); });
        hider = &Spawn(kAIHider, {0, 0, 0});
        model = &hider->Object().AddChild("model");
        // Wired before it is created, as a recipe does.
        SceneObject& holder = hider->Object().AddChild("disguise");
        holder.SetActive(false);
        disguise = &holder.Add<Transformation>();
        disguise->originalModel = model;
        disguise->prefabStorage = &props;
        holder.SetActive(true);
        hider->Transformation = disguise;
        effectable = &hider->Object().Add<Effectable>();
        Step();
    }

    // The disguise points at this store, so it is a member and outlasts the constructor.
    PrefabStorage props;
    Ref<Character> hider;
    Ref<SceneObject> model;
    Ref<Transformation> disguise;
    Ref<Effectable> effectable;
};

TEST_F(DisguiseTest, ATimedDisguiseSwapsTheBodyForAPropAndBack) {
    int changes = 0;
    // Fires on the way into the disguise and again on the way out, hence a count of 1 and then 2.
    disguise->Transformed.Subscribe(hider, [&changes](Ref<Transformation>) { ++changes; });
    disguise->TransformToObject(2.0f);
    ASSERT_TRUE(disguise->IsTransformed());
    EXPECT_FALSE(model->IsActive());
    const Ref<SceneObject> prop = disguise->TransformedObject();
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->Name(), "stool");
    EXPECT_TRUE(prop->IsUnder(hider->Object())) << "beside the body it replaces";

    // The first call's 2 seconds keep running, so the hider is still disguised at 1.9 and itself
    // again by 2.1. Had this call restarted the timer, the stool would still be there.
    disguise->TransformToObject(5.0f);
    EXPECT_EQ(changes, 1) << "a second disguise while disguised does nothing";
    Run(1.9);
    EXPECT_TRUE(disguise->IsTransformed());
    Run(0.2);
    EXPECT_FALSE(disguise->IsTransformed());
    EXPECT_TRUE(model->IsActive());
    EXPECT_FALSE(prop) << "the prop goes";
    EXPECT_EQ(changes, 2);
}

TEST_F(DisguiseTest, AFrozenHiderRefusesOnlyTheUntimedDisguise) {
    // Nothing lets the hider go again in this test, so both calls below meet the same freeze and
    // differ only in having a duration.
    hider->BeginReTransform();
    disguise->TransformToObject();
    EXPECT_FALSE(disguise->IsTransformed());
    disguise->TransformToObject(1.0f);
    EXPECT_TRUE(disguise->IsTransformed());
}

TEST_F(DisguiseTest, ALockedRiderIsFrozenImmortalAndOutOfDisguiseUntilLetGo) {
    disguise->TransformToObject();
    effectable->StartBlockMover({});
    EXPECT_FALSE(disguise->IsTransformed()) << "a disguised hider climbs in as itself";
    EXPECT_FALSE(hider->CanMove());
    EXPECT_FALSE(hider->CanDie());
    EXPECT_FALSE(hider->motionController->Enabled());
    // Stands in for the ride. The height given is 0, yet the hider ends up at its agent's base
    // offset, because letting go sets it back on the mesh.
    hider->Object().SetPosition({5, 0, 5});
    effectable->EndBlockMover();
    EXPECT_TRUE(hider->CanMove());
    EXPECT_TRUE(hider->CanDie()) << "it may be caught again";
    EXPECT_TRUE(IsNear(hider->Object().Position(), Vec3(5, 0, 5) + kUp * hider->NavAgent()->baseOffset, 0.1f))
        << "where the ride left it, on the mesh";
}

TEST_F(DisguiseTest, TheTrackerKeepsItsTargetUntilItCanNoLongerBeTracked) {
    SceneObject& tracking = hider->Object().AddChild("tracker");
    TargetTracker& tracker = tracking.Add<TargetTracker>();
    tracker.SetIsExactPosition(false);
    const auto marker = [](Vec3 at) {
        SceneObject& object = SceneObject::Create("marker");
        object.SetPosition(at);
        return Ref<ITrackable>(&object.Add<EmptyTrackable>());
    };
    // Both markers are 10 away from the hider, so the order of adding breaks the tie.
    const Ref<ITrackable> first = marker({10, 0, 0});
    const Ref<ITrackable> second = marker({-10, 0, 0});
    tracker.AddTrackable(first);
    tracker.AddTrackable(second);
    Step();
    EXPECT_EQ(tracker.TrackingTarget(), first) << "the first of equals";
    // Now 2 away against 10, which would win a fresh choice but does not unseat a target already
    // held.
    second->Anchor().SetPosition({-2, 0, 0});
    Step();
    EXPECT_EQ(tracker.TrackingTarget(), first) << "a nearer one does not take over";
    first->Anchor().Destroy();
    // Two steps leave time both for the marker to go and for the tracker to choose again.
    Step(2);
    EXPECT_EQ(tracker.TrackingTarget(), second);
}

TEST_F(DisguiseTest, TheWarningFollowsItsOwnerAndBlinksOnceShown) {
    SceneObject& holder = SceneObject::Create("warning");
    // Kept off until the sprite is wired, because the warning hides that sprite when it is
    // created.
    holder.SetActive(false);
    SpriteRenderer& sprite = holder.AddChild("sprite").Add<SpriteRenderer>();
    Warning& warning = holder.Add<Warning>();
    warning.spriteRenderer = &sprite;
    holder.SetActive(true);
    Step();
    EXPECT_EQ(Warning::Instance, Ref<Warning>(&warning));
    EXPECT_FALSE(sprite.Object().IsActive()) << "hidden when created";
    EmptyTrackable& owner = SceneObject::Create("owner").Add<EmptyTrackable>();
    owner.Object().SetPosition({3, 0, 4});
    warning.WarningOwner = &owner;
    // This is the warning's own switch, not the holder's, which has been on since the setup above.
    warning.SetActive(true);
    Run(1);
    EXPECT_TRUE(IsNear(sprite.Object().Position(), Vec3(3, 0, 4) + EmptyTrackable::kWarningOffset));
    EXPECT_LT(sprite.color.a, 1) << "blinking";
    owner.Object().SetPosition({-6, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(sprite.Object().Position(), Vec3(-6, 0, 0) + EmptyTrackable::kWarningOffset));
    owner.Object().Destroy();
    Step(2);
    EXPECT_TRUE(IsNear(sprite.Object().Position(), Vec3(-6, 0, 0) + EmptyTrackable::kWarningOffset))
        << "a gone owner leaves the sprite where it was";
    warning.SetActive(false);
    EXPECT_FALSE(warning.IsShowWarning());
}

}  // namespace
