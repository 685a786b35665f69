#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"

/// Where a component stands in a walk of the scenes, as `Scenes::FindAll` makes it: the kept objects, then the open
/// scenes oldest first, each tree depth first with an object's components before its children. Lower comes first.
std::vector<int> WalkOrder(const Component& component);

/// Where `Scenes::FindAll` reaches the scene: 0 for the kept objects, from 1 for the open scenes oldest first, and -1
/// for a scene it does not reach. Told without a list of the open scenes made for it: a frame asks many times.
int SearchRank(const Scene& scene);

/// The components of one class that are alive, so that a frame can ask for them without walking the scenes.
/// Each registers itself as it is made; those gone are dropped when next asked for.
template <class T>
class Registry {
public:
    void Add(T* component) { members_.emplace_back(component); }

    /// Those on objects active in the hierarchy and the given test holds of, in the order of `Scenes::FindAll`.
    template <class Keep>
    std::vector<Ref<T>> Active(Keep keep) {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        std::vector<Ref<T>> active;
        for (const Ref<T>& member : members_) {
            if (member->Object().IsActiveInHierarchy() && keep(*member)) active.push_back(member);
        }
        if (active.empty()) return active;
        std::erase_if(active, [](const Ref<T>& member) { return SearchRank(member->Object().OwningScene()) < 0; });
        if (active.size() > 1) {
            std::vector<std::pair<std::vector<int>, Ref<T>>> keyed;
            for (const Ref<T>& member : active) keyed.emplace_back(WalkOrder(*member), member);
            std::ranges::sort(keyed, {}, &std::pair<std::vector<int>, Ref<T>>::first);
            for (size_t i = 0; i < keyed.size(); ++i) active[i] = keyed[i].second;
        }
        return active;
    }

    /// Whether the test holds of any of those `Active` would list, asked in no particular order.
    template <class Test>
    bool Any(Test test) {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        for (const Ref<T>& member : members_) {
            if (!member->Object().IsActiveInHierarchy() || !test(*member)) continue;
            if (SearchRank(member->Object().OwningScene()) >= 0) return true;
        }
        return false;
    }

private:
    std::vector<Ref<T>> members_;
};
