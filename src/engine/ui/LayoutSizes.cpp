/*
 * Answers layout questions about one element from its components. Preferred starts with the
 * element's own size and lets a better source replace it: an enabled layout group, which may ask
 * Preferred of its children in turn, or else a graphic. The layout element and then the minimum
 * have the last word. Disabled components are passed over throughout.
 */
#include "engine/ui/LayoutSizes.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace LayoutSizes {

Vec2 Preferred(const RectTransform& rect, float width) {
    const SceneObject& object = rect.Object();
    const Ref<RectTransform> parent = rect.ParentRect();
    Vec2 size = rect.SizeIn(parent ? parent->Size() : Vec2(0));
    bool found = false;
    if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->Enabled()) {
        size = group->PreferredSize(rect, width);
        found = true;
    }
    if (!found) {
        for (Component* component : object.Components()) {
            const auto* graphic = ComponentAs<const Graphic>(component);
            if (!graphic || !graphic->Enabled()) continue;
            // The first enabled graphic with an answer wins; one with none, such as a RawImage
            // without a texture, leaves the question to the next.
            if (const std::optional<Vec2> wanted = graphic->PreferredSize(width)) {
                size = *wanted;
                break;
            }
        }
    }
    if (const Ref<LayoutElement> element = object.Get<LayoutElement>(); element && element->Enabled()) {
        // Each axis is overridden by itself, so a set width can stand with a measured height.
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return glm::max(size, Minimum(rect));
}

Vec2 Minimum(const RectTransform& rect) {
    const Ref<LayoutElement> element = rect.Get<LayoutElement>();
    if (!element || !element->Enabled()) return Vec2(0);
    // Unset values are -1 and count as 0.
    return glm::max(Vec2(element->minWidth, element->minHeight), Vec2(0));
}

Vec2 Flexible(const RectTransform& rect) {
    const Ref<LayoutElement> element = rect.Get<LayoutElement>();
    if (!element || !element->Enabled()) return Vec2(0);
    return glm::max(Vec2(element->flexibleWidth, element->flexibleHeight), Vec2(0));
}

bool TakesPart(const SceneObject& object) {
    if (!object.IsActive() || !object.Get<RectTransform>()) return false;
    const Ref<LayoutElement> element = object.Get<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace LayoutSizes
