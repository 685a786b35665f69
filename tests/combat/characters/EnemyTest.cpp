/*
 * Checks how an enemy takes damage, enters and leaves its timed states, and dies. Each test spawns
 * a thief in a `CombatWorld`, steps the world, and calls the thief's setters or `GetDamage`
 * directly. Where a state is timed, the clock runs to just short of its end and then just past it.
 * States displace one another, so several tests check that leaving one restores speed, movement or
 * sensing.
 */
#include "combat/characters/AnimatorConstant.h"
#include "combat/support/CombatWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "gameplay/ai/AIChaser.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/ai/Transitions.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/world/usable/Interactor.h"

namespace {

class EnemyTest : public CombatWorld {};

TEST_F(EnemyTest, HitsTakeTheDamageOrHalfAgainOnACriticalHit) {
    Enemy& thief = SpawnThief();
    Step();
    ASSERT_FLOAT_EQ(thief.MaxHealth(), 1000);
    int plain = 0;
    int critical = 0;
    // Even 60 criticals take 60 * 15 = 900 of the 1000 health, so the thief outlives the loop and
    // the total of 60 below can be reached.
    for (int hit = 0; hit < 60 && thief.IsAlive(); ++hit) {
        const float before = thief.Health();
        thief.GetDamage(10, false);
        const float lost = before - thief.Health();
        if (lost == 10) ++plain;
        if (lost == 15) ++critical;
    }
    EXPECT_EQ(plain + critical, 60) << "every hit is plain or critical";
    EXPECT_GT(critical, 0);
    // With 60 hits in all, this allows at most 11 criticals: 49 > 44 holds, 48 > 48 does not.
    EXPECT_GT(plain, critical * 4) << "criticals are rare";
}

TEST_F(EnemyTest, OnlyAHitFromTheBabyTurnsAPatrollingThiefOnTheBaby) {
    Player& baby = SpawnPlayer();
    LevelCast::Current().player = &baby;
    Enemy& thief = SpawnThief();
    thief.SetRole(Role::Seeker | Role::Daddy);
    Step();
    ASSERT_TRUE(thief.Mover());
    // Index 2 must be the behaviour that holds the `DadHitedTransition`; a changed order of
    // behaviours fails at the assertion below.
    CharacterBehaviour& patrol = *thief.Mover()->MoveBehaviours()[2];
    DadHitedTransition* hit = nullptr;
    for (const auto& transition : patrol.transitions) {
        if (!hit) hit = dynamic_cast<DadHitedTransition*>(transition.get());
    }
    ASSERT_TRUE(hit);

    thief.GetDamage(1, false);
    EXPECT_FALSE(hit->IsConditionFullfilled()) << "a tower's shot";
    thief.GetDamage(1, true);
    EXPECT_TRUE(hit->IsConditionFullfilled());
    // `End` supplies the next behaviour, a chaser already aimed at the baby; after it the hit is
    // spent.
    EXPECT_EQ(dynamic_cast<AIChaser&>(hit->End()).Target, Ref<Character>(&baby));
    EXPECT_FALSE(hit->IsConditionFullfilled()) << "once per hit";
}

TEST_F(EnemyTest, IgnoresHitsWhileCatchingSomeone) {
    Enemy& thief = SpawnThief();
    Step();
    int hits = 0;
    thief.OnHitByBabyPlayer.Subscribe(&thief, [&hits] { ++hits; });
    thief.SetIsAttacking(true);
    // Enough to kill five times over, yet neither the health nor the hit event may react while the
    // attacking flag is set.
    thief.GetDamage(5000, true);
    EXPECT_FLOAT_EQ(thief.Health(), 1000);
    EXPECT_EQ(hits, 0);
    thief.SetIsAttacking(false);
    thief.GetDamage(100, true);
    EXPECT_EQ(hits, 1);
    // The hit may be critical, 150 instead of 100, so the exact loss is left open.
    EXPECT_LT(thief.Health(), 1000);
}

TEST_F(EnemyTest, FallsForTheWholeClipOrFasterForLess) {
    Enemy& thief = SpawnThief();
    Step();
    thief.SetFall(0);
    EXPECT_EQ(thief.GetState(), StateEnemy::Fall);
    EXPECT_FALSE(thief.CanMove());
    EXPECT_FLOAT_EQ(thief.aliveAnimator->Speed(), 1);
    // 5.6 and then 5.9 seconds bracket the end of the full clip, which a duration of 0 asks for.
    Run(5.6);
    EXPECT_EQ(thief.GetState(), StateEnemy::Fall);
    Run(0.3);
    EXPECT_EQ(thief.GetState(), StateEnemy::Normal);
    EXPECT_TRUE(thief.CanMove());

    // Half the clip's time needs double speed: the duration divided by the requested time, here 2.
    thief.SetFall(AnimatorConstant::DurationFall / 2);
    EXPECT_FLOAT_EQ(thief.aliveAnimator->Speed(), 2);
    // A lethal hit mid-fall runs the fall's return before the thief dies.
    thief.GetDamage(5000, false);
    EXPECT_EQ(thief.GetState(), StateEnemy::Dead);
    EXPECT_FLOAT_EQ(thief.aliveAnimator->Speed(), 1);
    EXPECT_FALSE(thief.CanMove());
}

TEST_F(EnemyTest, SlowsOnceForTheLastSlowAndAStunUndoesTheSlowFirst) {
    Enemy& thief = SpawnThief();
    Step();
    const float full = thief.DefaultSpeed();
    ASSERT_FLOAT_EQ(thief.Speed(), full);

    thief.SetSlow(3);
    // The second slow starts at 2 seconds and so ends at 5. At 4.5 the first one's end, due at 3,
    // must not have cut it short; at 5.1 it is over.
    Run(2);
    thief.SetSlow(3);
    EXPECT_NEAR(thief.Speed(), full * 0.3f, 1e-4f) << "two slows take one share";
    EXPECT_TRUE(thief.slowEffect->IsActive());
    Run(2.5);
    EXPECT_EQ(thief.GetState(), StateEnemy::Slow) << "the second slow lasts its full time";
    Run(0.6);
    EXPECT_EQ(thief.GetState(), StateEnemy::Normal);
    EXPECT_NEAR(thief.Speed(), full, 1e-4f);

    thief.SetSlow(3);
    // The stun arrives while the slow is running, so the slow's effect and its `BonusSpeed` must
    // be taken back, or full speed would not return afterwards.
    thief.SetStun(1);
    EXPECT_EQ(thief.GetState(), StateEnemy::Stun);
    EXPECT_FALSE(thief.slowEffect->IsActive());
    EXPECT_FLOAT_EQ(thief.BonusSpeed, 0);
    EXPECT_FLOAT_EQ(thief.Speed(), 0) << "stunned";

    // The states run on real time: a paused game does not hold them.
    Time::SetScale(0);
    Run(1.2);
    EXPECT_EQ(thief.GetState(), StateEnemy::Normal);
    EXPECT_NEAR(thief.Speed(), full, 1e-4f);
    Time::SetScale(1);
}

TEST_F(EnemyTest, DiesOnceAndTheLastThiefEndsTheLevel) {
    Enemy& first = SpawnThief(10);
    Enemy& last = SpawnThief(20);
    Step();
    int deaths = 0;
    Character::OnDie.Subscribe(camera, [&deaths](Ref<Character>) { ++deaths; });
    ASSERT_EQ(level->Enemies.size(), 2u);

    first.GetDamage(5000, false);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(level->Result, Quenda::LevelResult::NotDecided) << "one thief still stands";
    // A second lethal hit and a slow on the dead thief must change neither its state nor the count
    // of deaths.
    first.GetDamage(5000, false);
    first.SetSlow(3);
    EXPECT_EQ(first.GetState(), StateEnemy::Dead) << "a dead thief takes no state";
    EXPECT_EQ(deaths, 1);

    last.SetSlow(3);
    last.GetDamage(5000, false);
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(level->Result, Quenda::LevelResult::Win);
    EXPECT_TRUE(level->Enemies.empty());
    EXPECT_FALSE(last.MotionController()->Enabled());
}

// A thief held by a trap or a fall must not reach for doors or rides, and a felled one sinks into its collapse.
TEST_F(EnemyTest, HeldThievesSenseNothingAndTheDeadSink) {
    Enemy& thief = SpawnThief();
    Interactor& hands = thief.Object().AddChild("hands").Add<Interactor>();
    hands.SetCanDetect(true);
    thief.interactor = &hands;
    MeshData data;
    data.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    data.normals = {kForward, kForward, kForward};
    data.indices = {0, 1, 2};
    // One shape at index 0 lowers all three vertices by 1; its weight is what the checks on the
    // sinking body read.
    data.blendShapes = {{"collapse", {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}}, {}}};
    SkinnedMeshRenderer& body =
        thief.Object().AddChild("body").Add<SkinnedMeshRenderer>(Mesh::Make(data), std::make_shared<Material>());
    thief.bodyMesh = &body;
    Step();

