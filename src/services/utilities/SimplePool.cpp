/*
 * Reuses scene objects instead of destroying them, with one pool for each template. Spawn takes
 * the longest-waiting inactive object or makes a new one; each made object carries a PoolMember
 * pointing to its pool, which is how Despawn finds the way back. The queue is a vector whose front
 * is the index oldest, so taking an object moves no elements.
 */
#include "services/utilities/SimplePool.h"

#include <map>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"

namespace {

/// Keyed by the template's identity, which all its copies share. Made on first use, like any run static.
RunStatic<std::map<const void*, std::shared_ptr<SimplePool::Pool>>> pools;

}  // namespace

SimplePool::Pool::Pool(Template source, int initialQuantity) : source(std::move(source)) {
    // A negative quantity would turn into a huge unsigned size, hence the floor of 0.
    inactive.reserve(std::max(initialQuantity, 0));
}

SceneObject& SimplePool::Pool::Spawn(Vec3 position, Quat rotation, bool isActive) {
    SceneObject* object = nullptr;
    while (!object && oldest < inactive.size()) object = inactive[oldest++].Get();
    // Entries that have become null were skipped above, so the queue may run out without yielding
    // an object.
    if (oldest == inactive.size()) {
        inactive.clear();
        oldest = 0;
    }
    if (!object) object = &Make(position, rotation);
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(isActive);
    return *object;
}

SceneObject& SimplePool::Pool::Make(Vec3 position, Quat rotation) {
    SceneObject& object = source.Spawn(position, rotation);
    object.Add<PoolMember>().myPool = shared_from_this();
    return object;
}

void SimplePool::Pool::Despawn(SceneObject& object) {
    // Stops a second despawn from queueing the same object twice.
    if (!object.IsActive()) return;
    object.SetActive(false);
    Enqueue(object);
}

void SimplePool::Pool::Enqueue(SceneObject& object) {
    // With 10 slots and 5 taken, the 5 used ones are erased and oldest returns to 0.
    if (oldest > 0 && oldest >= inactive.size() / 2) {
        // Half the queue is taken: close the gap rather than let it grow.
        inactive.erase(inactive.begin(), inactive.begin() + static_cast<std::ptrdiff_t>(oldest));
        oldest = 0;
    }
    inactive.emplace_back(object);
}

void SimplePool::Pool::Clear() {
    for (size_t i = oldest; i < inactive.size(); ++i) {
        if (inactive[i]) inactive[i]->Destroy();
    }
    inactive.clear();
    oldest = 0;
}

SceneObject& SimplePool::Spawn(const Template& source, Vec3 position, Quat rotation, bool isActive) {
    if (!source) throw std::invalid_argument("SimplePool cannot spawn a template that is none");
    return EnsurePool(source, DEFAULT_POOL_SIZE).Spawn(position, rotation, isActive);
}

void SimplePool::Despawn(Ref<SceneObject> object) {
    if (!object) return;
    const Ref<PoolMember> member = object->Get<PoolMember>();
    // Objects that no pool made are destroyed instead.
    if (!member || !member->myPool) return object->Destroy();
    member->myPool->Despawn(*object);
}

std::vector<Ref<SceneObject>> SimplePool::Preload(const Template& source, int qty) {
    Pool& pool = EnsurePool(source, qty);
    std::vector<Ref<SceneObject>> made;
    for (int i = 0; i < qty; ++i) {
        SceneObject& object = pool.Make({}, {});
        object.SetActive(false);
        made.emplace_back(object);
        // Queued directly, because Despawn ignores an object that is already inactive.
        pool.Enqueue(object);
    }
    return made;
}

int SimplePool::GetStackCount(const Template& source) {
    // Uses find, so asking does not create a pool.
    const auto found = pools->find(source.Id());
    return found == pools->end() ? 0 : found->second->StackCount();
}

void SimplePool::ClearPool() {
    pools->clear();
}

void SimplePool::ClearAllPoolType(const Template& source) {
    if (!pools.Exists()) Log::Info("pool null");
    const auto found = pools->find(source.Id());
    if (found == pools->end()) {
        Log::Info("not ct,eturn");
        return;
    }
    found->second->Clear();
    pools->erase(found);
}

SimplePool::Pool& SimplePool::EnsurePool(const Template& source, int initialQuantity) {
    std::shared_ptr<Pool>& pool = (*pools)[source.Id()];
    // The quantity counts only when the pool is first made.
    if (!pool) pool = std::make_shared<Pool>(source, initialQuantity);
    return *pool;
}
