#include "core/cosmetics/PrefabStorage.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "gameplay/ai/AIMover.h"
#include "gameplay/characters/CollectibleResource.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/support/AIWorld.h"

namespace {

class CharacterTest : public AIWorld {
protected:
    CharacterTest() { BakeAndMap(); }

    /// The game's store of templates, holding the futon a seeker lays a sleeper on.
    void GiveSeekersAFuton() {
        props.Futon = Template("futon", [](SceneObject& root) {
            Futon& futon = root.Add<Futon>();
            futon.model = &root.AddChild("model");
            futon.babyTransform = &root.AddChild("bed");
        });
        PlayerDataManager& data = SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        data.PrefabStorage = &props;
    }

    /// The seeker catches what it found, holds it and lays it to sleep: the futons that then lie in the level.
    static std::vector<Ref<Futon>> CatchAndLayDown(Character& seeker) {
        seeker.AttackIfFoundTarget();
        seeker.Catch();
        seeker.HoldTargetInArm();
        seeker.PutTargetToSleep();
        return Scenes::FindAll<Futon>();
    }

    PrefabStorage props;
};

TEST_F(CharacterTest, ListenersSeeACaughtHiderStillAliveAndThenItIsNot) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 4});
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step();

    struct Seen {
        bool caught, alive;
    };
    std::vector<Seen> seen;
    Character::OnDie.Subscribe(&hider, [&seen](Ref<Character> dead) {
        seen.push_back({dead->IsCaught, dead->IsAlive()});
    });

    seeker.AttackIfFoundTarget();
    EXPECT_TRUE(seeker.IsAttacking());
    EXPECT_EQ(seeker.CurrentTarget(), Ref<Character>(&hider));
    seeker.Catch();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].caught);
    EXPECT_TRUE(seen[0].alive);
    EXPECT_FALSE(hider.IsAlive());
    EXPECT_FALSE(hider.CanMove());
    EXPECT_TRUE(hider.Object().IsUnder(seeker.Object())) << "in the seeker's arms";
    EXPECT_TRUE(seeker.characterDetector->Characters().empty());

    seeker.HoldTargetInArm();
    seeker.PutTargetToSleep();
    EXPECT_FALSE(hider.Object().Parent());
    EXPECT_FALSE(seeker.IsAttacking());
    EXPECT_TRUE(seeker.CanMove());
    EXPECT_FALSE(seeker.CurrentTarget());
}

// The agent holds a baby its base offset off the mesh, which lies on the floor: the figure makes up for it while the
// agent has the baby, and stands on the baby's own position again once the baby is in a seeker's arms.
TEST_F(CharacterTest, ABabysFigureStandsOnTheFloorWhileItsAgentHasItAndInArmsOnceCaught) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 4});
    hider.aliveAnimator = &hider.Object().AddChild("figure").Add<Animator>();
    const SceneObject& figure = hider.aliveAnimator->Object();
    // Taken over and let go, as a level sets its characters up: the agent places the baby with its offset.
    hider.BeginReTransform();
    hider.EndReTransform();
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step();
    EXPECT_NEAR(hider.Object().Position().y, AIMover::kBabyBaseOffset, 0.02f);
    EXPECT_NEAR(figure.Position().y, 0, 0.02f) << "on the floor";

    seeker.AttackIfFoundTarget();
    seeker.Catch();
    ASSERT_TRUE(hider.Object().IsUnder(seeker.Object()));
    Step();
    EXPECT_GT(figure.LocalPosition().y, 0) << "eased down, not dropped";
    Run(0.25);
    EXPECT_EQ(figure.LocalPosition(), Vec3(0));
}

