#pragma once

#include <cstdint>
#include <set>

#include "engine/math/Random.h"

namespace playtest {

class Driver;
class Watch;

/// Random fingers, keys, ad outcomes, network outages and trips to the background, from a seeded generator: what a
/// child with the phone, on a bad train line, does to the game. It ends with the network and the ads working, the
/// app in front and every finger lifted.
class Monkey {
public:
    Monkey(Driver& driver, Watch& watch, uint64_t seed);

    void Play(double seconds);

private:
    void Advance(int frames);
    /// Runs a command of the driver as a script would; what it answers does not matter here.
    void Command(const std::string& line);
    void OneAct();
    void Restore();

    Driver& driver_;
    Watch& watch_;
    RandomGenerator random_;
    double clock_ = 0;
    double sinceLook_ = 0;
    bool outside_ = false;
    bool offline_ = false;
    std::set<int> fingers_;
};

}  // namespace playtest
