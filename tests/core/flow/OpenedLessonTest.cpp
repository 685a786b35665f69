/*
 * Plays a level scene that isn't in the build's list, then checks that the game goes back to the
 * stored campaign. The lesson's builder leaves its definition in GameManager::OpenedLevelData and
 * only then loads the master scene, so the manager created there starts with the lesson. The test
 * waits for the lesson's time to run out, checks the win and the unchanged record, and then asks
 * the same manager for the next level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/support/FlowWorld.h"

namespace {

using Quenda::LevelResult;

/// A lesson scene outside the build's list, opened before anything else, as the tools open one by name: it brings
/// the master scene up and hands it a definition of its own.
class OpenedLessonTest : public FlowWorld {
protected:
    // Differs from id 1 of the stored level, so the checks on LevelData can tell the two
    // definitions apart.
    static constexpr int kLessonId = -5;
    static constexpr float kLessonSeconds = 5;

    void OpenLesson() {
        Scenes::AddToBuild("boot", [](Scene&) {});
        Scenes::AddToBuild("master", [this](Scene& scene) {
            scene.AddRoot("PlayerDataManager").Add<PlayerDataManager>();
            scene.AddRoot("GameManager").Add<GameManager>().levelDatas = table;
        });
        // Boot and master take build indices 0 and 1, so the levels start at 2, and level 1 of the
        // record opens "level-2".
        for (int index = 2; index <= 5; ++index) {
            Scenes::AddToBuild(fmt::format("level-{}", index), [this](Scene& scene) { BuildLevel(scene); });
        }
        Scenes::Define("lesson", [this](Scene& scene) {
            BuildLevel(scene);
            LevelData lesson = table[0];
            lesson.Id = kLessonId;
            lesson.GameModes.resize(1);
            lesson.GameModes[0].Time = kLessonSeconds;
            // Set after the resize and the new time, so that the active mode is the one with the
            // lesson's five seconds.
            lesson.ActiveGameModeData = lesson.GameModes[0];
            *GameManager::OpenedLevelData = lesson;
            Scenes::Load("master");
        });
        Scenes::Load("lesson");
        Step(2);
        RunUntil(1, [this] { return Level() && State() == GameState::LOBBY; });
    }

    static bool IsOpen(const std::string& name) {
        const std::vector<Ref<Scene>> open = Scenes::Open();
        return std::any_of(open.begin(), open.end(), [&](const Ref<Scene>& scene) { return scene->Name() == name; });
    }
};

TEST_F(OpenedLessonTest, ItPlaysItsOwnDefinitionThenTheGameGoesOnFromTheStoredLevel) {
    OpenLesson();
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->Object().OwningScene().Name(), "lesson");
    EXPECT_FALSE(IsOpen("level-2"));

    PlayFromLobby();
    ASSERT_TRUE(Manager()->LevelData);
    EXPECT_EQ(Manager()->LevelData->Id, kLessonId);
    // Kept so that the wait after LoadLevel isn't satisfied by the old level, which may still be
    // there.
    const Ref<LevelManager> lesson = Level();
    RunUntil(kLessonSeconds + 4, [this] { return State() == GameState::END_GAME; });
    EXPECT_EQ(lesson->Result, LevelResult::Win);
    // A lesson won leaves the campaign where it was.
    EXPECT_EQ(Record().level, 1);
    EXPECT_EQ(Record().displayLevel, 1);

    Manager()->LoadLevel();
    RunUntil(2, [&] { return Level() && Level() != lesson && State() == GameState::LOBBY; });
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->Object().OwningScene().Name(), "level-2");
    EXPECT_FALSE(IsOpen("lesson"));
    PlayFromLobby();
    EXPECT_EQ(Manager()->LevelData->Id, 1);
}

}  // namespace
