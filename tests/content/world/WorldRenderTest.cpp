/*
 * Draws world props with the engine into an offscreen screen and judges the pixels read back. A
 * table pairs a picture's name with a template to spawn, a function that poses it and a camera
 * placement; the first test draws every row, the second takes only the rows posed by OpenBox. For
 * each row a test restarts the engine, builds light, props and camera, runs the engine briefly and
 * then renders and reads the screen. The renderer is shared across rows and tests, so each test
 * sets the look and input size before its loop.
 */
#include <cstdlib>

#include "content/animators/CharacterAnimation.h"
#include "content/models/CharacterFigures.h"
#include "content/models/FigureLooks.h"
#include "content/world/WorldTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Ferris.h"
#include "gameplay/world/rides/FerrisBox.h"
#include "gameplay/world/rides/Slide.h"
#include "gameplay/world/rides/Train.h"
#include "gameplay/world/rides/Trampoline.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"
#include "support/EngineTest.h"
#include "support/OffscreenScreen.h"

namespace {

constexpr Vec2Int kSize = OffscreenScreen::kSize;

/// The render tests' one offscreen screen: a second renderer in the process could not draw the meshes whose
/// triangles the first one holds alone.
Graphics* SharedGraphics() {
    // May be null when there is no window to draw into, so both tests assert on it before their
    // first use.
    return OffscreenScreen::Shared().graphics;
}

/// A baby's figure, 3 tall, dressed in its first skin and playing that state.
void PoseBaby(SceneObject& at, std::string_view state) {
    const CharacterFigures::Figure figure = CharacterFigures::Baby(at);
    FigureLooks::Dress(figure, 3);
    figure.animator->Play(state);
}

/// A baby's figure in a ride's pose, on the seat as the ride seats a rider: at the seat's local position under
/// the seat's parent, with no turn of its own.
void SeatBaby(const Ref<SceneObject>& seat, std::string_view state) {
    PoseBaby(seat->Parent()->AddChild("baby", seat->LocalPosition()), state);
}

struct Shot {
    const char* file;
    // Null for the row that spawns several separate toys. Its pose is null too and is not called;
    // a row with a template must also have a pose, since only this pointer is checked.
    const Template& (*made)();
    /// Opens lids and seats babies.
    void (*pose)(SceneObject& root);
    Vec3 eye;
    Vec3 target;
};

// The makers return differently typed templates, so their pointers could not share one table
// column. Taking the maker as a template argument gives each its own plain function with the
// common signature.
template <class T, const TemplateOf<T>& (*Made)()>
const Template& Untyped() {
    return Made();
}

void OpenBox(SceneObject& root) {
    HideBox& box = *root.Get<HideBox>();
    // Lid and slide are each optional. Both are set to absolute values, the slide as its origin
    // plus a distance, so opening an already open box changes nothing.
    if (box.boxLid1) box.boxLid1->SetLocalEuler(box.boxLid1Rotate);
    if (box.boxSlide1) box.boxSlide1->SetLocalPosition(box.boxSlide1Origin + box.boxSlide1Distance);
    SeatBaby(box.sitPos, CharacterAnimation::kHideState);
}

const Shot kShots[] = {
    {"hide-chest", Untyped<HideBox, WorldTemplates::HideChest>, OpenBox, {6, 8, 12}, {0, 1.8f, 0}},
    {"laundry-basket", Untyped<HideBox, WorldTemplates::LaundryBasket>, OpenBox, {5, 8, 11}, {0, 2, 0}},
    {"cupboard", Untyped<HideBox, WorldTemplates::Cupboard>, OpenBox, {6, 7, 15}, {0, 3.5f, 0}},
    {"slide",
     Untyped<Slide, WorldTemplates::SlideRide>,
     [](SceneObject& root) { SeatBaby(root.Get<Slide>()->sitPos, "Slide"); },
     {22, 12, 10},
     {0, 3.5f, 1}},
    {"toy-train",
     Untyped<Train, WorldTemplates::ToyTrain>,
     [](SceneObject& root) { SeatBaby(root.Get<Train>()->sitPos, "Train"); },
     {10, 12, -16},
     {0, 1, 5}},
    {"trampoline",
     Untyped<Trampoline, WorldTemplates::TrampolineRide>,
     [](SceneObject& root) {
         // No seat is used here: the baby hangs at a fixed point in the trampoline's own space.
         PoseBaby(root.AddChild("baby", {0, 3.5f, 1.5f}), "InAir");
     },
     {9, 7, 13},
     {0, 2.5f, 2}},
    {"ferris-wheel",
     Untyped<Ferris, WorldTemplates::FerrisWheel>,
     [](SceneObject& root) {
         // Picks the box with the smallest world height; on a tie the earlier one stays. The wheel
         // must have at least one box, because the result is used unchecked.
         Ref<FerrisBox> lowest;
         for (const Ref<FerrisBox>& box : root.Get<Ferris>()->ferrisBoxes) {
             if (!lowest || box->Object().Position().y < lowest->Object().Position().y) lowest = box;
         }
         SeatBaby(lowest->sitPos, "Sit");
     },
     {10, 10, 36},
     {0, 10, 0}},
    {"toys", nullptr, nullptr, {3.5f, 4.5f, 9}, {0, 0.9f, 0}},
};

void SpawnToys() {
    WorldTemplates::ToyBox().Spawn({0, 0, -1});
    WorldTemplates::Teddy().Spawn({-3.2f, 0, 2}, FromEuler({0, 20, 0}));
    WorldTemplates::Ball().Spawn({3, 0, 2.2f});
    WorldTemplates::Duck().Spawn({0.4f, 0, 3.4f}, FromEuler({0, -25, 0}));
}

}  // namespace

