#include "content/scenes/CottageFixture.h"
#include "core/level/LevelManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/map/MapPositionsHandler.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Trampoline.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"

namespace {

/// A point of open floor in the living room, from where everything must be reachable.
constexpr Vec3 kHome{-15, 0, -6};
/// How far a character's sensor of usable things reaches round the middle of its body, as the templates make it.
constexpr float kSensorReach = 2.5f;
constexpr float kBabyMiddle = 1.5f;

/// Where a rider or hider lands when the use is over.
Vec3 ExitOf(const Effector& effector) {
    if (const auto* box = dynamic_cast<const HideBox*>(&effector)) return box->outPos->Position();
    if (const auto* slide = dynamic_cast<const Slide*>(&effector)) return slide->outPos->Position();
    if (const auto* trampoline = dynamic_cast<const Trampoline*>(&effector)) {
        return trampoline->destination->Position();
    }
    ADD_FAILURE() << effector.Object().Name() << " is no box or ride of the cottage";
    return {};
}

TEST_F(CottageTest, EveryBoxAndRideIsReachableAndSetsItsUserDownOnTheWalkableMesh) {
    LoadCottage();
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level);
    ASSERT_EQ(level->effectors.size(), 7u) << "five hide boxes, the slide and the trampoline";
    EXPECT_EQ(level->Interactables.size(), level->effectors.size());
    size_t offered = 0;
    for (const MapPositionsHandler::Group& group : level->MapPositionsHandler->groups)
        offered += group.effectors.size();
    EXPECT_EQ(offered, level->effectors.size()) << "the AI of the house or of the yard may walk to each";

    for (const Ref<Effector>& effector : level->effectors) {
        ASSERT_TRUE(effector);
        const std::string& name = effector->Object().Name();
        const Vec3 exit = ExitOf(*effector);
        NavHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(exit, 0.5f, hit)) << name << ": its exit is off the walkable mesh";
        const NavPath out = Path(kHome, hit.position);
        EXPECT_EQ(out.status, NavPathStatus::Complete) << name;

        // An AI walks to the nearest walkable point and must find the thing in its sensor's reach there.
        const Vec3 approach = NavMeshHelper::ClosestPointOnNavMesh(effector->Object().Position());
        const NavPath in = Path(kHome, approach);
        ASSERT_EQ(in.status, NavPathStatus::Complete)
            << name << " from " << approach.x << ", " << approach.y << ", " << approach.z;
        EXPECT_LT(glm::distance(in.corners.back(), approach), 0.5f) << name;
        bool sensed = false;
        for (const Ref<Collider>& collider :
             Physics::OverlapSphere(approach + Vec3(0, kBabyMiddle, 0), kSensorReach, LayerMask::All())) {
            if (collider->isTrigger && collider->Object().Get<Effector>() == effector) sensed = true;
        }
        EXPECT_TRUE(sensed) << name << " is out of reach from " << approach.x << ", " << approach.z;
    }

    // Every toy lies where a hider can walk to it, and the toy box takes them in the nursery.
    const std::vector<Ref<Toy>> toys = Scenes::FindAll<Toy>();
    EXPECT_EQ(toys.size(), 3u);
    for (const Ref<Toy>& toy : toys) {
        NavHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(toy->Object().Position(), 1, hit)) << toy->Object().Name();
        EXPECT_EQ(Path(kHome, hit.position).status, NavPathStatus::Complete) << toy->Object().Name();
    }
    const std::vector<Ref<ToyDestination>> destinations = Scenes::FindAll<ToyDestination>();
    ASSERT_EQ(destinations.size(), 1u);
    const Vec3 dropAt = NavMeshHelper::ClosestPointOnNavMesh(destinations.front()->Object().Position());
    EXPECT_EQ(Path(kHome, dropAt).status, NavPathStatus::Complete);
}

}  // namespace
