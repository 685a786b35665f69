#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace Quenda::Crandle {

/// Finds the components that implement an interface, on roots and everything under them. The lists are gathered
/// at the call.
class InterfaceService {
public:
    template <class T>
    static std::vector<Ref<T>> FindOnActiveScene(bool includeInactive) {
        return FindOnScene<T>(Scenes::Active(), includeInactive);
    }

    template <class T>
    static std::vector<Ref<T>> FindOnScene(const Scene& scene, bool includeInactive) {
        std::vector<Ref<T>> found;
        scene.Collect(found, includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
        return found;
    }

    /// Scene by scene, oldest first. The objects kept across loads are in none of them.
    template <class T>
    static std::vector<Ref<T>> FindOnAllScenes(bool includeInactive) {
        std::vector<Ref<T>> found;
        for (const Ref<Scene>& scene : Scenes::Open()) {
            if (scene->IsLoaded())
                scene->Collect(found, includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
        }
        return found;
    }
};

}  // namespace Quenda::Crandle
