#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"

/// Where a component stands in a walk of the scenes, as `Scenes::FindAll` makes it: the kept objects, then the open
/// scenes oldest first, each tree depth first with an object's components before its children. Lower comes first.
std::vector<int> WalkOrder(const Component& component, const std::vector<Ref<Scene>>& open);

/// Whether `Scenes::FindAll` reaches the scene: the kept objects or an open one.
bool IsSearched(const Scene& scene, const std::vector<Ref<Scene>>& open);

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
        const std::vector<Ref<Scene>> open = Scenes::Open();
        std::erase_if(active, [&](const Ref<T>& member) { return !IsSearched(member->Object().OwningScene(), open); });
        if (active.size() > 1) {
            std::vector<std::pair<std::vector<int>, Ref<T>>> keyed;
            for (const Ref<T>& member : active) keyed.emplace_back(WalkOrder(*member, open), member);
            std::ranges::sort(keyed, {}, &std::pair<std::vector<int>, Ref<T>>::first);
            for (size_t i = 0; i < keyed.size(); ++i) active[i] = keyed[i].second;
        }
        return active;
    }

    /// Whether the test holds of any of those `Active` would list, asked in no particular order.
    template <class Test>
    bool Any(Test test) {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        std::vector<Ref<Scene>> open;
        bool opened = false;
        for (const Ref<T>& member : members_) {
            if (!member->Object().IsActiveInHierarchy() || !test(*member)) continue;
            if (!opened) open = Scenes::Open();
            opened = true;
            if (IsSearched(member->Object().OwningScene(), open)) return true;
        }
        return false;
    }

private:
    std::vector<Ref<T>> members_;
};
