#include "engine/scene/Registry.h"

#include <limits>

#include "engine/scene/Component.h"

std::vector<int> WalkOrder(const Component& component, const std::vector<Ref<Scene>>& open) {
    std::vector<int> key;
    const SceneObject* object = &component.Object();
    // Below any child's index, as an object's components come before its children.
    const std::vector<Component*>& components = object->Components();
    key.push_back(static_cast<int>(std::ranges::find(components, &component) - components.begin()) -
                  std::numeric_limits<int>::max() / 2);
    for (; object; object = object->Parent().Get()) key.push_back(object->SiblingIndex());
    const Scene& scene = component.Object().OwningScene();
    int sceneRank = 0;
    if (&scene != &Scenes::Kept()) {
        sceneRank =
            1 + static_cast<int>(std::ranges::find_if(open, [&](const Ref<Scene>& s) { return s.Get() == &scene; }) -
                                 open.begin());
    }
    key.push_back(sceneRank);
    std::ranges::reverse(key);
    return key;
}

bool IsSearched(const Scene& scene, const std::vector<Ref<Scene>>& open) {
    return &scene == &Scenes::Kept() ||
           std::ranges::any_of(open, [&](const Ref<Scene>& s) { return s.Get() == &scene; });
}
