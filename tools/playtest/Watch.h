#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace playtest {

/// The game state's name, such as "IN_GAME", or "BOOT" until the first state is entered.
std::string GameStateNow();

/// What a long scripted run must never come to, looked at as it goes: a fault; an AI character that means to
/// walk and has not moved for 20 s; anyone out of the world; a game that has shown no reachable button and no ad
/// for 30 s; a wallet below zero. Each finding is one line, "kind: detail", reported once for each cause; the kinds
/// are "fault", "stuck", "outOfWorld", "frozen" and "wallet", and the bot adds "stalled".
class Watch {
public:
    static constexpr double kStuckSeconds = 20;
    static constexpr double kFrozenSeconds = 30;
    /// Below this height, beyond this distance from the origin, a body has left the world.
    static constexpr float kFloor = -20;
    static constexpr float kFarthest = 1000;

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

    void LookAtCharacters(double seconds);
    void LookAtScreen(double seconds, bool outside);
    void LookAtWallet();

    std::vector<std::string> violations_;
    int faults_ = 0;
    std::optional<size_t> faultLine_;
    /// By the life of each character: slot and generation.
    std::map<uint64_t, Walker> walkers_;
    std::map<uint64_t, bool> outOfWorld_;
    double unanswered_ = 0;
    bool frozenReported_ = false;
    bool walletReported_ = false;
};

}  // namespace playtest
