/*
 * Checks the component that watches the connection, freezes game time while offline and thaws it
 * afterwards. A fake network service, switched by the fixture's online flag, answers its queries
 * and counts them. Connects and disconnects are gathered as "+" and "-" in one string, so a test
 * sees their order and number at once.
 */
#include "services/connectivity/InternetChecker.h"

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "platform/reachability/ReachabilityService.h"
#include "support/EngineTest.h"

using namespace Vorlen;

namespace {

class SwitchedNetwork final : public ReachabilityService {
public:
    // Keeps a reference to the flag, not a copy, so a test can switch the network after the
    // service is installed.
    explicit SwitchedNetwork(bool& online) : online_(online) {}
    Reachability InternetReachability() override {
        ++checks;
        return online_ ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    }
    int checks = 0;

private:
    bool& online_;
};

class InternetCheckerTest : public EngineTest {
protected:
    InternetCheckerTest() {
        auto service = std::make_unique<SwitchedNetwork>(online);
        // Taken before the move: the service then belongs to ReachabilityService, and this pointer
        // just reads the counter.
        network = service.get();
        ReachabilityService::Use(std::move(service));
    }

    InternetChecker& MakeChecker() {
        InternetChecker& checker = SceneObject::Create("Checker").Add<InternetChecker>();
        InternetChecker::OnInternetConnected().Subscribe(&checker, [this] { events += "+"; });
        InternetChecker::OnInternetDisconnected().Subscribe(&checker, [this] { events += "-"; });
        return checker;
    }

    bool online = true;
    SwitchedNetwork* network = nullptr;
    std::string events;
};

TEST_F(InternetCheckerTest, StaysQuietWhileConnectedAndChecksEveryFiveSeconds) {
    MakeChecker();
    Run(10.05);
    // One check at the start, one at 5 s and one at 10 s.
    EXPECT_EQ(network->checks, 3);
    EXPECT_EQ(events, "");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(InternetCheckerTest, FreezesWhileOfflineAndThawsToTheScaleItFound) {
    online = false;
    MakeChecker();
    Step(2);
    EXPECT_EQ(events, "-");
    EXPECT_EQ(Time::Scale(), 0);
    const int checks = network->checks;
    Run(3.02);
    // Offline the checks come every second, and they go on although the time scale is 0. On game
    // time they would stop and the game could never thaw.
    EXPECT_EQ(network->checks, checks + 3);

    online = true;
    Run(1.1);
    EXPECT_EQ(events, "-+");
    EXPECT_EQ(Time::Scale(), 1);

    // Dropped while paused, it goes back to the pause.
    Time::SetScale(0.5f);
    Step();
    online = false;
    // Just over the five seconds between checks while online, so the drop is noticed wherever in
    // the interval it falls.
    Run(5.1);
    EXPECT_EQ(Time::Scale(), 0);
    online = true;
    Run(1.1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(events, "-+-+");
}

}  // namespace
