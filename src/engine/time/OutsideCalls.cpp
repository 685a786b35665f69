/*
 * Holds posted calls until the launch clock reaches their time, then runs and removes them.
 */
#include "engine/time/OutsideCalls.h"

#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

namespace OutsideCalls {
namespace {

struct Posted {
    Callback<> call;
    double dueAt;
};

RunStatic<std::vector<Posted>> posted;

}  // namespace

void Post(Callback<> call, double afterSeconds) {
    posted->push_back({std::move(call), Time::SinceLaunch() + afterSeconds});
}

void Step() {
    // The count is fixed first, so a call posted by a callback waits for the next `Step`. Each
    // call is moved out before it runs, since posting may reallocate the vector.
    for (size_t i = 0, count = posted->size(); i < count; ++i) {
        if ((*posted)[i].dueAt <= Time::SinceLaunch()) std::exchange((*posted)[i].call, nullptr)();
    }
    std::erase_if(*posted, [](const Posted& entry) { return !entry.call; });
}

}  // namespace OutsideCalls
