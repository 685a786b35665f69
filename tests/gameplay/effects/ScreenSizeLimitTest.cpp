/*
 * Checks that a bar is scaled down near the camera, so that it takes up no more than a set share
 * of the view, and has its own size again far away.
 */
#include "engine/render/Camera.h"
#include "gameplay/effects/ScreenSizeLimit.h"
#include "support/EngineTest.h"

namespace {

using ScreenSizeLimitTest = EngineTest;

TEST_F(ScreenSizeLimitTest, ABarBesideTheCameraShrinksAndGrowsBackAsItGoes) {
    SceneObject& eye = SceneObject::Create("camera");
    eye.SetTag("MainCamera");
    Camera& camera = eye.Add<Camera>();
    SceneObject& bar = SceneObject::Create("bar");
    ScreenSizeLimit& limit = bar.Add<ScreenSizeLimit>();
    limit.height = 0.4f;

    const struct {
        float distance;
        bool shrunk;
    } cases[] = {{2, true}, {8, true}, {40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        bar.SetPosition({0, 0, c.distance});
        Step();
        // At distance d the view is 2 * d * tan(fov / 2) tall, so an unscaled bar's share at 2 is
        // twenty times its share at 40.
        const float viewHeight = 2 * c.distance * std::tan(camera.fieldOfView * 0.5f * kDegToRad);
        const float onScreen = limit.height * bar.LocalScale().y / viewHeight;
        EXPECT_LE(onScreen, limit.tallestOnScreen + 1e-4f);
        if (c.shrunk) {
            EXPECT_NEAR(onScreen, limit.tallestOnScreen, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(bar.LocalScale().y, 1);
        }
    }
}

}  // namespace
