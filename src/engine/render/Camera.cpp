/*
 * Keeps a registry of cameras and turns world points into viewport fractions, pixels and rays. A
 * point goes through ViewProjection to clip space, is divided by w into viewport fractions, and is
 * then spread over PixelRect. The view, projection and combined matrices are cached, keyed by the
 * object's transform version and by the lens values. The const getters refresh those caches
 * themselves, so a changed field or a moved object needs no notice.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Registry.h"

namespace {

// Built on first call, so that a camera constructed during static initialisation still finds a
// registry to join.
Registry<Camera>& Cameras() {
    static Registry<Camera> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() {
    Cameras().Add(this);
}

std::vector<Ref<Camera>> Camera::AllActive() {
    return Cameras().Active([](const Camera& camera) { return camera.Enabled(); });
}

bool Camera::AnyActive(const std::function<bool(const Camera&)>& test) {
    return Cameras().Any([&test](const Camera& camera) { return camera.Enabled() && test(camera); });
}

Ref<Camera> Camera::Main() {
    // Asked many times a frame: only those that can be the answer are put in order, and there is mostly one.
    const std::vector<Ref<Camera>> tagged = Cameras().Active(
        [](const Camera& camera) { return camera.Enabled() && camera.Object().Tag() == kMainCameraTag; });
    // A tagged camera wins even if it draws into a texture; only the fallback below asks for one
    // without a target.
    if (!tagged.empty()) return tagged.front();
    const std::vector<Ref<Camera>> onScreen =
        Cameras().Active([](const Camera& camera) { return camera.Enabled() && !camera.targetTexture; });
    return onScreen.empty() ? Ref<Camera>() : onScreen.front();
}

Rect Camera::PixelRect() const {
    // With a viewport of {0.5, 0, 0.5, 1} on an 800 by 600 screen this gives {400, 0, 400, 600}.
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Input::ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A view of no height takes an aspect of 1, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Mat4 Camera::ViewMatrix() const {
    const uint32_t version = Object().TransformVersion();
    // The flag is needed beside the version: a first version of 0 would match the initial value
    // and return the identity.
    if (!viewKnown_ || version != viewVersion_) {
        // Composed with a scale of 1, so that scaling the camera's object does not stretch the
        // view.
        view_ = glm::inverse(ComposeMatrix(Object().Position(), Object().Rotation(), Vec3(1)));
        viewVersion_ = version;
        viewKnown_ = true;
    }
    return view_;
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const Lens lens = LensFor(aspect);
    // The lens fields are public and change without a call, so they are compared by value. One
    // projection is held: asking for two aspects in turn works it out each time.
    if (projectionKnown_ && lens == projectionLens_) return projection_;
    if (orthographic) {
        // The size is half the height: a size of 5 at an aspect of 2 shows 20 by 10 units.
        const float halfWidth = orthographicSize * aspect;
        projection_ = glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    } else {
        projection_ = glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    }
    projectionLens_ = lens;
    projectionKnown_ = true;
    return projection_;
}

Mat4 Camera::ViewProjection() const {
    const float aspect = Aspect();
    const Lens lens = LensFor(aspect);
    const uint32_t version = Object().TransformVersion();
    // Keeps a lens of its own, because ProjectionMatrix may have been asked for another aspect
    // since and hold that one instead.
    if (!viewProjectionKnown_ || version != viewProjectionVersion_ || !(lens == viewProjectionLens_)) {
        viewProjection_ = ProjectionMatrix(aspect) * ViewMatrix();
        viewProjectionVersion_ = version;
        viewProjectionLens_ = lens;
        viewProjectionKnown_ = true;
    }
    return viewProjection_;
}

namespace {

Vec3 ToViewport(const Mat4& viewProjection, const Mat4& viewMatrix, Vec3 point) {
    const Vec4 clip = viewProjection * Vec4(point, 1);
    const Vec3 view = viewMatrix * Vec4(point, 1);
    // A point in the camera's own plane has a w near 0, which would divide to infinity. A negative
    // w beyond the threshold is kept, so x and y of a point behind the camera come out mirrored.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Clip x of 2 with w of 4 is 0.5, which lands at 0.75 across the viewport. The depth comes
    // from view space, so it is in units and not in clip range.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 ToScreen(const Rect& pixels, Vec3 v) {
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

}  // namespace

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return ToViewport(ViewProjection(), ViewMatrix(), point);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 v = WorldToViewportPoint(point);
    return ToScreen(PixelRect(), v);
}

void Camera::WorldToScreenPoints(std::span<Vec3> points) const {
    const Mat4 viewProjection = ViewProjection();
    const Mat4 viewMatrix = ViewMatrix();
    const Rect pixels = PixelRect();
    for (Vec3& point : points) point = ToScreen(pixels, ToViewport(viewProjection, viewMatrix, point));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = point * 2.0f - 1.0f;
    // Unprojects the same spot on the near and far planes, at clip depths -1 and 1; the line
    // between them gives the direction.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const Vec3 direction = Normalized(Vec3(farPoint - nearPoint));
    // Perspective rays all leave from the camera's position, while orthographic ones run parallel
    // and each start on the near plane.
    return {orthographic ? Vec3(nearPoint) : Object().Position(), direction};
}

bool Camera::InView(const Bounds& bounds, const Mat4& viewProjection) {
    // Outside when all eight corners lie beyond one and the same side of the view.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the sides: corner 5 takes max x, min y and max z.
        const Vec3 p{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 c = viewProjection * Vec4(p, 1);
        // Compared against w rather than divided by it, so corners with a zero or negative w are
        // still judged rightly.
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    // Errs toward visible: a box outside the view that straddles two sides can still pass, so this
    // suits culling but not exact tests.
    return std::ranges::none_of(outside, [](int count) { return count == 8; });
}

bool Camera::Render() {
    Graphics* graphics = Graphics::Current();
    if (!graphics || !targetTexture) return false;
    graphics->RenderToTarget(*this);
    return true;
}
