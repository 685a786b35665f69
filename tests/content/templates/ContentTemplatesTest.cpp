#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "combat/characters/AnimatorConstant.h"
#include "combat/characters/Player.h"
#include "combat/guns/HitBox.h"
#include "combat/guns/PlayerAction.h"
#include "content/animators/CharacterAnimation.h"
#include "content/clips/BabyClips.h"
#include "content/props/Props.h"
#include "content/templates/CharacterTemplates.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GunTemplates.h"
#include "core/GameLayers.h"
#include "core/catalogs/ItemCatalogs.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"
#include "core/flow/UiController.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/AssetFolder.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/sensors/CharacterDetector.h"
#include "gameplay/sensors/EmojiHandler.h"
#include "gameplay/sensors/HudAreas.h"
#include "gameplay/sensors/NameTag.h"
#include "gameplay/sensors/Shadow.h"
#include "support/EngineTest.h"

namespace {

class ContentTemplatesTest : public EngineTest {
protected:
    ContentTemplatesTest() {
        SceneObject::Create("hub").Add<UiController>();
        SceneObject::Create("level").Add<LevelManager>();
    }

    /// Some mesh of the figure is drawn.
    static bool BodyShown(const Character& character) {
        const std::vector<Ref<SkinnedMeshRenderer>> parts = character.BodyMeshes();
        return std::any_of(parts.begin(), parts.end(),
                           [](const Ref<SkinnedMeshRenderer>& part) { return part && part->IsActiveAndEnabled(); });
    }

    /// Makes a seeker of the one and a hider of the other, renewed and settled.
    void SeekerAndHider(Character& seeker, Character& hider) {
        seeker.SetRole(Role::Seeker);
        hider.SetRole(Role::Hider);
        seeker.Renew(true);
        hider.Renew(true);
        Step(2);
    }
};

struct CharacterCase {
    const char* name;
    Template recipe;
    bool user;
    bool seeker;
    float height;
};

TEST_F(ContentTemplatesTest, EveryCharacterIsWiredAsTheRulesNeed) {
    const std::vector<CharacterCase> cases{
        {"baby", CharacterTemplates::Baby(), true, false, 3},
        {"hider", CharacterTemplates::HiderBaby(), false, false, 3},
        {"father", CharacterTemplates::Father(), false, true, 7},
        {"mother", CharacterTemplates::Mother(), false, true, 7},
        {"thief", CharacterTemplates::Thief(), false, true, 7},
        {"spy", CharacterTemplates::Spy(), false, true, 7},
        {"beggar", CharacterTemplates::Beggar(), false, true, 7},
    };
    for (const CharacterCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& root = c.recipe.Spawn();
        const Ref<Character> character = root.Get<Character>();
        ASSERT_TRUE(character);
        EXPECT_EQ(root.Layer(), Layers::kPlayer);
        const Ref<CharacterController> capsule = root.Get<CharacterController>();
        ASSERT_TRUE(capsule);
        EXPECT_EQ(character->MotionController(), capsule);
        EXPECT_FLOAT_EQ(capsule->height, c.height);
        ASSERT_TRUE(character->NavAgent());
        EXPECT_FLOAT_EQ(character->NavAgent()->radius, 1);
        EXPECT_EQ(static_cast<bool>(character->navObstacle), c.user);
        EXPECT_EQ(static_cast<bool>(root.Get<Player>()), c.user);
        EXPECT_EQ(static_cast<bool>(root.Get<Enemy>()), c.seeker);
        EXPECT_EQ(static_cast<bool>(character->Transformation), !c.seeker);
        EXPECT_EQ(static_cast<bool>(character->TargetTracker()), c.user);
        EXPECT_FALSE(root.Find("ReviveDetector"));

        // The usable objects' sensor and the ride lock share one object tagged "Player".
        const Ref<Effectable> lock = root.GetInChildren<Effectable>();
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->Object().Tag(), Tags::kPlayer);
        EXPECT_NE(&lock->Object(), &root);

        ASSERT_TRUE(character->characterDetector);
        EXPECT_EQ(character->characterDetector->Object().Layer(), Layers::kSensor);
        EXPECT_TRUE(character->nameTag && character->EmojiHandler && character->shadow);
        EXPECT_TRUE(character->AliveAnimator());
        ASSERT_TRUE(character->Face() && character->RootMiddleTransform);
        EXPECT_GT(character->Face()->Position().y, c.height * 0.75f);
        // The futon is laid along the middle's up axis: it points forward.
        EXPECT_GT(glm::dot(character->RootMiddleTransform->Up(), root.Forward()), 0.99f);

        ASSERT_FALSE(character->BodyMeshes().empty());
        for (const Ref<SkinnedMeshRenderer>& part : character->BodyMeshes()) {
            EXPECT_GE(part->BlendShapeCount(), 1);
        }
        EXPECT_EQ(character->bodyParts.size(),
                  root.GetAllInChildren<SkinnedMeshRenderer>(Search::IncludeInactive).size());

        if (c.seeker) {
            const Ref<HitBox> hit = root.GetInChildren<HitBox>();
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Object().Layer(), Layers::kHitBox);
            EXPECT_EQ(hit->enemy, root.Get<Enemy>());
            EXPECT_TRUE(character->babyCatchTransform && character->babyHoldTransform);
        }
        if (c.user) {
            const Ref<Player> player = root.Get<Player>();
            EXPECT_TRUE(player->hand);
            ASSERT_TRUE(player->playerAction);
            EXPECT_FALSE(player->playerAction->weaponDataSo->weaponGuns.empty());
            EXPECT_EQ(player->characterRenderers.size(), 8u);
        }
        root.DestroyNow();
    }
}