// On stairs the walkable mesh and the solid that bodies glide up run over the steps' noses, up to a step above the
// treads: a figure its agent holds on a flight stands on the tread under it, whatever the agent's offset, and so does
// the user's drawn body.
TEST_F(CharacterTest, AFigureOnAStairStandsOnTheTreadUnderIt) {
    // Eight steps of 0.375 by 0.6 climbing +z from z = 10 onto a landing, and the slope over their noses.
    constexpr float kRise = 0.375f, kDepth = 0.6f, kFoot = 10;
    constexpr int kSteps = 8;
    for (int i = 1; i < kSteps; ++i) {
        AddBox({0, kRise * i / 2, kFoot + kDepth * (i + 0.5f)}, {6, kRise * i, kDepth});
    }
    const float top = kRise * kSteps, run = kDepth * kSteps;
    AddBox({0, top / 2, kFoot + run + 5}, {6, top, 10});
    const float angle = std::atan2(top, run);
    const Vec3 normal(0, std::cos(angle), -std::sin(angle));
    AddBox(Vec3(0, top / 2, kFoot + run / 2) - normal * 0.2f, {6, 0.4f, std::hypot(top, run)})
        .SetLocalRotation(glm::angleAxis(-angle, Vec3(1, 0, 0)));
    ASSERT_TRUE(NavMesh::Bake(Physics::CollectStaticGeometry(LayerMask::Of(Layers::kDefault)), {}, "stairs"));

    struct Case {
        const char* name;
        Role role;
        float x;
    };
    // Near the back of the fifth step's tread, where the slope runs about 0.3 over it.
    const float tread = kRise * 4, z = kFoot + kDepth * 4.85f;
    for (const Case& c : {Case{"a baby", kAIHider, -1.5f}, Case{"a thief", kAISeeker, 1.5f}}) {
        SCOPED_TRACE(c.name);
        Character& character = Spawn(c.role, {c.x, tread, z});
        character.aliveAnimator = &character.Object().AddChild("figure").Add<Animator>();
        const SceneObject& figure = character.aliveAnimator->Object();
        character.BeginReTransform();
        character.EndReTransform();
        character.SetCanMove(false);
        Run(0.5);
        const float stands = character.Object().Position().y - character.NavAgent()->baseOffset;
        ASSERT_GT(stands - tread, 0.1f) << "the agent stands on the slope over the tread";
        EXPECT_NEAR(figure.Position().y, tread, 0.03f);
    }
    // The user's capsule glides up the slope too: its body is drawn down onto the tread by as much, while its figure,
    // which holds the face that the camera follows, stays on it.
    Character& user = Spawn(Role::Manual | kAIHider, {0, 3, z});
    user.aliveAnimator = &user.Object().AddChild("figure").Add<Animator>();
    for (int frame = 0; frame < 30; ++frame) {
        user.MotionController()->Move({0, -0.2f, 0});
        Step();
    }
    ASSERT_TRUE(user.MotionController()->IsGrounded());
    ASSERT_GT(user.Object().Position().y - tread, 0.1f) << "the capsule stands on the slope over the tread";
    EXPECT_NEAR(user.Object().Position().y + user.UserTread(), tread, 0.03f);
    EXPECT_EQ(user.AliveAnimator()->Object().LocalPosition(), Vec3(0));
}

TEST_F(CharacterTest, TheReviveOfferOpensOnlyOnceTheSleeperLiesOnTheFuton) {
    GiveSeekersAFuton();

    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 4});
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step();
    int offers = 0;
    hider.OnPutToSleep.Subscribe(&hider, [&offers] { ++offers; });
    seeker.AttackIfFoundTarget();
    seeker.Catch();
    seeker.HoldTargetInArm();
    seeker.PutTargetToSleep();
    EXPECT_TRUE(seeker.CanMove()) << "the seeker goes on at once";
    Run(0.9);
    EXPECT_EQ(offers, 0) << "still turning onto the futon";
    Run(0.2);
    EXPECT_EQ(offers, 1);
    Run(1);
    EXPECT_EQ(offers, 1);
}

/// The middle's up axis points ahead, and rides the spine: bent over to let the sleeper go, it points at the floor
/// too. The futon still lies its five units ahead of the seeker, not at its feet.
TEST_F(CharacterTest, ASeekerBentOverItsPutDownLaysTheFutonItsReachAhead) {
    GiveSeekersAFuton();

    for (const float bend : {0.0f, 55.0f}) {
        SCOPED_TRACE(bend);
        Character& seeker = Spawn(kAISeeker, {0, 0, 0});
        Character& hider = Spawn(kAIHider, {0, 0, 4});
        seeker.SetCanMove(false);
        hider.SetCanMove(false);
        seeker.RootMiddleTransform->SetLocalRotation(AroundAxis(bend, kRight) * AroundAxis(90, kRight));
        Step();
        ASSERT_GT(glm::dot(seeker.RootMiddleTransform->Up(), seeker.Object().Forward()), 0.5f);
        const std::vector<Ref<Futon>> futons = CatchAndLayDown(seeker);
        ASSERT_EQ(futons.size(), 1u);
        const Vec3 apart = futons[0]->Object().Position() - seeker.Object().Position();
        EXPECT_NEAR(glm::length(Vec2(apart.x, apart.z)), 5, 0.5f);
        EXPECT_GT(apart.z, 4.5f) << "ahead of the seeker";
        futons[0]->Object().Destroy();
        seeker.Object().Destroy();
        hider.Object().Destroy();
        Step();
    }
}

