/*
 * Checks the character clips, the controllers that play them and the figures that wear them. The
 * first tests sample clips directly: `WorldPose` turns a clip and a rig into bone matrices, which
 * show whether loops close and planted feet stay put. The later ones drive a live animator through
 * triggers, bools and floats, let frames run, and look at the state reached and the events heard.
 * The order of parameter changes and frames matters there, because a trigger is used up by the
 * transition it starts.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "content/animators/CharacterAnimation.h"
#include "content/animators/CharacterAnimators.h"
#include "content/clips/AdultClips.h"
#include "content/clips/BabyClips.h"
#include "content/models/Adult.h"
#include "content/models/Baby.h"
#include "content/models/CharacterFigures.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace CharacterAnimation;
using testing::ElementsAre;

/// The pose of a clip at a time, by the rig's own rest: what the animator would give the bones.
std::vector<Mat4> WorldPose(const Rig& rig, const AnimationClip& clip, float seconds) {
    // Keys must be sorted by time. No keys give the fallback, a time before the first key is
    // clamped to it, and a time after the last, or a single key, gives the last value. With keys
    // at 0 and 0.5 s, 0.2 s mixes them at t = 0.4.
    const auto sample = [&](const auto& keys, auto fallback, auto mix) {
        if (keys.empty()) return fallback;
        for (size_t i = 0; i + 1 < keys.size(); ++i) {
            if (seconds <= keys[i + 1].time) {
                const float t = (seconds - keys[i].time) / (keys[i + 1].time - keys[i].time);
                return mix(keys[i].value, keys[i + 1].value, Clamp01(t));
            }
        }
        return keys.back().value;
    };
    std::vector<Mat4> world(rig.BoneCount());
    // A bone's parent must have a lower index, since its world matrix is read here while the list
    // is still being filled.
    for (int b = 0; b < rig.BoneCount(); ++b) {
        const Rig::Bone& bone = rig[b];
        Vec3 position = bone.bindPosition;
        Quat rotation = bone.bindRotation;
        if (bone.parent >= 0) {
            // The bind pose is kept in model space, while clips key bones relative to their
            // parent. Turning the offset by the parent's inverse rotation, which is the conjugate
            // for a unit quaternion, gives the local rest pose.
            position =
                glm::conjugate(rig[bone.parent].bindRotation) * (bone.bindPosition - rig[bone.parent].bindPosition);
            rotation = glm::conjugate(rig[bone.parent].bindRotation) * bone.bindRotation;
        }
        Vec3 scale(1);
        for (const AnimationClip::BoneTrack& track : clip.tracks) {
            // A channel without keys keeps its rest value, so a clip may turn a bone without
            // placing it.
            if (track.bone != bone.name) continue;
            position = sample(track.positions, position, [](Vec3 a, Vec3 c, float t) { return glm::mix(a, c, t); });
            rotation = sample(track.rotations, rotation, [](Quat a, Quat c, float t) { return glm::slerp(a, c, t); });
            scale = sample(track.scales, scale, [](Vec3 a, Vec3 c, float t) { return glm::mix(a, c, t); });
        }
        // Scale is applied first, then rotation, then the move to the joint; another order would
        // scale or turn the offset itself.
        const Mat4 local = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), scale);
        world[b] = bone.parent >= 0 ? world[bone.parent] * local : local;
    }
    return world;
}

// Pairs a rig with a controller whose clips are meant for it, so that bone names can be checked
// against the right skeleton.
struct Body {
    const char* name;
    Rig rig;
    std::shared_ptr<const AnimatorController> controller;
};

const std::vector<Body>& Bodies() {
    // Built once and shared by the tests, which only read it. A new controller has to be listed
    // here to have its clips checked.
    static const std::vector<Body> bodies{{"baby", Baby::BuildRig(), CharacterAnimators::Baby()},
                                          {"adult", Adult::BuildRig(), CharacterAnimators::Adult()},
                                          {"baby pose", Baby::BuildRig(), CharacterAnimators::BabyPose(true)},
                                          {"adult pose", Adult::BuildRig(), CharacterAnimators::AdultPose(false)}};
    return bodies;
}

TEST(CharacterAnimationTest, EveryClipKeysBonesThatExistAndLoopsClose) {
    for (const Body& body : Bodies()) {
        for (const ClipPtr& clip : body.controller->Clips()) {
            SCOPED_TRACE(std::string(body.name) + " " + clip->name);
            ASSERT_FALSE(clip->tracks.empty());
            for (const AnimationClip::BoneTrack& track : clip->tracks) {
                EXPECT_GE(body.rig.Find(track.bone), 0) << track.bone;
                // Clips that play once may end anywhere, so for them only the bone names are
                // checked.
                if (!clip->loops) continue;
                if (!track.rotations.empty()) {
                    // q and -q are the same rotation, hence the absolute value. The dot product is
                    // the cosine of half the angle between the two, so 0.9999 allows about 1.6
                    // degrees.
                    EXPECT_GT(std::abs(glm::dot(track.rotations.front().value, track.rotations.back().value)), 0.9999f)
                        << track.bone;
                }
                if (!track.positions.empty()) {
                    EXPECT_TRUE(IsNear(track.positions.front().value, track.positions.back().value));
                }
                if (!track.scales.empty()) {
                    EXPECT_TRUE(IsNear(track.scales.front().value, track.scales.back().value));
                }
            }
        }
    }
}

TEST(CharacterAnimationTest, PlantedFeetKeepStillOnTheFloorAtTheSpeedTheRunsAreMadeFor) {
    struct Case {
        const char* name;
        Rig rig;
        std::function<ClipPtr(int)> run;
        std::function<Stride(int)> stride;
        float speed;
        /// Degrees from ahead, toward +x positive, that the run carries the body as it faces.
        float heading = 0;
    };
    std::vector<Case> cases{
        {"baby", Baby::BuildRig(), BabyClips::Run, BabyClips::RunStride, BabyClips::kRunSpeed},
        {"adult", Adult::BuildRig(), AdultClips::Run, AdultClips::RunStride, AdultClips::kRunSpeed}};
    // 180 is left out because it is the same way as -180.
    for (float heading = -180; heading < 180; heading += BabyClips::kRunWayApart) {
        for (const bool fast : {false, true}) {
            cases.push_back({fast ? "baby fast" : "baby", Baby::BuildRig(),
                             [=](int style) { return BabyClips::RunToward(style, heading, fast); },
                             fast ? BabyClips::FastRunStride : BabyClips::RunStride,
                             fast ? BabyClips::kFastRunSpeed : BabyClips::kRunSpeed, heading});
        }
    }
    for (const Case& c : cases) {
        for (const char* name : {"Foot.L", "Foot.R"}) {
            const int foot = c.rig.Find(name);
            const float restHeight = c.rig[foot].bindPosition.y;
            for (int style = 0; style < 3; ++style) {
                SCOPED_TRACE(fmt::format("{} run {} at {} {}", c.name, style, c.heading, name));
                const ClipPtr run = c.run(style);
                const Stride stride = c.stride(style);
                // The left foot is down from phase 0 to `planted`, the right from 0.5: as the body goes on, each
                // stays where it landed.
                const float lands = name[5] == 'L' ? 0 : 0.5f;
                // Column 3 of the matrix is the foot's position, taken here at the moment it
                // lands.
                const Vec3 landed = WorldPose(c.rig, *run, lands * run->length)[foot][3];
                // Samples at 0.1, 0.3, 0.5, 0.7 and 0.9 of the planted time, keeping clear of the
                // landing and the lift. The bound of 0.95 keeps rounding from dropping or adding a
                // sample.
                for (float share = 0.1f; share < 0.95f; share += 0.2f) {
                    const float seconds = share * stride.planted * run->length;
                    const Vec3 at = WorldPose(c.rig, *run, lands * run->length + seconds)[foot][3];
                    // 0 degrees is +Z and 90 degrees is +X.
                    const Vec3 way(std::sin(glm::radians(c.heading)), 0, std::cos(glm::radians(c.heading)));
                    // The clip runs on the spot, so a planted foot slides back under the body.
                    // Adding the distance the body covers must bring it to where it landed: at
                    // speed 4, after 0.1 s, the foot has to be 0.4 further back.
                    const Vec3 held = at + way * (c.speed * seconds) - landed;
                    // Height is left out here and checked on the next line with its own tolerance.
                    EXPECT_NEAR(glm::length(Vec2(held.x, held.z)), 0, 0.04f * stride.Reach()) << "at " << share;
                    EXPECT_NEAR(at.y, restHeight, 0.03f * c.rig[foot].bindPosition.y + 0.02f) << "at " << share;
                }
                // And it is lifted clear while it swings.
                const Vec3 swinging =
                    WorldPose(c.rig, *run, std::fmod(lands + (1 + stride.planted) / 2, 1.0f) * run->length)[foot][3];
                // The pose is from the middle of the swing, which lasts from `planted` to 1 after
                // the landing. With 0.4 planted that is phase 0.7 for the left foot, and 1.2
                // wrapped to 0.2 for the right.
                EXPECT_GT(swinging.y, restHeight + stride.lift * 0.5f);
            }
        }
    }
}

TEST(CharacterAnimationTest, TheRulesHangOnEventsAtTheirMoments) {
    const auto eventsOf = [](const ClipPtr& clip) {
        std::vector<std::pair<std::string, float>> events;
        // Times are given as a share of the clip, so changing a clip's length leaves the
        // expectations as they are. The pairs are compared exactly, with no tolerance on the
        // share.
        for (const auto& event : clip->events) events.emplace_back(event.name, event.time / clip->length);
        return events;
    };
    using Event = std::pair<std::string, float>;
    // ElementsAre takes the whole list, so an additional event on one of these clips fails the
    // test as well.
    EXPECT_THAT(eventsOf(AdultClips::Catch()), ElementsAre(Event(kOnAttackFrame, 0.5f)));
    EXPECT_THAT(eventsOf(AdultClips::PutDown()), ElementsAre(Event(kOnHoldExit, 0.45f)));
    EXPECT_THAT(eventsOf(BabyClips::Catch()), ElementsAre(Event(kOnAttackFrame, 0.5f)));
    EXPECT_THAT(eventsOf(BabyClips::PutDown()), ElementsAre(Event(kOnHoldExit, 0.45f)));
    EXPECT_THAT(eventsOf(AdultClips::Slip()), ElementsAre(Event(kOnFallGround, 0.11f)));
    EXPECT_FLOAT_EQ(AdultClips::Slip()->length, kSlipSeconds);
    // The hold state alone starts the carry: no clip sends its event.
    for (const Body& body : Bodies()) {
        for (const ClipPtr& clip : body.controller->Clips()) {
            for (const auto& event : clip->events) EXPECT_NE(event.name, kOnCatchExit) << clip->name;
        }
    }
}

TEST(CharacterAnimationTest, TheSleepCurvePassesFourFifthsAndNeverFalls) {
    const Curve curve = SleepCurve();
    float last = curve.Evaluate(0);
    EXPECT_FLOAT_EQ(last, 0);
    // Adding 0.05 twenty times may land slightly above 1, and the bound leaves room for that so
    // the last sample is not lost.
    for (float t = 0.05f; t <= 1.0001f; t += 0.05f) {
        EXPECT_GE(curve.Evaluate(t), last);
        last = curve.Evaluate(t);
    }
    // Strictly above the straight line at this point: a linear curve would give just 0.8 and fail.
    EXPECT_GT(curve.Evaluate(0.8f), 0.8f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
}

/// Hears the animation events of a figure's model, as the game's event relay would.
class Heard : public Component, public AnimationEventListener {
public:
    std::vector<std::string> names;
    void OnAnimationEvent(const AnimationClip::Event& event) override { names.push_back(event.name); }
};

class CharacterAnimatorTest : public EngineTest {
protected:
    /// A thief, or the user's baby, which is the seeker of a seek level.
    Animator& Seeker(bool baby = false) {
        // A further call replaces `figure_` and `heard_`, so `In` and the heard names always speak
        // of the newest figure, which starts with an empty list.
        figure_ = baby ? CharacterFigures::Baby(SceneObject::Create("baby"))
                       : CharacterFigures::Thief(SceneObject::Create("thief"));
        heard_ = &figure_.model->Add<Heard>();
        return *figure_.animator;
    }

    // Asks for the current state alone. A state still being blended into has to be looked up
    // through `NextStateInfo`.
    bool In(std::string_view state) const { return figure_.animator->CurrentStateInfo().IsName(state); }

    CharacterFigures::Figure figure_;
    Heard* heard_ = nullptr;
};

TEST_F(CharacterAnimatorTest, AttackIsTakenFromEveryStateALivingSeekerCanBeIn) {
    for (const bool baby : {false, true}) {
        Animator& seeker = Seeker(baby);
        // Walks the controller's own list, so a state added later is covered without touching this
        // test. Dead is left out as not living, and Catch because it is the state being tested
        // for.
        for (const AnimatorState& state : seeker.Controller()->Layers().front().States()) {
            if (state.Name() == kDeadState || state.Name() == kCatchState) continue;
            SCOPED_TRACE(fmt::format("{} {}", baby ? "baby" : "thief", state.Name()));
            seeker.Play(state.NameHash());
            // A few frames settle the state before the attack is asked for.
            Step(3);
            seeker.SetTrigger(kAttack);
            Run(0.3);
            EXPECT_TRUE(In(kCatchState));
            // A trigger left set would start another catch later on.
            EXPECT_FALSE(seeker.IsTriggerSet(kAttack));
        }
    }
}

TEST_F(CharacterAnimatorTest, OnlyACatchThatHoldsGoesOnToCarryAndPutDown) {
    for (const bool baby : {false, true}) {
        SCOPED_TRACE(baby ? "baby" : "thief");
        Animator& seeker = Seeker(baby);
        Step();
        // Reaching nothing: the catch ends back at rest, and no carry starts.
        seeker.SetTrigger(kAttack);
        Run(1.5);
        EXPECT_TRUE(In(kIdleState));
        EXPECT_THAT(heard_->names, ElementsAre(kOnAttackFrame));

        // The empty catch has already been heard; clearing keeps the next lists to the catch that
        // holds.
        heard_->names.clear();
        seeker.SetTrigger(kAttack);
        Run(0.5);
        // Set while the catch is still playing, so that when it ends it goes on to the hold
        // instead of back to rest.
        seeker.SetBool(kIsCaught, true);
        Run(1);
        EXPECT_TRUE(In(kHoldState));
        EXPECT_THAT(heard_->names, ElementsAre(kOnAttackFrame, kOnCatchExit));
        Run(5);
        // The put-down comes by itself after the carry, with `kIsCaught` still set; clearing it
        // below is what lets the seeker return to rest.
        EXPECT_THAT(heard_->names, ElementsAre(kOnAttackFrame, kOnCatchExit, kOnHoldExit));
        seeker.SetBool(kIsCaught, false);
        Run(1.5);
        EXPECT_TRUE(In(kIdleState));
    }
}

TEST_F(CharacterAnimatorTest, ACatchPlaysAtItsCatchSpeed) {
    Animator& seeker = Seeker();
    seeker.SetFloat(kCatchSpeed, 0.3f);
    seeker.SetTrigger(kAttack);
    // The grab comes half way through the 1.2 s clip: at 0.3 of the speed, after 2 s.
    Run(1.8);
    EXPECT_TRUE(heard_->names.empty());
    Run(0.4);
    EXPECT_THAT(heard_->names, ElementsAre(kOnAttackFrame));
}

// A seeker whose grab closes on nothing is free again and runs on: it must run from the empty grab, not glide on in
// the lunge to the end of the clip, which a catch of the user's baby stretches to four seconds.
TEST_F(CharacterAnimatorTest, ARunningSeekerThatGrabsAtNothingRunsOnFromTheGrab) {
    struct Case {
        bool baby;
        float catchSpeed;
    };
    for (const Case& c : {Case{false, 1}, Case{false, 0.3f}, Case{true, 1}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.baby ? "baby" : "thief", c.catchSpeed));
        Animator& seeker = Seeker(c.baby);
        Step();
        seeker.SetFloat(kCatchSpeed, c.catchSpeed);
        seeker.SetBool(kRun, true);
        seeker.SetTrigger(kAttack);
        // Stops at the first event, or after 600 frames, which is 10 s; the assertion below then
        // fails instead of the loop running on for ever.
        for (int frame = 0; frame < 600 && heard_->names.empty(); ++frame) Step();
        ASSERT_THAT(heard_->names, ElementsAre(kOnAttackFrame));
        // `kIsCaught` was never set, so the grab is empty. A quarter of a second is enough for the
        // blend but far too short for the rest of a slowed catch.
        Run(0.25);
        EXPECT_TRUE(In("Locomotion"));
    }
}

// A seeker keeps going at its own speed until its hands close, however slowly its catch plays: its feet must step
// on the ground meanwhile, a foot planted as often as in its run, rather than glide along in the lunge.
TEST_F(CharacterAnimatorTest, ASeekerRunningIntoItsCatchStepsUntilTheGrab) {
    for (const float catchSpeed : {1.0f, 0.3f}) {
        SCOPED_TRACE(fmt::format("catch speed {}", catchSpeed));
        Animator& seeker = Seeker();
        // The model's parent is what moves through the world; the feet are found below it and read
        // in world space, so both the travel and the animation count.
        SceneObject& body = *figure_.model->Parent();
        const Ref<SceneObject> feet[] = {body.Find("Foot.L"), body.Find("Foot.R")};
        ASSERT_TRUE(feet[0] && feet[1]);
        seeker.SetFloat(kSpeed, 1);
        seeker.SetInt(kRunValue, 1);
        seeker.SetBool(kRun, true);
        // Moved along at the speed its runs are made for; a frame counts when a foot stays where it is.
        const auto planted = [&] {
            const Vec3 before[2] = {feet[0]->Position(), feet[1]->Position()};
            // The body moves first and the frame then poses the feet, so the difference holds the
            // same amount of travel and animation.
            body.SetPosition(body.Position() + body.Forward() * (AdultClips::kRunSpeed * static_cast<float>(kFrame)));
            Step();
            for (int i = 0; i < 2; ++i) {
                const Vec3 moved = feet[i]->Position() - before[i];
                // A foot counts as down below 1.5 units a second, which is 0.025 in one frame at
                // 60 a second. One such foot is enough.
                if (glm::length(Vec2(moved.x, moved.z)) < 1.5f * static_cast<float>(kFrame)) return 1;
            }
            return 0;
        };
        // Half a second lets the run blend in before its frames are counted.
        Step(30);
        int running = 0;
        // The run is measured first, to give the catch a yardstick from the same rig and speed.
        for (int frame = 0; frame < 72; ++frame) running += planted();
        ASSERT_GT(running, 72 / 3) << "the run itself keeps no foot on the ground";
        seeker.SetFloat(kCatchSpeed, catchSpeed);
        seeker.SetTrigger(kAttack);
        // Past the blend into the catch.
        Step(12);
        int frames = 0;
        int lunging = 0;
        for (; frames < 600 && heard_->names.empty(); ++frames) lunging += planted();
        ASSERT_THAT(heard_->names, ElementsAre(kOnAttackFrame));
        // Compares the two shares without division: the catch must keep a foot down at least about
        // half as often as the run. With 48 of 72 running frames and 100 catch frames, 34 pass
        // (2448 > 2400) and 33 do not. If no frame was counted, 0 > 0 fails.
        EXPECT_GT(lunging * 72, running * frames / 2) << lunging << " of " << frames << " frames with a foot down";
    }
}

TEST_F(CharacterAnimatorTest, BabiesRunJumpFallAndLand) {
    const CharacterFigures::Figure baby = CharacterFigures::Baby(SceneObject::Create("baby"));
    Animator& animator = *baby.animator;
    const auto in = [&](std::string_view state) { return animator.CurrentStateInfo().IsName(state); };
    Step();
    animator.SetBool(kRun, true);
    Run(0.3);
    EXPECT_TRUE(in("Locomotion"));

    animator.SetTrigger(kJump);
    // The trigger starts the jump and the bool keeps the baby in the air; clearing the bool is
    // what brings the landing.
    animator.SetBool(kIsJumping, true);
    Run(0.6);
    EXPECT_TRUE(in("InAir"));
    EXPECT_TRUE(animator.CurrentStateInfo().IsTag(kJump));
    animator.SetBool(kIsJumping, false);
    Run(0.2);
    EXPECT_TRUE(in("Land"));
    Run(0.3);
    // `kRun` has stayed set through the jump, so the landing leads back into the run.
    EXPECT_TRUE(in("Locomotion"));

    // Walking off a ledge falls, landing where the air ends.
    animator.SetTrigger(kFall);
    Step();
    animator.SetBool(kIsJumping, true);
    Run(0.3);
    EXPECT_TRUE(in("InAir"));

    // A seat after every ride holds until the rider runs off, however often it is asked for.
    animator.SetBool(kIsJumping, false);
    animator.SetBool(kRun, false);
    animator.SetTrigger(kForceSit);
    Run(0.4);
    // Asked for again while already seated: the trigger must be used up without disturbing the
    // seat, or it would sit the baby down again after it runs off.
    animator.SetTrigger(kForceSit);
    Run(1.2);
    EXPECT_TRUE(in("Sit"));
    EXPECT_FALSE(animator.IsTriggerSet(kForceSit));
    animator.SetBool(kRun, true);
    Run(0.4);
    EXPECT_TRUE(in("Locomotion"));

    // A rider who runs off the moment it lands runs up out of the landing, and is never sat down first.
    animator.SetBool(kRun, false);
    animator.SetTrigger(kForceSit);
    Step();
    // Checked after a single frame, while the blend has just begun, so the next state is asked for
    // and not the current one.
    EXPECT_TRUE(animator.IsInTransition(0) && animator.NextStateInfo(0).IsName(kAlightState));
    Step();
    animator.SetBool(kRun, true);
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        // Looks at both the current state and the one being blended into, since even a brief blend
        // towards the seat would show.
        EXPECT_FALSE(in("Sit") || (animator.IsInTransition(0) && animator.NextStateInfo(0).IsName("Sit")))
            << "frame " << frame;
    }
    EXPECT_TRUE(in("Locomotion"));

    // Hopping onto a seat, the rider sits on the way.
    animator.SetTrigger(kBoard);
    // `kRun` is still set from above, so boarding has to win over running.
    Run(0.3);
    EXPECT_TRUE(in("Sit"));
}

TEST_F(CharacterAnimatorTest, FiguresShowTheirFirstBodyAndBindEveryTrackedBone) {
    const CharacterFigures::Figure baby = CharacterFigures::Baby(SceneObject::Create("baby"));
    ASSERT_EQ(baby.variants.size(), static_cast<size_t>(Baby::kSkinCount));
    EXPECT_TRUE(baby.variants[0].object->IsActive());
    // The variants share one figure, so just the chosen body may be active, or several would be
    // drawn over each other.
    EXPECT_FALSE(baby.variants[Baby::kCostumeVariant].object->IsActive());
    EXPECT_EQ(baby.variants[Baby::kCostumeVariant].fine->Find("body"), nullptr);
    for (const CharacterFigures::Variant& variant : baby.variants) {
        // Holds for the coarse models of all variants, the costume included, so a part built
        // without its blend shape fails by name.
        for (const ModelPart& part : variant.coarse->parts) EXPECT_EQ(part.mesh.blendShapes.size(), 1u) << part.name;
    }
    EXPECT_EQ(baby.bones.size(), static_cast<size_t>(Baby::BuildRig().BoneCount()));
    for (const Adult::Kind kind : {Adult::Kind::Father, Adult::Kind::Mother, Adult::Kind::Spy, Adult::Kind::Beggar}) {
        const CharacterFigures::Figure adult = CharacterFigures::Adult(SceneObject::Create("adult"), kind);
        ASSERT_EQ(adult.variants.size(), 1u);
        // Each kind of adult listed needs this node, whichever body it wears.
        EXPECT_TRUE(adult.model->Find("BabyHold"));
    }
}

}  // namespace