TEST_F(ContentTemplatesTest, ContainerPlaysEveryRoleTheLevelsDraw) {
    const CharactersContainer container = CharacterTemplates::Container();
    for (const Role role : {Role::Hider | Role::Manual | Role::Baby, Role::Hider | Role::Baby,
                            Role::Seeker | Role::Daddy, Role::Seeker | Role::Mommy, Role::Seeker | Role::DaddyThief,
                            Role::Seeker | Role::DaddySpy, Role::Seeker | Role::DaddyBeggar}) {
        EXPECT_TRUE(container.characters.contains(role)) << static_cast<int>(role);
    }
}

TEST_F(ContentTemplatesTest, EveryCatalogGunAndBulletHasItsTemplate) {
    ContentTemplates::Define();
    const ItemCatalogs tables = ItemCatalogs::Load(AssetFolder());
    for (const WeaponData& entry : tables.weapons.weaponGuns) {
        SCOPED_TRACE(entry.gun);
        const Template gun = Resources::Find(entry.gun);
        ASSERT_TRUE(gun);
        SceneObject& made = gun.Spawn();
        const Ref<Gun> component = made.Get<Gun>();
        ASSERT_TRUE(component);
        EXPECT_TRUE(component->spawnBulletTransform);
        EXPECT_TRUE(component->layerMaskAutoShoot.Has(Layers::kHitBox));
        EXPECT_FALSE(component->layerMaskAutoShoot.Has(Layers::kPlayer));
        EXPECT_FALSE(component->layerMaskAutoShoot.Has(Layers::kSensor));
        // No collider of its own: a gun in hand must not stop its own aim.
        EXPECT_FALSE(made.GetInChildren<Collider>());
        const Template bullet = Resources::Find(entry.bulletTemplate);
        ASSERT_TRUE(bullet);
        EXPECT_TRUE(bullet.Spawn().Get<Bullet>());
    }
}

TEST_F(ContentTemplatesTest, StorageHoldsEverySet) {
    PrefabStorage storage;
    ContentTemplates::Fill(storage);
    EXPECT_TRUE(storage.Futon.Spawn().Get<Futon>());
    EXPECT_TRUE(storage.FxPickUp);
    EXPECT_TRUE(storage.InvisibleMaterial);
    for (const auto* set : {&storage.TransformationObject, &storage.PanicEmojis, &storage.EscapedEmojis,
                            &storage.LookingEmojis, &storage.CaughtEmojis, &storage.ChaseEmojis}) {
        ASSERT_FALSE(set->empty());
        for (const Template& entry : *set) EXPECT_TRUE(entry.Spawn().ChildCount() > 0) << entry.Name();
    }
    // A disguise blocks nothing: its hider stands inside it.
    for (const Template& prop : storage.TransformationObject) EXPECT_FALSE(prop.Spawn().GetInChildren<Collider>());
}

