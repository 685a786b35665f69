#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

/// Bodies on this layer show through whatever stands in front of them, as a flat tint.
struct SeeThroughLayer {
    int layer = 0;
    Color tint;
};

/// A view of the scenes: on the screen, or into its target texture. Looks along its object's forward axis.
/// Cameras draw in order of `depth`, those with a target texture first.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the view's height in units, when orthographic.
    float orthographicSize = 5;
    /// In fractions of the screen or target, from the bottom left.
    Rect viewport{0, 0, 1, 1};
    LayerMask cullingMask = LayerMask::All();
    ClearFlags clearFlags = ClearFlags::Sky;
    Color backgroundColor = Color::Hex(0x8FD8D0);
    float depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;
    std::vector<SeeThroughLayer> seeThrough;

    Camera();

    /// The first active camera tagged "MainCamera", else the first active one that draws on the screen.
    static Ref<Camera> Main();
    /// The cameras that are active and enabled, in the order of `Scenes::FindAll`. Kept up by the cameras
    /// themselves, so that asking each frame walks no scene.
    static std::vector<Ref<Camera>> AllActive();
    /// Whether the test holds of any of `AllActive`, without putting them in order.
    static bool AnyActive(const std::function<bool(const Camera&)>& test);

    /// The pixels it draws into: its part of the target texture or of the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    /// For a view of that width over height.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ViewProjection() const;

    /// x and y in [0, 1] across the viewport from its bottom left, z the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// In pixels from the bottom left of the screen or target.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// Each point, in place, as `WorldToScreenPoint` puts it: the view is read once for all of them.
    void WorldToScreenPoints(std::span<Vec3> points) const;
    Ray ViewportPointToRay(Vec2 point) const;

    /// Whether any of the box lies within the view.
    bool Sees(const Bounds& bounds) const { return InView(bounds, ViewProjection()); }
    static bool InView(const Bounds& bounds, const Mat4& viewProjection);

    /// Draws now into `targetTexture`. False when there is no target or nothing to draw with (a run without a
    /// window); the texture is then left as it was.
    bool Render();

private:
    /// What a projection is made from.
    struct Lens {
        float fieldOfView = 0;
        float aspect = 0;
        float nearClip = 0;
        float farClip = 0;
        float orthographicSize = 0;
        bool orthographic = false;
        bool operator==(const Lens&) const = default;
    };
    Lens LensFor(float aspect) const {
        return {fieldOfView, aspect, nearClip, farClip, orthographicSize, orthographic};
    }

    // The matrices as last worked out, with what they were worked out from: name tags, the aim and the fader
    // project many points a frame through a camera that stands still meanwhile.
    mutable Mat4 view_{1};
    mutable uint32_t viewVersion_ = 0;
    mutable bool viewKnown_ = false;
    mutable Mat4 projection_{1};
    mutable Lens projectionLens_;
    mutable bool projectionKnown_ = false;
    mutable Mat4 viewProjection_{1};
    mutable uint32_t viewProjectionVersion_ = 0;
    mutable Lens viewProjectionLens_;
    mutable bool viewProjectionKnown_ = false;
};
