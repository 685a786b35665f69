/*
 * Gathers findings about a running game by polling it: every Look compares the fault count, the
 * characters, the screen, the wallet and the events file with what earlier looks remembered, and
 * adds a line to the violations when one breaks its rule. Character checks run on game time, the
 * screen check on the seconds the caller passes in. Flags and timers kept between looks hold a
 * lasting problem to one line. The ledger check follows the events file by byte offset and weighs
 * the sum of its gold events against the wallet.
 */
#include "playtest/Watch.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator answers for the heap under it; its header does not come with every compiler.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/level/LevelManager.h"
#include "engine/base/Faults.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/characters/Character.h"
#include "platform/EventsFile.h"
#include "platform/ads/AdsOnScreen.h"

namespace playtest {
namespace {

/// An agent with less than this left to walk has arrived.
constexpr float kArrived = 1.5f;

// Slot 3 with generation 7 gives 0x300000007. A later life in the same slot has another
// generation, so it inherits neither the timer nor the reported flags of the one before. The cast
// comes before the shift so that the slot lands in the upper half.
uint64_t LifeKey(const Tracked& tracked) {
    const Lifetime life = tracked.Life();
    return (static_cast<uint64_t>(life.slot) << 32) | life.generation;
}

std::string Where(Vec3 p) {
    return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", p.x, p.y, p.z);
}

bool InPlay() {
    return GameStateNow() == "IN_GAME" && LevelManager::Instance && LevelManager::Instance->isActualPlaying &&
           Time::Scale() > 0;
}

/// The character walks by its navigation agent and has somewhere to go.
bool MeansToWalk(const Character& character) {
    // The agent must be known to exist, be active and have a path before its distance is asked
    // for. That distance may still be infinite or NaN, which counts as not walking, as does
    // exactly 1.5.
    const Ref<NavAgent> agent = character.NavAgent();
    if (!agent || !agent->IsActiveAndEnabled() || agent->IsStopped() || !agent->HasPath()) return false;
    if (!character.CanMove()) return false;
    const float left = agent->RemainingDistance();
    return std::isfinite(left) && left > kArrived;
}

}  // namespace

double HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks it maps directly, as it does for large requests, apart from those in its
    // arenas, so live memory is the sum of both.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

std::string GameStateNow() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || !game->GameStateController || !game->GameStateController->HasEnteredAState()) return "BOOT";
    return GameStateName(static_cast<GameState>(game->CurrentGameState()));
}

// Faults from before the watch are the baseline and don't count. With no events file for the run
// the ledger path stays empty, which turns the ledger check off. An ".old" file beside it means
// earlier events were moved away, so the starting wallet can't be assumed.
Watch::Watch() : faults_(Faults::Count()) {
    if (const std::optional<std::filesystem::path>& file = EventsFile::ForRun().File()) {
        ledger_.file = *file;
        std::error_code error;
        ledger_.fromBeginning = !std::filesystem::exists(std::filesystem::path(*file) += ".old", error);
    }
}

void Watch::Report(std::string line) {
    violations_.push_back(std::move(line));
}

void Watch::Look(double seconds, bool outside) {
    // One line for all the faults of this watch, kept up to date.
    if (Faults::Count() > faults_) {
        std::string line =
            fmt::format("fault: {} while watched, the run's first: {}", Faults::Count() - faults_, Faults::First());
        if (faultLine_) {
            violations_[*faultLine_] = std::move(line);
        } else {
            // An index stays good when the vector grows, where a pointer to the line would not.
            faultLine_ = violations_.size();
            Report(std::move(line));
        }
    }
    // A character can only walk while the game runs: behind an ad card or in the background it stands still with
    // the rest of the world, and at a slower pace it has longer to arrive.
    const double now = Time::Now();
    // The first look has no earlier time to measure from and adds nothing to the timers.
    LookAtCharacters(lastNow_ ? now - *lastNow_ : 0);
    lastNow_ = now;
    LookAtScreen(seconds, outside);
    LookAtWallet();
    LookAtLedger();
}

