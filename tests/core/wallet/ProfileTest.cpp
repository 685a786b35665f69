/*
 * Checks the wallet through what Profile returns, what KeyValueStore holds and what the run's
 * events file records. A test makes changes through profile, and Listen() hooks into the data
 * manager's actionUITop so that each notification takes a snapshot of the balance and the number
 * of report lines at that moment. Those snapshots let a test prove the order: stored and reported
 * first, announced after. Balances carry on from call to call within a test, so each expected
 * number depends on the calls above it.
 */
#include "core/wallet/Profile.h"

#include <gmock/gmock.h>

#include <limits>
#include <vector>

#include "core/progress/PlayerDataManager.h"
#include "engine/storage/JsonValue.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/EventsFile.h"
#include "support/EngineTest.h"

namespace {

using Quenda::TypeItem;

class ProfileTest : public EngineTest {
protected:
    // goldThen and linesThen are read inside the callback, so they show the wallet as the listener
    // found it and not as it stood after the call returned.
    struct Notice {
        TypeItem item;
        Ref<SceneObject> from;
        int goldThen;
        size_t linesThen;
    };

    ProfileTest() { Step(); }

    // Changes made before this call leave no notice, which is how the tests cover a wallet with no
    // one listening.
    void Listen() {
        data->actionUITop.Subscribe(bar, [this](TypeItem item, Ref<SceneObject> from) {
            notices.push_back({item, from, profile.GetGold(), EventsFile::ForRun().Lines().size()});
        });
    }

    // Members are built in this order, so the manager component exists before profile is
    // constructed and before the constructor steps a frame.
    Ref<PlayerDataManager> data = SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    SceneObject& bar = SceneObject::Create("ResourceBar");
    Profile profile;
    std::vector<Notice> notices;
};

/// The wallet's reports, as "earn 150 end_game".
std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const std::string& line : EventsFile::ForRun().Lines()) {
        // A line that does not parse falls back to a default value instead of ending the test.
        const JsonValue event = JsonValue::Parse(line).value_or(JsonValue());
        const JsonValue* params = event.Find("params");
        const std::string name = event.Text("name", "");
        if (!params || (name != "earn" && name != "spend")) continue;
        EXPECT_EQ(params->Text("currency", ""), "Gold");
        // A missing volume reads as -1 so that it shows up in the compared text.
        reports.push_back(fmt::format("{} {} {}", name, params->Int("volume", -1), params->Text("position", "")));
    }
    return reports;
}

TEST_F(ProfileTest, AFreshWalletHoldsThreeHundredCoinsAndNoKeys) {
    EXPECT_EQ(profile.GetGold(), 300);
    EXPECT_EQ(profile.GetKey(), 0);
}

TEST_F(ProfileTest, CoinChangesAreStoredBeforeTheBarHearsOfThem) {
    // The balance runs 300 + 150 = 450, then 500, then 300 after the 200 spent. Three changes are
    // reported but only two are noticed, since listening starts after the first.
    profile.AddGold(150, "end_game", nullptr);
    EXPECT_EQ(profile.GetGold(), 450) << "stored with no one listening";

    Listen();
    SceneObject& chest = SceneObject::Create("Chest");
    profile.AddGold(50, "video_reward_chest_key", &chest);
    profile.RemoveGold(200, "shop_buy_Pop Rifle");
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].item, TypeItem::Coin);
    EXPECT_EQ(notices[0].from, Ref<SceneObject>(&chest));
    EXPECT_EQ(notices[0].goldThen, 500);
    EXPECT_FALSE(notices[1].from);
    EXPECT_EQ(notices[1].goldThen, 300);
    EXPECT_EQ(KeyValueStore::Current().GetInt("GOLD", 0), 300);
    EXPECT_THAT(Reports(), testing::ElementsAre("earn 150 end_game", "earn 50 video_reward_chest_key",
                                                "spend 200 shop_buy_Pop Rifle"));
    // The count seen inside the last notice equals the final count, so the line for the spend was
    // already written by then.
    EXPECT_EQ(notices[1].linesThen, EventsFile::ForRun().Lines().size()) << "reported before the bar hears";
}

TEST_F(ProfileTest, OnlyASingleKeyGainedTellsTheBar) {
    Listen();
    // Three keys at once stay silent, the fourth alone is announced, and losing one is silent
    // again, which leaves 3.
    profile.AddKey(3, "video_reward_chest_key");
    EXPECT_TRUE(notices.empty());
    profile.AddKey(1, "video_reward_chest_key");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].item, TypeItem::Key);
    EXPECT_FALSE(notices[0].from);
    profile.AddKey(-1, "video_reward_chest_key");
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(profile.GetKey(), 3);
    EXPECT_EQ(KeyValueStore::Current().GetInt("KEY", 0), 3);
    EXPECT_TRUE(Reports().empty()) << "keys are not reported";
}

TEST_F(ProfileTest, TheWalletNeverGoesBelowZeroNorWrapsAround) {
    Listen();
    profile.RemoveGold(301, "Set_trap_in_game");
    EXPECT_EQ(profile.GetGold(), 0) << "an unchecked price takes what there is";
    profile.AddGold(100, "end_game");
    profile.AddGold(-250, "level_5_unlocked");
    EXPECT_EQ(profile.GetGold(), 0);
    // The negative of the smallest int does not fit in an int. From 0 the balance must stop at
    // 2147483647, and the report carries that capped change as a spend of -2147483647.
    profile.RemoveGold(std::numeric_limits<int>::min(), "");
    EXPECT_EQ(profile.GetGold(), std::numeric_limits<int>::max());
    // Already at the limit, the wallet gains nothing: the report says 0, yet the bar is still
    // told, which makes the fifth notice.
    profile.AddGold(100000, "");
    EXPECT_EQ(profile.GetGold(), std::numeric_limits<int>::max());
    EXPECT_EQ(notices.size(), 5u) << "every change is announced";
    EXPECT_THAT(Reports(), testing::ElementsAre("spend 300 Set_trap_in_game", "earn 100 end_game",
                                                "earn -100 level_5_unlocked", "spend -2147483647 ", "earn 0 "))
        << "what was taken, not what was asked";

    profile.AddKey(2, "video_reward_chest_key");
    profile.AddKey(-5, "video_reward_chest_key");
    EXPECT_EQ(profile.GetKey(), 0);
}

}  // namespace
