/*
 * Reads level tables from JSON text and checks both what the reader refuses, with the exact path
 * in its message, and what it fills in when a field is left out. The field errors start from a
 * generated table that is good and spoil one text in its third level, so that the message can be
 * traced to that change. Further tests cover how display levels map to table entries, also past
 * the end, and hold the shipped table to what its scenes need.
 */
#include "core/levels/LevelTable.h"

#include <gmock/gmock.h>

#include <set>

#include "core/data/TableNode.h"
#include "engine/base/AssetFolder.h"
#include "support/EngineTest.h"

namespace {

using Quenda::Crandle::LevelData;
using Quenda::Crandle::LevelTable;

class LevelTableTest : public EngineTest {
protected:
    /// A table of `count` good levels, ids 1 up, with one text of the third replaced.
    static std::string Table(int count, std::string_view from = "", std::string_view to = "") {
        std::string text = R"({"levels":[)";
        for (int id = 1; id <= count; ++id) {
            // Doubled braces are fmt's escape for single ones; the id is the one value filled in.
            std::string level =
                fmt::format(R"({{"Id":{},"SceneBuildIndex":3,"GameModes":[{{"GameMode":"HIDE","HiderAmount":4,)"
                            R"("HiderProperty":"Hider","SeekerProperty":"Seeker","Time":90,)"
                            R"("SeekerSetups":[{{"seeker":"DaddyThief","number":2}}]}}]}})",
                            id);
            // Id 3 sits at index 2, which is why the messages speak of levels[2]. Only the first
            // match of the text is replaced.
            if (id == 3 && !from.empty()) {
                const size_t at = level.find(from);
                // A text that is not in the level fails here by name; otherwise the table would
                // stay good and the case would only report "no error".
                EXPECT_NE(at, std::string::npos) << from;
                if (at != std::string::npos) level.replace(at, from.size(), to);
            }
            text += (id > 1 ? "," : "") + level;
        }
        return text + "]}";
    }

    // The text is read under the real file's name, so the messages start with levels.json.
    static LevelTable Read(const std::string& text) {
        return LevelTable::Read(TableNode::FromText(text, std::string(LevelTable::kFileName)));
    }

