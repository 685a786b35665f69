#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "combat/guns/Gun.h"
#include "content/animators/CharacterAnimation.h"
#include "content/models/Adult.h"
#include "content/models/Baby.h"
#include "content/models/CharacterFigures.h"
#include "content/models/CharacterParts.h"
#include "content/models/FigureLooks.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GunTemplates.h"
#include "content/world/WorldTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/world/boxes/HideBox.h"
#include "support/EngineTest.h"
#include "support/OffscreenScreen.h"

namespace {

constexpr Vec2Int kSize = OffscreenScreen::kSize;

class FigurePosesTest : public EngineTest {
protected:
    void SetUp() override {
        // The poses are measured whether or not they can be drawn.
        folder = std::getenv("TIPTOE_RENDER_SHOTS");
        if (folder) graphics = OffscreenScreen::Shared().graphics;
        if (graphics) graphics->SetLook(Look::Low);
        Input::SetScreenSize(Vec2(kSize));
        SceneObject& sun = SceneObject::Create("sun");
        sun.Add<Light>();
        sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));
    }

    CharacterFigures::Figure Baby(SceneObject& at, std::string_view state) {
        const CharacterFigures::Figure figure = CharacterFigures::Baby(at);
        FigureLooks::Dress(figure, 3);
        figure.animator->Play(state);
        return figure;
    }

    CharacterFigures::Figure Thief(SceneObject& at, std::string_view state) {
        const CharacterFigures::Figure figure = CharacterFigures::Thief(at);
        FigureLooks::Dress(figure, 7);
        figure.animator->Play(state);
        return figure;
    }

    /// Saves `frames` pictures `step` seconds apart as NAME-i.png into $TIPTOE_RENDER_SHOTS when that is set.
    void Strip(const std::string& name, Vec3 eye, Vec3 target, int frames, float step) {
        SceneObject& camera = SceneObject::Create("camera");
        camera.SetPosition(eye);
        camera.LookAt(target);
        Camera& lens = camera.Add<Camera>();
        lens.fieldOfView = 40;
        lens.backgroundColor = Color::Hex(0xFFF6E8);
        for (int i = 0; i < frames; ++i) {
            Run(step);
            if (!graphics) continue;
            graphics->RenderFrame(kSize);
            char file[128];
            std::snprintf(file, sizeof file, "%s-%02d.png", name.c_str(), i);
            graphics->ReadScreen(kSize).SavePng(std::filesystem::path(folder) / file);
        }
    }

    const char* folder = nullptr;
    Graphics* graphics = nullptr;
};

TEST_F(FigurePosesTest, ASleeperLiesOnItsBackWithItsHeadOnThePillow) {
    SceneObject& futon = EffectTemplates::Futon().Spawn({}, FromEuler({0, 35, 0}));
    const Ref<SceneObject> bed = futon.Get<Futon>()->babyTransform;
    // Laid as a seeker lays it: at the bed's point, turned as the bed is.
    SceneObject& sleeper = SceneObject::Create("sleeper");
    sleeper.SetPosition(bed->Position());
    sleeper.SetRotation(bed->Rotation());
    const CharacterFigures::Figure baby = Baby(sleeper, CharacterAnimation::kSleepState);
    Strip("sleep-side", {9, 4, 0}, {0, 0.8f, 0}, 4, 0.5f);
    // The head's middle stands 0.65 along the head bone from its pivot at the neck.
    const SceneObject& neck = *baby.model->Find("Head");
    const Vec3 head = neck.Position() + neck.Up() * 0.65f;
    const Vec3 hips = baby.model->Find("Hips")->Position();
    // The futon's pillow lies toward its -Z end, 1.05 to 1.95 from its middle.
    const float along = glm::dot(head - futon.Position(), futon.Forward());
    EXPECT_LT(along, -1.0f) << "the head lies on the pillow";
    EXPECT_GT(along, -2.1f) << "the head lies on the pillow";
    EXPECT_LT(std::abs(head.y - hips.y), 0.8f) << "lying down, not sitting up";
    EXPECT_GT(std::min(head.y, hips.y), futon.Position().y) << "on the futon, not sunk in the floor";
}

