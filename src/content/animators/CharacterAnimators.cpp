#include "content/animators/CharacterAnimators.h"

#include <array>
#include <functional>

#include "content/animators/CharacterAnimation.h"
#include "content/animators/StateBehaviours.h"
#include "content/clips/AdultClips.h"
#include "content/clips/BabyClips.h"
#include "gameplay/characters/Character.h"

namespace CharacterAnimators {

namespace {

using namespace CharacterAnimation;

/// What both kinds of body play in the states they share.
struct Common {
    ClipPtr idle;
    /// The idle of a body with a gun in hand, run style 2; none plays `idle` for every style.
    ClipPtr armedIdle;
    std::array<ClipPtr, 3> runs;
    /// In place of `runs`, where set: a blend of each style's runs of its own.
    std::vector<AnimatorBlendChild> runBlends;
    ClipPtr jump, inAir, land;
    /// The jump of a body with a gun in hand, run style 2, which keeps the gun ahead; none jumps as `jump` does.
    ClipPtr armedJump, armedInAir, armedLand;
    std::array<ClipPtr, 3> victories;
    ClipPtr sit, slide, train;
};

constexpr float kFade = 0.15f;
/// As long as the hop onto a seat.
constexpr float kBoardFade = 0.25f;

void DeclareParameters(AnimatorController& controller, float speed) {
    controller.AddBool(std::string(kRun)).AddInt(std::string(kRunValue)).AddFloat(std::string(kSpeed), speed);
    controller.AddFloat(std::string(kHeading)).AddFloat(std::string(kGroundSpeed));
    controller.AddTrigger(std::string(kJump)).AddBool(std::string(kIsJumping)).AddTrigger(std::string(kFall));
    controller.AddTrigger(std::string(kAttack)).AddFloat(std::string(kCatchSpeed), 1).AddBool(std::string(kIsCaught));
    controller.AddFloat(std::string(kHoldSpeed), 1).AddFloat(std::string(kPutDownSpeed), 1);
    controller.AddBool(std::string(kLunging));
    controller.AddTrigger(std::string(kVictory)).AddTrigger(std::string(kIdle)).AddTrigger(std::string(kTremble));
    controller.AddTrigger(std::string(kAction));
    controller.AddInt(std::string(kVictoryValue)).AddInt(std::string(kLoseValue));
    controller.AddTrigger(std::string(kForceSit)).AddTrigger(std::string(kTrain)).AddTrigger(std::string(kSlide));
    controller.AddTrigger(std::string(kBoard));
    controller.AddTrigger(std::string(kForceJump));
    controller.AddBool(std::string(kIsShoot)).AddBool(std::string(kIsRoll));
    controller.AddTrigger(std::string(kIsRiffle))
        .AddTrigger(std::string(kIsGatling))
        .AddTrigger(std::string(kIsSniper));
    controller.AddTrigger(std::string(kHit)).AddBool(std::string(kIsInjured)).AddBool(std::string(kIsSlip));
    controller.AddTrigger(std::string(kReload));
}

std::vector<AnimatorBlendChild> ByValue(const std::vector<ClipPtr>& clips) {
    std::vector<AnimatorBlendChild> children;
    for (size_t i = 0; i < clips.size(); ++i) children.push_back({clips[i], static_cast<float>(i)});
    return children;
}

struct Shared {
    AnimatorState* idle;
    AnimatorState* locomotion;
};

/// The states every body has, and the ways between them. Idle comes first, so it is where a layer starts.
Shared AddCommon(AnimatorLayer& layer, const Common& clips) {
    AnimatorState& idle = layer.AddState(std::string(kIdleState), clips.armedIdle ? ClipPtr() : clips.idle);
    if (clips.armedIdle) idle.Blend(kRunValue, ByValue({clips.idle, clips.idle, clips.armedIdle}));
    AnimatorState& locomotion = layer.AddState("Locomotion");
    locomotion
        .Blend(kRunValue, clips.runBlends.empty() ? ByValue({clips.runs.begin(), clips.runs.end()}) : clips.runBlends)
        .SpeedParameter(kSpeed);
    idle.AddTransition(locomotion).When(kRun, true).FadeSeconds(kFade);
    locomotion.AddTransition(idle).When(kRun, false).FadeSeconds(0.2f);

    // A jump or a fall: the launch, the air, the landing. Every state of it carries the "Jump" tag, so the mover
    // knows not to start a fall during it.
    const auto byStyle = [&](const char* name, const ClipPtr& plain, const ClipPtr& armed) -> AnimatorState& {
        AnimatorState& state = layer.AddState(name, armed ? ClipPtr() : plain);
        if (armed) state.Blend(kRunValue, ByValue({plain, plain, armed}));
        return state;
    };
    AnimatorState& jump = byStyle("Jump", clips.jump, clips.armedJump).Tag(kJump);
    AnimatorState& inAir = byStyle("InAir", clips.inAir, clips.armedInAir).Tag(kJump);
    AnimatorState& land = byStyle("Land", clips.land, clips.armedLand);
    jump.AddBehaviour<JumpBehaviour>();
    inAir.AddBehaviour<JumpBehaviour>();
    layer.AddAnyStateTransition(jump).WhenTrigger(kJump).FadeSeconds(0.05f);
    layer.AddAnyStateTransition(jump).WhenTrigger(kForceJump).FadeSeconds(0.05f);
    layer.AddAnyStateTransition(inAir).WhenTrigger(kFall).FadeSeconds(0.2f);
    jump.AddTransition(land).When(kIsJumping, false).FadeSeconds(0.05f);
    jump.AddTransition(inAir).AtExitTime(1).FadeSeconds(0.1f);
    inAir.AddTransition(land).When(kIsJumping, false).FadeSeconds(0.05f);
    land.AddTransition(locomotion).AtExitTime(0.4f).When(kRun, true).FadeSeconds(0.1f);
    land.AddTransition(idle).AtExitTime(1).FadeSeconds(kFade);

    // Cheers: a variant chosen by "VictoryValue". "Idle" ends them, as it ends anything. A seeker with a sleeper in
    // its arms lays it on its futon first: the cheer waits, set, until the put-down has let go.
    AnimatorState& victory = layer.AddState("Victory");
    victory.Blend(kVictoryValue, ByValue({clips.victories.begin(), clips.victories.end()}));
    layer.AddAnyStateTransition(victory).WhenTrigger(kVictory).When(kIsCaught, false).FadeSeconds(0.25f);
    layer.AddAnyStateTransition(idle).WhenTrigger(kIdle).FadeSeconds(0.2f).ToSelf(true);

    // Rides. A rider sits as it hops onto the seat. "ForceSit" comes both on a seat and at the end of every ride: the
    // rider lands in a crouch and sits until it runs off or the next ride takes it. One that runs off at once runs
    // up out of the landing, rather than sitting down first and gliding on, seated, into its run. Both may restart
    // their state, so that neither waits set for a later state to take it.
    AnimatorState& sit = layer.AddState("Sit", clips.sit);
    AnimatorState& alight = layer.AddState(std::string(kAlightState), clips.land);
    AnimatorState& slide = layer.AddState("Slide", clips.slide);
    AnimatorState& train = layer.AddState("Train", clips.train);
    layer.AddAnyStateTransition(sit).WhenTrigger(kBoard).FadeSeconds(kBoardFade).ToSelf(true);
    layer.AddAnyStateTransition(alight).WhenTrigger(kForceSit).FadeSeconds(0.05f).ToSelf(true);
    alight.AddTransition(locomotion).When(kRun, true).FadeSeconds(0.15f);
    alight.AddTransition(sit).AtExitTime(1).FadeSeconds(0.3f);
    layer.AddAnyStateTransition(slide).WhenTrigger(kSlide).FadeSeconds(0.2f);
    layer.AddAnyStateTransition(train).WhenTrigger(kTrain).FadeSeconds(0.25f);
    for (AnimatorState* seated : {&sit, &slide, &train})
        seated->AddTransition(locomotion).When(kRun, true).FadeSeconds(0.2f);
    return {&idle, &locomotion};
}

/// The catch: from any state a living seeker can be in. Only a catch that holds something goes on to the hold,
/// which starts the carry as it is entered, and then to the put-down that lays the sleeper on its futon.
void AddCatch(AnimatorLayer& layer, const Shared& shared, ClipPtr catching, ClipPtr holding, ClipPtr puttingDown) {
    AnimatorState& grab = layer.AddState(std::string(kCatchState), std::move(catching));
    grab.SpeedParameter(kCatchSpeed).AddBehaviour<CatchBehaviour>();
    grab.AddBehaviour<LungeBehaviour>();
    AnimatorState& hold = layer.AddState(std::string(kHoldState), std::move(holding));
    hold.AddBehaviour<HoldBehaviour>();
    AnimatorState& putDown = layer.AddState(std::string(kPutDownState), std::move(puttingDown));
    for (AnimatorState* step : {&grab, &hold, &putDown}) step->Tag(Character::CatchAnimationTag);
    layer.AddAnyStateTransition(grab).WhenTrigger(kAttack).FadeSeconds(0.1f);
    grab.AddTransition(hold).AtExitTime(1).When(kIsCaught, true).FadeSeconds(0.2f);
    // A grab at nothing leaves the seeker free to go on at once: one that does runs from the empty grab, rather than
    // gliding on in the lunge to the end of a clip that an AI target's catch speed may stretch to four seconds.
    grab.AddTransition(*shared.locomotion)
        .AtExitTime(kGrabTime)
        .When(kIsCaught, false)
        .When(kRun, true)
        .FadeSeconds(0.15f);
    grab.AddTransition(*shared.idle).AtExitTime(1).When(kIsCaught, false).FadeSeconds(0.2f);
    hold.AddTransition(putDown).AtExitTime(1).FadeSeconds(0.2f);
    putDown.AddTransition(*shared.locomotion).AtExitTime(1).When(kRun, true).FadeSeconds(0.2f);
    putDown.AddTransition(*shared.idle).AtExitTime(1).FadeSeconds(0.2f);
}

/// A seeker goes on at its own speed until its hands close, however slowly its catch plays: its legs run on under
/// the lunge meanwhile, at the pace its runs keep, and plant as the grab stops it. Only the legs and hips; the lunge
/// keeps the rest.
void AddLungeLegs(AnimatorController& controller, std::vector<AnimatorBlendChild> runs) {
    AnimatorLayer& legs = controller.AddLayer(
        "Legs", 1, {"Hips", "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R"});
    AnimatorState& planted = legs.AddState("Planted");
    AnimatorState& stepping = legs.AddState("Stepping");
    stepping.Blend(kRunValue, std::move(runs)).SpeedParameter(kSpeed);
    planted.AddTransition(stepping).When(kLunging, true).When(kRun, true).FadeSeconds(0.1f);
    stepping.AddTransition(planted).When(kLunging, false).FadeSeconds(0.15f);
    stepping.AddTransition(planted).When(kRun, false).FadeSeconds(0.15f);
}

/// The user's baby's runs of each style, by run style: blended by the way it goes as it faces, all round, each way
/// by its pace. Straight back is at both ends of the turn.
std::vector<AnimatorBlendChild> BabyRuns() {
    std::vector<AnimatorBlendChild> styles;
    for (int style = 0; style < BabyClips::kRunStyles; ++style) {
        std::vector<AnimatorBlendChild> ways;
        for (float heading = -180; heading < 180; heading += BabyClips::kRunWayApart) {
            ways.push_back({.threshold = heading,
                            .blend = std::make_shared<AnimatorBlend>(
                                AnimatorBlend{std::string(kGroundSpeed),
                                              {{BabyClips::RunToward(style, heading), BabyClips::kFastRunFrom},
                                               {BabyClips::RunToward(style, heading, true), BabyClips::kFastRunTo}}})});
        }
        AnimatorBlendChild back = ways.front();
        back.threshold = 180;
        ways.push_back(back);
        styles.push_back({.threshold = static_cast<float>(style),
                          .blend = std::make_shared<AnimatorBlend>(AnimatorBlend{std::string(kHeading), ways})});
    }
    return styles;
}

std::shared_ptr<AnimatorController> MakeBaby() {
    auto controller = std::make_shared<AnimatorController>();
    // The user's baby never has its speed set; its tuning speed of 12 is what its runs are played for.
    DeclareParameters(*controller, 12 / BabyClips::kRunSpeed);
    AnimatorLayer& layer = controller->BaseLayer();
    const std::vector<AnimatorBlendChild> runs = BabyRuns();
    const Shared shared =
        AddCommon(layer, {.idle = BabyClips::Idle(),
                          .armedIdle = BabyClips::ArmedIdle(),
                          .runBlends = runs,
                          .jump = BabyClips::Jump(),
                          .inAir = BabyClips::InAir(),
                          .land = BabyClips::Land(),
                          .armedJump = BabyClips::Jump(true),
                          .armedInAir = BabyClips::InAir(true),
                          .armedLand = BabyClips::Land(true),
                          .victories = {BabyClips::Victory(0), BabyClips::Victory(1), BabyClips::Victory(2)},
                          .sit = BabyClips::Sit(),
                          .slide = BabyClips::Slide(),
                          .train = BabyClips::Train()});

    // Fright, then capture. These are played or faded to by name; only running breaks the tremble.
    AnimatorState& tremble = layer.AddState(std::string(kTrembleState), BabyClips::Tremble());
    tremble.AddTransition(*shared.locomotion).When(kRun, true).FadeSeconds(0.2f);
    layer.AddAnyStateTransition(tremble).WhenTrigger(kTremble).FadeSeconds(0.2f);
    layer.AddState(std::string(kArrestState), BabyClips::Arrest());
    layer.AddState(std::string(kSleepInArmState), BabyClips::SleepInArm());
    layer.AddState(std::string(kSleepState), BabyClips::Sleep());
    // The user's baby is the seeker of a seek level, and catches as a thief does.
    AddCatch(layer, shared, BabyClips::Catch(), BabyClips::Hold(), BabyClips::PutDown());
    AddLungeLegs(*controller, runs);

    AnimatorState& hide = layer.AddState(std::string(kHideState), BabyClips::Hide());
    hide.AddTransition(*shared.locomotion).When(kRun, true).FadeSeconds(0.2f);
    AnimatorState& disguise = layer.AddState(std::string(kDisguiseState), BabyClips::Disguise());
    disguise.AddTransition(*shared.idle).AtExitTime(1).FadeSeconds(0.1f);

    AnimatorState& roll = layer.AddState("Roll", BabyClips::Roll());
    layer.AddAnyStateTransition(roll).When(kIsRoll, true).FadeSeconds(0.05f);
    roll.AddTransition(*shared.locomotion).When(kIsRoll, false).When(kRun, true).FadeSeconds(0.15f);
    roll.AddTransition(*shared.idle).When(kIsRoll, false).FadeSeconds(0.15f);

    // The arms aim while shooting, and kick with each shot, over whatever the body does.
    AnimatorLayer& arms =
        controller->AddLayer("Arms", 1, {"Spine", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
    AnimatorState& lowered = arms.AddState("Lowered");
    AnimatorState& aim = arms.AddState("Aim", BabyClips::Aim());
    lowered.AddTransition(aim).When(kIsShoot, true).FadeSeconds(0.1f);
    aim.AddTransition(lowered).When(kIsShoot, false).FadeSeconds(0.2f);
    const std::array<std::string_view, 3> guns{kIsRiffle, kIsGatling, kIsSniper};
    for (int gun = 0; gun < 3; ++gun) {
        AnimatorState& kick = arms.AddState("Recoil" + std::to_string(gun), BabyClips::Recoil(gun));
        arms.AddAnyStateTransition(kick).WhenTrigger(guns[gun]).FadeSeconds(0.03f).ToSelf(true);
        kick.AddTransition(aim).AtExitTime(1).When(kIsShoot, true).FadeSeconds(0.05f);
        kick.AddTransition(lowered).AtExitTime(1).FadeSeconds(0.15f);
    }

    // A reload over the aim and the kicks: the gun tips up in the right hand while the left slaps a new load in.
    AnimatorLayer& loading = controller->AddLayer(
        std::string(kReloadState), 1, {"Spine", "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
    AnimatorState& loaded = loading.AddState("Loaded");
    AnimatorState& reload = loading.AddState(std::string(kReloadState), BabyClips::Reload());
    loading.AddAnyStateTransition(reload).WhenTrigger(kReload).FadeSeconds(0.06f);
    reload.AddTransition(loaded).AtExitTime(1).FadeSeconds(0.15f);
    return controller;
}

std::shared_ptr<AnimatorController> MakeAdult() {
    auto controller = std::make_shared<AnimatorController>();
    DeclareParameters(*controller, 1);
    AnimatorLayer& layer = controller->BaseLayer();
    const Shared shared =
        AddCommon(layer, {.idle = AdultClips::Idle(),
                          .runs = {AdultClips::Run(0), AdultClips::Run(1), AdultClips::Run(2)},
                          .jump = AdultClips::Jump(),
                          .inAir = AdultClips::InAir(),
                          .land = AdultClips::Land(),
                          .victories = {AdultClips::Victory(0), AdultClips::Victory(1), AdultClips::Victory(2)},
                          .sit = AdultClips::Sit(),
                          .slide = AdultClips::Slide(),
                          .train = AdultClips::Train()});

    AddCatch(layer, shared, AdultClips::Catch(), AdultClips::Hold(), AdultClips::PutDown());
    AddLungeLegs(*controller, ByValue({AdultClips::Run(0), AdultClips::Run(1), AdultClips::Run(2)}));

    // What the armed layer does to a thief.
    AnimatorState& slip = layer.AddState(std::string(kSlipState), AdultClips::Slip());
    slip.AddTransition(*shared.idle).AtExitTime(1).FadeSeconds(0.2f);
    layer.AddState(std::string(kDeadState), AdultClips::Dead());
    AnimatorState& stun = layer.AddState(std::string(kStunState), AdultClips::Stun());
    stun.AddTransition(*shared.locomotion).When(kRun, true).FadeSeconds(0.2f);
    AnimatorState& slow = layer.AddState(std::string(kSlowState), AdultClips::Slow());
    slow.AddTransition(*shared.idle).When(kRun, false).FadeSeconds(0.2f);

    // A hit flinches the upper body and leaves the legs running.
    AnimatorLayer& reactions = controller->AddLayer(
        "Reactions", 1, {"Spine", "Chest", "Head", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
    AnimatorState& calm = reactions.AddState("Calm");
    AnimatorState& hit = reactions.AddState("Hit", AdultClips::Hit());
    reactions.AddAnyStateTransition(hit).WhenTrigger(kHit).FadeSeconds(0.03f).ToSelf(true);
    hit.AddTransition(calm).AtExitTime(1).FadeSeconds(0.1f);
    return controller;
}

std::shared_ptr<AnimatorController> MakePose(bool lose, const std::function<ClipPtr(bool, int)>& clip) {
    auto controller = std::make_shared<AnimatorController>();
    DeclareParameters(*controller, 1);
    AnimatorState& pose = controller->BaseLayer().AddState(lose ? "Lose" : "Victory");
    pose.Blend(lose ? kLoseValue : kVictoryValue, ByValue({clip(lose, 0), clip(lose, 1), clip(lose, 2)}));
    return controller;
}

}  // namespace

std::shared_ptr<const AnimatorController> Baby() {
    static const std::shared_ptr<const AnimatorController> controller = MakeBaby();
    return controller;
}

std::shared_ptr<const AnimatorController> Adult() {
    static const std::shared_ptr<const AnimatorController> controller = MakeAdult();
    return controller;
}

std::shared_ptr<const AnimatorController> BabyPose(bool lose) {
    static const std::array<std::shared_ptr<const AnimatorController>, 2> poses{
        MakePose(false, [](bool l, int k) { return l ? BabyClips::Lose(k) : BabyClips::Victory(k); }),
        MakePose(true, [](bool l, int k) { return l ? BabyClips::Lose(k) : BabyClips::Victory(k); })};
    return poses[lose ? 1 : 0];
}

std::shared_ptr<const AnimatorController> AdultPose(bool lose) {
    static const std::array<std::shared_ptr<const AnimatorController>, 2> poses{
        MakePose(false, [](bool l, int k) { return l ? AdultClips::Lose(k) : AdultClips::Victory(k); }),
        MakePose(true, [](bool l, int k) { return l ? AdultClips::Lose(k) : AdultClips::Victory(k); })};
    return poses[lose ? 1 : 0];
}

}  // namespace CharacterAnimators
