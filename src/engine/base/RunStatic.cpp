/*
 * Lists the run's statics in order of first use and resets them backwards.
 */
#include "engine/base/RunStatic.h"

#include <utility>
#include <vector>

namespace RunStatics {
namespace {

std::vector<std::pair<void*, void (*)(void*)>>& InUse() {
    static std::vector<std::pair<void*, void (*)(void*)>> statics;
    return statics;
}

}  // namespace

void Register(void* self, void (*reset)(void*)) {
    InUse().emplace_back(self, reset);
}

void ResetAll() {
    while (!InUse().empty()) {
        const auto [self, reset] = InUse().back();
        // Removed before the reset, since a destructor may register another static, which the loop
        // then also resets.
        InUse().pop_back();
        reset(self);
    }
}

}  // namespace RunStatics