TEST_F(FigurePosesTest, ACarriedBabyLiesInTheArmsBeforeTheChest) {
    struct Case {
        const char* name;
        /// None for the baby, which carries as the seeker of a seek level.
        std::optional<::Adult::Kind> adult;
        bool thief;
        Vec3 eye;
    };
    using ::Adult::Kind;
    for (const Case& c :
         {Case{"carry-thief", {}, true, {8, 6, 14}}, Case{"carry-father", Kind::Father, false, {8, 6, 14}},
          Case{"carry-mother", Kind::Mother, false, {8, 6, 14}}, Case{"carry-spy", Kind::Spy, false, {8, 6, 14}},
          Case{"carry-beggar", Kind::Beggar, false, {8, 6, 14}}, Case{"carry-baby", {}, false, {4, 3, 8}}}) {
        SCOPED_TRACE(c.name);
        Restart();
        SetUp();
        SceneObject& carrier = SceneObject::Create("carrier");
        const bool grown = c.thief || c.adult;
        CharacterFigures::Figure figure;
        if (c.thief) {
            figure = Thief(carrier, CharacterAnimation::kHoldState);
        } else if (c.adult) {
            figure = CharacterFigures::Adult(carrier, *c.adult);
            FigureLooks::Dress(figure, 7);
            figure.animator->Play(CharacterAnimation::kHoldState);
        } else {
            figure = Baby(carrier, CharacterAnimation::kHoldState);
        }
        SceneObject& held = figure.model->Find(CharacterParts::kBabyHold)->AddChild("held");
        const CharacterFigures::Figure baby = Baby(held, CharacterAnimation::kSleepInArmState);
        const float height = grown ? 7 : 3;
        Strip(c.name, c.eye, {0, height / 2, 0}, 2, 0.4f);
        // Where the hands end: the fists at the forearms' ends of a baby, the hands' ends of a grown-up.
        const Rig rig = grown ? ::Adult::BuildRig() : ::Baby::BuildRig();
        const auto fist = [&](const char* name) {
            const Rig::Bone& bone = rig[rig.Find(name)];
            return figure.model->Find(name)->PointToWorld(bone.tip - bone.bindPosition);
        };
        // Over the rocks of the hold, which swing the bundle from side to side.
        for (int sample = 0; sample < 4; ++sample) {
            // Its middle, halfway from hips to head, is before the carrier's chest and within its shoulders.
            const Vec3 middle = (baby.model->Find("Hips")->Position() + baby.model->Find("Head")->Position()) / 2.0f;
            const Vec3 chest = figure.model->Find("Spine")->Position();
            EXPECT_GT(middle.z, chest.z + 0.3f) << "held in front";
            EXPECT_LT(std::abs(middle.x), height * 0.2f) << "held in the arms, not beside them";
            EXPECT_GT(middle.y, height * 0.2f) << "held up, not dragged along the floor";
            // And both hands are at it: a bundle held out before the fists, or between hands raised wide, is not
            // held in the arms.
            for (const char* hand : grown ? std::array{"Hand.L", "Hand.R"} : std::array{"LowerArm.L", "LowerArm.R"}) {
                EXPECT_LT(glm::distance(middle, fist(hand)), height * 0.2f) << hand << " reaches the bundle";
            }
            Run(0.3);
        }
    }
}