TEST_F(ContentTemplatesTest, AimFromTheFaceAlongTheStartingOrbitMeetsAStandingThief) {
    FreeLookCamera& orbit = SceneObject::Create("orbit").Add<FreeLookCamera>();
    // The shallow orbit the level camera needs: the default top rig looks down too steeply to reach 25 units.
    orbit.orbits = {{{.height = 1, .radius = 12}, {.height = 0.3f, .radius = 12}, {.height = -1.5f, .radius = 9}}};
    orbit.yAxis.value = 0.75f;
    const Vec3 axis = -Normalized(orbit.OrbitOffset());
    ASSERT_LT(axis.y, 0);  // looking a little down
    for (const float distance : {8.0f, 25.0f}) {
        SCOPED_TRACE(distance);
        Player& baby = *CharacterTemplates::Baby().Spawn();
        Enemy& thief = *CharacterTemplates::Thief().Spawn({baby.Face()->Position().x, 0, distance});
        Step();
        const auto hit =
            Physics::Raycast({baby.Face()->Position(), axis}, 40, LayerMask::Of(Layers::kDefault, Layers::kHitBox));
        ASSERT_TRUE(hit);
        const Ref<HitBox> box = hit->collider->Object().Get<HitBox>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->enemy, &thief);
        baby.Object().DestroyNow();
        thief.Object().DestroyNow();
    }
}

// A thief beside a plant sees a baby tucked under its leaves, which still stop bodies, or squeezed in beside its
// round pot, but not one behind a dresser.
TEST_F(ContentTemplatesTest, AThiefSeesBetweenLeavesButNotThroughFurniture) {
    struct Case {
        const char* name;
        PropRecipe prop;
        Vec3 baby;
        Vec3 thief;
        /// The sight line crosses a solid of the prop.
        bool crosses;
        bool seen;
    };
    for (const Case& c : {Case{"under the leaves", Props::PottedPlant, {0, 0, -2.2f}, {0, 0, 2.5f}, true, true},
                          Case{"beside the pot's rim", Props::PottedPlant, {-0.8f, 0, 1}, {-3, 0, 0.8f}, false, true},
                          Case{"behind a dresser", Props::Dresser, {0, 0, -3}, {0, 0, 3}, true, false}}) {
        SCOPED_TRACE(c.name);
        SceneObject& room = SceneObject::Create("room");
        Props::Spawn(room, c.prop);
        Player& baby = *CharacterTemplates::Baby().Spawn(c.baby);
        Enemy& thief = *CharacterTemplates::Thief().Spawn(c.thief);
        Step();
        CharacterDetector& sight = *thief.characterDetector;
        const Vec3 from = sight.Object().Position();
        const Vec3 to = baby.RootMiddleTransform->Position();
        // Whatever layer it lies on, a solid of the prop stands on the line, as it would in a body's way.
        const auto met = Physics::Linecast(from, to, ~LayerMask::Of(Layers::kPlayer, Layers::kSensor, Layers::kHitBox),
                                           QueryTriggers::Ignore);
        EXPECT_EQ(met.has_value(), c.crosses);
        if (met) {
            EXPECT_EQ(&met->collider->Object().Root(), &room) << met->collider->Object().Name();
            EXPECT_FALSE(met->collider->isTrigger);
        }
        EXPECT_EQ(sight.IsBlocked(baby), !c.seen);
        room.DestroyNow();
        baby.Object().DestroyNow();
        thief.Object().DestroyNow();
    }
}

TEST_F(ContentTemplatesTest, UserSleepSquashPassesTheSleepPose) {
    Player& baby = *CharacterTemplates::Baby().Spawn();
    const Ref<SkinnedMeshRenderer> body = baby.BodyMesh();
    ASSERT_TRUE(body);
    SkinnedMeshRendererExtenstion::DOBlendShape(*body, 0, 100, 1).SetEase(baby.SleepAnimationCurve);
    float most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        most = std::max(most, body->GetBlendShapeWeight(0));
    }
    EXPECT_GT(most, 80);
}

}  // namespace

