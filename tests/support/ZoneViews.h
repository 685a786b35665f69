#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderZone.h"
#include "support/OffscreenScreen.h"

/// A view from which the rooms' zones are checked: a named eye looking at a point, printed with its triangle counts
/// when `reported`.
struct ZoneView {
    std::string name;
    Vec3 eye;
    Vec3 lookAt;
    bool reported = true;
};

/// Draws every view with the zones off and on: the zones may change no more than a crack's worth of pixels, and
/// leave out a sixth of the triangles or more over all the views. What rises above the yard is meant to go from the
/// rooms' views, so here the yard holds only what stands within its box.
inline void ExpectZonesLeaveOutNothingThatShows(Graphics& graphics, Camera& camera,
                                                const std::vector<Ref<RenderZone>>& zones,
                                                const std::vector<ZoneView>& views) {
    constexpr Vec2Int kSize = OffscreenScreen::kSize;
    const auto draw = [&](bool zoned, int& triangles) {
        for (const Ref<RenderZone>& zone : zones) zone->SetEnabled(zoned);
        graphics.RenderFrame(kSize);
        triangles = graphics.LastFrame().triangles;
        return graphics.ReadScreen(kSize);
    };
    std::vector<Ref<RenderZone>> holdingAbove;
    for (const Ref<RenderZone>& zone : zones) {
        if (!zone->holdsWhatRisesAbove) continue;
        zone->holdsWhatRisesAbove = false;
        holdingAbove.push_back(zone);
    }
    int without = 0;
    int with = 0;
    for (const ZoneView& view : views) {
        SCOPED_TRACE(view.name);
        camera.Object().SetPosition(view.eye);
        camera.Object().LookAt(view.lookAt);
        int all = 0;
        int culled = 0;
        const Image whole = draw(false, all);
        const Image zoned = draw(true, culled);
        int differ = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) differ += whole.At(x, y) != zoned.At(x, y);
        }
        // The unzoned picture may show the lawn through the odd crack between wall panels.
        EXPECT_LE(differ, 3) << "pixels that the zones changed";
        EXPECT_LE(culled, all);
        without += all;
        with += culled;
        if (view.reported)
            std::printf("%-44s %6d triangles, %6d with the rooms' zones\n", view.name.c_str(), all, culled);
    }
    EXPECT_LT(with, without * 17 / 20) << "the zones leave out a sixth of the triangles or more";
    for (const Ref<RenderZone>& zone : holdingAbove) zone->holdsWhatRisesAbove = true;
}
