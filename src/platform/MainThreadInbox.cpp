#include "platform/MainThreadInbox.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/time/OutsideCalls.h"

namespace MainThreadInbox {
namespace {

struct Held {
    Callback<> call;
    double afterSeconds;
};

// The program's statics are made before main runs, on the thread that goes on to run the frames.
const std::thread::id mainThread = std::this_thread::get_id();

std::mutex guard;
std::vector<Held> held;

}  // namespace

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void Post(Callback<> call, double afterSeconds) {
    if (OnMainThread()) {
        OutsideCalls::Post(std::move(call), afterSeconds);
        return;
    }
    const std::scoped_lock lock(guard);
    held.push_back({std::move(call), afterSeconds});
}

void Pump() {
    std::vector<Held> taken;
    {
        const std::scoped_lock lock(guard);
        taken.swap(held);
    }
    for (Held& entry : taken) OutsideCalls::Post(std::move(entry.call), entry.afterSeconds);
}

void Drop() {
    const std::scoped_lock lock(guard);
    held.clear();
}

}  // namespace MainThreadInbox
