#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// The game's object pool: one first-in, first-out queue of inactive instances per template. Whatever comes and
/// goes in play is taken with `Spawn` and given back with `Despawn`.
class SimplePool {
public:
    /// The room a pool that `Spawn` makes starts with.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    /// The instances of one template.
    class Pool : public std::enable_shared_from_this<Pool> {
    public:
        /// Has room for `initialQuantity` queued instances before the queue grows.
        Pool(Template source, int initialQuantity);

        /// Reuses the instance that waited longest, skipping those destroyed meanwhile, or builds a new one.
        SceneObject& Spawn(Vec3 position, Quat rotation, bool isActive);
        /// A new instance of this pool, out of the queue.
        SceneObject& Make(Vec3 position, Quat rotation);
        /// Deactivates an active instance and queues it; an inactive one is left as it is.
        void Despawn(SceneObject& object);
        /// Queues an instance of this pool that is inactive already.
        void Enqueue(SceneObject& object);

        /// Queued instances, destroyed ones that have not come up yet included.
        int StackCount() const { return static_cast<int>(inactive.size() - oldest); }
        /// Destroys every queued instance.
        void Clear();

        /// Nothing reads it.
        int32_t nextId = 1;

    private:
        /// Oldest first from `oldest` on. Taking one moves `oldest`, so reuse in play allocates nothing.
        std::vector<Ref<SceneObject>> inactive;
        size_t oldest = 0;
        Template source;
    };

    /// On every instance a pool builds. An object without one is not pooled.
    class PoolMember : public Component {
    public:
        /// Shared, so that an instance can still go back to a pool that `ClearPool` forgot.
        std::shared_ptr<Pool> myPool;
    };

    /// Throws for a template that is none.
    static SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation, bool isActive = true);
    /// At the origin, unturned.
    static SceneObject& Spawn(const Template& source, bool isActive = true) { return Spawn(source, {}, {}, isActive); }

    /// The spawned object's T, or none when it has none.
    template <class T>
    static Ref<T> Spawn(const TemplateOf<T>& source, Vec3 position, Quat rotation, bool isActive = true) {
        return Spawn(static_cast<const Template&>(source), position, rotation, isActive).template Get<T>();
    }
    template <class T>
    static Ref<T> Spawn(const TemplateOf<T>& source, bool isActive = true) {
        return Spawn(source, Vec3(), Quat(), isActive);
    }

    /// Queues a pooled object that is active, leaves an inactive one alone and destroys one that is not pooled.
    static void Despawn(Ref<SceneObject> object);

    /// Makes `qty` new instances at the origin and queues them inactive, behind any already queued.
    static std::vector<Ref<SceneObject>> Preload(const Template& source, int qty);
    /// 0 for a template that has no pool.
    static int GetStackCount(const Template& source);
    /// Forgets every pool; no object is destroyed.
    static void ClearPool();
    /// Destroys the queued instances of the template's pool and forgets the pool.
    template <class T>
    static void ClearAllPoolType(const TemplateOf<T>& source) {
        ClearAllPoolType(static_cast<const Template&>(source));
    }
    static void ClearAllPoolType(const Template& source);

private:
    static Pool& EnsurePool(const Template& source, int initialQuantity);
};
