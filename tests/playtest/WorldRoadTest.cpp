#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "combat/characters/Enemy.h"
#include "combat/guns/HitBox.h"
#include "core/GameLayers.h"
#include "core/camera/CameraController.h"
#include "core/cosmetics/StandardShaderUtils.h"
#include "core/level/LevelManager.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Joystick.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/effects/OccludedObjectsFader.h"
#include "gameplay/props/DoorNew.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/toys/ToyCarrier.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "gameplay/world/usable/Effector.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "playtest/Watch.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;

template <class Wanted>
Json RunUntil(playtest::Driver& driver, Wanted wanted, double seconds, double step = 0.25) {
    Json state = Answer(driver, "state");
    for (double spent = 0; spent < seconds && !wanted(state); spent += step) {
        Answer(driver, fmt::format("run {}", step));
        state = Answer(driver, "state");
    }
    return state;
}

/// The user's character in a state: the one with the manual bit.
Json User(const Json& state) {
    for (const Json& character : state["characters"]) {
        if (character["role"].get<int>() & 4) return character;
    }
    return {};
}

Vec3 At(const Json& point) {
    return {point[0].get<float>(), point[1].get<float>(), point[2].get<float>()};
}

Vec3 UserAt(playtest::Driver& driver) {
    return At(User(Answer(driver, "state"))["position"]);
}

