/*
 * Checks how pick-ups are taken, handed out and brought back. A parameter holds the rules, such as
 * who is refused, what the taker gains and when the pick-up returns, and pick-ups share it by
 * pointer. Taking goes either through a character's collector or straight to GetCollected with no
 * taker. Returns are timed, so the world has to run for them to happen.
 */
#include <stdexcept>

#include "core/flow/GameManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/navigation/NavAgent.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/collectibles/BigGoldCollectible.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/collectibles/CollectibleContainer.h"
#include "gameplay/collectibles/CollectibleParameter.h"
#include "gameplay/collectibles/PanicCollectible.h"
#include "gameplay/support/AIWorld.h"

namespace {

class CollectiblesTest : public AIWorld {
protected:
    // The scene owns the object, so the returned reference is good only while that object lives.
    Collectible& PickUp(std::shared_ptr<CollectibleParameter> parameter) {
        SceneObject& root = SceneObject::Create("pick-up");
        root.SetPosition({3, 0, 0});
        Collectible& collectible = root.Add<Collectible>();
        collectible.parameter = std::move(parameter);
        collectible.model = &root.AddChild("model");
        return collectible;
    }
};

TEST_F(CollectiblesTest, WhoMayTakeAPickUp) {
    struct Case {
        Role exclude;
        bool onlyPlayer;
        Role role;
        bool allowed;
    };
    const Role seeker = Role::Seeker | Role::Daddy;
    // An exclusion applies only to a role that holds all of it. Excluding Seeker stops daddy and
    // mommy alike, while excluding Seeker | Daddy lets Seeker | Mommy through although they share
    // Seeker. The last two rows differ only in Manual, which marks the player.
    const Case cases[] = {
        {Role::Seeker, false, seeker, false},
        {Role::Seeker, false, Role::Seeker | Role::Mommy, false},
        {Role::Seeker, false, Role::Hider | Role::Baby, true},
        {Role::Seeker | Role::Daddy, false, seeker, false},
        {Role::Seeker | Role::Daddy, false, Role::Seeker | Role::Mommy, true},
        {Role::NotSet, true, Role::Hider | Role::Baby, false},
        {Role::NotSet, true, Role::Hider | Role::Manual | Role::Baby, true},
    };
    for (const Case& c : cases) {
        CollectibleParameter parameter;
        parameter.excludeRole = c.exclude;
        parameter.isOnlyPlayer = c.onlyPlayer;
        EXPECT_EQ(parameter.CanCollect(c.role), c.allowed)
            << static_cast<int>(c.exclude) << " " << c.onlyPlayer << " " << static_cast<int>(c.role);
    }
}

TEST_F(CollectiblesTest, AnAITakingAPickUpGetsItsResourcesAndItComesBack) {
    auto parameter = std::make_shared<CollectibleParameter>();
    parameter->containedResourses = {{CollectibleType::Invisible, 1, -1, 1},
                                     {CollectibleType::ReduceDetectRange, 4, -1, 0}};
    parameter->canRespawn = true;
    parameter->respawnTime = 2;
    Collectible& coin = PickUp(parameter);
    int effects = 0;
    coin.collectFX = Template("sparkle", [&effects](SceneObject&) { ++effects; });
    Character& hider = Spawn(kAIHider, {0, 0, 0});
    hider.Collector().CollectResource(coin);
    EXPECT_FALSE(coin.IsAlive());
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(hider.Collector().CountProcessor(CollectibleType::Invisible), 1);
    EXPECT_FLOAT_EQ(hider.Collector().GetResource(CollectibleType::ReduceDetectRange), 4);
    // With a respawn time of 2, the pick-up is still gone at 1.9 and back by 2.1.
    Run(1.9);
    EXPECT_FALSE(coin.IsAlive());
    Run(0.2);
    EXPECT_TRUE(coin.IsAlive());

    // Switched off before it comes back, it stays taken.
    coin.GetCollected(nullptr);
    coin.SetEnabled(false);
    // Longer than the respawn time of 2, so a return that was still pending would show here.
    Run(3.0);
    EXPECT_FALSE(coin.IsAlive());
}

TEST_F(CollectiblesTest, AContainerHandsOutAStoredPickUpOfAnEqualKind) {
    auto stored = std::make_shared<CollectibleParameter>();
    stored->containedResourses = {{CollectibleType::Gold, 5, -1, 0}};
    CollectibleParameter asked = *stored;
    asked.isOnlyPlayer = true;
    EXPECT_TRUE(asked == *stored) << "who may take it is not compared";
    // Equal parameters have to hash alike, or a lookup by hash could miss a stored pick-up.
    EXPECT_EQ(asked.Hash(), stored->Hash());
    CollectibleParameter other = *stored;
    other.respawnTime = 9;
    EXPECT_FALSE(other == *stored);

    CollectibleContainer container;
    Collectible& coin = PickUp(stored);
    // Returning switches the object off and keeps it, and an equal request gives back that same
    // object, switched on.
    container.ReturnCollectible(&coin);
    EXPECT_FALSE(coin.Object().IsActive());
    const Ref<Collectible> handed = container.GetCollectible(asked, true);
    EXPECT_TRUE(handed == &coin);
    EXPECT_TRUE(coin.Object().IsActive());
    try {
        // The one stored pick-up is already out, so this request finds nothing to hand over and
        // throws. If it returned instead, the next line would fail the test.
        container.GetCollectible(asked, true);
        ADD_FAILURE() << "no template makes one";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Collectible prefab not found!");
    }
}

TEST_F(CollectiblesTest, BigGoldFlashesOnlyForThePlayer) {
    int flashes = 0;
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    GameManager& game = SceneObject::Create("GameManager").Add<GameManager>();
    game.objFxBigGold = Template("big gold", [&flashes](SceneObject&) { ++flashes; });
    const Template recipe("big gold pick-up",
                          [](SceneObject& root) { root.Add<BigGoldCollectible>().model = &root.AddChild("model"); });
    Character& player = Spawn(Role::Hider | Role::Manual | Role::Baby, {0, 0, 0});
    Character& hider = Spawn(kAIHider, {4, 0, 0});
    Step();

    // The count is cleared at the start of each pass but not after the loop. The final check of 1
    // is therefore the player's flash, and shows that a taking by nobody adds none.
    for (const auto& [who, flashed] : {std::pair{&hider, 0}, std::pair{&player, 1}}) {
        flashes = 0;
        Ref<BigGoldCollectible> gold = recipe.Spawn({2, 0, 0}).Get<BigGoldCollectible>();
        gold->parameter = std::make_shared<CollectibleParameter>();
        gold->parameter->containedResourses = {{CollectibleType::Gold, 50, -1, 0}};
        who->Collector().CollectResource(*gold);
        EXPECT_FALSE(gold->IsAlive());
        EXPECT_EQ(flashes, flashed) << (who == &player ? "player" : "AI hider");
    }
    Ref<BigGoldCollectible> untaken = recipe.Spawn({2, 0, 0}).Get<BigGoldCollectible>();
    untaken->GetCollected(nullptr);
    EXPECT_FALSE(untaken->IsAlive());
    EXPECT_EQ(flashes, 1) << "taken by nobody";
}

TEST_F(CollectiblesTest, APanicPickUpRoamsOnlyWhileShownAndComesBackWhereItStands) {
    BakeAndMap();
    Character& body = Spawn(kAIHider, {5, 0, 5});
    const Template recipe("panic pick-up", [&body](SceneObject& root) {
        PanicCollectible& panic = root.Add<PanicCollectible>();
        panic.character = &body;
        panic.model = &root.AddChild("model");
    });
    Ref<PanicCollectible> panic = recipe.Spawn({-5, 0, -5}).Get<PanicCollectible>();
    Step();
    // The pick-up uses the agent of the character it was given, so that agent being on or off
    // decides whether it roams.
    ASSERT_TRUE(panic->navMeshAgent == body.NavAgent());
    EXPECT_FALSE(body.NavAgent()->Enabled()) << "off until its first respawn";

    // The body was spawned at (5, 0, 5), about 14 from the pick-up at (-5, 0, -5). Finding it
    // within 1 of the latter shows that the respawn brought it there.
    panic->Respawn();
    EXPECT_TRUE(body.NavAgent()->Enabled());
    EXPECT_LT(glm::distance(body.NavAgent()->Object().Position(), Vec3(-5, 0, -5)), 1.0f);
    const Vec3 start = body.Object().Position();
    // OnUpdate is called by hand before each step. The loop after the taking does the same, so the
    // body stands still there because it is taken, not for want of updates.
    for (int frame = 0; frame < 180; ++frame) {
        panic->OnUpdate();
        Step();
    }
    EXPECT_GT(glm::distance(body.Object().Position(), start), 1.0f) << "it patrols";

    panic->GetCollected(nullptr);
    EXPECT_FALSE(panic->IsAlive());
    EXPECT_FALSE(body.NavAgent()->Enabled());
    const Vec3 taken = body.Object().Position();
    for (int frame = 0; frame < 60; ++frame) {
        panic->OnUpdate();
        Step();
    }
    EXPECT_LT(glm::distance(body.Object().Position(), taken), 0.01f) << "a taken pick-up stands still";
}

}  // namespace
