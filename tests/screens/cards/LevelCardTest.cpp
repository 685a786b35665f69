/*
 * Checks when a level card unlocks, what its hint and record lines say, and that the hint's plate
 * covers the records. The progress lives in a PlayerDataManager and is set before the card is
 * made, because showing a card can already unlock it. MakeCard then builds a canvas and a chooser
 * over `levels` and hands back the newest card. A test that needs another card destroys the
 * canvas, steps and empties `levels` first.
 */
#include <string>

#include "content/metascreens/MetaScreenRecipes.h"
#include "core/levels/LevelData.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "screens/cards/UILevelCard.h"
#include "screens/cards/UILevelChooser.h"
#include "support/EngineTest.h"
#include "support/ScreenLayout.h"

namespace {

using Quenda::Crandle::LevelData;
using Quenda::Crandle::UILevelCard;

/// Cards from the level-select recipe over a progress store.
class LevelCardTest : public EngineTest {
protected:
    LevelCardTest() {
        data = &SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
        Step();
    }

    // Adds the level to the end of `levels`, so the last card the recipe hands out is the one for
    // it. The reference is good only until the canvas is destroyed.
    UILevelCard& MakeCard(LevelData level) {
        levels.push_back(level);
        canvas = &UiSystem::CreateCanvas("Screens");
        std::vector<Ref<UILevelCard>> cards;
        chooser = &MetaScreenRecipes::LevelChooser(*canvas, levels, &cards);
        chooser->Show(true, true);
        Step();
        return *cards.back();
    }

    void SetDisplayedLevel(int level) { data->SetDataLevel({level, level, false}); }

