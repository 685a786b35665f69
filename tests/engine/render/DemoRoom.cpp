/*
 * Builds a furnished room out of rounded primitives and returns a camera aimed at it. Every mesh
 * goes through one helper, which positions it, darkens its vertex colours by where it stands in
 * the world, adds its triangles to a running count and gives it a material. Because the shading is
 * baked at that moment, a parent has to stand in its place before its parts are built. The count
 * starts again with each build.
 */
#include "DemoRoom.h"

#include "RoundShapes.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace DemoRoom {

namespace {

constexpr Color kMint = Color::Hex(0x8FD8D0);
constexpr Color kHoney = Color::Hex(0xE3A566);
constexpr Color kCoral = Color::Hex(0xFF8577);
constexpr Color kYellow = Color::Hex(0xFFD45E);
constexpr Color kCream = Color::Hex(0xFFF6E8);
constexpr Color kInk = Color::Hex(0x3A2238);
constexpr Color kSkin = Color::Hex(0xFFD3B0);
constexpr Color kLavender = Color::Hex(0xA98BD9);
constexpr Color kSky = Color::Hex(0x7EC4F0);
constexpr Color kPink = Color::Hex(0xF59BC0);

/// Darkens toward the floor and the corners in a violet tint, as baked occlusion does.
void BakeOcclusion(MeshData& mesh, const Mat4& placed) {
    // Needs a colour for every position, and the final world matrix: moving the part afterwards
    // does not shade it anew.
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        const Vec3 p = placed * Vec4(mesh.positions[v], 1);
        // Rises from 0 at the floor to 1 at a height of 3 and beyond.
        const float nearFloor = Clamp01(p.y / 3.0f);
        // The distance to the nearer of the two walls, at x = -15 and z = 15, reaching 1 four
        // units away.
        const float nearCorner = Clamp01(std::min(p.x + 15, 15 - p.z) / 4.0f);
        // The darker of the two effects wins instead of both adding up. On the floor in mid-room
        // this is 0.55, at a height of 1.5 it is 0.775, and high up in the corner 0.7.
        const float open = std::min(0.55f + 0.45f * nearFloor, 0.7f + 0.3f * nearCorner);
        const Color shade{0.62f, 0.48f, 0.66f, 1};
        // Multiplied in, so the mesh's own colours survive. At 0.55 white becomes about (0.83,
        // 0.77, 0.85), green losing most, hence the violet.
        mesh.colors[v] = mesh.colors[v] * Lerp(shade, kWhite, open);
    }
}

// Shared by Place, which adds to it, Build, which clears it, and TriangleCount.
int triangles = 0;

MeshRenderer& Place(SceneObject& parent, MeshData mesh, Color color, Vec3 position, Vec3 scale = Vec3(1),
                    OutlineKind outline = OutlineKind::Prop, const char* shader = Material::kLit) {
    SceneObject& object = parent.AddChild("part", position);
    object.SetLocalScale(scale);
    // Position and scale must be set by now, since the world matrix is read here, and the mesh
    // must still be whole: it is moved away into the renderer below.
    BakeOcclusion(mesh, object.WorldMatrix());
    triangles += mesh.TriangleCount();
    MeshRenderer& renderer =
        object.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::make_shared<Material>(shader, color));
    renderer.outline = outline;
    return renderer;
}