float Flat(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// From a save at `level` through the consent form to the lobby, into play past the skin offer, with the first
/// touch made that brings the stick on.
Json Play(playtest::Driver& driver, int level) {
    DriverSteps::SaveAtLevel(level);
    DriverSteps::ToTheLobby(driver, false);
    DriverSteps::TapPlay(driver);
    RunUntil(
        driver, [](const Json& state) { return state["state"] == "IN_GAME"; }, 10);
    Answer(driver, "run 1");
    // The first touch takes the hint away, if there is one; the stick comes on once the camera has settled.
    for (int touch = 0; touch < 2; ++touch) {
        Answer(driver, "touch down 1 320 410");
        Answer(driver, "touch up 1 320 410");
        Answer(driver, "run 0.3");
    }
    const auto stickOn = [](const Json&) {
        const Ref<Joystick> stick = Joystick::Named("Movement");
        return stick && stick->IsActiveAndEnabled();
    };
    const Json state = RunUntil(driver, stickOn, 3);
    EXPECT_TRUE(stickOn(state)) << state.dump();
    return state;
}

/// Walks to a point `gap` units short of `target` on the way from where the user stands.
void WalkUpTo(playtest::Driver& driver, Vec3 target, float gap) {
    const Vec3 from = UserAt(driver);
    Vec3 way = Vec3(from.x - target.x, 0, from.z - target.z);
    way = glm::length(way) > 0.01f ? glm::normalize(way) : Vec3(0, 0, 1);
    const Vec3 stop = target + way * gap;
    Answer(driver, fmt::format("goto {} {} {}", stop.x, target.y, stop.z));
}

/// The controls are back and the stick moves the user.
bool FreeToMove(playtest::Driver& driver) {
    const Json state = Answer(driver, "state");
    if (!Has(state["buttons"], "JumpJoystick.button")) return false;
    const Vec3 before = UserAt(driver);
    Answer(driver, "stick 0.7 0.7");
    Answer(driver, "run 0.5");
    Answer(driver, "stick 0 0");
    return Flat(UserAt(driver), before) > 2;
}

/// Steers the stick straight at a point: the stick's axes turn with the camera, so the push is turned back by the
/// camera's heading, learnt from how the user moved.
class Chaser {
public:
    explicit Chaser(playtest::Driver& driver) : driver_(driver) {}

    /// A tenth of a second of pushing towards `to`.
    void Toward(Vec3 to) {
        const Vec3 from = UserAt(driver_);
        const float wanted = std::atan2(to.x - from.x, to.z - from.z);
        const float push = wanted - turn_;
        Answer(driver_, fmt::format("stick {:.3f} {:.3f}", std::sin(push), std::cos(push)));
        Answer(driver_, "run 0.1");
        const Vec3 now = UserAt(driver_);
        if (Flat(now, from) < 0.3f) return;
        const float went = std::atan2(now.x - from.x, now.z - from.z);
        turn_ += 0.8f * std::remainder(went - wanted, 2 * static_cast<float>(M_PI));
    }

private:
    playtest::Driver& driver_;
    float turn_ = 0;
};

/// Pushes the stick at the point, as a person walks into a thing, until `done` or the seconds are up.
template <class Done>
Json PushInto(playtest::Driver& driver, Vec3 point, double seconds, Done done) {
    Chaser chase(driver);
    Json state = Answer(driver, "state");
    for (double spent = 0; spent < seconds && !done(state); spent += 0.1) {
        chase.Toward(point);
        state = Answer(driver, "state");
    }
    Answer(driver, "stick 0 0");
    return state;
}

TEST(WorldRoadTest, TheUserHidesInAChestAndIsPushedOutAfterTenSeconds) {
    playtest::Driver driver({});
    Play(driver, 2);
    // The AI babies stay where they are: one coming to tease the user could take the chest first.
    for (const Ref<Character>& hider : LevelManager::Instance->hiders) {
        if (hider && !hider->IsPlayer) hider->SetCanMove(false);
    }
    // The chest in the nursery, by the start.
    const Vec3 chest(-27.5f, 0, 31.5f);
    WalkUpTo(driver, chest, 3.5f);
    const Json beside = RunUntil(
        driver, [](const Json& state) { return Has(state["texts"], "Hide in"); }, 2);
    ASSERT_TRUE(Has(beside["buttons"], "UiInteractInput.hideBtn")) << beside.dump();
    Answer(driver, "tap UiInteractInput.hideBtn");
    Answer(driver, "run 1.5");
    const Json inside = Answer(driver, "state");
    EXPECT_LT(Flat(At(User(inside)["position"]), chest), 0.5f) << inside.dump();
    EXPECT_TRUE(Has(inside["texts"], "Push out")) << inside.dump();
    EXPECT_FALSE(Has(inside["buttons"], "JumpJoystick.button")) << inside.dump();
    // Still in at 9 s, out by 11.
    Answer(driver, "run 7.5");
    EXPECT_LT(Flat(UserAt(driver), chest), 0.5f);
    const Json out = RunUntil(
        driver, [&](const Json& state) { return Flat(At(User(state)["position"]), chest) > 2; }, 2.5);
    EXPECT_GT(Flat(At(User(out)["position"]), chest), 2) << out.dump();
    EXPECT_TRUE(User(out)["alive"].get<bool>());
    Answer(driver, "run 0.5");
    EXPECT_TRUE(FreeToMove(driver));
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

struct Ride {
    const char* finder;
    const char* button;
    /// Which side of the ride the user walks up to.
    Vec3 side;
};

/// The playground has all four rides; its user, the seeker, is hunted by nobody.
TEST(WorldRoadTest, EachRideOfThePlaygroundCarriesTheUserAndLetsItGo) {
    // A level each: the speed run's time would not cover all four walks.
    const Ride rides[]{{"Slide", "slideBtn", {1, 0, 0}},
                       {"Trampoline", "trapolineBtn", {-4, 0, 0}},
                       {"Train", "trainBtn", {0, 0, -4}},
                       {"FerrisBox", "ferrisBtn", {0, 0, 3}}};
    for (const Ride& ride : rides) {
        playtest::Driver driver({});
        Play(driver, 3);
        {
            SCOPED_TRACE(ride.finder);
            // The wheel's gondola at the bottom, where riders board.
            Json found = Answer(driver, fmt::format("find {}", ride.finder))["found"];
            ASSERT_FALSE(found.empty());
            Vec3 at = At(found[0]);
            for (const Json& point : found) {
                if (point[1].get<float>() < at.y) at = At(point);
            }
            const Vec3 stop = Vec3(at.x, 0, at.z) + ride.side;
            Answer(driver, fmt::format("goto {} 0 {}", stop.x, stop.z));
            const std::string button = fmt::format("UiInteractInput.{}", ride.button);
            const Json beside = RunUntil(
                driver, [&](const Json& state) { return Has(state["buttons"], button); }, 5);
            ASSERT_TRUE(Has(beside["buttons"], button)) << beside.dump();
            const Vec3 from = At(User(beside)["position"]);
            // A seeker in the middle of a catch cannot get on: a person waits for the hug to end, and taps again
            // when a hider runs into its arms just as it taps.
            for (int tap = 0; tap < 3; ++tap) {
                RunUntil(
                    driver,
                    [](const Json&) {
                        const Ref<LevelManager> level = LevelManager::Instance;
                        return level && level->player && !level->player->IsAttacking();
                    },
                    5, 0.1);
                Answer(driver, "tap " + button);
                Answer(driver, "run 0.1");
                if (!Has(Answer(driver, "state")["buttons"], button)) break;
            }
            float highest = 0;
            float farthest = 0;
            // Carried off the ground and away, and let go with the controls back.
            const Json after = RunUntil(
                driver,
                [&](const Json& state) {
                    const Vec3 now = At(User(state)["position"]);
                    highest = std::max(highest, now.y);
                    farthest = std::max(farthest, Flat(now, from));
                    return highest > 0.5f && Has(state["buttons"], "JumpJoystick.button");
                },
                20);
            EXPECT_GT(highest, 0.5f) << after.dump();
            EXPECT_GT(farthest, 3) << after.dump();
            // Set down, the view comes back to its orbit's height and distance by itself, with no touch on the stick
            // or the look pad, rather than staying up where the ride took it. It may stay swung round the end of the
            // ride the user got off.
            Answer(driver, "run 2");
            const Ref<CameraController> gameplay = CameraController::Instance();
            ASSERT_TRUE(gameplay && gameplay->FreeLookCamera);
            const CameraCollision& orbit = gameplay->FreeLookCamera->collision;
            EXPECT_LT(std::abs(orbit.Raise()), 1) << "degrees tipped up";
            EXPECT_LT(orbit.PullIn(), 0.5f) << "units drawn in";
            EXPECT_TRUE(FreeToMove(driver)) << after.dump();
        }
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }
}

TEST(WorldRoadTest, ToysPickedUpOnTheWayLandInTheToyBox) {
    playtest::Driver driver({});
    Play(driver, 2);
    const auto delivered = [] {
        int count = 0;
        for (const Ref<ToyDestination>& box : Scenes::FindAll<ToyDestination>()) count += box->Count();
        return count;
    };
    ASSERT_EQ(delivered(), 0);
    // The toy nearest the toy box, then the box.
    const Json toys = Answer(driver, "find Toy")["found"];
    ASSERT_EQ(toys.size(), 3u);
    const Json boxes = Answer(driver, "find ToyDestination")["found"];
    ASSERT_EQ(boxes.size(), 1u);
    const Vec3 box = At(boxes[0]);
    Vec3 nearest = At(toys[0]);
    for (const Json& toy : toys) {
        if (Flat(At(toy), box) < Flat(nearest, box)) nearest = At(toy);
    }
    Answer(driver, fmt::format("goto {} 0 {}", nearest.x, nearest.z));
    Answer(driver, "run 0.5");
    const auto carried = [] {
        const Ref<LevelManager> level = LevelManager::Instance;
        return level && level->player && level->player->ToyCarrier() ? level->player->ToyCarrier()->ToyCount() : -1;
    };
    EXPECT_EQ(carried(), 1);
    WalkUpTo(driver, box, 4);
    const Json there = PushInto(driver, box, 3, [&](const Json&) { return delivered() > 0; });
    EXPECT_EQ(delivered(), 1) << there.dump();
    EXPECT_EQ(carried(), 0);
    EXPECT_EQ(there["faults"], 0);
}

TEST(WorldRoadTest, ADisguisedUserInASafeZoneCannotBeCaughtUntilItLeaves) {
    playtest::Driver driver({});
    Play(driver, 2);
    const Json zones = Answer(driver, "find SafeZone")["found"];
    ASSERT_FALSE(zones.empty());
    const Vec3 zone = At(zones[0]);
    Answer(driver, fmt::format("goto {} 0 {}", zone.x, zone.z));
    // Past the start's grace, mortal in the zone while not disguised.
    const Json waited = RunUntil(
        driver, [](const Json& state) { return User(state)["canDie"].get<bool>(); }, 5);
    ASSERT_TRUE(User(waited)["canDie"].get<bool>()) << waited.dump();
    Answer(driver, "tap ButtonTransform.button");
    Answer(driver, "run 0.5");
    const Json disguised = Answer(driver, "state");
    EXPECT_FALSE(User(disguised)["canDie"].get<bool>()) << disguised.dump();
    Answer(driver, "run 3");
    const Json later = Answer(driver, "state");
    EXPECT_FALSE(User(later)["canDie"].get<bool>()) << later.dump();
    EXPECT_TRUE(User(later)["alive"].get<bool>()) << later.dump();
    // Out of the zone, still disguised: catchable again.
    Answer(driver, fmt::format("goto {} 0 {}", zone.x + 8, zone.z));
    const Json left = Answer(driver, "state");
    EXPECT_TRUE(User(left)["canDie"].get<bool>()) << left.dump();
    EXPECT_EQ(left["faults"], 0);
}

TEST(WorldRoadTest, AVentTakesTheUserToTheOtherVent) {
    playtest::Driver driver({});
    Play(driver, 2);
    const Json vents = Answer(driver, "find TeleportationHole")["found"];
    ASSERT_EQ(vents.size(), 2u);
    const Vec3 start = UserAt(driver);
    const bool firstNearer = Flat(At(vents[0]), start) < Flat(At(vents[1]), start);
    const Vec3 in = At(vents[firstNearer ? 0 : 1]);
    const Vec3 out = At(vents[firstNearer ? 1 : 0]);
    WalkUpTo(driver, in, 3);
    const auto arrived = [&](const Json& state) { return Flat(At(User(state)["position"]), out) < 6; };
    PushInto(driver, in, 2,
             [&](const Json& state) { return Flat(At(User(state)["position"]), in) < 0.5f || arrived(state); });
    const Json through = RunUntil(driver, arrived, 3);
    EXPECT_LT(Flat(At(User(through)["position"]), out), 6) << through.dump();
    Answer(driver, "run 1");
    EXPECT_TRUE(FreeToMove(driver));
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(WorldRoadTest, TheBigHouseStairsLeadDownAndUpAgain) {
    playtest::Driver driver({});
    const Json start = Play(driver, 4);
    // The user starts in the nursery upstairs; down to the stairs' foot in the hall, and up to the balcony.
    EXPECT_GT(At(User(start)["position"]).y, 11) << start.dump();
    Answer(driver, "goto -12.5 0 -12");
    EXPECT_LT(UserAt(driver).y, 1);
    Answer(driver, "goto -8 12 11.5");
    EXPECT_GT(UserAt(driver).y, 11);
    // Off the balcony by the top step, pressed to the wall: the stairs lead down, not the top of the wall beside
    // them, where nobody could reach the baby.
    Answer(driver, "goto -13.5 12 14.5");
    Chaser chase(driver);
    for (int step = 0; step < 10; ++step) chase.Toward({-15.75f, 11.6f, 6});
    for (int step = 0; step < 40; ++step) chase.Toward({-15.75f, 11.6f, -12});
    Answer(driver, "stick 0 0");
    Answer(driver, "run 1");
    EXPECT_LT(UserAt(driver).y, 6);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(WorldRoadTest, TheSeekerCatchesBabiesByTouchAndTheSpeedRunEndsOnItsScreen) {
    playtest::Driver driver({});
    const Json start = Play(driver, 3);
    EXPECT_EQ(start["scene"], 4);
    EXPECT_EQ(start["mode"], "SEEK");
    Chaser chase(driver);
    Json state = Answer(driver, "state");
    int caught = 0;
    for (int step = 0; step < 400 && state["state"] == "IN_GAME" && caught < 2; ++step) {
        const Vec3 me = At(User(state)["position"]);
        Json target;
        caught = 0;
        for (const Json& character : state["characters"]) {
            if (character["role"].get<int>() & 4) continue;
            if (!character["alive"].get<bool>()) {
                ++caught;
            } else if (At(character["position"]).y < 0.3f &&
                       (target.is_null() || Flat(At(character["position"]), me) < Flat(At(target["position"]), me))) {
                target = character;
            }
        }
        if (target.is_null()) break;
        const Vec3 there = At(target["position"]);
        if (Flat(there, me) > 8) {
            WalkUpTo(driver, there, 4);
        } else {
            chase.Toward(there);
        }
        state = Answer(driver, "state");
    }
    Answer(driver, "stick 0 0");
    EXPECT_GE(caught, 2) << state.dump();
    // A seeker has no thief to shoot: the controls are up, but not the gun's card and its reload.
    EXPECT_TRUE(Has(state["buttons"], "JumpJoystick.button")) << state.dump();
    EXPECT_FALSE(Has(state["buttons"], "ActionUI.reloadButton")) << state.dump();
    for (const Json& text : state["texts"])
        EXPECT_EQ(text.get<std::string>().find("</color>/"), std::string::npos) << text;
    // The speed run goes on to its time, a couple of minutes at the most, and ends on its screen with the babies
    // found. A break's offer that comes up meanwhile holds the clock until it is turned down.
    const Json end = RunUntil(
        driver,
        [&driver](const Json& state) {
            if (Has(state["buttons"], "AdsPopupIngame.btnNo")) Answer(driver, "tap AdsPopupIngame.btnNo");
            return state["state"] == "END_GAME";
        },
        150, 0.5);
    EXPECT_EQ(end["result"], "Win") << end.dump();
    const Json shown = RunUntil(
        driver, [](const Json& state) { return Has(state["texts"], "FOUND THEM!"); }, 5);
    EXPECT_TRUE(Has(shown["texts"], "FOUND THEM!")) << shown.dump();
    EXPECT_EQ(shown["faults"], 0);
}

/// What the AI did by itself while a fair player played.
struct Seen {
    bool hiderInBox = false;
    bool hiderOnRide = false;
    bool doorOpen = false;
    bool crossedLink = false;
    bool thiefOpenedDoor = false;
    /// Looks at the user with fadable scenery in between, and how many of them had it faded.
    int occluded = 0;
    int faded = 0;
    /// Where the camera stood inside the scenery.
    std::vector<std::string> inside;
};

bool AiRider(const Ref<Effectable>& rider, Role side) {
    return rider && rider->character && !rider->character->IsPlayer && HasRole(rider->character->Role(), side);
}

/// Seconds of play a world scene is watched for at most.
constexpr double kWatchSeconds = 180;
/// Seconds the level's clock is held at while it is watched.
constexpr float kClockKept = 30;
/// A door wing reaches this far from its frame, and a character this much more: who opens it stands within.
constexpr float kDoorReach = 8;
/// Seconds after a door opens by which its swings are over, back again too for a thief door.
constexpr double kDoorSwings = 4.5;

bool AnyoneNear(const Ref<DoorNew>& door, bool seekersOnly, float reach = kDoorReach) {
    const Ref<LevelManager> level = LevelManager::Instance;
    for (const Ref<Character>& character : level ? level->characters : std::vector<Ref<Character>>{}) {
        if (character && (!seekersOnly || HasRole(character->Role(), Role::Seeker)) &&
            Flat(character->Object().Position(), door->Object().Position()) < reach) {
            return true;
        }
    }
    return false;
}

/// The doors of the scene as they stood shut. A door stays open once opened, so one that a hider opened is shut
/// again behind it once nobody is by: the thieves still meet shut doors however the hiders went.
class Doors {
public:
    Doors() {
        for (const Ref<DoorNew>& door : Scenes::FindAll<DoorNew>()) {
            if (door->Rotor && !door->isOpen) doors_.push_back({door, door->Rotor->LocalRotation()});
        }
    }

    void Look(Seen& seen, double now) {
        for (Door& door : doors_) {
            if (!door.door || !door.door->isOpen) continue;
            if (door.openedAt < 0) {
                door.openedAt = now;
                seen.doorOpen = true;
                // The thieves' only when one of them stands within reach the moment it is seen open.
                door.byThief = AnyoneNear(door.door, true);
                seen.thiefOpenedDoor |= door.byThief;
            } else if (!door.byThief && now - door.openedAt > kDoorSwings &&
                       !AnyoneNear(door.door, false, kDoorReach / 2)) {
                door.door->Rotor->SetLocalRotation(door.shut);
                door.door->isOpen = false;
                if (door.door->disableCollierOnOpen) door.door->disableCollierOnOpen->SetEnabled(true);
                door.openedAt = -1;
            }
        }
    }

private:
    struct Door {
        Ref<DoorNew> door;
        Quat shut;
        double openedAt = -1;
        bool byThief = false;
    };
    std::vector<Door> doors_;
};

/// Whether the fader, looking now, has faded what lies between the camera and the user: counted only where what is
/// hit draws itself, as a wall does; the pieces that a bare box stands for are the fader's own tests' to check.
void CountOccluded(Seen& seen, OccludedObjectsFader& fader) {
    fader.Check();
    const auto hit = Physics::Linecast(fader.PlayerTransform->Position(), fader.Object().Position(), fader.layerMask,
                                       QueryTriggers::Ignore);
    const Ref<MeshRenderer> mesh = hit && hit->collider ? hit->collider->Object().Get<MeshRenderer>() : nullptr;
    if (!mesh) return;
    bool faded = false;
    bool seeThrough = true;
    for (const MaterialPtr& material : mesh->Materials()) {
        faded |= fader._newMaterials.contains(material);
        seeThrough &= material && StandardShaderUtils::IsTransparency(*material);
    }
    // A pane that is see-through in its own right, such as a window, is left as it is.
    if (!faded && seeThrough) return;
    ++seen.occluded;
    seen.faded += faded;
}

/// The camera keeps out of walls, so a wall seldom stands in its way by itself: for one look it is put behind the
/// nearest wall round the user, and the fader must fade that wall, and then let it be once the camera is back.
void LookThroughAWall(Seen& seen, OccludedObjectsFader& fader) {
    const Vec3 from = fader.PlayerTransform->Position();
    for (float heading = 0; heading < 360; heading += 20) {
        const Vec3 way = FromEuler({0, heading, 0}) * kForward;
        const auto wall = Physics::Raycast({from, way}, 30, fader.layerMask, QueryTriggers::Ignore);
        if (!wall || !wall->collider || !wall->collider->Object().Get<MeshRenderer>()) continue;
        const Vec3 eye = fader.Object().Position();
        fader.Object().SetPosition(from + way * (wall->distance + 1.5f));
        CountOccluded(seen, fader);
        fader.Object().SetPosition(eye);
        fader.Check();
        return;
    }
}

void Look(Seen& seen, bool indoors) {
    for (const Ref<HideBox>& box : Scenes::FindAll<HideBox>()) {
        seen.hiderInBox |= AiRider(box->EffectableInside(), Role::Hider);
    }
    for (const Ref<Effector>& ride : Scenes::FindAll<Effector>()) {
        if (!ride.As<HideBox>()) seen.hiderOnRide |= AiRider(ride->effectable, Role::Hider);
    }
    const Ref<LevelManager> level = LevelManager::Instance;
    if (level) {
        for (const Ref<Character>& character : level->characters) {
            seen.crossedLink |= character && character->NavAgent() && character->NavAgent()->IsOnOffMeshLink();
        }
    }
    // The camera, in play.
    if (!level || !level->isActualPlaying || playtest::GameStateNow() != "IN_GAME") return;
    for (const Ref<OccludedObjectsFader>& fader : Scenes::FindAll<OccludedObjectsFader>()) {
        if (!fader->PlayerTransform) continue;
        const Vec3 eye = fader->Object().Position();
        // Half the near plane's distance: a camera this close to a wall would cut into it. Bushes and tall
        // furniture let the camera through, to be faded out of its way.
        const std::vector<Ref<Collider>> cut =
            Physics::OverlapSphere(eye, 0.25f, fader->layerMask, QueryTriggers::Ignore);
        if (std::any_of(cut.begin(), cut.end(), [](const Ref<Collider>& solid) {
                return solid && solid->Object().Tag() != Tags::kIgnoreCameraCollider;
            })) {
            const Vec3 at = fader->PlayerTransform->Position();
            seen.inside.push_back(fmt::format("({:.1f}, {:.1f}, {:.1f}) for ({:.1f}, {:.1f}, {:.1f})", eye.x, eye.y,
                                              eye.z, at.x, at.y, at.z));
        }
        CountOccluded(seen, *fader);
        if (indoors && seen.occluded == 0) LookThroughAWall(seen, *fader);
    }
}

/// Keeps the level from ending while it is watched: the user cannot be caught, the thieves cannot be hit (a hit
/// would also turn them on the user, away from their rounds) and are healed, and the clock does not run out, so that
/// neither the bot's luck in fleeing or fighting nor the level's tuning cuts the watch short.
void KeepPlaying() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return;
    if (level->player) level->player->SetCanDie(false);
    level->timeRemainToPlay = std::max(level->timeRemainToPlay, kClockKept);
    for (const Ref<Character>& character : level->characters) {
        const Ref<Enemy> thief = character.As<Enemy>();
        if (!thief || !thief->IsAlive()) continue;
        thief->SetMaxHealth();
        for (const Ref<HitBox>& box : thief->Object().GetAllInChildren<HitBox>()) box->Object().SetActive(false);
    }
}

class WorldLivesTest : public testing::TestWithParam<int> {};

/// A short run of each world scene: the long ones are run with the playtest binary.
TEST_P(WorldLivesTest, TheAiUsesBoxesRidesDoorsAndLinksAndTheCameraSeesThroughWallsWithNobodyStuckOrLost) {
    const int level = GetParam();
    playtest::Driver driver({});
    const Json start = Play(driver, level);
    const int scene = start["scene"];
    playtest::Watch watch;
    playtest::Bot bot(driver, watch, 3);
    Seen seen;
    Doors doors;
    // The playground has no doors and no walls; the big house alone has jumps the mesh does not join.
    const bool indoors = scene != 4;
    const bool links = scene == 5;
    const auto allSeen = [&] {
        return seen.hiderInBox && seen.hiderOnRide && seen.thiefOpenedDoor == indoors && seen.crossedLink == links &&
               (seen.occluded > 0) == indoors;
    };
    // Watched until all has been seen, within a bound: how soon depends on the seed and the tuning, not on what is
    // proven.
    double watched = 0;
    for (; watched < kWatchSeconds && !allSeen(); watched += 0.1) {
        KeepPlaying();
        bot.Play(0.1);
        const Ref<LevelManager> now = LevelManager::Instance;
        if (!now || now->Object().OwningScene().BuildIndex() != scene) break;
        doors.Look(seen, watched);
        Look(seen, indoors);
    }
    SCOPED_TRACE(fmt::format("watched {:.1f} s, until {}", watched, Answer(driver, "state")["state"].dump()));
    EXPECT_TRUE(seen.hiderInBox);
    EXPECT_TRUE(seen.hiderOnRide);
    EXPECT_EQ(seen.doorOpen, indoors);
    EXPECT_EQ(seen.thiefOpenedDoor, indoors);
    EXPECT_EQ(seen.crossedLink, links);
    // Indoors the walls come between the camera and the user, and are faded every time; the camera is never in them.
    EXPECT_EQ(seen.occluded > 0, indoors);
    EXPECT_EQ(seen.faded, seen.occluded);
    EXPECT_TRUE(seen.inside.empty()) << fmt::format("{}", fmt::join(seen.inside, " "));
    EXPECT_TRUE(watch.Violations().empty()) << fmt::format("{}", fmt::join(watch.Violations(), "\n"));
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(CottagePlaygroundAndBigHouse, WorldLivesTest, testing::Values(2, 3, 4));

/// Taps away what holds play up while the stick is wanted: the break's offer and the in-game video offer.
void Dismiss(playtest::Driver& driver) {
    const Json state = Answer(driver, "state");
    for (const Json& button : state["buttons"]) {
        const std::string name = button;
        if (name.ends_with(".btnNo") || name.find("NoThanks") != std::string::npos) {
            Answer(driver, "tap " + name);
            Answer(driver, "run 0.5");
        }
    }
}

struct WallSpot {
    const char* name;
    /// Where the baby stands, its back to a wall or a corner, and a point the look pad turns the orbit towards.
    Vec3 at;
    Vec3 looking;
};

/// Indoors, with a wall behind the baby, the orbit swings round along the wall rather than diving in onto its back
/// or up over its head.
TEST(WorldRoadTest, AgainstAWallIndoorsTheCameraKeepsTheBabyInViewFromAReadableDistance) {
    /// Degrees of look down past which the view shows the top of the baby's head rather than the room.
    constexpr float kSteepest = 36;
    /// Units from the head nearer than which the baby fills the screen.
    constexpr float kReadable = 5.9f;
    const struct {
        int level;
        std::vector<WallSpot> spots;
    } houses[] = {
        {2,
         {{"the cottage's living room, at the west wall", {-27.5f, 0, 2}, {-5, 3, 2}},
          {"the cottage's living room, at the south wall", {-15, 0, -11.5f}, {-15, 3, 10}},
          {"the cottage's living room, in the south-west corner", {-27, 0, -11}, {-10, 3, 5}},
          {"the cottage's kitchen, at the east wall", {27.5f, 0, 0}, {5, 3, 0}}}},
        {4,
         {{"the big house's hall, at the east wall", {13, 0, 0}, {-5, 3, 0}},
          {"the big house's stairs, looking down them", {-12.5f, 6, 0}, {-12.5f, 9, -12}}}},
    };
    for (const auto& [level, spots] : houses) {
        playtest::Driver driver({});
        Play(driver, level);
        for (const WallSpot& spot : spots) {
            SCOPED_TRACE(spot.name);
            for (int attempt = 0; attempt < 2; ++attempt) {
                KeepPlaying();
                Dismiss(driver);
                const Json went =
                    Json::parse(driver.Execute(fmt::format("goto {} {} {}", spot.at.x, spot.at.y, spot.at.z)));
                if (went["ok"]) break;
            }
            // The orbit turned to look that way, as the look pad turns it: the view the collision shows may look
            // another way.
            const Ref<CameraController> gameplay = CameraController::Instance();
            ASSERT_TRUE(gameplay && gameplay->FreeLookCamera && LevelManager::Instance);
            gameplay->xAxisValue = std::atan2(spot.looking.x - spot.at.x, spot.looking.z - spot.at.z) * kRadToDeg;
            gameplay->yAxisValue = CameraController::kStartHeight;
            KeepPlaying();
            Answer(driver, "run 1");
            const Vec3 head = LevelManager::Instance->player->Face()->Position();
            ASSERT_LT(Flat(UserAt(driver), spot.at), 2.5f);
            const Vec3 eye = Camera::Main()->Object().Position();
            const float distance = glm::distance(eye, head);
            EXPECT_GE(distance, kReadable);
            EXPECT_LT(std::asin((eye.y - head.y) / distance) * kRadToDeg, kSteepest);
            // Half the near plane's distance; bushes and tall furniture let the camera through, to fade them.
            const std::vector<Ref<Collider>> cut =
                Physics::OverlapSphere(eye, 0.25f, ~CameraController::kPassThrough, QueryTriggers::Ignore);
            EXPECT_TRUE(std::all_of(cut.begin(), cut.end(), [](const Ref<Collider>& solid) {
                return !solid || solid->Object().Tag() == Tags::kIgnoreCameraCollider;
            })) << "in a wall or furniture";
        }
        EXPECT_EQ(Answer(driver, "state")["faults"], 0);
    }
}

}  // namespace