    std::vector<LevelData> levels;
    PlayerDataManager* data = nullptr;
    SceneObject* canvas = nullptr;
    UILevelChooser* chooser = nullptr;
};

// A zero in `reach`, `days` or `price` leaves that condition out; with all three at zero the card
// is open from the start.
LevelData Level(int id, int reach, int days, int price) {
    LevelData level;
    level.Id = id;
    level.SceneBuildIndex = 3;
    level.LevelsToUnlock = reach;
    level.DaysToUnlock = days;
    level.Price = price;
    return level;
}

// Each row makes a card under one state of progress, then checks it as shown, after one tap and,
// if it is open by then, after another.
TEST_F(LevelCardTest, UnlocksByLevelReachedDaysInARowOrCoins) {
    struct Case {
        const char* name;
        LevelData level;
        int displayed;
        int days;
        int gold;
        // Levels and days open a card merely by its being shown, while a price is paid only on a
        // tap. That is why the two moments have their own expectations.
        bool unlockedWhenShown;
        bool unlockedByTap;
        int goldAfter;
        // Names the child of the locked plate that should be active, or is null where the card
        // opens without a hint.
        const char* hint;
    };
    // The rows come in pairs around each limit, and reaching it exactly is enough. For a price of
    // 300, a tap with 299 coins changes nothing and keeps the 299, while one with 300 unlocks the
    // card and leaves 0.
    const Case cases[] = {
        {"level not reached", Level(7, 5, 0, 0), 4, 0, 0, false, false, 0, "objLevel"},
        {"level reached", Level(7, 5, 0, 0), 5, 0, 0, true, true, 0, nullptr},
        {"too few days", Level(8, 0, 3, 0), 1, 2, 0, false, false, 0, "objDays"},
        {"days enough", Level(8, 0, 3, 0), 1, 3, 0, true, true, 0, nullptr},
        {"too few coins", Level(9, 0, 0, 300), 1, 0, 299, false, false, 299, "objPrice"},
        {"exactly the price", Level(9, 0, 0, 300), 1, 0, 300, false, true, 0, "objPrice"},
    };
    for (const Case& test : cases) {
        // The unlock is stored under the level's id, and ids 7, 8 and 9 each serve two rows, so a
        // row starts by deleting its key.
        KeyValueStore::Current().Delete("level_unlocked_" + std::to_string(test.level.Id));
        SetDisplayedLevel(test.displayed);
        data->SetConsecutivePlayedDays(test.days);
        data->SetGold(test.gold);
        levels.clear();
        UILevelCard& card = MakeCard(test.level);
        EXPECT_EQ(data->GetLevelUnlocked(test.level.Id), test.unlockedWhenShown) << test.name;
        EXPECT_EQ(card.lockedObject->IsActive(), !test.unlockedWhenShown) << test.name;
        if (test.hint && !test.unlockedWhenShown) {
            EXPECT_TRUE(card.lockedObject->Find(test.hint)->IsActive()) << test.name;
        }

        // An unlocked card plays at once; a tap that unlocks it does not play it.
        const bool plays = card.TryUnlock();
        EXPECT_EQ(plays, test.unlockedWhenShown) << test.name;
        EXPECT_EQ(data->GetLevelUnlocked(test.level.Id), test.unlockedByTap) << test.name;
        EXPECT_EQ(data->GetGold(), test.goldAfter) << test.name;
        EXPECT_EQ(card.lockedObject->IsActive(), !test.unlockedByTap) << test.name;
        // The tap that bought the level returned false; the next one finds the card open and
        // returns true.
        if (test.unlockedByTap) {
            EXPECT_TRUE(card.TryUnlock()) << test.name;
        }
        canvas->Destroy();
        Step();
    }
}

TEST_F(LevelCardTest, ShowsTheHintAndTheRecords) {
    // Level 4 falls short of the 5 the card asks for, so its hint has something to say.
    SetDisplayedLevel(4);
    data->SetLevelResult(7, Quenda::LevelResult::Win);
    data->SetLevelResult(7, Quenda::LevelResult::Lose);
    data->SetLevelResult(7, Quenda::LevelResult::Lose);
    UILevelCard& card = MakeCard(Level(7, 5, 0, 0));
    EXPECT_EQ(card.txtLevel->text, "Reach level 5");
    EXPECT_EQ(card.txtWin->text, "Win: 1");
    EXPECT_EQ(card.txtLose->text, "Lose: 2");

    LevelData speedRun = Level(3, 0, 0, 0);
    // On a card for this scene the two record lines carry scores instead of counts: the SEEK score
    // goes to `txtLose` and the HIDE score to `txtWin`.
    speedRun.SceneBuildIndex = UILevelCard::kSpeedRunScene;
    data->SetLevelScore(3, GameMode::SEEK, 11);
    data->SetLevelScore(3, GameMode::HIDE, 4);
    canvas->Destroy();
    Step();
    levels.clear();
    UILevelCard& run = MakeCard(speedRun);
    EXPECT_EQ(run.txtLose->text, "Baby: 11");
    EXPECT_EQ(run.txtWin->text, "Toy: 4");
    EXPECT_FALSE(run.lockedObject->IsActive());
}

// Besides checking that the right hint is up, this measures the laid-out texts, since a hint can
// be correct and still overflow or leave a record in view.
TEST_F(LevelCardTest, ALockedCardsHintHidesItsRecordsAndFitsItsPlate) {
    struct Case {
        const char* name;
        LevelData level;
        const char* hint;
    };
    const Case cases[] = {
        {"level not reached", Level(10, 10, 0, 0), "objLevel"},
        {"too few days", Level(8, 0, 3, 0), "objDays"},
        {"a price", Level(12, 0, 0, 1500), "objPrice"},
    };
    // This progress fails all three rows: level 4 of 10, 1 day of 3, and 0 coins of 1500.
    SetDisplayedLevel(4);
    data->SetConsecutivePlayedDays(1);
    data->SetGold(0);
    for (const Case& test : cases) {
        levels.clear();
        UILevelCard& card = MakeCard(test.level);
        ASSERT_TRUE(card.lockedObject->IsActive()) << test.name;
        ASSERT_TRUE(card.lockedObject->Find(test.hint)->IsActive()) << test.name;
        ExpectTextsWithinTheirBoxes(test.name);
        // The plate is opaque: record lines peeping out round it read through the hint.
        const Ref<SceneObject> plateObject = card.lockedObject->Find("plate");
        ASSERT_TRUE(plateObject) << test.name;
        // The plate and the record lines are both measured in canvas space, so they can be
        // compared although they are different objects in the tree.
        const Rect plate = plateObject->Get<RectTransform>()->CanvasRect();
        for (const Ref<Label>& record : {card.txtWin, card.txtLose}) {
            const Rect line = record->Rect()->CanvasRect();
            // Both rectangles are upright, so two opposite corners inside the plate mean that the
            // whole line is covered.
            EXPECT_TRUE(plate.Contains({line.x, line.y}) && plate.Contains(line.Max()))
                << test.name << ": \"" << record->text << "\" shows beside the plate";
        }
        canvas->Destroy();
        Step();
    }
}

}  // namespace
