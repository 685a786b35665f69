#include "app/Showcase.h"

#include "content/animators/CharacterAnimation.h"
#include "content/models/FigureLooks.h"
#include "content/rooms/Playroom.h"
#include "content/rooms/Room.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/base/Log.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"

namespace Showcase {

namespace {

constexpr float kBabyHeight = 3;
constexpr float kAdultHeight = 7;
constexpr float kBabySpeed = 12;  // units a second at full stick
constexpr float kThiefSpeed = 6;
constexpr float kTurnSpeed = 720;  // degrees a second
/// Degrees the orbit turns for a drag across the whole screen, and vertical travel for a drag down it.
constexpr float kLookDegreesPerScreen = 240;
constexpr float kLookTravelPerScreen = 1.2f;
/// The speed the run clips were made for.
constexpr float kClipRunSpeed = 10;

const int kRunHash = AnimatorHash(CharacterAnimation::kRun);
const int kVictoryHash = AnimatorHash(CharacterAnimation::kVictory);
const int kSpeedHash = AnimatorHash(CharacterAnimation::kSpeed);

/// Runs the baby by the stick, relative to where the camera looks.
class StickRunner : public Component {
public:
    Ref<FreeLookCamera> view;
    Ref<Animator> animator;

    void OnFrame() override {
        const Ref<Joystick> stick = Joystick::Named("Movement");
        const Vec2 push = stick ? stick->Value() : Vec2(0);
        const Quat heading = FromEuler(0, view ? view->xAxis.value : 0, 0);
        const Vec3 wanted = heading * Vec3(push.x, 0, push.y) * kBabySpeed;
        fallSpeed_ = controller_->IsGrounded() ? -1 : fallSpeed_ + kGravity.y * Time::Delta();
        controller_->Move((wanted + Vec3(0, fallSpeed_, 0)) * Time::Delta());
        const bool running = SqrLength(wanted) > 0.01f;
        if (running) {
            Object().SetRotation(
                RotateTowards(Object().Rotation(), LookAlong(Normalized(wanted)), kTurnSpeed * Time::Delta()));
        }
        if (animator) {
            animator->SetBool(kRunHash, running);
            animator->SetFloat(kSpeedHash, std::max(glm::length(wanted), 4.0f) / kClipRunSpeed);
        }
    }

protected:
    void OnCreated() override { controller_ = Get<CharacterController>(); }

private:
    Ref<CharacterController> controller_;
    float fallSpeed_ = 0;
};

/// Turns the orbit camera by the look pad.
class LookPad : public Component {
public:
    Ref<FreeLookCamera> view;

    void OnFrame() override {
        const Ref<DragArea> pad = Get<DragArea>();
        if (!view || !pad) return;
        const Vec2 screen = Input::ScreenSize();
        view->xAxis.value += pad->Delta().x / screen.x * kLookDegreesPerScreen;
        view->yAxis.value = Clamp01(view->yAxis.value - pad->Delta().y / screen.y * kLookTravelPerScreen);
    }
};

/// Walks a seeker from one random spot of the room to the next.
class Wanderer : public Component {
public:
    Ref<Animator> animator;

    void OnFrame() override {
        const Ref<NavAgent> agent = Get<NavAgent>();
        if (!agent) return;
        const bool arrived = !agent->HasPath() || agent->RemainingDistance() < 0.5f;
        if (arrived && (restUntil_ < 0 || Time::Now() > restUntil_)) {
            Vec3 target;
            if (NavMesh::RandomPoint(target)) agent->SetDestination(target);
            restUntil_ = Time::Now() + Random::Range(0.5f, 2.5f);
        }
        if (animator) {
            const float speed = glm::length(agent->Velocity());
            animator->SetBool(kRunHash, speed > 0.3f);
            animator->SetFloat(kSpeedHash, std::max(speed, 2.0f) / kClipRunSpeed);
        }
    }

private:
    double restUntil_ = -1;
};

/// Bakes the walkable mesh once the room's colliders stand in the world, before the first frame.
class WalkableMesh : public Component {
protected:
    void OnStarted() override { NavMesh::Bake(Physics::CollectStaticGeometry(LayerMask::Of(0)), {}, kScene); }
};

struct Figured {
    SceneObject& root;
    Ref<Animator> animator;
};

Figured Baby(Vec3 at) {
    SceneObject& root = SceneObject::Create("Baby");
    root.SetPosition(at);
    root.SetLayer(6);
    CharacterController& capsule = root.Add<CharacterController>();
    capsule.height = kBabyHeight;
    capsule.radius = 0.9f;
    capsule.center = {0, kBabyHeight / 2, 0};
    const CharacterFigures::Figure figure = CharacterFigures::Baby(root);
    FigureLooks::Dress(figure, kBabyHeight);
    root.Add<StickRunner>().animator = figure.animator;
    // What the camera orbits and looks at: the baby's head, not its feet.
    root.AddChild("CameraTarget", {0, kBabyHeight * 0.8f, 0});
    return {root, figure.animator};
}

SceneObject& Thief(Vec3 at) {
    SceneObject& root = SceneObject::Create("Thief");
    root.SetPosition(at);
    root.SetEuler({0, 200, 0});
    const CharacterFigures::Figure figure = CharacterFigures::Thief(root);
    FigureLooks::Dress(figure, kAdultHeight);
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = kThiefSpeed;
    agent.radius = 1;
    agent.height = kAdultHeight;
    root.Add<Wanderer>().animator = figure.animator;
    return root;
}

/// A second baby in another skin, toddling about by itself.
SceneObject& Toddler(Vec3 at, int skin) {
    SceneObject& root = SceneObject::Create("Toddler");
    root.SetPosition(at);
    const CharacterFigures::Figure figure = CharacterFigures::Baby(root);
    for (size_t variant = 0; variant < figure.variants.size(); ++variant) {
        figure.variants[variant].object->SetActive(static_cast<int>(variant) == skin);
    }
    FigureLooks::Dress(figure, kBabyHeight);
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = kThiefSpeed;
    agent.radius = 0.9f;
    agent.height = kBabyHeight;
    root.Add<Wanderer>().animator = figure.animator;
    return root;
}

/// Holds the showcase's buttons, so that a script names them as it names the game's.
class ShowcaseControls : public Component {
public:
    Ref<Animator> baby;

