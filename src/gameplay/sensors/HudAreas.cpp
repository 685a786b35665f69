#include "gameplay/sensors/HudAreas.h"

#include <algorithm>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

RunStatic<std::vector<Ref<RectTransform>>> Areas;

}  // namespace

namespace HudAreas {

void GiveWayTo(const Ref<RectTransform>& area) {
    if (area) Areas->push_back(area);
}

bool StandAcross(Vec2 min, Vec2 max, float gap) {
    const float scale = Canvas::Scale();
    bool gone = false;
    bool across = false;
    for (const Ref<RectTransform>& area : *Areas) {
        if (!area) {
            gone = true;
            continue;
        }
        if (across || !area->Object().IsActiveInHierarchy()) continue;
        const Rect shown = area->CanvasRect();
        const Vec2 low = shown.Min() * scale;
        const Vec2 high = shown.Max() * scale;
        across = min.x < high.x + gap && low.x < max.x + gap && min.y < high.y + gap && low.y < max.y + gap;
    }
    if (gone) std::erase_if(*Areas, [](const Ref<RectTransform>& area) { return !area; });
    return across;
}

}  // namespace HudAreas
