#include "platform/LocalServicesFixture.h"

#include "engine/storage/Settings.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/review/ReviewService.h"

namespace {

TEST_F(LocalServicesTest, AnswerOnALaterFrameAndNeverInsideTheCall) {
    const Tracked owner;
    LocalRemoteConfig remote(std::nullopt);
    int answers = 0;
    const Callback<> count(&owner, [&] { ++answers; });

    remote.Fetch(0, count);
    remote.SetDefaults({{"a", "1"}}, count);
    // An empty optional means success, so the starting value must be a text that neither success
    // nor a real error would leave.
    std::optional<std::string> launchError = "not yet";
    ReviewService::Default().RequestReviewFlow(
        {&owner, [&](ReviewService::Requested requested) {
             ++answers;
             // Inside a lambda this returns from the lambda alone, which is enough to keep the
             // ticket from being read when there is none.
             ASSERT_TRUE(requested.ticket);
             ReviewService::Default().LaunchReviewFlow(
                 *requested.ticket, {&owner, [&](std::optional<std::string> error) { launchError = error; }});
             // A launch asked for inside another answer must also wait, so the value is still
             // untouched here.
             EXPECT_EQ(launchError, "not yet");
         }});
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(remote.Text("a"));

    Step();
    EXPECT_EQ(answers, 1);  // the review request
    Run(0.2);
    // The fetch and the defaults add two answers to the review's one.
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(launchError, std::nullopt);
    EXPECT_EQ(remote.Text("a"), "1");

    // A ticket used once is spent.
    ReviewService::Default().LaunchReviewFlow({1},
                                              {&owner, [&](std::optional<std::string> error) { launchError = error; }});
    Step();
    EXPECT_EQ(launchError, "INVALID_REQUEST");
}

TEST(LocalReachabilityTest, FindsADefaultRouteInTheSystemsTables) {
    constexpr std::string_view heading = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // The IPv6 table has no heading and names the interface in its last column, unlike the IPv4
    // one, where it comes first.
    constexpr std::string_view ipv6Default =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
        "00000400 00000001 00000000 00000003 wlan0\n";
    struct Case {
        std::string ipv4;
        std::string_view ipv6;
        Reachability expected;
    };
    // The first two tables differ only in the interface name, so the name alone decides between
    // local and carrier network. Flags are hexadecimal bits with 1 meaning up: 0003 has it, 0002
    // does not. An IPv4 table with only its heading still counts as online when the IPv6 table has
    // a default route.
    const Case cases[] = {
        {std::string(heading) + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", "",
         Reachability::ReachableViaLocalAreaNetwork},
        {std::string(heading) + "rmnet0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n", "",
         Reachability::ReachableViaCarrierDataNetwork},
        // A local subnet alone, or a default route that is down, leads nowhere.
        {std::string(heading) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", "",
         Reachability::NotReachable},
        {std::string(heading) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n", "",
         Reachability::NotReachable},
        {std::string(heading), ipv6Default, Reachability::ReachableViaLocalAreaNetwork},
        {"", "", Reachability::NotReachable},
    };
    for (const Case& table : cases) {
        EXPECT_EQ(LocalReachability::FromRouteTables(table.ipv4, table.ipv6), table.expected) << table.ipv4;
    }
}

TEST_F(LocalServicesTest, ReachabilityIsOnlineUnlessTheDeviceIsAsked) {
    LocalReachability reachability;
    EXPECT_EQ(reachability.InternetReachability(), Reachability::ReachableViaLocalAreaNetwork);
    // The same object changes its answer after this, so the setting is looked up on each call and
    // not kept from construction.
    Settings::LoadText(R"({"network": "device"})", "settings.json");
    // The expected value comes from the live tables, so the test does not depend on how the
    // machine running it is connected.
    const std::string routes = ReadBytes("/proc/net/route");
    EXPECT_EQ(reachability.InternetReachability(),
              LocalReachability::FromRouteTables(routes, ReadBytes("/proc/net/ipv6_route")));
}

}  // namespace