    void Cheer() {
        Log::Info("The baby cheers");
        if (baby) baby->SetTrigger(kVictoryHash);
    }
};

void Controls(const Ref<FreeLookCamera>& view, const Ref<Animator>& baby) {
    SceneObject& canvas = UiSystem::CreateCanvas("Controls", 0);
    // The look pad lies lowest: the stick and buttons above it take their touches first.
    RectTransform& pad = UiSystem::AddElement(canvas, "LookPad");
    pad.Stretch();
    pad.Object().Add<UiImage>().color = kClear;
    pad.Object().Add<DragArea>();
    pad.Object().Add<LookPad>().view = view;

    Joystick& stick = UiKit::Stick(canvas, "Movement");
    stick.name = "Movement";
    stick.keys = true;
    stick.Object().Get<RectTransform>()->Place({0, 0}, {300, 280}, {360, 360});

    ShowcaseControls& controls = canvas.Add<ShowcaseControls>();
    controls.baby = baby;
    Button& cheer = UiKit::BigButton(canvas, "Cheer", "Cheer!", UiKit::kYellow, {300, 130});
    cheer.Object().Get<RectTransform>()->Place({1, 0}, {-240, 160}, {300, 130});
    cheer.NameBy(controls, "btnCheer");
    cheer.onClick.Subscribe(&controls, &ShowcaseControls::Cheer);
}

/// Builds under an inactive root, so that nothing made there starts, and takes it all away again.
void MakeAndDiscard(const std::function<void(SceneObject& root)>& make) {
    SceneObject& root = SceneObject::Create("WarmUp");
    root.SetActive(false);
    make(root);
    root.DestroyNow();
}

}  // namespace

std::vector<std::function<void()>> WarmUps() {
    return {
        [] { MakeAndDiscard([](SceneObject& root) { CharacterFigures::Baby(root); }); },
        [] { MakeAndDiscard([](SceneObject& root) { CharacterFigures::Thief(root); }); },
        [] {
            MakeAndDiscard([](SceneObject& root) {
                Room room(root, "Playroom", {3, -5.75f}, {Playroom::kWidth, Playroom::kDepth});
                Playroom::Furnish(room);
                room.Build();
            });
        },
    };
}

void Build(Scene&) {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.Add<Light>();
    sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));

    SceneObject& house = SceneObject::Create("House");
    Room room(house, "Playroom", {3, -5.75f}, {Playroom::kWidth, Playroom::kDepth});
    Playroom::Furnish(room);
    room.Build();
    house.Add<WalkableMesh>();

    // Four in the room: the user's baby, another baby and two thieves.
    const Figured baby = Baby({2, 0.05f, -12});
    Toddler({-5, 0.05f, -8}, 2);
    Thief({6, 0.05f, -5});
    Thief({-3, 0.05f, -2});

    SceneObject& rig = SceneObject::Create("Orbit");
    FreeLookCamera& orbit = rig.Add<FreeLookCamera>();
    orbit.follow = baby.root.Find("CameraTarget");
    orbit.xAxis.value = 20;
    orbit.yAxis.value = 0.75f;
    orbit.collision.collideAgainst = LayerMask::Of(0);

    SceneObject& eye = SceneObject::Create("Main Camera");
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 50;
    camera.nearClip = 0.5f;
    camera.farClip = 150;
    eye.Add<CameraBrain>();

    Controls(&orbit, baby.animator);
    // The player of music and effects, made from its resource: it starts the lobby tune.
    SoundManager::Instance();
}

}  // namespace Showcase
