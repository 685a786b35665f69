#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "MetaSteps.h"
#include "engine/storage/KeyValueStore.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kThumbtacks = "NewWeaponShopButton.weaponChooseButton#0";  // on the trap tab
constexpr const char* kThumbtacksKey = "weapon_data_save_1";

/// A `playtest` process on a data folder, talked to a line at a time, that can be killed at any moment.
class Child {
public:
    Child(const std::string& program, const fs::path& folder) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        in_ = fdopen(input[1], "w");
        out_ = fdopen(output[0], "r");
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        Kill();
        if (in_) fclose(in_);
        if (out_) fclose(out_);
    }

    /// Sends the line without waiting for its answer.
    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), in_);
        std::fflush(in_);
    }

    /// The answer to the line; null once the child is gone.
    Json Ask(const std::string& line) {
        Send(line);
        std::string answer;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) answer += static_cast<char>(c);
        return answer.empty() ? Json() : Json::parse(answer, nullptr, false);
    }

    /// True when it died of the kill and not before.
    bool Kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = 0;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

/// Coins and the trap's stock as the file holds them.
struct Saved {
    int gold = 0;
    int traps = 0;
};

Saved Read(const fs::path& folder) {
    const KeyValueStore store(folder / "save.sqlite");
    const Json trap = Json::parse(store.GetString(kThumbtacksKey, "{}"), nullptr, false);
    return {store.GetInt("GOLD", 300), trap.is_object() ? trap.value("count", 0) : 0};
}

/// Coins in minus coins out, by the events written from byte `from` on.
int GoldMoved(const fs::path& folder, std::streamoff from) {
    std::ifstream in(folder / "events.jsonl", std::ios::binary);
    in.seekg(from);
    int net = 0;
    for (std::string line; std::getline(in, line);) {
        const Json event = Json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("kind", "") != "event") continue;
        const Json params = event.value("params", Json::object());
        if (params.value("currency", "") != "Gold") continue;
        const int volume = params.value("volume", 0);
        if (event["name"] == "earn") net += volume;
        if (event["name"] == "spend") net -= volume;
    }
    return net;
}

std::streamoff EventsSize(const fs::path& folder) {
    std::error_code error;
    const auto size = fs::file_size(folder / "events.jsonl", error);
    return error ? 0 : static_cast<std::streamoff>(size);
}

// The game killed at moments around buying a trap in the shop, from just before the tap to just after the save:
// each time the next run loads the save, and the trap, its price and the spend event are there together or not at
// all.
TEST(PurchaseKillTest, AKillAroundAPurchaseNeverPartsTheItemFromItsPriceOrItsEvent) {
    const char* program = std::getenv("TIPTOE_PLAYTEST");
    if (!program) GTEST_SKIP() << "run by its own ctest case, which names the playtest program";
    const MetaSteps::KeptSave save;
    const fs::path folder = save.Options().dataDir;
    {
        playtest::Driver driver(save.Options());
        ASSERT_TRUE(MetaSteps::Has(MetaSteps::ReachLobby(driver)["buttons"], "UiMainLobby.btnTapToPlay"));
        KeyValueStore::Current().SetInt("GOLD", 5000);
        MetaSteps::Answer(driver, "run 0.1");
    }

    std::mt19937 random(20270104);
    int bought = 0;
    constexpr int kKills = 4;
    Saved before = Read(folder);
    std::streamoff events = EventsSize(folder);
    // Each start after a kill is where its outcome is judged: the save loaded, and any events of its last saved
    // frame written.
    for (int kill = 0; kill <= kKills; ++kill) {
        SCOPED_TRACE(kill);
        Child child(program, folder);
        child.Ask("ads fill");
        Json state = child.Ask("state");
        for (int i = 0; i < 120 && !MetaSteps::Has(state["buttons"], "NewShopUI.shopButton"); ++i) {
            if (MetaSteps::Has(state["buttons"], "Ad.close")) child.Ask("tap Ad.close");
            child.Ask("run 0.25");
            state = child.Ask("state");
        }
        ASSERT_EQ(state["faults"], 0) << "the save did not load cleanly: " << state.dump();
        ASSERT_TRUE(MetaSteps::Has(state["buttons"], "NewShopUI.shopButton")) << state.dump();
        if (kill > 0) {
            const Saved after = Read(folder);
            const int paid = before.gold - after.gold;
            const int got = after.traps - before.traps;
            EXPECT_TRUE((got == 0 && paid == 0) || (got == 1 && paid > 0))
                << "coins " << before.gold << " -> " << after.gold << ", traps " << before.traps << " -> "
                << after.traps;
            EXPECT_EQ(GoldMoved(folder, events), -paid) << "the events tell another story than the save";
            bought += got;
        }
        if (kill == kKills) break;
        before = Read(folder);
        events = EventsSize(folder);

        child.Ask("tap NewShopUI.shopButton");
        child.Ask("run 0.5");
        child.Ask("tap NewShopUI.tabTrap");
        child.Ask(std::string("tap ") + kThumbtacks);
        // The buy lands within a frame or two of the tap and the save at that frame's end; the kills spread over
        // that time, the first before the tap is read and the last well after the save.
        child.Send("tap NewShopUI.buyButton");
        child.Send("run 1");
        const int spread[] = {0, 3000, 8000, 40000};
        std::uniform_int_distribution<int> jitter(0, 2000);
        std::this_thread::sleep_for(std::chrono::microseconds(spread[kill] + jitter(random)));
        EXPECT_TRUE(child.Kill()) << "the game ended by itself";
    }
    // The last kill comes long after the save, so at least that purchase landed.
    EXPECT_GE(bought, 1);
}

}  // namespace
