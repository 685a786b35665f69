/*
 * Builds the rides' shapes and solids out of rods, boxes, tubes and turned profiles. `ChuteAt` and
 * `TrackAt` are shared curves: the builders lay the chute and rails along them, and the ride
 * templates take their driving points from the same functions, so a change to either moves both. A
 * placement set with `At` holds for the shapes after it, so builders put it back to the origin
 * when done. Box and solid sizes are halves, and profiles are pairs of radius and height.
 */
#include <cmath>

#include "content/models/Palette.h"
#include "content/props/Surfaces.h"
#include "content/world/WorldModels.h"

using namespace Surfaces;

namespace WorldModels {

namespace {

constexpr float kPlatformHeight = 6;
/// The tower's middle along z; the chute starts at its front edge.
constexpr float kTowerZ = -4.5f;
constexpr float kChuteStart = -3;
constexpr float kChuteLength = 11;
constexpr float kRunOut = 0.45f;
constexpr float kChuteHalfWidth = 1.2f;

constexpr float kTrackHalfX = 9;
// Its near side runs through the station at the origin.
constexpr float kTrackHalfZ = kTrackCentre.z;
// From the centre line to each rail, so the rails lie 1.1 apart.
constexpr float kRailGauge = 0.55f;

// The circle stands upright, with turn 0 at +X and 0.25 at the top. `BuildTrampoline` reads its y
// as z to lay it flat.
Vec3 Circle(float turn, float radius) {
    return {std::cos(turn * 2 * kPi) * radius, std::sin(turn * 2 * kPi) * radius, 0};
}

/// The slope of the chute at that share, degrees down toward +Z.
float ChutePitch(float share) {
    // Compares points 0.01 either side. At the ends the clamp shortens the span, which does no
    // harm, as the angle needs only the ratio of drop to run.
    const Vec3 a = ChuteAt(std::max(share - 0.01f, 0.0f));
    const Vec3 b = ChuteAt(std::min(share + 0.01f, 1.0f));
    return glm::degrees(std::atan2(a.y - b.y, b.z - a.z));
}

/// A square box round the rod from `from` to `to`, which lies across Z, for bodies to stop at.
void SolidRod(PropKit& kit, Vec3 from, Vec3 to, float radius) {
    // The box's z is turned along the rod, so that side gets half the rod's length.
    kit.At(ComposeMatrix((from + to) / 2.0f, LookAlong(to - from, kForward), Vec3(1)));
    kit.Solid({}, {radius, radius, glm::distance(from, to) / 2});
    kit.At(Mat4(1));
}

}  // namespace

Vec3 ChuteAt(float share) {
    // A smooth drop over most of the length, then a level run-out near the ground.
    const float drop = std::min(share / 0.85f, 1.0f);
    // Half a cosine wave from the platform's top, 6.2, down to 0.45: share 0.425 gives drop 0.5
    // and height 3.325, and from share 0.85 on the height stays at 0.45.
    const float height = kRunOut + (kPlatformHeight + 0.2f - kRunOut) * (std::cos(drop * kPi) + 1) / 2;
    return {0, height, kChuteStart + share * kChuteLength};
}

Vec3 TrackAt(float turn) {
    // Starts at the bottom of the oval, heading along +X.
    const float a = (turn - 0.25f) * 2 * kPi;
    // Turn 0 is -90 degrees, where the oval's depth cancels the centre's z and leaves z at 0.
    // Turns past 1 wrap round, which the look-ahead in `BuildTrainTrack` needs at the end of the
    // lap.
    return kTrackCentre + Vec3(std::cos(a) * kTrackHalfX, 0, std::sin(a) * kTrackHalfZ);
}

void BuildSlideFrame(PropKit& kit) {
    kit.Part("posts", Glossy(Palette::kYellow, 0.12f));
    for (float x : {-1.6f, 1.6f}) {
        for (float z : {kTowerZ - 1.6f, kTowerZ + 1.6f}) kit.Rod({x, 0, z}, {x, kPlatformHeight + 2.2f, z}, 0.22f);
    }
    kit.Part("platform", Glossy(kWood, 0.1f)).Box({0, kPlatformHeight, kTowerZ}, {1.9f, 0.2f, 1.9f}, 0.12f);
    kit.Part("roof", Glossy(Palette::kCoral, 0.15f))
        .Turned({0, kPlatformHeight + 2.2f, kTowerZ}, {{2.8f, 0}, {2.6f, 0.3f}, {0.3f, 1.8f}, {0, 1.9f}});
    kit.Part("rails", Glossy(Palette::kMint, 0.12f));
    for (float x : {-1.6f, 1.6f}) {
        kit.Rod({x, kPlatformHeight + 1.3f, kTowerZ - 1.6f}, {x, kPlatformHeight + 1.3f, kTowerZ + 1.6f}, 0.12f);
    }
    // A ladder up the back.
    kit.Part("ladder", Glossy(kWood, 0.1f));
    for (float x : {-0.9f, 0.9f}) kit.Rod({x, 0, kTowerZ - 2.7f}, {x, kPlatformHeight + 1, kTowerZ - 1.7f}, 0.14f);
    for (int rung = 1; rung <= 6; ++rung) {
        const float t = rung / 7.0f;
        // The ladder's sides go 1 forward while they climb 7, so adding `t` to z keeps each rung
        // between them: rung 3 is at height 3, 3/7 forward of the foot.
        const Vec3 at{0, t * (kPlatformHeight + 1), kTowerZ - 2.7f + t};
        kit.Rod(at + Vec3(-0.9f, 0, 0), at + Vec3(0.9f, 0, 0), 0.1f);
    }
    // The chute: a bed of short pieces with rounded sides along its curve.
    constexpr int kPieces = 14;
    for (int piece = 0; piece < kPieces; ++piece) {
        const float share = (piece + 0.5f) / kPieces;
        // Each piece covers 11/14 of a unit, about 0.79, along z. Dividing by the pitch's cosine
        // gives its length on the slope, halved for the box; the extra 0.08 laps neighbours, so
        // that no gaps open along the bend.
        const float length = kChuteLength / kPieces / std::cos(glm::radians(ChutePitch(share))) * 0.5f + 0.08f;
        kit.At(ChuteAt(share), {ChutePitch(share), 0, 0});
        kit.Part("chute", Glossy(Palette::kCoral, 0.2f)).Box({0, -0.15f, 0}, {kChuteHalfWidth, 0.12f, length}, 0.06f);
        kit.Part("sides", Glossy(Palette::kYellow, 0.15f));
        for (float side : {-1.0f, 1.0f}) {
            kit.Box({side * (kChuteHalfWidth + 0.1f), 0.15f, 0}, {0.15f, 0.35f, length}, 0.12f);
        }
        // One solid serves three pieces: it takes the middle one's place and pitch at three times
        // its length.
        if (piece % 3 == 1) kit.Solid({0, -0.15f, 0}, {kChuteHalfWidth + 0.25f, 0.3f, length * 3});
    }
    // Without this the legs and the tower's solid would be placed from the last piece of the
    // chute.
    kit.At(Vec3{});
    kit.Part("legs", Glossy(Palette::kYellow, 0.12f));
    for (float share : {0.45f, 0.7f}) {
        for (float x : {-1.3f, 1.3f})
            kit.Rod({x, 0, ChuteAt(share).z}, {x, ChuteAt(share).y - 0.2f, ChuteAt(share).z}, 0.15f);
    }
    // One block for tower and ladder, from the ground to 7.2 and along z from -7.4 to the
    // platform's front edge at -2.6.
    kit.Solid({0, kPlatformHeight / 2 + 0.6f, kTowerZ - 0.5f}, {1.9f, kPlatformHeight / 2 + 0.6f, 2.4f});
}

void BuildSled(PropKit& kit) {
    kit.Part("sled", Glossy(Palette::kMint, 0.2f)).Box({0, 0.12f, 0}, {0.9f, 0.12f, 1.1f}, 0.1f);
    kit.Part("lip", Glossy(Palette::kCream, 0.2f))
        .Tube([](float t) { return Vec3((t - 0.5f) * 1.6f, 0.2f + std::sin(t * kPi) * 0.25f, 1.05f); }, 0.1f, 8);
}

void BuildTrainTrack(PropKit& kit) {
    constexpr int kSegments = 96;
    kit.Part("rails", Glossy(Color::Hex(0xC9CDE8), 0.3f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Tube(
            [side](float t) {
                const Vec3 at = TrackAt(t);
                // The heading comes from a point slightly further on, and a quarter turn of it on
                // the level points sideways. Shifting along that, rather than scaling the oval,
                // keeps the rails evenly apart.
                const Vec3 ahead = TrackAt(t + 0.001f) - at;
                const Vec3 across = Normalized(Vec3(ahead.z, 0, -ahead.x));
                return at + across * (side * kRailGauge) + Vec3(0, 0.22f, 0);
            },
            0.07f, kSegments);
    }
    kit.Part("sleepers", Glossy(kWood, 0.08f));
    for (int k = 0; k < 40; ++k) {
        const float t = k / 40.0f;
        const Vec3 at = TrackAt(t);
        const Vec3 ahead = TrackAt(t + 0.001f) - at;
        // A sleeper's long side is x, so yaw 0 suits a track along +Z; at turn 0 the heading is +X
        // and the yaw 90.
        kit.At(at, {0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0}).Box({0, 0.08f, 0}, {0.95f, 0.08f, 0.22f}, 0.05f);
    }
    kit.At(Vec3{});
}

// Built facing +Z; the train's template turns it 90 degrees to head along +X.
void BuildLocomotive(PropKit& kit) {
    kit.Part("body", Glossy(Palette::kCoral, 0.2f)).Box({0, 1.1f, 0.9f}, {0.9f, 0.55f, 1.1f}, 0.3f);
    kit.Part("boiler", Glossy(Palette::kCoral, 0.2f));
    // Profiles turn about Y, so 90 degrees about X lays the boiler along Z, from 0.5 to 2.
    kit.At({0, 1.55f, 1.2f}, {90, 0, 0}).Turned({0, -0.7f, 0}, {{0, 0}, {0.65f, 0}, {0.65f, 1.5f}, {0, 1.5f}});
    kit.At(Vec3{});
    kit.Part("chimney", Glossy(kSky, 0.2f)).Turned({0, 2.1f, 1.8f}, {{0, 0}, {0.25f, 0}, {0.45f, 0.7f}, {0, 0.75f}});
    kit.Part("cab", Glossy(Palette::kYellow, 0.15f));
    // Low sides and a roof on posts, high enough over a seated baby's head.
    for (float x : {-0.85f, 0.85f}) kit.Box({x, 1.3f, -0.55f}, {0.12f, 0.5f, 0.7f}, 0.1f);
    kit.Box({0, 1.3f, -1.2f}, {0.95f, 0.5f, 0.12f}, 0.1f);
    for (float x : {-0.85f, 0.85f}) {
        for (float z : {-1.15f, 0.05f}) kit.Rod({x, 1.6f, z}, {x, 3.9f, z}, 0.08f);
    }
    kit.Part("roof", Glossy(kSky, 0.2f)).Box({0, 3.95f, -0.55f}, {1.1f, 0.14f, 0.95f}, 0.12f);
    kit.Part("seat", Glossy(Palette::kCream, 0.1f)).Box({0, 0.75f, -0.55f}, {0.75f, 0.2f, 0.6f}, 0.12f);
    kit.Part("wheels", Glossy(Palette::kYellow, 0.2f));
    for (float z : {-0.7f, 0.4f, 1.4f}) {
        for (float x : {-0.8f, 0.8f}) {
            kit.At({x, 0.45f, z}, {0, 0, 90}).Turned({0, -0.15f, 0}, {{0, 0}, {0.42f, 0}, {0.42f, 0.3f}, {0, 0.3f}});
        }
    }
    kit.At(Vec3{});
}

void BuildTrampoline(PropKit& kit) {
    constexpr float kRadius = 3;
    kit.Part("pad", Glossy(Palette::kCoral, 0.15f));
    kit.Tube(
        [](float t) {
            const Vec3 c = Circle(t, kRadius);
            return Vec3(c.x, kTrampolineHeight, c.y);
        },
        0.32f, 40);
    kit.Part("mat", Matte(Color::Hex(0x5B4A8C)))
        .Turned({0, kTrampolineHeight - 0.1f, 0}, {{0, 0}, {kRadius - 0.2f, 0}, {kRadius - 0.2f, 0.08f}, {0, 0.08f}});
    kit.Part("star", Glossy(Palette::kYellow, 0.15f)).Ball({0, kTrampolineHeight, 0}, {0.8f, 0.06f, 0.8f});
    kit.Part("legs", Glossy(Palette::kMint, 0.15f));
    for (int leg = 0; leg < 6; ++leg) {
        const Vec3 c = Circle(leg / 6.0f, kRadius - 0.2f);
        kit.Rod({c.x * 1.05f, 0, c.y * 1.05f}, {c.x, kTrampolineHeight - 0.2f, c.y}, 0.15f);
    }
    // A square stands in for the round: its sides lie at 2.4, within the rim, and its corners at
    // about 3.4, just beyond it.
    kit.Solid({0, kTrampolineHeight / 2, 0}, {kRadius * 0.8f, kTrampolineHeight / 2 + 0.2f, kRadius * 0.8f});
}

void BuildWheelStand(PropKit& kit) {
    kit.Part("legs", Glossy(Palette::kMint, 0.15f));
    // Less the leg's 0.35, this leaves 1.85 on each side, clear of the gondolas, which reach 1.55.
    for (float z : {-2.2f, 2.2f}) {
        for (float x : {-6.5f, 6.5f}) {
            kit.Rod({x, 0, z}, {0, kHubHeight, z}, 0.35f);
            SolidRod(kit, {x, 0, z}, {0, kHubHeight, z}, 0.35f);
        }
        kit.Rod({-4.0f, 5, z}, {4.0f, 5, z}, 0.25f);
        SolidRod(kit, {-4.0f, 5, z}, {4.0f, 5, z}, 0.25f);
    }
    kit.Part("axle", Glossy(Palette::kYellow, 0.2f)).Rod({0, kHubHeight, -2.5f}, {0, kHubHeight, 2.5f}, 0.45f);
    kit.Part("feet", Glossy(kDarkWood));
    for (float x : {-6.5f, 6.5f}) {
        kit.Box({x, 0.2f, 0}, {0.8f, 0.2f, 2.8f}, 0.15f);
        kit.Solid({x, 1, 0}, {0.8f, 1, 2.8f});
    }
}

void BuildWheel(PropKit& kit) {
    kit.Part("rim", Glossy(Palette::kCoral, 0.2f));
    // Thick and fine enough to read as a circle without smoothed edges: a thinner band, a few pixels across from
    // the lobby, breaks into steps where it runs nearly level.
    for (float z : {-1.1f, 1.1f}) {
        kit.Tube([z](float t) { return Circle(t, kWheelRadius) + Vec3(0, 0, z); }, 0.3f, 96);
    }
    kit.Part("spokes", Glossy(Palette::kCream, 0.15f));
    for (int k = 0; k < kGondolas; ++k) {
        // Spokes end halfway between gondolas. The crossbars below sit at whole steps, the same
        // angles at which the wheel's template hangs the gondolas, so the two must change
        // together.
        const Vec3 out = Circle((k + 0.5f) / kGondolas, kWheelRadius);
        for (float z : {-1.1f, 1.1f}) kit.Rod({0, 0, z}, out + Vec3(0, 0, z), 0.1f);
        const Vec3 tip = Circle(static_cast<float>(k) / kGondolas, kWheelRadius);
        kit.Rod(tip + Vec3(0, 0, -1.1f), tip + Vec3(0, 0, 1.1f), 0.12f);
    }
    kit.Part("hub", Glossy(Palette::kYellow, 0.2f)).Ball({}, {1.1f, 1.1f, 1.3f});
}

void BuildGondola(PropKit& kit) {
    kit.Part("hanger", Glossy(Palette::kCream, 0.15f)).Rod({0, 0, 0}, {0, -0.9f, 0}, 0.12f);
    // Closed underneath: the gondolas ride high over the camera, which sees the roofs from below.
    kit.Part("roof", Glossy(Palette::kYellow, 0.2f))
        .Turned({0, -1.1f, 0}, {{0, 0}, {1.5f, 0}, {1.4f, 0.2f}, {0.3f, 0.5f}, {0, 0.52f}});
    kit.Part("posts", Glossy(Palette::kCream, 0.15f));
    for (float x : {-1.1f, 1.1f}) {
        for (float z : {-1.1f, 1.1f}) kit.Rod({x, -1.1f, z}, {x, kGondolaFloor, z}, 0.09f);
    }
    // Runs from 0.35 under the floor to 0.85 over it, 1.55 at its widest. The gondola collider in
    // the wheel's template repeats the 0.35 and the width, and must follow any change here.
    kit.Part("cup", Glossy(kSky, 0.2f))
        .Turned({0, kGondolaFloor - 0.35f, 0}, {{0, 0}, {1.2f, 0}, {1.5f, 0.5f}, {1.55f, 1.2f}, {0, 1.2f}});
}

}  // namespace WorldModels
