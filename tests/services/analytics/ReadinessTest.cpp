#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/analytics/AnalyticsFixture.h"

using namespace Vorlen;

namespace {

class ReadinessTest : public AnalyticsTest {};

// Run under ThreadSanitizer: a second thread reads the ready flag and the back-end handle while the worker
// publishes them, and the main thread sees them turn on a frame that real time alone decides.
TEST_F(ReadinessTest, WorkerHandsOverTheReadyFlagAndRemoteConfigurationOnAFixedFrame) {
    int readyFrame = -1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        NewRun();
        AnalyticsDefault& analytics = MakeAnalytics();
        RemoteConfig& remote = RemoteConfig::Instance();
        RemoteConfigService* const app = &RemoteConfigService::Default();

        std::thread::id noticeThread;
        analytics.AnalyticAvailable().Subscribe(&analytics, [&] { noticeThread = std::this_thread::get_id(); });
        std::thread::id fetchThread;
        remote.DataAvailabled.Subscribe(&remote, [&] { fetchThread = std::this_thread::get_id(); });

        std::atomic<bool> stop = false;
        std::atomic<bool> sawReady = false;
        std::atomic<bool> sawTornHandle = false;
        std::thread reader([&] {
            while (!stop.load()) {
                if (analytics.IsReady()) sawReady = true;
                RemoteConfigService* seen = remote.FirebaseApp();
                if (seen && seen != app) sawTornHandle = true;
            }
        });

        int frame = 0;
        while (!analytics.IsReady() && frame < 120) {
            Step();
            ++frame;
            // Nothing of the fetch has come back on the frame of the notice.
            if (analytics.IsReady()) {
                EXPECT_FALSE(remote.IsDataAvailable());
            }
        }
        Run(0.5);
        stop = true;
        reader.join();

        ASSERT_TRUE(analytics.IsReady());
        EXPECT_TRUE(sawReady.load());
        EXPECT_FALSE(sawTornHandle.load());
        EXPECT_EQ(remote.FirebaseApp(), app);
        EXPECT_TRUE(remote.IsInit());
        EXPECT_NE(noticeThread, std::thread::id());
        EXPECT_NE(noticeThread, std::this_thread::get_id());
        EXPECT_TRUE(remote.IsDataAvailable());
        EXPECT_EQ(fetchThread, std::this_thread::get_id());

        if (readyFrame < 0) readyFrame = frame;
        EXPECT_EQ(frame, readyFrame) << "attempt " << attempt;
    }
    // The first frame is the facade's start; the notice comes 0.2 s later.
    EXPECT_GE(readyFrame, 12);
    EXPECT_LE(readyFrame, 14);
}

TEST_F(ReadinessTest, AFailedCheckLeavesRemoteConfigurationOnTheDefaults) {
    // A folder where the events file should be: it cannot be written.
    std::filesystem::create_directories(folder / LocalFiles::kEventsFile);
    AnalyticsDefault& analytics = MakeAnalytics();
    bool available = false;
    analytics.AnalyticAvailable().Subscribe(&analytics, [&] { available = true; });

    Run(3);
    EXPECT_FALSE(analytics.IsReady());
    EXPECT_FALSE(available);
    EXPECT_FALSE(RemoteConfig::Instance().IsInit());
    EXPECT_FALSE(RemoteConfig::Instance().IsDataAvailable());
    EXPECT_EQ(RemoteConfig::Instance().GetIntConfig("remote_rv_reach_n_show", 6), 6);
    EXPECT_EQ(Log::CountRecent("cannot be written"), 1);
}

TEST_F(ReadinessTest, ARunThatEndsDuringTheCheckEndsItsWorker) {
    MakeAnalytics();
    Step(2);
    NewRun();
    Run(1);
    EXPECT_FALSE(RemoteConfig::Instance().IsInit());
}

}  // namespace
