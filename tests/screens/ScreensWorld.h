#pragma once

#include <string>

#include <fmt/ranges.h>

#include "content/screens/ScreenRecipes.h"
#include "core/flow/UiController.h"
#include "core/joysticks/CanvasController.h"
#include "core/support/FlowWorld.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"

/// The flow's build scenes with the master scene's screens, the hub and the controls' canvas in it, on a 1280 x 720
/// screen. Fingers tap buttons by the names the scripted player knows.
class ScreensWorld : public FlowWorld {
protected:
    ScreensWorld() { Input::SetScreenSize({1280, 720}); }

    void BootWithScreens(int storedLevel = 1) {
        if (storedLevel != 1) {
            KeyValueStore::Current().SetString(
                "DataLevel", fmt::format(R"({{"level":{0},"isKeyCollected":false,"displayLevel":{0}}})", storedLevel));
        }
        Scenes::AddToBuild("boot", [](Scene&) {});
        Scenes::AddToBuild("master", [this](Scene& scene) {
            PlayerDataManager& data = scene.AddRoot("PlayerDataManager").Add<PlayerDataManager>();
            GameManager& manager = scene.AddRoot("GameManager").Add<GameManager>();
            manager.levelDatas = table;
            UiController& hub = scene.AddRoot("UiController").Add<UiController>();
            SceneObject& controls = UiSystem::CreateCanvas("Controls");
            auto& canvas = controls.Add<Quenda::Crandle::CanvasController>();
            canvas.MovementJoystick = UiSystem::AddElement(controls, "Movement").Object().Add<Joystick>();
            screens = ScreenRecipes::BuildAll({hub, manager, data});
        });
        for (int index = 2; index <= 5; ++index) {
            Scenes::AddToBuild(fmt::format("level-{}", index), [this](Scene& scene) { BuildLevel(scene); });
        }
        Scenes::Load(1);
        Step(2);
        RunUntil(1, [this] { return Level() && State() == GameState::LOBBY; });
    }

    /// Taps it and lets the tap land; fails the test when no finger can reach it.
    void TapButton(const std::string& name) {
        std::string error;
        ASSERT_TRUE(UiSystem::Tap(name, error))
            << error << "; reachable: " << fmt::format("{}", fmt::join(UiSystem::ReachableButtons(), ", "));
        Step(2);
    }

    bool CanReach(const std::string& name) const { return UiSystem::ReachableButtonCenter(name).has_value(); }

    MasterScreens screens;
};