namespace {

TEST_F(ContentTemplatesTest, TheCatchAndTheCarryRunOnTheSeekersOwnAnimationEvents) {
    Character& seeker = *CharacterTemplates::Father().Spawn({0, 0, 0});
    Character& baby = *CharacterTemplates::HiderBaby().Spawn({0, 0, 2});
    SceneObject& father = seeker.Object();
    SceneObject& hider = baby.Object();
    SeekerAndHider(seeker, baby);
    seeker.Attack(&baby);
    ASSERT_TRUE(seeker.IsAttacking());
    // Nothing but the clips calls the steps: the grab lands on the catch clip's attack frame.
    bool caught = false;
    for (int frame = 0; frame < 300 && !caught; ++frame) {
        Step();
        caught = !baby.IsAlive();
    }
    EXPECT_TRUE(caught) << "the catch clip's attack frame never caught the hider";
    // Then the hold state starts the carry: the caught baby rides in the seeker's arms.
    Run(1);
    EXPECT_TRUE(hider.IsUnder(father)) << "the carry never began";
    EXPECT_TRUE(BodyShown(baby)) << "the caught baby is seen in the seeker's arms";
    EXPECT_FALSE(baby.shadow->Object().IsActiveInHierarchy()) << "without its shadow on the ground";
}

// A catch whose animation is cut off, or whose seeker dies, must not leave the seeker attacking: the end of a won
// seeking level waits for every seeker to be done.
TEST_F(ContentTemplatesTest, ACatchThatCannotGoOnLetsTheSeekerGo) {
    struct Case {
        const char* name;
        bool afterGrab;
        std::function<void(Character& seeker, Character& hider)> cut;
    };
    const std::vector<Case> cases = {
        {"a jump before the grab, the hider gone into a box", false,
         [](Character& seeker, Character& hider) {
             hider.SetCanDie(false);
             seeker.AliveAnimator()->SetTrigger(CharacterAnimation::kForceJump);
         }},
        {"the animator stopped before the grab, the hider out of reach", false,
         [](Character& seeker, Character& hider) {
             hider.SetCanDie(false);
             seeker.AliveAnimator()->SetEnabled(false);
         }},
        {"the seeker dying before the grab", false, [](Character& seeker, Character&) { seeker.Die(nullptr); }},
        {"a jump during the carry", true,
         [](Character& seeker, Character&) { seeker.AliveAnimator()->SetTrigger(CharacterAnimation::kForceJump); }},
        {"the hider brought back during the carry", true, [](Character&, Character& hider) { hider.Renew(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& seeker = *CharacterTemplates::Father().Spawn({0, 0, 0});
        Character& baby = *CharacterTemplates::HiderBaby().Spawn({0, 0, 2});
        SeekerAndHider(seeker, baby);
        seeker.Attack(&baby);
        ASSERT_TRUE(seeker.IsAttacking());
        const auto play = [&](int frames, const std::function<bool()>& until) {
            for (int frame = 0; frame < frames && !until(); ++frame) {
                seeker.DoRoleAction();
                Step();
            }
        };
        if (c.afterGrab) {
            play(300, [&] { return !baby.IsAlive(); });
            ASSERT_FALSE(baby.IsAlive());
            Run(0.5);
        } else {
            Step(3);
        }
        c.cut(seeker, baby);
        play(120, [&] { return !seeker.IsAttacking(); });
        EXPECT_FALSE(seeker.IsAttacking());
        EXPECT_FALSE(baby.Object().IsUnder(seeker.Object())) << "the hider is left in the seeker's arms";
        if (seeker.IsAlive()) {
            EXPECT_TRUE(seeker.CanMove());
        }
        seeker.Object().Destroy();
        baby.Object().Destroy();
        Step();
    }
}

// An attack given up before the animation took it (the seeker still fading into the seat it hops onto, the
// hider gone into a box) must leave nothing behind: a catch played later for it, with the next attack's target
// meanwhile caught and carried, came round again in the middle of the carry and let go of the sleeper in the
// seeker's arms, where it stayed, swung about with them, for the rest of the level.
TEST_F(ContentTemplatesTest, AnAttackGivenUpBeforeItsCatchBeganCutsIntoNoLaterCarry) {
    Character& seeker = *CharacterTemplates::Father().Spawn({0, 0, 0});
    Character& baby = *CharacterTemplates::HiderBaby().Spawn({0, 0, 2});
    SeekerAndHider(seeker, baby);
    const auto play = [&](int frames, const std::function<bool()>& until) {
        for (int frame = 0; frame < frames && !until(); ++frame) {
            seeker.DoRoleAction();
            Step();
        }
    };
    seeker.AliveAnimator()->SetTrigger(CharacterAnimation::kBoard);
    Step();
    seeker.Attack(&baby);
    ASSERT_TRUE(seeker.IsAttacking());
    baby.SetCanDie(false);
    play(30, [&] { return !seeker.IsAttacking(); });
    ASSERT_FALSE(seeker.IsAttacking());
    Run(0.3);
    // Out of the box again, and found at once.
    baby.SetCanDie(true);
    play(300, [&] { return !baby.IsAlive(); });
    ASSERT_FALSE(baby.IsAlive());
    play(600, [&] { return !seeker.IsAttacking(); });
    EXPECT_FALSE(seeker.IsAttacking());
    EXPECT_FALSE(baby.Object().IsUnder(seeker.Object())) << "the sleeper is left in the seeker's arms";
    EXPECT_TRUE(seeker.CanMove());
}

// A revive taken while a thief carries a caught baby stops the carry (the winners of the loss are sent to idle) and
// renews the thief, which gets its target back: the baby must still be laid on a futon, not left in the thief's
// arms to be swung about with it, dead, for the rest of the level.
TEST_F(ContentTemplatesTest, AThiefRenewedByARevivedLevelInTheMiddleOfACarryLaysTheBabyDown) {
    PrefabStorage storage;
    ContentTemplates::Fill(storage);
    SceneObject::Create("data").Add<PlayerDataManager>().PrefabStorage = &storage;
    struct Case {
        const char* name;
        double after;
    };
    for (const Case& c : {Case{"in the hands", 0.05}, Case{"in the arms", 1.5}}) {
        SCOPED_TRACE(c.name);
        Enemy& thief = *CharacterTemplates::Father().Spawn({0, 0, 0});
        Character& baby = *CharacterTemplates::HiderBaby().Spawn({0, 0, 2});
        SeekerAndHider(thief, baby);
        const auto play = [&](double seconds) {
            for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
                thief.DoRoleAction();
                Step();
            }
        };
        thief.Attack(&baby);
        for (int frame = 0; frame < 300 && baby.IsAlive(); ++frame) play(kFrame);
        ASSERT_FALSE(baby.IsAlive());
        play(c.after);
        ASSERT_TRUE(baby.Object().IsUnder(thief.Object()));
        thief.AliveAnimator()->Play(CharacterAnimation::kIdle);
        thief.Renew(false);
        thief.SetCurrentTarget(&baby);
        play(2);
        EXPECT_FALSE(baby.Object().IsUnder(thief.Object())) << "the baby is left in the thief's arms";
        const std::vector<Ref<Futon>> futons = Scenes::FindAll<Futon>();
        ASSERT_EQ(futons.size(), 1u);
        EXPECT_LT(glm::distance(baby.Object().Position(), futons[0]->BabyTransform()->Position()), 0.1f);
        EXPECT_FALSE(thief.IsAttacking());
        EXPECT_TRUE(thief.CanMove());
        futons[0]->Object().Destroy();
        thief.Object().Destroy();
        baby.Object().Destroy();
        Step();
    }
}

TEST_F(ContentTemplatesTest, TheUsersRunsKeepPaceWithItsTunedAndSprintingSpeed) {
    Player& baby = *CharacterTemplates::Baby().Spawn();
    auto tuning = std::make_shared<CharacterProperty>();
    tuning->playerSpeed = 14;
    baby.CharacterProperty = tuning;
    baby.SetCanMove(true);
    Step(2);
    const float paced = baby.aliveAnimator->GetFloat("Speed");
    EXPECT_NEAR(paced * BabyClips::kRunSpeed, 14, 0.01f) << "feet planted at the level's speed";
    baby.BonusSpeed = 4;
    Step(2);
    EXPECT_NEAR(baby.aliveAnimator->GetFloat("Speed") * BabyClips::kRunSpeed, 18, 0.01f) << "and at a sprint's";
}

TEST_F(ContentTemplatesTest, ARunningThiefFallsAndDiesWithoutSnappingUprightFirst) {
    EffectTemplates::Define();
    Enemy& thief = *CharacterTemplates::Thief().Spawn();
    Step();
    Animator& body = *thief.aliveAnimator;
    body.SetBool("Run", true);
    Run(0.5);
    thief.SetFall(0);
    Step();
    EXPECT_TRUE(body.IsInTransition(0) && body.NextStateInfo(0).IsName(CharacterAnimation::kSlipState))
        << "the run fades into the slip";
    Run(0.2);
    EXPECT_TRUE(body.CurrentStateInfo(0).IsName(CharacterAnimation::kSlipState));
    Run(0.6);
    EXPECT_TRUE(thief.fxFall->IsActive()) << "the back still meets the ground";

    Run(AnimatorConstant::DurationFall);
    body.SetBool("Run", true);
    Run(0.5);
    thief.GetDamage(thief.MaxHealth() * 2, false);
    Step();
    EXPECT_TRUE(body.IsInTransition(0) && body.NextStateInfo(0).IsName(CharacterAnimation::kDeadState));
}

// The thief's name, health and the damage it takes all stand over its head in the world.
TEST_F(ContentTemplatesTest, AThiefShowsItsNameItsHealthBarAndTheDamageItTakes) {
    EffectTemplates::Define();
    Enemy& thief = *CharacterTemplates::Thief().Spawn();
    thief.SetRole(Role::Seeker | Role::DaddyThief);
    Step();
    thief.SetName("Burglar Bob");
    ASSERT_TRUE(thief.nameTag && thief.nameTag->txtNameTag);
    const WorldLabel& tag = *thief.nameTag->txtNameTag;
    EXPECT_EQ(tag.Text(), "Burglar Bob");
    EXPECT_EQ(tag.textColor, (Color{1, 0, 0, 1})) << "a seeker's name is red";
    EXPECT_TRUE(tag.billboard);

    ASSERT_TRUE(thief.healthBar && thief.healthBarBackground);
    EXPECT_TRUE(thief.healthBar->IsActiveAndEnabled());
    EXPECT_FLOAT_EQ(thief.healthBar->fillAmount, 1);
    const float above = thief.healthBar->Object().Position().y;
    EXPECT_GT(above, thief.Face()->Position().y) << "the bar is over the head";
    EXPECT_LT(above, thief.nameTag->Object().Position().y + 0.01f) << "and under the name";

    thief.GetDamage(thief.MaxHealth() / 4, false);
    std::vector<Ref<DamagePopup>> numbers = Scenes::FindAll<DamagePopup>();
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_TRUE(numbers[0]->textMesh);
    const std::string shown = numbers[0]->textMesh->Text();
    EXPECT_EQ(shown.front(), ' ') << shown;
    EXPECT_NEAR(std::stof(shown), thief.MaxHealth() / 4, thief.MaxHealth() / 8 + 3) << shown;
    Run(0.6);
    EXPECT_NEAR(thief.healthBar->fillAmount, thief.Health() / thief.MaxHealth(), 0.01f);
    Run(1.0);
    EXPECT_TRUE(Scenes::FindAll<DamagePopup>().empty()) << "the number has faded back into the pool";

    thief.GetDamage(thief.MaxHealth() * 2, false);
    EXPECT_FALSE(thief.healthBar->IsActiveAndEnabled()) << "a dead thief shows no bar";
    EXPECT_FALSE(tag.IsActiveAndEnabled()) << "nor its name";
    EXPECT_FALSE(thief.shadow->Object().IsActiveInHierarchy()) << "nor its shadow";
    Run(2.1);
    EXPECT_TRUE(BodyShown(thief)) << "the felled thief lies where it fell";
    EXPECT_FLOAT_EQ(thief.BodyMesh()->GetBlendShapeWeight(0), 100) << "sunk into its collapse";
}

// A baby carried off in a thief's arms has its name over its head, across the thief's health bar: the name gives
// way to the bar, and the thief's own name over the bar stays.
TEST_F(ContentTemplatesTest, ACarriedBabysNameGivesWayToItsCarriersHealthBar) {
    EffectTemplates::Define();
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 7, 18});
    eye.LookAt({0, 6, 0});
    eye.Add<Camera>();
    Enemy& thief = *CharacterTemplates::Father().Spawn({0, 0, 0});
    Character& baby = *CharacterTemplates::HiderBaby().Spawn({0, 0, 2});
    SeekerAndHider(thief, baby);
    thief.SetName("Burglar Bob");
    baby.SetName("Pip");
    thief.ActiveName(true);
    baby.ActiveName(true);
    thief.Attack(&baby);
    for (int frame = 0; frame < 300 && baby.IsAlive(); ++frame) Step();
    ASSERT_FALSE(baby.IsAlive());
    Run(1.5);
    ASSERT_TRUE(baby.Object().IsUnder(thief.Object())) << "the carry never began";
    ASSERT_TRUE(thief.healthBar->IsActiveAndEnabled());
    EXPECT_LT(baby.nameTag->txtNameTag->color.a, 0.01f) << "the baby's name stands across the bar";
    EXPECT_GT(thief.nameTag->txtNameTag->color.a, 0.99f) << "the thief's name is clear of it";
}

// A character's emote pops above its name, clear of it, so that neither hides the other.
TEST_F(ContentTemplatesTest, EmotesFloatClearOfTheNameUnderThem) {
    EffectTemplates::Define();
    struct Case {
        const char* name;
        std::function<Character*()> spawn;
    };
    const Case cases[] = {
        {"a hiding baby", [] { return &*CharacterTemplates::HiderBaby().Spawn(); }},
        {"a thief", [] { return static_cast<Character*>(&*CharacterTemplates::Thief().Spawn()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character& character = *c.spawn();
        Step();
        character.SetName("Tiny Tornado");
        character.ActiveName(true);
        ASSERT_TRUE(character.nameTag && character.nameTag->txtNameTag && character.EmojiHandler);
        WorldLabel& label = *character.nameTag->txtNameTag;
        label.Refresh();
        // Read flat: a billboard's box is a loose cube round every way it may turn.
        label.billboard = false;
        for (const Template& emote : EffectTemplates::PanicEmojis()) {
            SceneObject& bubble = emote.Spawn();
            bubble.SetParent(&character.EmojiHandler->Object(), false);
            bubble.SetLocalPosition(Vec3(0));
            Run(1);
            const Bounds name = DrawnBounds(character.nameTag->Object());
            const Bounds shown = DrawnBounds(bubble);
            ASSERT_LE(name.min.y, name.max.y);
            ASSERT_LE(shown.min.y, shown.max.y);
            EXPECT_GT(shown.min.y, name.max.y) << emote.Name() << " dips into the name";
            bubble.Destroy();
        }
    }
}

// The sleep over a baby laid down and the hearts over one carried give way to a part of the HUD they rise into, and
// show in their own colours once it is hidden.
TEST_F(ContentTemplatesTest, TheDriftsOverABabyGiveWayToThePartsOfTheHud) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 2, -8});
    eye.LookAt({0, 2, 0});
    eye.Add<Camera>();
    const struct {
        const char* drift;
        Ref<ParticleSystem> Character::*fx;
    } cases[] = {
        {"sleep", &Character::SleepingFX},
        {"hearts", &Character::LoveFX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drift);
        // The whole screen, given way to.
        SceneObject& canvas = UiSystem::CreateCanvas("hud");
        RectTransform& row = canvas.AddChild("row").Add<RectTransform>();
        row.anchorMin = Vec2(0);
        row.anchorMax = Vec2(1);
        row.sizeDelta = Vec2(0);
        HudAreas::GiveWayTo(&row);
        Character& baby = *CharacterTemplates::HiderBaby().Spawn();
        Step();
        const Ref<ParticleSystem> fx = baby.*c.fx;
        ASSERT_TRUE(fx);
        const float alpha = fx->startColor.a;
        fx->Play();
        Run(1);
        EXPECT_LT(fx->startColor.a, 0.01f) << "among the HUD";
        row.Object().SetActive(false);
        Run(1);
        EXPECT_FLOAT_EQ(fx->startColor.a, alpha) << "the HUD hidden";
        baby.Object().DestroyNow();
        canvas.DestroyNow();
    }
}

}  // namespace
