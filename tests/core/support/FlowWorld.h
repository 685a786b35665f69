#pragma once

#include <string>
#include <vector>

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"
#include "gameplay/trackers/TargetTracker.h"
#include "support/EngineTest.h"

/// The game's six build scenes: an empty boot scene, a master scene with the game manager and the progress store,
/// and four level scenes, each with a level runtime, five spawn points and a template for every role they draw.
/// Every level definition plays 30 s of HIDE with three hiders and one seeker unless a test says otherwise.
class FlowWorld : public EngineTest {
protected:
    using LevelData = Quenda::Crandle::LevelData;
    static constexpr float kPlaySeconds = 30;

    FlowWorld() {
        for (int id = 1; id <= 6; ++id) {
            LevelData level;
            level.Id = id;
            level.SceneBuildIndex = id + 1;
            LevelData::GameModeData hide;
            hide.GameMode = GameMode::HIDE;
            hide.HiderAmount = 3;
            hide.Time = kPlaySeconds;
            hide.SeekerSetups = {{Role::Daddy, 1}};
            LevelData::GameModeData seek = hide;
            seek.GameMode = GameMode::SEEK;
            level.GameModes = {hide, seek};
            table.push_back(level);
        }
    }

    /// Opens the master scene on a stored level, and waits for the level scene to register.
    void Boot(int storedLevel = 1, int displayLevel = 0) {
        if (storedLevel != 1 || displayLevel != 0) {
            KeyValueStore::Current().SetString(
                "DataLevel", fmt::format(R"({{"level":{},"isKeyCollected":false,"displayLevel":{}}})", storedLevel,
                                         displayLevel ? displayLevel : storedLevel));
        }
        Scenes::AddToBuild("boot", [](Scene&) {});
        Scenes::AddToBuild("master", [this](Scene& scene) {
            scene.AddRoot("PlayerDataManager").Add<PlayerDataManager>();
            GameManager& manager = scene.AddRoot("GameManager").Add<GameManager>();
            manager.levelDatas = table;
            manager.bonusLevels = bonusLevels;
        });
        for (int index = 2; index <= 5; ++index) {
            Scenes::AddToBuild(fmt::format("level-{}", index), [this](Scene& scene) { BuildLevel(scene); });
        }
        Scenes::Load(1);
        Step(2);
        RunUntil(1, [this] { return Level() && State() == GameState::LOBBY; });
    }

    void BuildLevel(Scene& scene) {
        LevelManager& level = scene.AddRoot("Level").Add<LevelManager>();
        level.isLevelBonus = bonusScene;
        for (int i = 0; i < pointCount; ++i) level.characterPositions.push_back({{i * 4.0f, 0, 0}, {0, 90, 0}});
        for (const Role role : {Role::Hider | Role::Manual | Role::Baby, Role::Hider | Role::Baby,
                                Role::Seeker | Role::Daddy, Role::Seeker | Role::Manual | Role::Daddy}) {
            level.charactersContainer.characters[role] = CharacterTemplate();
        }
    }

    static const TemplateOf<Character>& CharacterTemplate() {
        static const TemplateOf<Character> recipe("character", [](SceneObject& root) {
            Character& character = root.Add<Character>();
            SceneObject& body = root.AddChild("body");
            body.Add<SkinnedMeshRenderer>();
            character.outline = &body.Add<Outline>();
            character.targetTracker = &root.AddChild("tracker").Add<TargetTracker>();
        });
        return recipe;
    }

    Ref<GameManager> Manager() const { return GameManager::Instance; }
    Ref<LevelManager> Level() const {
        return GameManager::Instance ? GameManager::Instance->currentLevelManager : nullptr;
    }
    GameState State() const { return static_cast<GameState>(Manager()->CurrentGameState()); }
    Ref<Character> Player() const { return Level()->player; }
    DataLevel Record() const { return PlayerDataManager::Instance->GetDataLevel(); }

    /// The play tap, then the role card's 2 s and its fade: the level is playing.
    void PlayFromLobby() {
        Manager()->Ready();
        RunUntil(4, [this] { return State() == GameState::IN_GAME; });
    }

    void Press(Key key) {
        Input::SetKey(key, true);
        Step(2);
        Input::SetKey(key, false);
        Step();
    }

    /// The pause menu's home button.
    void GoHome() {
        Manager()->Resume();
        Manager()->LoadLevel();
        Manager()->GameStateController->ChangeState(GameState::LOBBY);
    }

    void SetSleepPose(float weight) {
        Player()->Object().GetInChildren<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, weight);
    }

    template <class Done>
    bool RunUntil(double seconds, Done done) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    std::vector<LevelData> table;
    std::vector<int> bonusLevels;
    bool bonusScene = false;
    int pointCount = 5;
};
