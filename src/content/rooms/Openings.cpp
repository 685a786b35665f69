#include "content/rooms/Openings.h"

#include "content/props/Surfaces.h"
#include "content/rooms/Panels.h"
#include "engine/modelling/MeshEdit.h"

using namespace Surfaces;

namespace Openings {

namespace {

constexpr float kFrameWidth = 0.4f;
/// How far frames stand proud of the wall's faces.
constexpr float kProud = 0.15f;
/// How far a window's shutters stand off the wall's outer face, and half their thickness.
constexpr float kShutterGap = 0.04f;
constexpr float kShutterThickness = 0.08f;
constexpr Color kShutter = Color::Hex(0x86D3C9);
constexpr Color kShutterPanel = Color::Hex(0x6DBDB3);
/// Larger than any of a window's plain boxes: one cell a face.
constexpr float kPlainCell = 20;
/// How far a window's sky stands outside the wall: within the frame, which hides the lining of the gap from the
/// grounds.
constexpr float kSkyOut = 0.1f;

float Smooth(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

}  // namespace

void DoorFrame(PropKit& kit, float width, float height, float thickness) {
    const float depth = thickness / 2 + kProud;
    kit.Part("frame", Glossy(Palette::kCream, 0.1f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({side * (width / 2 + kFrameWidth / 2), (height + kFrameWidth) / 2, 0},
                {kFrameWidth / 2, (height + kFrameWidth) / 2, depth}, 0.08f);
    }
    kit.Box({0, height + kFrameWidth / 2, 0}, {width / 2 + kFrameWidth, kFrameWidth / 2, depth}, 0.08f);
}

void DoorWing(PropKit& kit, float width, float height) {
    const float half = width / 2 - 0.1f;
    kit.Part("wing", Glossy(Palette::kHoney, 0.1f))
        .Box({half + 0.05f, height / 2, 0}, {half, height / 2 - 0.05f, 0.15f}, 0.1f);
    kit.Part("panels", Glossy(Color::Hex(0xF2C083), 0.1f));
    for (float y : {height * 0.28f, height * 0.7f}) {
        for (float z : {-0.17f, 0.17f}) kit.Box({half + 0.05f, y, z}, {half - 0.6f, height * 0.17f, 0.05f}, 0.05f);
    }
    kit.Part("knob", Glossy(Palette::kYellow, 0.4f));
    for (float z : {-0.35f, 0.35f}) kit.Ball({width - 0.7f, height * 0.47f, z}, Vec3(0.22f));
    kit.Solid({half + 0.05f, height / 2, 0}, {half, height / 2 - 0.05f, 0.15f});
}

void Window(PropKit& kit, float width, float sill, float height, float thickness, bool outdoors) {
    const float depth = thickness / 2 + kProud;
    const float middle = sill + height / 2;
    kit.Part("frame", Glossy(Palette::kCream, 0.1f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({side * (width / 2 + kFrameWidth / 2), middle, 0}, {kFrameWidth / 2, height / 2 + kFrameWidth, depth},
                0.08f);
    }
    kit.Box({0, sill + height + kFrameWidth / 2, 0}, {width / 2, kFrameWidth / 2, depth}, 0.08f)
        .Box({0, sill - 0.25f, 0.3f}, {width / 2 + 0.7f, 0.25f, depth + 0.3f}, 0.1f);
    if (outdoors) {
        // The sill outside too, and a shutter folded back against the boards on either side: plain boxes, which keep
        // a window's triangles few.
        const auto plain = [&kit](Vec3 centre, Vec3 half) { kit.Piece(Panels::Box(centre, half, kPlainCell)); };
        plain({0, sill - 0.25f, -depth - 0.3f}, {width / 2 + 0.7f, 0.25f, 0.3f});
        const float shutter = width * 0.42f;
        const float shutterZ = -(thickness / 2 + kShutterGap + kShutterThickness);
        // Painted on the frame's cream, in the same draw: mint, their panels a deeper shade.
        const auto tint = [](Color paint) {
            return [paint](Vec3, Color) {
                return Color{paint.r / Palette::kCream.r, paint.g / Palette::kCream.g, paint.b / Palette::kCream.b, 1};
            };
        };
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (width / 2 + kFrameWidth + shutter / 2);
            kit.Paint(tint(kShutter));
            plain({x, middle, shutterZ}, {shutter / 2, height / 2 + kFrameWidth, kShutterThickness});
            kit.Paint(tint(kShutterPanel));
            for (float y : {middle - height / 4 - 0.1f, middle + height / 4 + 0.1f}) {
                plain({x, y, shutterZ - kShutterThickness}, {shutter / 2 - 0.35f, height / 4 - 0.15f, 0.05f});
            }
        }
        kit.Paint({});
    }
    // Panes two by two.
    kit.Box({0, middle, 0}, {0.1f, height / 2, 0.12f}, 0.05f).Box({0, middle, 0}, {width / 2, 0.1f, 0.12f}, 0.05f);

    // Seen from the grounds, glass in the middle of the wall, a pale sky-blue that catches the light.
    Surface glass = Glowing(Color::Hex(0xCDEBF7), 0.7f);
    glass.gloss = 0.5f;
    kit.FacePart("glass", glass).Piece(MeshEdit::Grid(1, 1, [=](float u, float v, Vec3& p, Vec3& n) {
        p = {(v - 0.5f) * width, sill + u * height, 0};
        n = -kForward;
    }));

    // The sky stands a little outside, pale at the bottom and deeper blue at the top. It faces the room alone: from
    // outside, its back would stand off the wall as a bare blue board.
    kit.FacePart("sky", Glowing(kWhite, 1))
        .Paint([=](Vec3 p, Color) {
            return Lerp(Color::Hex(0xE6F8FF), Color::Hex(0x72C8FF), (p.y - sill + 1) / (height + 2));
        })
        .Piece(MeshEdit::Grid(4, 1, [=](float u, float v, Vec3& p, Vec3& n) {
            p = {(v - 0.5f) * (width + 3), sill - 1 + u * (height + 2), -thickness / 2 - kSkyOut};
            n = kForward;
        }));
    // Its sides line the gap between the wall and the sky, so that a view along the wall never sees past its edge.
    for (float side : {-1.0f, 1.0f}) {
        kit.Piece(MeshEdit::Grid(4, 1, [=](float u, float v, Vec3& p, Vec3& n) {
            p = {side * width / 2, sill + u * height, -thickness / 2 - v * kSkyOut};
            n = -side * kRight;
        }));
        kit.Piece(MeshEdit::Grid(1, 4, [=](float u, float v, Vec3& p, Vec3& n) {
            p = {(u - 0.5f) * width, side > 0 ? sill + height : sill, -thickness / 2 - v * kSkyOut};
            n = -side * kUp;
        }));
    }
    kit.Paint({});

    // Curtains gathered to each side, fuller toward the floor, in soft folds.
    kit.SheetPart("curtains", Glossy(Palette::kYellow, 0.05f));
    const float top = sill + height + 0.9f;
    const float drop = height + 1.6f;
    for (float side : {-1.0f, 1.0f}) {
        kit.Piece(MeshEdit::Grid(kit.IsFine() ? 8 : 5, kit.IsFine() ? 18 : 9, [=](float u, float v, Vec3& p, Vec3& n) {
            // Narrow where the tie-back gathers them, fuller below, and drawn a little over the panes at the foot.
            const float spread = 0.75f + 1.3f * Smooth(0.3f, 1, u) + 0.3f * Smooth(0.3f, 0, u);
            const float folds = 6 * kPi * v;
            p = {side * (width / 2 + 1.0f - v * spread), top - u * drop, depth + 0.35f + 0.1f * std::sin(folds)};
            n = {-side * std::cos(folds) * 0.5f, 0, 1};
        }));
    }
    kit.Part("rod", Glossy(Color::Hex(0xC98A4B), 0.2f))
        .Rod({-width / 2 - 1.6f, top + 0.1f, depth + 0.35f}, {width / 2 + 1.6f, top + 0.1f, depth + 0.35f}, 0.18f);
    kit.Solid({0, middle, 0}, {width / 2, height / 2, thickness / 2});
}

}  // namespace Openings
