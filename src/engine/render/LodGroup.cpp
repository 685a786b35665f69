/*
 * Estimates what fraction of the view's height the object fills and picks the first level whose
 * threshold it reaches.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Camera.h"

int LodGroup::LevelFor(const Camera& camera, float bias) const {
    float fraction = 0;
    if (camera.orthographic) {
        fraction = size / (2 * camera.orthographicSize);
    } else {
        const float distance = glm::distance(camera.Object().Position(), Object().Position());
        // At distance 10 with a 90 degree field the view is 20 high, so an unscaled object of size
        // 2 fills 0.1.
        const float viewHeight = 2 * distance * std::tan(camera.fieldOfView * 0.5f * kDegToRad);
        fraction = viewHeight > 1e-6f ? size * Object().WorldScale().y / viewHeight : kInfinity;
    }
    fraction *= bias;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (fraction >= levels[i].screenHeight) return static_cast<int>(i);
    }
    return -1;
}