    const struct {
        const char* state;
        std::function<void()> enter;
        bool senses;
    } cases[] = {
        {"stun", [&] { thief.SetStun(1); }, false},
        {"fall", [&] { thief.SetFall(1); }, false},
        {"slow", [&] { thief.SetSlow(1); }, true},
        {"injure", [&] { thief.SetInjure(1); }, true},
    };
    // The cases share one thief, so each 1 second state must be over before the next begins;
    // running 1.2 seconds outlasts it.
    for (const auto& held : cases) {
        held.enter();
        EXPECT_EQ(hands.CanDetect(), held.senses) << held.state;
        Run(1.2);
        EXPECT_EQ(thief.GetState(), StateEnemy::Normal) << held.state;
        EXPECT_TRUE(hands.CanDetect()) << "back on its feet after the " << held.state;
    }

    thief.GetDamage(5000, false);
    EXPECT_FALSE(hands.CanDetect());
    Run(1);
    EXPECT_GT(body.GetBlendShapeWeight(0), 10);
    EXPECT_LT(body.GetBlendShapeWeight(0), 90) << "the collapse takes its time";
    Run(1.2);
    EXPECT_FLOAT_EQ(body.GetBlendShapeWeight(0), 100);
}

TEST_F(EnemyTest, AThiefMadeWithNoLevelIsInNoListAndEndsNothing) {
    // The level goes before the thief is made, so the thief's setup and its death both run without
    // a manager.
    level->Object().DestroyNow();
    Enemy& thief = SpawnThief();
    Step();
    ASSERT_FALSE(LevelManager::Instance);
    thief.GetDamage(5000, false);
    EXPECT_FALSE(thief.IsAlive());
    EXPECT_EQ(thief.GetState(), StateEnemy::Dead);
}

}  // namespace
