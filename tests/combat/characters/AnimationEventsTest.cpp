/*
 * Drives animation events and pose animators by hand and checks the result on scene objects. The
 * first test passes events straight to a `SkillAnimTrigger`, with a counting component to reveal
 * restarts; the second spawns many pose models and collects the animator values they settle on.
 */
#include <memory>
#include <set>
#include <string>

#include "combat/support/CombatWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "gameplay/characters/SkillAnimTrigger.h"

namespace {

/// Counts how often its object is switched on.
class Restarts : public Component {
public:
    int count = 0;

protected:
    // Hears its object go active, so an effect that is already on must go off and on again to
    // raise the count.
    void OnActivated() override { ++count; }
};

class AnimationEventsTest : public CombatWorld {
protected:
    static AnimationClip::Event Event(std::string name, int parameter = 0) {
        AnimationClip::Event event{};
        event.name = std::move(name);
        event.intParameter = parameter;
        return event;
    }
};

TEST_F(AnimationEventsTest, AThiefsModelRestartsItsEffectsAndShowsItsFallOnTheGround) {
    Enemy& thief = SpawnThief();
    thief.fxFall = &thief.Object().AddChild("fxFall");
    thief.fxFall->SetActive(false);
    SceneObject& model = thief.Object().AddChild("model");
    SkillAnimTrigger& trigger = model.Add<SkillAnimTrigger>();
    trigger.enemy = &thief;
    for (int i = 0; i < 2; ++i) trigger.activeObjects.emplace_back(&model.AddChild("effect").Add<Restarts>().Object());
    Step();
    auto restarts = [&trigger](size_t index) { return trigger.activeObjects[index]->Get<Restarts>()->count; };
    // Creating and starting the effects may have counted already, so later readings are taken
    // relative to these.
    const int first = restarts(0);
    const int second = restarts(1);

    struct Case {
        const char* name;
        int parameter;
        int firstRestarts;
        int secondRestarts;
        bool fallen;
    };
    // The rows run in order on one thief and the counts add up. Index 1 restarts the second effect
    // once; 2 and -1 lie outside the two effects and change nothing. The fall stays shown from its
    // row on, and the last row restarts index 0.
    const Case cases[] = {
        {"SetActive", 1, 0, 1, false},   {"SetActive", 2, 0, 1, false},     {"SetActive", -1, 0, 1, false},
        {"OnCatchMiss", 0, 0, 1, false}, {"OnAttackFrame", 0, 0, 1, false}, {"OnFallGround", 0, 0, 1, true},
        {"SetActive", 0, 1, 1, true},
    };
    for (const Case& c : cases) {
        trigger.OnAnimationEvent(Event(c.name, c.parameter));
        EXPECT_EQ(restarts(0) - first, c.firstRestarts) << c.name << " " << c.parameter;
        EXPECT_EQ(restarts(1) - second, c.secondRestarts) << c.name << " " << c.parameter;
        EXPECT_EQ(thief.fxFall->IsActive(), c.fallen) << c.name;
    }
    EXPECT_TRUE(trigger.activeObjects[1]->IsActive()) << "a restarted effect is left on";
}

TEST_F(AnimationEventsTest, APoseModelAlwaysCheersTheSameAndSulksOneOfItsWays) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInt("VictoryValue").AddInt("LoseValue");
    std::set<int> sulks;
    // If the three values are equally likely, 40 spawns miss one of them about 3 times in ten
    // million.
    for (int i = 0; i < 40; ++i) {
        const Template recipe("pose", [&controller](SceneObject& root) {
            root.Add<Animator>(controller);
            root.Add<AttackerAnimator>();
        });
        const Ref<Animator> animator = recipe.Spawn().Get<Animator>();
        Step();
        EXPECT_EQ(animator->GetInt("VictoryValue"), 4);
        sulks.insert(animator->GetInt("LoseValue"));
    }
    EXPECT_EQ(sulks, (std::set<int>{0, 1, 2}));
}

}  // namespace