    // Only a TableError becomes text; an exception of another type leaves the function and fails
    // the test.
    static std::string ErrorOf(const std::string& text) {
        try {
            Read(text);
        } catch (const TableError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(LevelTableTest, AWrongOrMissingFieldIsNamedWithItsFile) {
    // A role must be given by name: the number 8 is refused although it is the bit of Baby. The
    // case with an empty GameModes also leaves the old list under an unknown field, x, so it
    // relies on the missing modes being reported before the unknown field.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {Table(5, R"("Time":90,)", ""), "levels.json: levels[2].GameModes[0].Time: is missing"},
        {Table(5, R"("Time":90)", R"("Time":"long")"), "levels.json: levels[2].GameModes[0].Time: must be a number"},
        {Table(5, R"("Time":90)", R"("Time":0)"), "levels.json: levels[2].GameModes[0].Time: must be above 0 seconds"},
        {Table(5, R"("Id":3)", R"("Id":3.5)"), "levels.json: levels[2].Id: must be a whole number"},
        {Table(5, R"("Id":3)", R"("Id":1)"), "levels.json: levels[2].Id: is used by an earlier level"},
        {Table(5, R"("DaddyThief")", R"("Granny")"),
         "levels.json: levels[2].GameModes[0].SeekerSetups[0].seeker: must be Baby, Daddy, Mommy, DaddySpy, "
         "DaddyBeggar or DaddyThief"},
        {Table(5, R"("number":2)", R"("number":0)"),
         "levels.json: levels[2].GameModes[0].SeekerSetups[0].number: must be at least 1"},
        {Table(5, R"("HIDE")", R"("NONE")"), "levels.json: levels[2].GameModes[0].GameMode: must be HIDE or SEEK"},
        {Table(5, R"("SceneBuildIndex":3)", R"("SceneBuildIndex":1)"),
         "levels.json: levels[2].SceneBuildIndex: must be a level scene, 2 to 5"},
        {Table(5, R"("Id":3,)", R"("Id":3,"HiderRoles":["Baby",8],)"),
         "levels.json: levels[2].HiderRoles[1]: must be Baby, Daddy, Mommy, DaddySpy, DaddyBeggar or DaddyThief"},
        {Table(5, R"("Id":3,)", R"("Id":3,"Prise":100,)"), "levels.json: levels[2].Prise: is no field of this table"},
        {Table(5, R"("GameModes":[)", R"("GameModes":[],"x":[)"),
         "levels.json: levels[2].GameModes: must hold "
         "at least one mode"},
        {Table(4), "levels.json: levels: must hold at least 5 levels to loop over"},
        {R"({"level":[]})", "levels.json: levels: is missing"},
        {"[1]", "levels.json: must be a JSON object"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(ErrorOf(text), error) << text;
    // The list is cut off. The parser's own wording is left open; only the file name in front is
    // fixed.
    EXPECT_THAT(ErrorOf("{\"levels\": ["), testing::StartsWith("levels.json: "));
}

TEST_F(LevelTableTest, OptionalFieldsTakeTheirDefaults) {
    const LevelTable table = Read(Table(5, R"("Id":3,)", R"("Id":3,"SeekerRoles":["Mommy","DaddySpy"],"Price":50,)"));
    const LevelData& level = table.Levels()[2];
    EXPECT_THAT(level.HiderRoles, testing::ElementsAre(Role::Baby));
    // A list in the table takes the place of the default Daddy and is not added to it.
    EXPECT_THAT(level.SeekerRoles, testing::ElementsAre(Role::Mommy, Role::DaddySpy));
    EXPECT_EQ(level.Price, 50);
    EXPECT_EQ(level.CountTrapCanChoose, 3);
    EXPECT_EQ(level.GameModes[0].GetSeekerAmount(), 2);
}

TEST_F(LevelTableTest, NumbersPastTheTableLoopOverTheFifthToTheLast) {
    // Six levels keep the loop down to two, the fifth and the sixth.
    LevelTable table = Read(Table(6));
    const auto idFor = [&](int displayLevel) { return table.ForDisplayLevel(displayLevel).Id; };
    EXPECT_EQ(idFor(1), 1);
    EXPECT_EQ(idFor(6), 6);
    EXPECT_EQ(idFor(0), 1) << "a damaged save plays the first level";
    EXPECT_EQ(idFor(-4), 1);
    std::set<int> looped;
    // The display levels asked for are 7, 1007 and 2007 in turn, all past the table. Over the 200
    // calls both ids have to turn up, and no other.
    for (int i = 0; i < 200; ++i) looped.insert(idFor(7 + i % 3 * 1000));
    EXPECT_EQ(looped, (std::set<int>{5, 6}));
}

/// What the scenes and the flow rely on in the shipped table; how many thieves a level sends is tuning.
TEST_F(LevelTableTest, TheShippedLevelsPlayInTheirScenesWithCastsTheScenesCanHold) {
    // The most characters a level scene has start points for.
    constexpr int kStartPoints = 16;
    LevelTable table = LevelTable::Load(AssetFolder());
    const std::vector<LevelData>& levels = table.Levels();
    // The scene rules below go by index, so another number of levels stops the test here.
    ASSERT_EQ(levels.size(), 12u);
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& level = levels[i];
        EXPECT_EQ(level.Id, static_cast<int>(i) + 1);
        // A set, so a level may hold several records of one mode and still match the modes
        // expected below.
        std::set<GameMode> modes;
        for (const LevelData::GameModeData& mode : level.GameModes) {
            modes.insert(mode.GameMode);
            EXPECT_LE(mode.HiderAmount + mode.GetSeekerAmount(), kStartPoints) << "level " << level.Id;
            EXPECT_GE(mode.GetSeekerAmount(), 1) << "level " << level.Id << " has nobody to seek";
            EXPECT_GT(mode.Time, 0) << "level " << level.Id;
        }
        // Scenes follow index plus 2 for the first four levels, so index 2 gives scene 4; it has a
        // branch of its own because that level must be seek only. The modes of the other three are
        // left open.
        if (i == 2) {
            EXPECT_EQ(level.SceneBuildIndex, 4);
            EXPECT_EQ(modes, std::set<GameMode>{GameMode::SEEK});
        } else if (i < 4) {
            EXPECT_EQ(level.SceneBuildIndex, static_cast<int>(i) + 2);
        } else {
            // From the fifth level on, the ones that display levels past the table loop over, the
            // scene is the same and both modes must be there.
            EXPECT_EQ(level.SceneBuildIndex, 5);
            EXPECT_EQ(modes, (std::set<GameMode>{GameMode::HIDE, GameMode::SEEK})) << "level " << level.Id;
        }
    }
}

}  // namespace
