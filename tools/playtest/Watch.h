#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace playtest {

/// The game state's name, such as "IN_GAME", or "BOOT" until the first state is entered.
std::string GameStateNow();

/// Bytes the heap holds for live allocations now, from the allocator in use (the sanitizer's under it).
double HeapBytes();

/// What a long scripted run must never come to, looked at as it goes: a fault; an AI character that means to
/// walk and has not moved for 20 s of game time; anyone out of the world; a game that has shown no reachable button and
/// no ad for 30 s; a wallet below zero, or other than the starting 300 coins plus the coins the events file says were
/// earned, less those spent. Each finding is one line, "kind: detail", reported once for each cause; the kinds
/// are "fault", "stuck", "outOfWorld", "frozen", "wallet" and "ledger", and the bot adds "stalled" and "growth".
class Watch {
public:
    static constexpr double kStuckSeconds = 20;
    /// A body this close to where it stood has not moved.
    static constexpr float kStillRadius = 0.75f;
    static constexpr double kFrozenSeconds = 30;
    /// Below this height, beyond this distance from the origin, a body has left the world.
    static constexpr float kFloor = -20;
    static constexpr float kFarthest = 1000;
    /// The wallet of a fresh save.
    static constexpr int64_t kStartingGold = 300;

    Watch();

    /// Looks at the game once `seconds` more of the run have passed since the last look. `outside` says the app is
    /// in the background, where nothing on screen is expected to answer.
    void Look(double seconds, bool outside = false);

    const std::vector<std::string>& Violations() const { return violations_; }
    /// A finding of the player's own, such as a game that stays still whatever it taps.
    void Report(std::string line);

private:
    struct Walker {
        Vec3 anchor;
        double still = 0;
        bool reported = false;
    };

    void LookAtCharacters(double gameSeconds);
    void LookAtScreen(double seconds, bool outside);
    void LookAtWallet();
    /// Reads the events written since the last look and holds the wallet to them.
    void LookAtLedger();
    void ReadEvents(const std::filesystem::path& file, uintmax_t from);

    std::vector<std::string> violations_;
    int faults_ = 0;
    std::optional<size_t> faultLine_;
    /// By the life of each character: slot and generation.
    std::map<uint64_t, Walker> walkers_;
    /// Game time at the last look.
    std::optional<double> lastNow_;
    std::map<uint64_t, bool> outOfWorld_;
    double unanswered_ = 0;
    bool frozenReported_ = false;
    bool walletReported_ = false;

    /// The events file as far as it has been read, and the coins its earns and spends come to.
    struct Ledger {
        std::filesystem::path file;
        uintmax_t read = 0;
        int64_t net = 0;
        /// What the wallet held before the first event read: 300 when the file is read from its beginning; when
        /// earlier events have gone with a full file, the wallet at the first look less the events read by then.
        std::optional<int64_t> base;
        bool fromBeginning = true;
        bool reported = false;
    };
    Ledger ledger_;
};

}  // namespace playtest