// Facing the garden fence at its foot, a seeker's reach ahead ends beyond the fence, and the nearest point the seekers
// roam is where it stands: it lays the futon its reach behind instead, rather than under its own feet. Anywhere
// else the futon lies at the reach ahead, or as near to it as the seekers roam.
TEST_F(CharacterTest, ASeekerFacingTheFenceLaysTheFutonBehindItRatherThanAtItsFeet) {
    Restart();
    // The fence runs along z = 20; the seekers roam the yard inside it.
    AddBox({0, 1, 20.5f}, {60, 2, 0.4f});
    BakeAndMap({0, 1, 0}, {kRoam, 4, 40});
    GiveSeekersAFuton();
    const struct {
        const char* name;
        Vec3 seeker;
        float heading;
        Vec2 futon;
    } cases[] = {
        {"facing the fence at its foot", {0, 0, 19}, 0, {0, 14}},
        {"facing the fence from farther off", {0, 0, 15.5f}, 0, {0, 19}},
        {"facing along the fence", {0, 0, 19}, 90, {5, 19}},
        {"facing the open yard", {0, 0, 0}, 0, {0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Character& seeker = Spawn(kAISeeker, c.seeker);
        Character& hider = Spawn(kAIHider, c.seeker + Vec3(2, 0, -2));
        seeker.SetCanMove(false);
        hider.SetCanMove(false);
        seeker.Object().SetEuler({0, c.heading, 0});
        seeker.RootMiddleTransform->SetLocalRotation(AroundAxis(90, kRight));
        Step();
        const std::vector<Ref<Futon>> futons = CatchAndLayDown(seeker);
        ASSERT_EQ(futons.size(), 1u);
        const Vec3 at = futons[0]->Object().Position();
        EXPECT_LT(glm::distance(Vec2(at.x, at.z), c.futon), 0.75f) << at.x << ", " << at.z;
        futons[0]->Object().Destroy();
        seeker.Object().Destroy();
        hider.Object().Destroy();
        Step();
    }
}

TEST_F(CharacterTest, RefusedDeathStillSignalsAndFreesTheKiller) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {10, 0, 0});
    int signals = 0;
    Character::OnDie.Subscribe(&hider, [&signals](Ref<Character>) { ++signals; });

    hider.SetCanDie(false);
    seeker.Attack(&hider);
    EXPECT_FALSE(seeker.IsAttacking()) << "an immortal target is not attacked";
    hider.SetCanDie(true);
    seeker.Attack(&hider);
    ASSERT_TRUE(seeker.IsAttacking());
    hider.SetCanDie(false);
    EXPECT_FALSE(hider.Die(&seeker));
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(hider.IsAlive());
    EXPECT_FALSE(seeker.IsAttacking());

    // A thief felled elsewhere reads dead before it dies: one signal, and false.
    seeker.SetIsAlive(false);
    EXPECT_FALSE(seeker.Die({}));
    EXPECT_EQ(signals, 2);
}

TEST_F(CharacterTest, CaughtTargetThatBecameImmortalIsDroppedAtTheCatch) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 4});
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step();
    seeker.AttackIfFoundTarget();
    hider.SetCanDie(false);
    seeker.Catch();
    EXPECT_TRUE(hider.IsAlive());
    EXPECT_FALSE(seeker.IsAttacking());
    EXPECT_TRUE(seeker.CanMove());
    EXPECT_FALSE(hider.Object().Parent());
}

TEST_F(CharacterTest, CrazyModeSpeedsAndSharpensSeekersOnly) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {10, 0, 0});
    seeker.BonusSpeed = 5;
    seeker.SetToCrazyMode(true);
    hider.SetToCrazyMode(true);
    EXPECT_FLOAT_EQ(seeker.BonusSpeed, 3.5f) << "overwritten, not added to";
    EXPECT_FLOAT_EQ(seeker.HearingRadius(), 50);
    EXPECT_FLOAT_EQ(seeker.Speed(), 10.5f);
    EXPECT_FLOAT_EQ(hider.HearingRadius(), 10);
    seeker.SetCanMove(false);
    EXPECT_EQ(seeker.Speed(), 0);
    seeker.SetToCrazyMode(false);
    EXPECT_EQ(seeker.BonusSpeed, 0);
}

TEST_F(CharacterTest, RenewBringsACaughtHiderBackWholeAndFree) {
    Character& seeker = Spawn(kAISeeker, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {0, 0, 4});
    seeker.SetCanMove(false);
    hider.SetCanMove(false);
    Step();
    seeker.AttackIfFoundTarget();
    seeker.Catch();
    hider.Collector().AddResource({CollectibleType::ReduceDetectRange, 3, -1, 0});
    hider.BonusSpeed = 4;

    hider.Renew(true);
    EXPECT_TRUE(hider.IsAlive());
    EXPECT_TRUE(hider.CanMove());
    EXPECT_TRUE(hider.CanDie());
    EXPECT_FALSE(hider.IsCaught);
    EXPECT_TRUE(hider.CanBeTracked);
    EXPECT_FALSE(hider.Object().Parent());
    EXPECT_TRUE(hider.MotionController()->Enabled());
    EXPECT_TRUE(hider.characterDetector->Object().IsActive());
    EXPECT_EQ(hider.BonusSpeed, 0);
    EXPECT_EQ(hider.Collector().GetResource(CollectibleType::ReduceDetectRange), 0);
    EXPECT_FALSE(Tweens::IsTweening(hider.Object()));
}

