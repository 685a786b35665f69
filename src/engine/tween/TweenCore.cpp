#include "engine/tween/TweenRecord.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

// How tweens are kept, started, stepped, completed and killed.

namespace TweenCore {
namespace {

// Frame times add up in floats: a frame that lands this close to the end ends the tween.
constexpr double kEndTolerance = 1e-6;

constexpr uint32_t kChunkBits = 6;
constexpr uint32_t kChunk = 1u << kChunkBits;

struct Pool {
    /// Records in chunks that never move, since a callback may be running on any of them.
    std::vector<std::unique_ptr<TweenRecord[]>> chunks;
    uint32_t size = 0;
    std::vector<uint32_t> free;
    /// Top-level tweens in the order they were made; killed ones leave on the next step.
    std::vector<TweenId> running;
    uint32_t seeds = 0;
};

RunStatic<Pool> pool;

/// `Find`, written out where it is asked: every step asks it several times of every tween.
inline TweenRecord* Look(TweenId id) {
    if (!pool.Exists()) return nullptr;
    Pool& p = *pool;
    if (id.index >= p.size) return nullptr;
    TweenRecord& r = p.chunks[id.index >> kChunkBits][id.index & (kChunk - 1)];
    return r.inUse && r.generation == id.generation ? &r : nullptr;
}

/// A setter may throw (a reference gone none): that is a fault, and the end of the tween.
bool ApplySafely(TweenId id, TweenRecord& r, int loop, float t) {
    try {
        Apply(id, r, loop, t);
        return true;
    } catch (const std::exception& error) {
        Faults::Report(error, typeid(Tween));
        Kill(id, false);
        return false;
    }
}

/// Calls back; false when the callback ended the tween or sent it elsewhere.
bool Call(TweenId id, Callback<> TweenRecord::*which) {
    TweenRecord* r = Look(id);
    if (!r) return false;
    // Most tweens have nothing to call back on most steps: then nothing can have ended or moved it meanwhile.
    if (!(r->*which)) {
        if (Wanted(*r)) return true;
        Kill(id, false);
        return false;
    }
    const uint32_t epoch = r->epoch;
    (r->*which)();
    r = Look(id);
    if (!r || r->epoch != epoch) return false;
    // The callback may have destroyed the target.
    if (Wanted(*r)) return true;
    Kill(id, false);
    return false;
}

/// Reads the start values and calls back; false when that ended the tween.
bool Start(TweenId id) {
    TweenRecord& r = *Look(id);
    r.started = true;
    try {
        ReadStart(r);
    } catch (const std::exception& error) {
        Faults::Report(error, typeid(Tween));
        Kill(id, false);
        return false;
    }
    return Call(id, &TweenRecord::onStart);
}

int LoopAt(const TweenRecord& r, double position) {
    // Positions are never negative, so cutting off the fraction is the floor.
    constexpr double kMostLoops = 1e9;
    int loop = r.duration > 0 ? static_cast<int>(std::min(position / r.duration, kMostLoops)) : 0;
    if (!r.IsInfinite()) loop = std::min(loop, std::max(r.loops, 1) - 1);
    return std::max(loop, 0);
}

float ShareOfLoop(const TweenRecord& r, double position, int loop) {
    return r.duration > 0 ? static_cast<float>((position - loop * static_cast<double>(r.duration)) / r.duration) : 1;
}

/// Sends a child of a sequence back to `elapsed`, with no callbacks, so that it plays again. Before its start in
/// the sequence `elapsed` is negative.
void Rewind(TweenId id, double elapsed) {
    TweenRecord* r = Look(id);
    if (!r || !r->started) return;
    if (r->complete && elapsed >= r->Length()) return;
    elapsed = std::max(elapsed, 0.0);
    r->complete = false;
    r->completing = false;
    r->elapsed = elapsed;
    const double position = std::max(0.0, elapsed - r->delay);
    r->loopsDone = LoopAt(*r, position);
    ApplySafely(id, *r, r->loopsDone, ShareOfLoop(*r, position, r->loopsDone));
}

void Free(TweenId id) {
    TweenRecord& r = *Look(id);
    ++r.generation;
    r.inUse = false;
    // Let go of whatever the functions hold now rather than when the record is next used.
    r.get = {};
    r.set = {};
    r.onStart = r.onUpdate = r.onLoop = r.onComplete = r.onKill = {};
    r.object = {};
    r.children.clear();
    pool->free.push_back(id.index);
}

}  // namespace

void PlaceChildren(TweenId sequence, double time) {
    TweenRecord* r = Look(sequence);
    const double last = r->childTime;
    r->childTime = time;
    // Going back, the later children give way first, so that the earlier ones have the last word.
    if (time < last) {
        for (size_t i = r->children.size(); i-- > 0;) {
            Rewind(r->children[i].id, time - r->children[i].start);
            if (!(r = Look(sequence))) return;
        }
    }
    for (size_t i = 0; i < r->children.size(); ++i) {
        const TweenChild child = r->children[i];
        if (time < child.start) continue;
        const TweenRecord* played = Look(child.id);
        if (!played) continue;
        GoTo(child.id, std::min(time - child.start, played->Length()));
        if (!(r = Look(sequence)) || r->childTime != time) return;
    }
}

TweenId Create(TweenKind kind, Owner target) {
    Pool& p = *pool;
    uint32_t index;
    if (p.free.empty()) {
        index = p.size++;
        if (index >> kChunkBits == p.chunks.size()) p.chunks.push_back(std::make_unique<TweenRecord[]>(kChunk));
    } else {
        index = p.free.back();
        p.free.pop_back();
    }
    TweenRecord& r = p.chunks[index >> kChunkBits][index & (kChunk - 1)];
    // What a record has grown stays with it, so that a warm frame allocates nothing.
    auto points = std::move(r.points);
    auto path = std::move(r.path);
    auto children = std::move(r.children);
    auto curve = std::move(r.curve);
    const uint32_t generation = r.generation;
    r = TweenRecord();
    r.points = std::move(points);
    r.points.clear();
    r.path = std::move(path);
    r.children = std::move(children);
    r.children.clear();
    r.curve = std::move(curve);

    r.generation = generation;
    r.inUse = true;
    r.kind = kind;
    r.target = target;
    r.owner = target;
    r.seed = ++p.seeds;
    if (kind == TweenKind::Sequence) r.ease.ease = Ease::Linear;
    const TweenId id{index, generation};
    p.running.push_back(id);
    return id;
}

TweenRecord* Find(TweenId id) {
    return Look(id);
}

void GoTo(TweenId id, double elapsed) {
    TweenRecord* r = Look(id);
    if (!r || r->complete) return;
    if (!Wanted(*r)) return Kill(id, false);
    r->elapsed = elapsed;
    if (!r->started) {
        if (elapsed < r->delay || !Start(id)) return;
        r = Look(id);
    }
    const double position = std::max(0.0, r->elapsed - r->delay);
    if (!r->IsInfinite() && position >= r->duration * static_cast<double>(r->loops) - kEndTolerance) {
        return Finish(id);
    }
    const int loop = LoopAt(*r, position);
    while (r->loopsDone < loop) {
        // The loop left behind ends where it should, for its callbacks and a sequence's parts.
        if (!ApplySafely(id, *r, r->loopsDone, 1)) return;
        if (!(r = Look(id))) return;
        ++r->loopsDone;
        if (!Call(id, &TweenRecord::onLoop)) return;
        r = Look(id);
    }
    r->loopsDone = loop;
    if (!ApplySafely(id, *r, loop, ShareOfLoop(*r, position, loop))) return;
    Call(id, &TweenRecord::onUpdate);
}

void Finish(TweenId id) {
    TweenRecord* r = Look(id);
    if (!r || r->complete || r->completing) return;
    r->completing = true;
    if (!r->started && !Start(id)) return;
    r = Look(id);
    const int last = r->IsInfinite() ? r->loopsDone : std::max(r->loops, 1) - 1;
    r->elapsed = r->delay + static_cast<double>(r->duration) * (last + 1);
    r->loopsDone = last + 1;
    if (!ApplySafely(id, *r, last, 1)) return;
    if (!Call(id, &TweenRecord::onUpdate) || !Call(id, &TweenRecord::onLoop)) return;
    Look(id)->complete = true;
    if (!Call(id, &TweenRecord::onComplete)) return;
    r = Look(id);
    r->completing = false;
    if (r->autoKill && !r->nested) Kill(id, false);
}

void Kill(TweenId id, bool complete) {
    TweenRecord* r = Look(id);
    if (!r || r->killing) return;
    if (complete && !r->complete) {
        Finish(id);
        if (!(r = Look(id)) || r->killing) return;
    }
    r->killing = true;
    for (size_t i = 0; i < r->children.size(); ++i) Kill(r->children[i].id, false);
    Call(id, &TweenRecord::onKill);
    Free(id);
}

void Restart(TweenId id, bool includeDelay) {
    TweenRecord* r = Look(id);
    if (!r || r->killing) return;
    ++r->epoch;
    r->complete = false;
    r->completing = false;
    r->playing = true;
    r->loopsDone = 0;
    r->elapsed = includeDelay ? 0 : r->delay;
    if (r->started) ApplySafely(id, *r, 0, 0);
}

void Nest(TweenId id) {
    TweenRecord* r = Look(id);
    if (!r) return;
    r->nested = true;
    r->speedBased = false;
    if (r->IsInfinite()) r->loops = 1;
}

void StepAll() {
    Pool& p = *pool;
    for (size_t i = 0, count = p.running.size(); i < count; ++i) {
        const TweenId id = p.running[i];
        const TweenRecord* r = Look(id);
        if (!r || r->nested || !r->playing || r->complete) continue;
        const double delta = r->unscaled ? Time::RealDelta() : Time::Delta();
        GoTo(id, r->elapsed + delta);
    }
    std::erase_if(p.running, [](TweenId id) {
        const TweenRecord* r = Look(id);
        return !r || r->nested;
    });
}

int KillTarget(Owner target, bool complete) {
    int count = 0;
    for (size_t i = 0; pool.Exists() && i < pool->running.size(); ++i) {
        const TweenId id = pool->running[i];
        const TweenRecord* r = Look(id);
        if (!r || r->nested || !(r->target == target)) continue;
        ++count;
        Kill(id, complete);
    }
    return count;
}

int CompleteTarget(Owner target) {
    int count = 0;
    for (size_t i = 0; pool.Exists() && i < pool->running.size(); ++i) {
        const TweenId id = pool->running[i];
        const TweenRecord* r = Look(id);
        if (!r || r->nested || r->complete || !(r->target == target)) continue;
        ++count;
        Finish(id);
    }
    return count;
}

bool IsTweening(Owner target) {
    if (!pool.Exists()) return false;
    for (const TweenId id : pool->running) {
        const TweenRecord* r = Look(id);
        if (r && !r->nested && !r->complete && r->target == target) return true;
    }
    return false;
}

int ActiveCount() {
    int count = 0;
    if (!pool.Exists()) return 0;
    for (const TweenId id : pool->running) {
        const TweenRecord* r = Look(id);
        if (r && !r->nested) ++count;
    }
    return count;
}

}  // namespace TweenCore
