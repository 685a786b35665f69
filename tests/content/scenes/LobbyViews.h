#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/LevelSite.h"
#include "content/scenes/LobbyCamera.h"
#include "core/level/LevelManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace LobbyViews {

/// Wide, square-ish and tall screens, as the lobby is seen on.
inline const Vec2 kScreens[] = {{1280, 720}, {1920, 1080}, {800, 600}, {720, 1280}, {1080, 1920}};

/// Checks every lobby view of the loaded level on every screen: `points` fall on the screen, within `across` of its
/// middle (1 at its sides) and within its height, and clear of the strip at its left that the lobby's buttons stand
/// over; on a screen wide enough that the view's kept picture clears the strip from the middle, the view is as it
/// was framed.
/// `step` runs a frame, for the views to work their poses out again.
inline void ExpectEveryViewShows(std::span<const Vec3> points, float across, const std::function<void()>& step) {
    const Ref<LevelManager> level = LevelManager::Instance;
    ASSERT_TRUE(level && !level->mapCameras.empty());
    SceneObject& eye = SceneObject::Create("main camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.Add<Camera>();
    for (const Vec2& screen : kScreens) {
        Input::SetScreenSize(screen);
        step();
        const float aspect = screen.x / screen.y;
        for (const Ref<VirtualCamera>& view : level->mapCameras) {
            SCOPED_TRACE(testing::Message() << view->Object().Name() << " at " << screen.x << "x" << screen.y);
            view->UpdatePose(0);
            const CameraPose& pose = view->Pose();
            const auto* lobby = dynamic_cast<const LobbyCamera*>(view.Get());
            const float kept = lobby ? lobby->keptAspect : 0;
            if (aspect * (1 - 2 * LevelSite::kLobbyButtonsAcross) >= kept) {
                EXPECT_EQ(pose.fieldOfView, view->fieldOfView);
                EXPECT_EQ(pose.position, view->Object().Position());
            }
            EXPECT_LT(pose.fieldOfView, 70) << "no fish-eye";
            const float up = std::tan(glm::radians(pose.fieldOfView / 2));
            const Quat inverse = glm::inverse(pose.rotation);
            for (const Vec3& at : points) {
                const Vec3 local = inverse * (at - pose.position);
                ASSERT_GT(local.z, 0) << "behind the view";
                const Vec2 seen = Vec2(local.x / (up * aspect), local.y / up) / local.z;
                EXPECT_LE(std::abs(seen.x), across) << "across, at " << at.x << " " << at.y << " " << at.z;
                EXPECT_LE(std::abs(seen.y), 1) << "up, at " << at.x << " " << at.y << " " << at.z;
                EXPECT_GE(seen.x, 2 * LevelSite::kLobbyButtonsAcross - 1)
                    << "under the buttons, at " << at.x << " " << at.y << " " << at.z;
            }
        }
    }
    eye.DestroyNow();
}

/// The corners of the box round everything drawn under `object`.
inline std::vector<Vec3> DrawnCorners(const SceneObject& object) {
    const Bounds box = DrawnBounds(object);
    std::vector<Vec3> corners;
    if (box.min.x > box.max.x) return corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.emplace_back(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z);
    }
    return corners;
}

}  // namespace LobbyViews