class WorldRenderTest : public EngineTest {};

// Saves each picture as PNG into $TIPTOE_RENDER_SHOTS when it is set.
TEST_F(WorldRenderTest, DrawsEachBoxRideAndToyWithABabyOnItInTheLowLook) {
    Graphics* graphics = SharedGraphics();
    ASSERT_TRUE(graphics) << "no offscreen window to draw into";
    graphics->SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    const char* folder = std::getenv("TIPTOE_RENDER_SHOTS");
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.file);
        Restart();
        SceneObject& sun = SceneObject::Create("sun");
        sun.Add<Light>();
        // The vector inside points from the scene up towards the sun; negating it makes the light
        // shine downwards.
        sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));
        if (shot.made) {
            SceneObject& root = shot.made().Spawn();
            shot.pose(root);
        } else {
            SpawnToys();
        }
        SceneObject& eye = SceneObject::Create("camera");
        eye.SetPosition(shot.eye);
        eye.LookAt(shot.target);
        Camera& camera = eye.Add<Camera>();
        camera.fieldOfView = 40;
        camera.backgroundColor = Color::Hex(0xFFF6E8);
        // Gives the state started by Play time to advance before the picture is taken.
        Run(0.2);
        graphics->RenderFrame(kSize);
        const Image picture = graphics->ReadScreen(kSize);
        if (folder) picture.SavePng(std::filesystem::path(folder) / (std::string(shot.file) + "-low.png"));
        // The thing fills a good part of the view, in front of the sky behind it.
        int drawn = 0;
        for (int y = 0; y < kSize.y; y += 8) {
            for (int x = 0; x < kSize.x; x += 8) {
                const Color pixel = picture.At(x, y).ToColor();
                // Bare background does not count: its FF red and F6 green are 1.0 and about 0.96,
                // above both limits. Blue is not looked at.
                drawn += pixel.r < 0.85f || pixel.g < 0.75f;
            }
        }
        // One pixel in 64 is sampled, 8 by 8, and more than a twentieth of the samples must be
        // drawn. A 640 by 640 picture would have 6400 samples and need over 320.
        EXPECT_GT(drawn, kSize.x * kSize.y / 64 / 20);
        EXPECT_GT(graphics->LastFrame().triangles, 2000);
        std::printf("%s in the low look: %d triangles\n", shot.file, graphics->LastFrame().triangles);
    }
}

// A baby in a shut box is hidden: from all round, high and low, the picture is the same with it inside as without.
TEST_F(WorldRenderTest, ABabyInAShutBoxIsUnseenFromAllRound) {
    Graphics* graphics = SharedGraphics();
    ASSERT_TRUE(graphics) << "no offscreen window to draw into";
    graphics->SetLook(Look::Low);
    Input::SetScreenSize(Vec2(kSize));
    for (const Shot& shot : kShots) {
        // Comparing the function pointer selects the hiding boxes. The pose is not called below,
        // so the box stays as spawned.
        if (shot.pose != OpenBox) continue;
        SCOPED_TRACE(shot.file);
        Restart();
        SceneObject& sun = SceneObject::Create("sun");
        sun.Add<Light>();
        sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));
        SceneObject& root = shot.made().Spawn();
        // Seated as the box seats a hider, turned whichever way it came in.
        SceneObject& baby = root.AddChild("baby", root.Get<HideBox>()->sitPos->LocalPosition());
        baby.SetLocalEuler({0, 135, 0});
        PoseBaby(baby, CharacterAnimation::kIdle);
        SceneObject& eye = SceneObject::Create("camera");
        Camera& camera = eye.Add<Camera>();
        camera.fieldOfView = 40;
        // Runs once, before all 36 views. Nothing advances between the two renders of a view, so a
        // difference between them comes from the baby and not from movement.
        Run(0.1);
        for (const float height : {3.0f, 8.0f, 14.0f}) {
            for (float around = 0; around < 360; around += 30) {
                // Circles the box at radius 14: 0 degrees is on positive z, 90 on positive x. The
                // position is set first because LookAt aims from it.
                eye.SetPosition({14 * std::sin(around * kDegToRad), height, 14 * std::cos(around * kDegToRad)});
                eye.LookAt({0, 2.5f, 0});
                // The previous view left the baby inactive.
                baby.SetActive(true);
                graphics->RenderFrame(kSize);
                const Image inside = graphics->ReadScreen(kSize);
                baby.SetActive(false);
                graphics->RenderFrame(kSize);
                const Image empty = graphics->ReadScreen(kSize);
                int seen = 0;
                for (int y = 0; y < kSize.y; y += 2) {
                    for (int x = 0; x < kSize.x; x += 2) {
                        const Color a = inside.At(x, y).ToColor();
                        const Color b = empty.At(x, y).ToColor();
                        // Adds up the three channel differences and counts the pixel when they
                        // pass 0.1. Differences of 0.03 in each channel make 0.09 and are
                        // tolerated; 0.04 in each make 0.12 and count.
                        seen += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
                    }
                }
                EXPECT_EQ(seen, 0) << "from " << around << " degrees round, " << height << " up";
            }
        }
    }
}