TEST_F(FigurePosesTest, ABabyLaidDownFromTheArmsSleepsAtItsFullSize) {
    const CharacterFigures::Figure baby = Baby(SceneObject::Create("sleeper"), CharacterAnimation::kSleepInArmState);
    Run(1);
    const SceneObject& hips = *baby.model->Find("Hips");
    EXPECT_LT(hips.LocalScale().x, 0.9f) << "curled small in the arms";
    // As a seeker lays it on its futon.
    baby.animator->CrossFadeInFixedTime(CharacterAnimation::kSleepState, 1);
    Run(2);
    EXPECT_NEAR(hips.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(hips.LocalScale().y, 1, 1e-4f);
}

TEST_F(FigurePosesTest, AHeldGunSitsInTheRightHandAndPointsAhead) {
    struct Case {
        const char* name;
        int runValue;
        bool running;
        bool shooting;
        const char* state = "Idle";
        bool jumping = false;
    };
    // The user's baby runs with style 2 while it holds a gun, and stands still in it as often as it runs. It jumps
    // with it too: the launch and the air, and the landing back into the armed stand.
    for (const Case& c :
         {Case{"gun-aim", 0, false, true}, Case{"gun-stand", 2, false, false}, Case{"gun-run", 2, true, false},
          Case{"gun-run-aim", 2, true, true}, Case{"gun-jump", 2, false, false, "Jump", true},
          Case{"gun-land", 2, false, false, "Land", false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        SetUp();
        GunTemplates::Define();
        const CharacterFigures::Figure baby = Baby(SceneObject::Create("baby"), c.state);
        baby.animator->SetInt("RunValue", c.runValue);
        baby.animator->SetBool("Run", c.running);
        baby.animator->SetBool("IsShoot", c.shooting);
        baby.animator->SetBool("IsJumping", c.jumping);
        const Ref<SceneObject> socket = baby.model->Find(CharacterParts::kGunHold);
        SceneObject& gun = GunTemplates::GunNamed("GunPopRifle").Spawn()->Object();
        gun.SetParent(socket, false);
        Strip(std::string(c.name) + "-side", {6, 2.5f, 1}, {0, 1.5f, 0.5f}, 1, 0.5f);
        Strip(std::string(c.name) + "-back", {2, 3.5f, -6}, {0, 1.5f, 0.5f}, 1, 0.01f);
        const Rig rig = ::Baby::BuildRig();
        const Rig::Bone& forearm = rig[rig.Find("LowerArm.R")];
        // Over a whole loop of each pose: the muzzle never points far from where the baby faces, and the grip stays
        // in the fist at the end of the forearm.
        float leastAhead = 1;
        float farthestGrip = 0;
        for (int step = 0; step < 24; ++step) {
            Run(0.1);
            const Vec3 ahead = gun.Forward();
            leastAhead = std::min(leastAhead, ahead.z);
            const Vec3 fist = baby.model->Find("LowerArm.R")->PointToWorld(forearm.tip - forearm.bindPosition);
            farthestGrip = std::max(farthestGrip, glm::distance(gun.PointToWorld({0, -0.1f, 0.05f}), fist));
        }
        EXPECT_GT(leastAhead, 0.94f) << "the muzzle points where the baby looks, within 20 degrees";
        EXPECT_LT(farthestGrip, 0.2f) << "the grip is in the fist";
        EXPECT_GT(gun.Position().x, 0) << "in the right hand";
    }
}

TEST_F(FigurePosesTest, AReloadingBabyTipsItsGunUpInTheRightHandAndWorksItWithTheLeft) {
    GunTemplates::Define();
    const CharacterFigures::Figure baby = Baby(SceneObject::Create("baby"), "Idle");
    baby.animator->SetInt("RunValue", 2);
    SceneObject& gun = GunTemplates::GunNamed("GunPopRifle").Spawn()->Object();
    gun.SetParent(baby.model->Find(CharacterParts::kGunHold), false);
    const Rig rig = ::Baby::BuildRig();
    const auto fist = [&](const char* bone) {
        const Rig::Bone& forearm = rig[rig.Find(bone)];
        return baby.model->Find(bone)->PointToWorld(forearm.tip - forearm.bindPosition);
    };
    Run(0.5);
    baby.animator->SetTrigger(CharacterAnimation::kReload);
    Strip("reload-side", {6, 2.5f, 1}, {0, 1.5f, 0.5f}, 12, 1 / 15.0f);
    Run(0.5);
    baby.animator->SetTrigger(CharacterAnimation::kReload);
    Strip("reload-front", {3, 3.2f, 6}, {0, 1.5f, 0.5f}, 12, 1 / 15.0f);
    Run(0.5);
    baby.animator->SetTrigger(CharacterAnimation::kReload);
    Strip("reload-behind", {1, 4.5f, -7}, {0, 2, 3}, 12, 1 / 15.0f);
    Run(0.5);

    const Vec3 leftAtRest = fist("LowerArm.L");
    baby.animator->SetTrigger(CharacterAnimation::kReload);
    float farthestLeft = 0;
    float farthestGrip = 0;
    float highestMuzzle = -1;
    float leastAhead = 1;
    // The game's camera stands behind the baby and above it, where the head hides all that goes on in front of it.
    constexpr float kHeadHalfWidth = 0.84f;
    const SceneObject& neck = *baby.model->Find("Head");
    const Ref<SceneObject> muzzle = gun.Get<Gun>()->spawnBulletTransform;
    ASSERT_TRUE(muzzle);
    float besideTheHead = -1;
    for (int frame = 0; frame < 24; ++frame) {
        Run(1 / 30.0);
        // The middle of the head, as the model sets it over its bone.
        const Vec3 head = neck.Position() + neck.Up() * 0.65f;
        besideTheHead = std::max(besideTheHead, std::abs(muzzle->Position().x - head.x) - kHeadHalfWidth);
        farthestLeft = std::max(farthestLeft, glm::distance(fist("LowerArm.L"), leftAtRest));
        farthestGrip = std::max(farthestGrip, glm::distance(gun.PointToWorld({0, -0.1f, 0.05f}), fist("LowerArm.R")));
        highestMuzzle = std::max(highestMuzzle, gun.Forward().y);
        leastAhead = std::min(leastAhead, gun.Forward().z);
    }
    EXPECT_LT(farthestGrip, 0.2f) << "the grip stays in the right fist";
    EXPECT_GT(highestMuzzle, 0.3f) << "the muzzle tips up where it shows";
    EXPECT_GT(leastAhead, 0.5f) << "and still points ahead of the baby";
    EXPECT_GT(farthestLeft, 0.2f) << "the left hand moves enough to be seen";
    EXPECT_GT(besideTheHead, 0.1f) << "the muzzle comes out beside the head, seen from behind";
    Run(0.6);
    EXPECT_LT(glm::distance(fist("LowerArm.L"), leftAtRest), 0.05f) << "back in the armed pose";
    EXPECT_GT(gun.Forward().z, 0.94f);
}

TEST_F(FigurePosesTest, ACheeringBabyThrowsItsHandsUpClearOfItsHead) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        Restart();
        SetUp();
        const CharacterFigures::Figure baby = Baby(SceneObject::Create("baby"), "Idle");
        baby.animator->SetInt("VictoryValue", kind);
        baby.animator->SetTrigger("Victory");
        Run(0.3);
        const SceneObject& hand = *baby.model->Find(CharacterParts::kGunHold);
        const SceneObject& neck = *baby.model->Find("Head");
        float highest = -1;
        float nearest = 10;
        for (int step = 0; step < 24; ++step) {
            Run(0.05);
            const Vec3 head = neck.Position() + neck.Up() * 0.65f;
            highest = std::max(highest, hand.Position().y - baby.model->Find("Spine")->Position().y);
            nearest = std::min(nearest, glm::length(hand.Position() - head));
        }
        EXPECT_GT(highest, 0.3f) << "up, above the chest";
        EXPECT_GT(nearest, 0.9f) << "never inside the head";
    }
}

TEST_F(FigurePosesTest, AHiderInAShutBoxStaysUnderItsLid) {
    struct Case {
        const char* name;
        const TemplateOf<HideBox>& (*made)();
    };
    for (const Case& c : {Case{"chest", WorldTemplates::HideChest}, Case{"basket", WorldTemplates::LaundryBasket}}) {
        SCOPED_TRACE(c.name);
        Restart();
        SetUp();
        HideBox& box = *c.made().Spawn({});
        // Set down on the seat as the box's jump lands it, standing still inside.
        SceneObject& hider = box.Object().AddChild("hider", box.sitPos->LocalPosition());
        const CharacterFigures::Figure baby = Baby(hider, "Idle");
        Run(0.5);
        float lidTop = -1;
        for (const Ref<Renderer>& lid : box.boxLid1->GetAllInChildren<Renderer>()) {
            lidTop = std::max(lidTop, lid->Bounds().max.y);
        }
        float babyTop = -1;
        for (const Ref<Renderer>& part : baby.model->GetAllInChildren<Renderer>()) {
            babyTop = std::max(babyTop, part->Bounds().max.y);
        }
        EXPECT_LT(babyTop, lidTop) << "the baby pokes out through the shut lid";
    }
}

TEST_F(FigurePosesTest, AFrightenedBabyShakesEnoughToBeSeen) {
    const CharacterFigures::Figure baby = Baby(SceneObject::Create("baby"), CharacterAnimation::kTrembleState);
    Run(0.5);
    Strip("tremble", {4.8f, 1.8f, 4.2f}, {0, 1.35f, 0}, 8, 1 / 60.0f);
    // Over each eighth of a second, about one shiver, the top of the head sways from side to side. A baby stands
    // about a hundred pixels tall in play: under 0.07 of its 3 units, the shake is a pixel or two and reads as
    // standing still.
    const SceneObject& neck = *baby.model->Find("Head");
    float leastSway = 10;
    for (int window = 0; window < 8; ++window) {
        float left = 10;
        float right = -10;
        for (int frame = 0; frame < 8; ++frame) {
            Run(1 / 60.0);
            const float x = (neck.Position() + neck.Up() * 0.65f).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        leastSway = std::min(leastSway, right - left);
    }
    EXPECT_GT(leastSway, 0.07f) << "the shiver shows";
    const Vec3 hand = baby.model->Find(CharacterParts::kGunHold)->Position();
    const Vec3 head = neck.Position() + neck.Up() * 0.65f;
    EXPECT_LT(glm::distance(hand, head), 1.2f) << "the hands stay over the face";
}

}  // namespace
