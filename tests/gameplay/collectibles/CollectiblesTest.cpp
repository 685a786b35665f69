#include <stdexcept>

#include "gameplay/characters/Collector.h"
#include "gameplay/collectibles/Collectible.h"
#include "gameplay/collectibles/CollectibleContainer.h"
#include "gameplay/collectibles/CollectibleParameter.h"
#include "gameplay/support/AIWorld.h"

namespace {

class CollectiblesTest : public AIWorld {
protected:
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
    Run(1.9);
    EXPECT_FALSE(coin.IsAlive());
    Run(0.2);
    EXPECT_TRUE(coin.IsAlive());

    // Switched off before it comes back, it stays taken.
    coin.GetCollected(nullptr);
    coin.SetEnabled(false);
    Run(3.0);
    EXPECT_FALSE(coin.IsAlive());
}

TEST_F(CollectiblesTest, AContainerHandsOutAStoredPickUpOfAnEqualKind) {
    auto stored = std::make_shared<CollectibleParameter>();
    stored->containedResourses = {{CollectibleType::Gold, 5, -1, 0}};
    CollectibleParameter asked = *stored;
    asked.isOnlyPlayer = true;
    EXPECT_TRUE(asked == *stored) << "who may take it is not compared";
    EXPECT_EQ(asked.Hash(), stored->Hash());
    CollectibleParameter other = *stored;
    other.respawnTime = 9;
    EXPECT_FALSE(other == *stored);

    CollectibleContainer container;
    Collectible& coin = PickUp(stored);
    container.ReturnCollectible(&coin);
    EXPECT_FALSE(coin.Object().IsActive());
    const Ref<Collectible> handed = container.GetCollectible(asked, true);
    EXPECT_TRUE(handed == &coin);
    EXPECT_TRUE(coin.Object().IsActive());
    try {
        container.GetCollectible(asked, true);
        ADD_FAILURE() << "no template makes one";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Collectible prefab not found!");
    }
}

}  // namespace