void BuildRoom(SceneObject& room) {
    const auto planks = [] {
        Image image(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int row = y / 8;
                // A seam along the top of every 8-pixel row, and one upright seam a row that
                // shifts by 23 pixels, so the joints are staggered: x is 0 in row 0, 41 in row 1
                // and 18 in row 2.
                const bool seam = y % 8 == 0 || (x + row * 23) % 64 < 1;
                const float grain = 0.94f + 0.06f * std::sin(x * 0.7f + row * 1.3f);
                const Color c = seam ? Color::Hex(0xB97B4C) : kHoney * grain;
                // Set back to opaque, whatever scaling the colour by the grain does to its alpha.
                image.Set(x, y, Rgba8::From(c.WithAlpha(1)));
            }
        }
        return std::make_shared<Texture>(std::move(image), Texture::Filter::Mipmapped, Texture::Wrap::Repeat);
    }();
    // White in both the mesh and the material, so that the planks show in their own colours.
    Place(room, RoundShapes::Floor(30, kWhite, 6), kWhite, {0, 0, 0}, Vec3(1), OutlineKind::None)
        .Material()
        ->SetMainTexture(planks);
    // With sizes counted from the centre outwards, the inner face falls at 15.4 - 0.4 = 15, where
    // BakeOcclusion takes the wall to be. The sides towards the camera and to the right stay open.
    Place(room, RoundShapes::RoundedBox({15, 10, 0.4f}, 0.2f, 8), kMint, {0, 10, 15.4f}, Vec3(1), OutlineKind::None);
    Place(room, RoundShapes::RoundedBox({0.4f, 10, 15}, 0.2f, 8), kMint, {-15.4f, 10, 0}, Vec3(1), OutlineKind::None);
    Place(room, RoundShapes::RoundedBox({15, 0.5f, 0.3f}, 0.2f), kCream, {0, 0.5f, 14.8f}, Vec3(1), OutlineKind::None);
    // A window with its sky.
    Place(room, RoundShapes::RoundedBox({3, 2.5f, 0.2f}, 0.15f), kCream, {-7, 11, 14.9f});
    // Its front, at 14.75 - 0.1 = 14.65, stands just proud of the frame's at 14.7, so the frame
    // does not bury it.
    Place(room, RoundShapes::RoundedBox({2.6f, 2.1f, 0.1f}, 0.05f), kSky, {-7, 11, 14.75f}, Vec3(1), OutlineKind::None,
          Material::kUnlit);
    // A rug.
    Place(room, RoundShapes::Sphere(1, 24), kLavender, {1, 0.02f, 2}, {8, 0.05f, 6}, OutlineKind::None);
    // Raised by 0.04 over the larger disc of the same thickness, so that the two surfaces do not
    // fight for the same depth.
    Place(room, RoundShapes::Sphere(1, 24), kCream, {1, 0.06f, 2}, {6, 0.05f, 4.4f}, OutlineKind::None);
}

void BuildSofa(SceneObject& sofa) {
    const Vec3 seat{5, 1.1f, 1.8f};
    Place(sofa, RoundShapes::RoundedBox(seat, 0.6f), kCoral, {0, 1.6f, 0});
    Place(sofa, RoundShapes::RoundedBox({5, 2, 0.7f}, 0.6f), kCoral, {0, 3.8f, 1.6f});
    for (float side : {-1.0f, 1.0f}) {
        Place(sofa, RoundShapes::RoundedBox({0.8f, 1.8f, 1.9f}, 0.7f), kCoral, {side * 5.4f, 2.4f, 0});
        Place(sofa, RoundShapes::Sphere(0.4f), Color::Hex(0x7A4A32), {side * 4.8f, 0.3f, -1.2f});
    }
    // Tilted after Place, so the shade is that of the cushion upright.
    Place(sofa, RoundShapes::RoundedBox({1.3f, 1.3f, 0.4f}, 0.35f), kSky, {2.6f, 4.2f, 0.8f})
        .Object()
        .SetLocalEuler({-12, 0, 8});
    Place(sofa, RoundShapes::RoundedBox({1.2f, 1.2f, 0.4f}, 0.35f), kYellow, {-2.8f, 4.0f, 0.8f})
        .Object()
        .SetLocalEuler({-12, 0, -10});
}

