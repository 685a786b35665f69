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
#include "engine/ui/Canvas.h"

namespace LobbyViews {

/// Wide, square-ish and tall screens, as the lobby is seen on.
inline const Vec2 kScreens[] = {{1280, 720}, {1920, 1080}, {800, 600},  {2400, 1080},
                                {720, 1280}, {1080, 1920}, {1080, 2400}};

/// In the lobby's reference pixels, how far down from the screen's top its rows (coins, level, keys) reach and how
/// far up from its foot the PLAY button does.
inline constexpr float kRowsDown = 280;
inline constexpr float kPlayUp = 270;

/// Checks every lobby view of the loaded level on every screen: `points` fall on the screen, within `across` of its
/// middle (1 at its sides) and within its height, and clear of the strip at its left that the lobby's buttons stand
/// over; on a screen wide enough that the view's kept picture clears the strip from the middle, the view is as it
/// was framed, and on a tall one the points lie in the band between the lobby's rows and its PLAY button.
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
        // Of the height, from -1 at the foot to 1 at the top, the band between the PLAY button and the rows.
        const float scale = Canvas::ScaleFor(screen);
        const float bandTop = 1 - 2 * kRowsDown * scale / screen.y;
        const float bandFoot = 2 * kPlayUp * scale / screen.y - 1;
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
            if (lobby && aspect < 1) {
                // Where the framed picture's top looks down at the ground, a tall screen's does too, rather than
                // over it into bare sky.
                const Vec3 framed = glm::normalize(lobby->target - view->Object().Position());
                if (-framed.y > std::sin(glm::radians(view->fieldOfView / 2))) {
                    EXPECT_LT((pose.rotation * Vec3(0, up, 1)).y, 0) << "the top looks into the sky";
                }
            }
            for (const Vec3& at : points) {
                const Vec3 local = inverse * (at - pose.position);
                ASSERT_GT(local.z, 0) << "behind the view";
                const Vec2 seen = Vec2(local.x / (up * aspect), local.y / up) / local.z;
                EXPECT_LE(std::abs(seen.x), across) << "across, at " << at.x << " " << at.y << " " << at.z;
                EXPECT_LE(std::abs(seen.y), 1) << "up, at " << at.x << " " << at.y << " " << at.z;
                EXPECT_GE(seen.x, 2 * LevelSite::kLobbyButtonsAcross - 1)
                    << "under the buttons, at " << at.x << " " << at.y << " " << at.z;
                if (aspect < 1) {
                    EXPECT_LE(seen.y, bandTop) << "under the rows, at " << at.x << " " << at.y << " " << at.z;
                    EXPECT_GE(seen.y, bandFoot) << "under PLAY, at " << at.x << " " << at.y << " " << at.z;
                }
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