TEST_F(CharacterTest, AvoidanceIdsAreTheLowestFreeAndComeBackWhenDestroyed) {
    Character& a = Spawn(kAIHider, {0, 0, 0});
    Character& b = Spawn(kAIHider, {4, 0, 0});
    EXPECT_EQ(a._navMeshAgentId, 0);
    EXPECT_EQ(b._navMeshAgentId, 1);
    a.Object().DestroyNow();
    Character& c = Spawn(kAIHider, {8, 0, 0});
    EXPECT_EQ(c._navMeshAgentId, 0);
}

TEST_F(CharacterTest, CollectorSumsHearingCutsAndLimitsSpeedStacks) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    Collector& collector = hider.Collector();
    const CollectibleResource cut(CollectibleType::ReduceDetectRange, 3, -1, 0);
    collector.AddResource(cut);
    collector.AddResource(cut);
    collector.RemoveResource(cut);
    EXPECT_FLOAT_EQ(collector.GetResource(CollectibleType::ReduceDetectRange), 3);
    collector.RemoveResource(cut);
    collector.RemoveResource(cut);
    EXPECT_FLOAT_EQ(collector.GetResource(CollectibleType::ReduceDetectRange), 0);
    const CollectibleResource endless(CollectibleType::ReduceDetectRange, kInfinity, kInfinity, 1);
    collector.AddResource(cut);
    collector.AddResource(endless);
    collector.RemoveResource(endless);
    EXPECT_EQ(collector.GetResource(CollectibleType::ReduceDetectRange), 0);

    const CollectibleResource sprint(CollectibleType::Speed, 12, kInfinity, 1);
    for (int grant = 0; grant < 3; ++grant) collector.AddResource(sprint);
    EXPECT_FLOAT_EQ(hider.BonusSpeed, 24);

    const CollectibleResource brief(CollectibleType::Speed, 2, 1, 0);
    collector.AddResource(brief);
    EXPECT_FLOAT_EQ(hider.BonusSpeed, 26);
    Run(1.1);
    EXPECT_FLOAT_EQ(hider.BonusSpeed, 24);

    EXPECT_FALSE(collector.RemoveResource(CollectibleResource(CollectibleType::Stealth, 1, -1, 0)));
    EXPECT_EQ(Log::CountRecent("Cannot remove resource collectibleType: Stealth, amount: 1"), 1);
}

TEST_F(CharacterTest, TimedGrantsExpireWhenAskedAndStacksRespectTheirLimit) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    Collector& collector = hider.Collector();
    const CollectibleResource stealth(CollectibleType::Stealth, 2, 1, 2);
    EXPECT_TRUE(collector.AddResource(stealth));
    EXPECT_TRUE(collector.AddResource(stealth));
    EXPECT_TRUE(collector.AddResource(stealth)) << "a full stack gives up its newest";
    EXPECT_EQ(collector.CountProcessor(CollectibleType::Stealth), 2);
    EXPECT_FLOAT_EQ(collector.GetResource(CollectibleType::Stealth), 4);
    Run(1.2);
    EXPECT_EQ(collector.GetResource(CollectibleType::Stealth), 0);
}

/// An AI body leaves its lit parts undrawn while invisible and keeps the rest; stacked grants share the materials
/// from before the first, and clearing the type gives them back, with the name tag.
TEST_F(CharacterTest, InvisibilityHidesTheLitPartsUntilItIsCleared) {
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    SpriteRenderer& body = hider.Object().AddChild("body").Add<SpriteRenderer>();
    const MaterialPtr lit = std::make_shared<Material>(Material::kLit);
    const MaterialPtr glow = std::make_shared<Material>("Particles/Additive");
    body.SetSharedMaterials({lit, glow});
    Collector& collector = hider.Collector();
    const CollectibleResource invisible(CollectibleType::Invisible, kInfinity, kInfinity, 2);

    EXPECT_TRUE(collector.AddResource(invisible));
    EXPECT_EQ(body.SharedMaterials(), (std::vector<MaterialPtr>{nullptr, glow}));
    EXPECT_TRUE(collector.AddResource(invisible));
    EXPECT_EQ(body.SharedMaterials(), (std::vector<MaterialPtr>{nullptr, glow}));
    EXPECT_TRUE(collector.RemoveResource(CollectibleType::Invisible));
    EXPECT_EQ(body.SharedMaterials(), (std::vector<MaterialPtr>{lit, glow})) << "the materials from before";
}

}  // namespace