void BuildToys(SceneObject& toys) {
    const Color rings[] = {kCoral, kYellow, kMint, kSky, kLavender};
    for (int i = 0; i < 5; ++i) {
        // The rings shrink from 1.1 to 0.42. Their centres are 0.55 apart while each is 0.64 high,
        // so they sink slightly into one another and leave no gaps.
        const float r = 1.1f - i * 0.17f;
        Place(toys, RoundShapes::Sphere(1), rings[i], {-5, 0.35f + i * 0.55f, -3}, {r, 0.32f, r});
    }
    Place(toys, RoundShapes::Sphere(0.3f), kYellow, {-5, 3.2f, -3});
    const Color blocks[] = {kPink, kSky, kYellow};
    const Vec3 at[] = {{8, 0.9f, -2}, {10, 0.9f, -2.5f}, {9, 2.7f, -2.2f}};
    for (int i = 0; i < 3; ++i) {
        Place(toys, RoundShapes::RoundedBox(Vec3(0.9f), 0.25f), blocks[i], at[i])
            .Object()
            .SetLocalEuler({0, i * 17.0f, 0});
    }
}

void BuildBaby(SceneObject& baby) {
    constexpr OutlineKind kBody = OutlineKind::Character;
    Place(baby, RoundShapes::Sphere(1), kSkin, {0, 2.25f, 0}, {0.85f, 0.8f, 0.8f}, kBody);
    Place(baby, RoundShapes::Sphere(1), kMint, {0, 1.15f, 0}, {0.7f, 0.6f, 0.6f}, kBody);
    Place(baby, RoundShapes::Sphere(1), kCream, {0, 0.75f, 0}, {0.62f, 0.42f, 0.55f}, kBody);
    for (float side : {-1.0f, 1.0f}) {
        Place(baby, RoundShapes::Sphere(1), kSkin, {side * 0.8f, 1.35f, -0.05f}, {0.42f, 0.2f, 0.2f}, kBody);
        Place(baby, RoundShapes::Sphere(1), kSkin, {side * 0.3f, 0.28f, -0.05f}, {0.22f, 0.3f, 0.25f}, kBody);
        // Eyes and their highlights: unlit discs on the face.
        Place(baby, RoundShapes::Sphere(1), kInk, {side * 0.32f, 2.3f, -0.72f}, {0.17f, 0.22f, 0.08f},
              OutlineKind::None, Material::kUnlit);
        // The shift of 0.05 is not mirrored by the side, so both highlights sit on the same side
        // of their eyes. They reach to z = -0.82, in front of the eyes' -0.80.
        Place(baby, RoundShapes::Sphere(1), kWhite, {side * 0.32f + 0.05f, 2.38f, -0.79f}, {0.06f, 0.06f, 0.03f},
              OutlineKind::None, Material::kUnlit);
        Place(baby, RoundShapes::Sphere(1), kPink.WithAlpha(0.6f), {side * 0.5f, 2.05f, -0.62f}, {0.17f, 0.1f, 0.08f},
              OutlineKind::None, Material::kUnlit);
    }
    Place(baby, RoundShapes::Sphere(0.18f), Color::Hex(0xA0522D), {0, 3.1f, -0.1f}, Vec3(1), kBody);
    baby.AddChild("shadow").Add<BlobShadow>().radius = 1.3f;
}

}  // namespace

Camera& Build() {
    triangles = 0;
    SceneObject& sun = SceneObject::Create("sun");
    sun.Add<Light>();
    // The vector is the way towards the sun, above, to the right and on the camera's side;
    // negated, it is the way the light travels.
    sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));

    BuildRoom(SceneObject::Create("room"));
    SceneObject& sofa = SceneObject::Create("sofa");
    // Placed before its parts are built, as are the babies below, because the occlusion is baked
    // from world positions.
    sofa.SetPosition({6, 0, 11});
    BuildSofa(sofa);
    BuildToys(SceneObject::Create("toys"));
    for (const Vec3& at : {Vec3(2, 0, -4), Vec3(-9, 0, 5)}) {
        SceneObject& baby = SceneObject::Create("baby");
        baby.SetPosition(at);
        baby.SetEuler({0, at.x * 4, 0});
        BuildBaby(baby);
    }

    SceneObject& eye = SceneObject::Create("camera");
    eye.SetPosition({4, 11, -24});
    eye.LookAt({0, 3.5f, 3});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 38;
    camera.nearClip = 1;
    camera.farClip = 150;
    return camera;
}

int TriangleCount() {
    return triangles;
}

}  // namespace DemoRoom