void Watch::LookAtCharacters(double gameSeconds) {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) {
        walkers_.clear();
        return;
    }
    const bool playing = InPlay();
    for (const Ref<Character>& character : level->characters) {
        if (!character || !character->Object().IsActiveInHierarchy()) continue;
        const uint64_t key = LifeKey(*character);
        const Vec3 at = character->Object().Position();
        // The finite tests are needed because a NaN compares false with both limits and would pass
        // for in the world.
        const bool lost = !std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) || at.y < kFloor ||
                          glm::length(Vec2(at.x, at.z)) > kFarthest;
        if (lost && !outOfWorld_[key]) {
            outOfWorld_[key] = true;
            Report(fmt::format("outOfWorld: a character of role {} is at {} in scene {}, {:.1f} s into the run",
                               static_cast<int>(character->Role()), Where(at), Scenes::Active().BuildIndex(),
                               Time::Now()));
        }
        if (HasRole(character->Role(), Role::Manual) || !character->IsAlive()) continue;
        Walker& walker = walkers_[key];
        // Outside play the timer is neither advanced nor cleared, so a stall goes on counting
        // after a pause.
        if (!playing) continue;
        // The anchor is where the body last counted as moving, not where it was at the last look,
        // so slow progress adds up: at 0.1 a look, the eighth look is 0.8 away, beyond 0.75, and
        // restarts the timer. The reported flag is left alone here, which keeps it to one line a
        // life.
        if (!MeansToWalk(*character) || glm::distance(walker.anchor, at) > kStillRadius) {
            walker.anchor = at;
            walker.still = 0;
            continue;
        }
        walker.still += gameSeconds;
        if (walker.still >= kStuckSeconds && !walker.reported) {
            walker.reported = true;
            Report(
                fmt::format("stuck: a character of role {} has meant to walk for {:.0f} s and stays at {}, {:.1f} "
                            "from where it is going",
                            static_cast<int>(character->Role()), walker.still, Where(at),
                            character->NavAgent()->RemainingDistance()));
        }
    }
}

void Watch::LookAtScreen(double seconds, bool outside) {
    if (outside || AdOnScreen() || !UiSystem::ReachableButtons().empty()) {
        unanswered_ = 0;
        // Unlike the stuck flag, this one is cleared once the screen answers, so a second freeze
        // gets its own line.
        frozenReported_ = false;
        return;
    }
    unanswered_ += seconds;
    if (unanswered_ >= kFrozenSeconds && !frozenReported_) {
        frozenReported_ = true;
        Report(fmt::format("frozen: no button a finger can reach and no ad for {:.0f} s, in {}, time scale {}",
                           unanswered_, GameStateNow(), Time::Scale()));
    }
}

void Watch::LookAtWallet() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!game || walletReported_) return;
    const int gold = game->Profile.GetGold();
    const int keys = game->Profile.GetKey();
    if (gold < 0 || keys < 0) {
        walletReported_ = true;
        Report(fmt::format("wallet: {} gold and {} keys", gold, keys));
    }
}

}  // namespace playtest

namespace playtest {

void Watch::ReadEvents(const std::filesystem::path& file, uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(from));
    for (std::string line; std::getline(in, line);) {
        // A line still being written is read again, whole, at the next look.
        if (in.eof()) break;
        // Counts the newline that getline drops; with the binary open this keeps the offset equal
        // to bytes in the file. It comes before the filters, so skipped lines are not read again.
        ledger_.read += line.size() + 1;
        if (line.find("\"Gold\"") == std::string::npos) continue;
        // With exceptions off, a malformed line yields a discarded value, which is not an object
        // and is skipped below.
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("kind", "") != "event") continue;
        const std::string name = event.value("name", "");
        if (name != "earn" && name != "spend") continue;
        const nlohmann::json& params = event["params"];
        if (!params.is_object() || params.value("currency", "") != "Gold" || !params["volume"].is_number()) continue;
        const auto volume = std::llround(params["volume"].get<double>());
        ledger_.net += name == "earn" ? volume : -volume;
    }
}

void Watch::LookAtLedger() {
    const Ref<GameManager> game = GameManager::Instance;
    if (ledger_.file.empty() || ledger_.reported || !game) return;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(ledger_.file, error);
    if (error) return;
    // ReadEvents moves the offset itself, so the old position is copied first and the offset set
    // to zero only after the rest of ".old" has been added to the net.
    if (size < ledger_.read) {
        // The file grew full and began anew: the rest of the old one first.
        const uintmax_t read = ledger_.read;
        ReadEvents(std::filesystem::path(ledger_.file) += ".old", read);
        ledger_.read = 0;
    }
    if (size > ledger_.read) ReadEvents(ledger_.file, ledger_.read);

    const int gold = game->Profile.GetGold();
    // Set once and then kept. With 1200 gold and a net of -50 at the first look, the base is 1250;
    // after earning 100 the net is 50 and the wallet must hold 1300.
    if (!ledger_.base) ledger_.base = ledger_.fromBeginning ? kStartingGold : gold - ledger_.net;
    if (gold != *ledger_.base + ledger_.net) {
        ledger_.reported = true;
        Report(fmt::format("ledger: the wallet holds {} gold, but the events say {} {} {} = {}, in {}", gold,
                           *ledger_.base, ledger_.net < 0 ? "-" : "+", std::abs(ledger_.net),
                           *ledger_.base + ledger_.net, GameStateNow()));
    }
}

}  // namespace playtest
