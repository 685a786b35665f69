#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"

namespace {

/// Every camera made and not yet gone; the dead are dropped when next asked for.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

/// Where the camera stands in a walk of the scenes: its scene, the sibling index of each object down from the
/// root, then its place among the object's components, below any child's index as components come first.
std::vector<int> WalkOrder(const Camera& camera, const std::vector<Ref<Scene>>& open) {
    std::vector<int> key;
    const SceneObject* object = &camera.Object();
    const std::vector<Component*>& components = object->Components();
    key.push_back(static_cast<int>(std::ranges::find(components, &camera) - components.begin()) -
                  std::numeric_limits<int>::max() / 2);
    for (; object; object = object->Parent().Get()) key.push_back(object->SiblingIndex());
    const Scene& scene = camera.Object().OwningScene();
    int sceneRank = 0;
    if (&scene != &Scenes::Kept()) {
        sceneRank = 1 + static_cast<int>(std::ranges::find_if(open, [&](const Ref<Scene>& s) {
                                              return s.Get() == &scene;
                                          }) - open.begin());
    }
    key.push_back(sceneRank);
    std::ranges::reverse(key);
    return key;
}

}  // namespace

Camera::Camera() {
    Registry().emplace_back(this);
}

std::vector<Ref<Camera>> Camera::AllActive() {
    std::vector<Ref<Camera>>& registry = Registry();
    std::erase_if(registry, [](const Ref<Camera>& camera) { return !camera; });
    std::vector<Ref<Camera>> active;
    for (const Ref<Camera>& camera : registry) {
        if (camera->IsActiveAndEnabled()) active.push_back(camera);
    }
    if (active.empty()) return active;
    // Only those in the kept objects or an open scene, as a walk of the scenes would find them.
    const std::vector<Ref<Scene>> open = Scenes::Open();
    std::erase_if(active, [&](const Ref<Camera>& camera) {
        const Scene& scene = camera->Object().OwningScene();
        return &scene != &Scenes::Kept() &&
               std::ranges::none_of(open, [&](const Ref<Scene>& s) { return s.Get() == &scene; });
    });
    if (active.size() > 1) {
        std::vector<std::pair<std::vector<int>, Ref<Camera>>> keyed;
        for (const Ref<Camera>& camera : active) keyed.emplace_back(WalkOrder(*camera, open), camera);
        std::ranges::sort(keyed, {}, &std::pair<std::vector<int>, Ref<Camera>>::first);
        for (size_t i = 0; i < keyed.size(); ++i) active[i] = keyed[i].second;
    }
    return active;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> firstOnScreen;
    for (const Ref<Camera>& camera : AllActive()) {
        if (camera->Object().Tag() == kMainCameraTag) return camera;
        if (!firstOnScreen && !camera->targetTexture) firstOnScreen = camera;
    }
    return firstOnScreen;
}

Rect Camera::PixelRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Input::ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::ViewMatrix() const {
    return glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const Vec3 view = ViewMatrix() * Vec4(point, 1);
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 v = WorldToViewportPoint(point);
    const Rect pixels = PixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = point * 2.0f - 1.0f;
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const Vec3 direction = Normalized(Vec3(farPoint - nearPoint));
    return {orthographic ? Vec3(nearPoint) : Object().Position(), direction};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const Rect rect = PixelRect();
    const Vec2 size = glm::max(rect.Size(), Vec2(1));
    return ViewportPointToRay((pixels - rect.Min()) / size);
}

bool Camera::InView(const Bounds& bounds, const Mat4& viewProjection) {
    // Outside when all eight corners lie beyond one and the same side of the view.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 c = viewProjection * Vec4(p, 1);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

bool Camera::Render() {
    Graphics* graphics = Graphics::Current();
    if (!graphics || !targetTexture) return false;
    graphics->RenderToTarget(*this);
    return true;
}
