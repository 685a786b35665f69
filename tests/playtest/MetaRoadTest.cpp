#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"

namespace {

using Json = nlohmann::json;

Json Answer(playtest::Driver& driver, std::string_view line) {
    const Json answer = Json::parse(driver.Execute(line));
    EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
    return answer;
}

bool Has(const Json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(MetaRoadTest, EveryMetaScreenOpensFromTheLobbyByTouchAndClosesBackToIt) {
    playtest::Driver driver({});
    Answer(driver, "ads fill");
    Answer(driver, "run 0.3");
    Answer(driver, "tap Consent.accept");
    Answer(driver, "run 1.5");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 6");
    ASSERT_EQ(Answer(driver, "state")["state"], "LOBBY");

    struct Case {
        const char* open;
        const char* shows;
        const char* close;
    };
    const Case cases[] = {
        {"NewShopUI.shopButton", "NewShopUI.tabTower", "NewShopUI.closeButton"},
        {"NewBackpackUI.backpackButton", "NewBackpackUI.upgradeButton", "NewBackpackUI.closeButton"},
        {"UiMainLobby.btnLuckySpin", "LuckyWheel.btnFreeSpin", "LuckyWheel.btnClose"},
        {"UiMainLobby.btnSetting", "UISetting.btnMusic", "UISetting.btnClose"},
    };
    for (const Case& test : cases) {
        Answer(driver, std::string("tap ") + test.open);
        Answer(driver, "run 1");
        const Json open = Answer(driver, "state");
        EXPECT_TRUE(Has(open["buttons"], test.shows)) << test.open << ": " << open.dump();
        EXPECT_FALSE(Has(open["buttons"], "UiMainLobby.btnTapToPlay")) << test.open << " leaves the lobby reachable";
        Answer(driver, std::string("tap ") + test.close);
        Answer(driver, "run 1");
        const Json back = Answer(driver, "state");
        EXPECT_TRUE(Has(back["buttons"], "UiMainLobby.btnTapToPlay")) << test.close << ": " << back.dump();
        EXPECT_EQ(back["timeScale"], 1.0) << test.close;
    }
    // Screens that no flow opens are there all the same.
    for (const char* screen : {"UILevelChooser", "PopupShowRewards", "PopupGDPR", "PopupHide", "PopupEarnCoin"}) {
        Answer(driver, std::string("open ") + screen);
    }
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

}  // namespace
