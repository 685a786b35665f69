/*
 * Drives the remote config reader with a JSON file in the test folder and checks which values are
 * active at which moment. A round writes the file, subscribes to the announcement, builds
 * analytics and lets time run. NewRun stands between rounds as a restart, after which the values
 * fetched in the round before are the active ones. The last test puts a recording back end in
 * place before its first read, to see which defaults are handed over.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "engine/base/Log.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "services/analytics/AnalyticsFixture.h"

using namespace Vorlen;

namespace {

class RemoteConfigTest : public AnalyticsTest {
protected:
    void WriteRemoteFile(std::string_view text) { WriteBytes(folder / LocalFiles::kRemoteConfigFile, text); }

    /// What a listener reads at the moment the fetch is announced, and whether it was announced at all.
    struct Heard {
        // Counted rather than flagged, so that a second announcement of the same fetch would fail
        // a test.
        int times = 0;
        int value = 0;
    };
    Heard ListenForRewardThreshold() {
        Heard heard;
        RemoteConfig& remote = RemoteConfig::Instance();
        // The subscription has to stand before MakeAnalytics, or the announcement could pass
        // unheard. The fallback is 6, so hearing 6 means that the key had no active value, while 0
        // means that the handler did not run.
        remote.DataAvailabled.Subscribe(&remote, [&heard, &remote] {
            ++heard.times;
            heard.value = remote.GetIntConfig("remote_rv_reach_n_show", 6);
        });
        MakeAnalytics();
        // Two seconds are enough for both outcomes: a failed fetch is announced later than one
        // second in but within two.
        Run(2);
        return heard;
    }
};

TEST_F(RemoteConfigTest, ActivatedValuesLastIntoTheNextRun) {
    // The file's values 4, false and 20.5 differ from the fallbacks 6, true and 35 used below, so
    // a read that missed the file could not pass.
    WriteRemoteFile(R"({"remote_rv_reach_n_show": 4, "config_check_internet": false, "remote_reward_capping": 20.5})");
    // Before the back end is ready every read is its default.
    EXPECT_EQ(RemoteConfig::Instance().GetIntConfig("remote_rv_reach_n_show", 6), 6);

    // On the first run the values fetched are not yet active when the fetch is announced.
    Heard heard = ListenForRewardThreshold();
    EXPECT_EQ(heard.times, 1);
    EXPECT_EQ(heard.value, 6);
    RemoteConfig& remote = RemoteConfig::Instance();
    EXPECT_EQ(remote.GetIntConfig("remote_rv_reach_n_show", 6), 4);
    EXPECT_FALSE(remote.GetBoolConfig("config_check_internet", true));
    // 20.5 has an exact binary form, so an exact comparison holds.
    EXPECT_EQ(remote.GetFloatConfig("remote_reward_capping", 35), 20.5f);
    EXPECT_EQ(remote.GetStringConfig("remote_rv_reach_n_show", ""), "4");
    EXPECT_EQ(remote.GetIntConfig("no_such_key", 9), 9);

    NewRun();
    WriteRemoteFile(R"({"remote_rv_reach_n_show": 5})");
    heard = ListenForRewardThreshold();
    // At the announcement the first run's 4 is still active. The 5 just fetched takes its place
    // afterwards, as the next read shows.
    EXPECT_EQ(heard.value, 4);
    EXPECT_EQ(RemoteConfig::Instance().GetIntConfig("remote_rv_reach_n_show", 6), 5);
    // The second file has no such key, and the false of the first run is gone: activating replaces
    // the whole set instead of merging into it.
    EXPECT_TRUE(RemoteConfig::Instance().GetBoolConfig("config_check_internet", true));
}

TEST_F(RemoteConfigTest, ABadFileGetsALogLineAndTheDefaultsAndIsLeftAsItIs) {
    struct Case {
        std::string_view text;
        std::string_view logged;
    };
    // The first text is cut off before its closing brace, the second is sound JSON of the wrong
    // shape, and the third holds a list where a single value belongs. The last two hold single
    // values that cannot be read as an int.
    const Case cases[] = {
        {"{\"remote_rv_reach_n_show\": 4", "The fetch fails"},
        {"[4]", "should be an object of values"},
        {R"({"remote_rv_reach_n_show": [4]})", "\"remote_rv_reach_n_show\" must be true, false, a number or a text"},
        {R"({"remote_rv_reach_n_show": "abc"})", "\"remote_rv_reach_n_show\" is \"abc\", which is no whole number"},
        {R"({"remote_rv_reach_n_show": 6.5})", "\"remote_rv_reach_n_show\" is \"6.5\", which is no whole number"},
    };
    for (const Case& bad : cases) {
        NewRun();
        // Without this, values kept from an earlier case could answer the read, and 6 would no
        // longer prove that the default was used.
        KeyValueStore::Current().DeleteAll();
        WriteRemoteFile(bad.text);
        const Heard heard = ListenForRewardThreshold();
        // A fetch that fails is announced too, so code waiting for the config is not left hanging.
        EXPECT_EQ(heard.times, 1) << bad.text;
        EXPECT_TRUE(RemoteConfig::Instance().IsDataAvailable());
        EXPECT_EQ(RemoteConfig::Instance().GetIntConfig("remote_rv_reach_n_show", 6), 6) << bad.text;
        EXPECT_EQ(Log::CountRecent(bad.logged), 1) << bad.text;
        // One line names the file, so the same trouble is not reported twice.
        EXPECT_EQ(Log::CountRecent(LocalFiles::kRemoteConfigFile), 1) << bad.text;
        EXPECT_EQ(ReadBytes(folder / LocalFiles::kRemoteConfigFile), bad.text);
    }
}

TEST_F(RemoteConfigTest, AFailedFetchAnswersASecondLaterAndKeepsTheActiveValues) {
    WriteRemoteFile(R"({"remote_day_n_login": 2})");
    // This round makes 2 the fetched value for remote_day_n_login, which the failing round below
    // has to preserve.
    ListenForRewardThreshold();
    NewRun();
    WriteRemoteFile("not json");
    bool heard = false;
    RemoteConfig& remote = RemoteConfig::Instance();
    remote.DataAvailabled.Subscribe(&remote, [&] { heard = true; });
    MakeAnalytics();
    Run(1);
    EXPECT_FALSE(heard);
    Run(1);
    EXPECT_TRUE(heard);
    // The answer is 2 from the earlier run and not the fallback 3, so a failed fetch does not
    // empty the active set.
    EXPECT_EQ(remote.GetIntConfig("remote_day_n_login", 3), 2);
}

/// Counts what is handed to it.
class RecordingBackend final : public LocalRemoteConfig {
public:
    RecordingBackend() : LocalRemoteConfig(std::nullopt) {}
    void SetDefaults(Texts defaults, Callback<> done) override {
        // The copy has to be taken before the next line moves the defaults on to the base class.
        handed.push_back(defaults);
        LocalRemoteConfig::SetDefaults(std::move(defaults), std::move(done));
    }
    std::vector<Texts> handed;
};

TEST_F(RemoteConfigTest, RecordsEachNewDefaultAndHandsTheWholeSetOver) {
    auto owned = std::make_unique<RecordingBackend>();
    // Taken before ownership passes to the service, since owned is null after the move.
    RecordingBackend& backend = *owned;
    RemoteConfigService::Use(std::move(owned));
    RemoteConfig& remote = RemoteConfig::Instance();

    EXPECT_EQ(remote.GetIntConfig("remote_day_n_login", 3), 3);
    EXPECT_EQ(remote.GetIntConfig("remote_day_n_login", 3), 3);
    EXPECT_EQ(remote.GetIntConfig("remote_day_n_login", 4), 4);
    remote.GetFloatConfig("remote_session_time_reach_n_seconds", 720);
    using Texts = RemoteConfigService::Texts;
    // Four reads give three handovers: the repeated 3 adds nothing, the 4 replaces the 3, and the
    // new key travels together with the one already recorded.
    ASSERT_EQ(backend.handed.size(), 3u);
    EXPECT_EQ(backend.handed[0], (Texts{{"remote_day_n_login", "3"}}));
    EXPECT_EQ(backend.handed[1], (Texts{{"remote_day_n_login", "4"}}));
    EXPECT_EQ(backend.handed[2], (Texts{{"remote_day_n_login", "4"}, {"remote_session_time_reach_n_seconds", "720"}}));
    // A float and an int of the same number are different defaults.
    remote.AddRemoteConfigDefault("remote_day_n_login", 4.0f);
    EXPECT_EQ(backend.handed.size(), 4u);
}

}  // namespace
