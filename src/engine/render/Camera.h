#pragma once

#include <memory>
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

    /// The pixels it draws into: its part of the target texture or of the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
    /// For a view of that width over height.
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// x and y in [0, 1] across the viewport from its bottom left, z the distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// In pixels from the bottom left of the screen or target.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ViewportPointToRay(Vec2 point) const;

    /// Whether any of the box lies within the view.
    bool Sees(const Bounds& bounds) const { return InView(bounds, ViewProjection()); }
    static bool InView(const Bounds& bounds, const Mat4& viewProjection);

    /// Draws now into `targetTexture`. False when there is no target or nothing to draw with (a run without a
    /// window); the texture is then left as it was.
    bool Render();
};
