/*
 * Builds a key that sorts components as a scene walk meets them, gathered upwards and then
 * reversed: scene rank, sibling indices from the root, then the component's own place, as in {1,
 * 0, 3, 1 - 1073741823}.
 */
#include "engine/scene/Registry.h"

#include <limits>

#include "engine/scene/Component.h"

std::vector<int> WalkOrder(const Component& component) {
    std::vector<int> key;
    const SceneObject* object = &component.Object();
    // Below any child's index, as an object's components come before its children.
    const std::vector<Component*>& components = object->Components();
    key.push_back(static_cast<int>(std::ranges::find(components, &component) - components.begin()) -
                  std::numeric_limits<int>::max() / 2);
    for (; object; object = object->Parent().Get()) key.push_back(object->SiblingIndex());
    key.push_back(SearchRank(component.Object().OwningScene()));
    std::ranges::reverse(key);
    return key;
}
