#include "content/models/Baby.h"

#include "content/models/CharacterParts.h"
#include "content/models/Palette.h"
#include "engine/modelling/Decal.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/modelling/Shapes.h"

namespace Baby {

namespace {

using namespace CharacterParts;
using Sdf::Ellipsoid;
using Sdf::MirrorX;
using Sdf::SmoothUnion;
using Sdf::Sphere;
using Sdf::TaperedCapsule;

constexpr Vec3 kHeadCentre{0, 2.15f, 0.03f};
/// Where the curl on the crown winds round, in the head's frame.
constexpr Vec3 kCurlCentre{0.1f, 1.0f, 0.3f};
constexpr Color kBlush = Color::Hex(0xFF8585);
/// Degrees the gun is turned against the right forearm, about the body's up axis: the forearm swings in by 100 when
/// the baby aims, stands or runs with the gun, so that the gun points ahead then.
constexpr float kAimTurn = 100;
/// Degrees the gun is tipped up against the forearm, which slopes down from the elbow to the fist in those poses.
constexpr float kAimTilt = 12;

Vec3 Shoulder(float side) {
    return {side * 0.5f, 1.24f, 0.06f};
}

Vec3 HandAt(float side) {
    return {side * 0.9f, 1.02f, 0.3f};
}

Vec3 Hip(float side) {
    return {side * 0.29f, 0.52f, 0.04f};
}

Vec3 FootAt(float side) {
    return {side * 0.33f, 0.12f, 0.11f};
}

float Torso(Vec3 p) {
    return Ellipsoid(p, {0, 1.05f, 0.02f}, {0.5f, 0.52f, 0.45f});
}

float Romper(Vec3 p) {
    const Vec3 q = MirrorX(p);
    return SmoothUnion(Torso(p), TaperedCapsule(q, {0.35f, 1.27f, 0.02f}, {0.56f, 1.21f, 0.1f}, 0.21f, 0.2f), 0.1f);
}

float Nappy(Vec3 p) {
    return SmoothUnion(Ellipsoid(p, {0, 0.7f, -0.03f}, {0.57f, 0.34f, 0.52f}),
                       Ellipsoid(p, {0, 0.53f, 0.03f}, {0.22f, 0.26f, 0.43f}), 0.15f);
}

/// Head space: the middle of the head at the origin.
float HeadShape(Vec3 p) {
    return SmoothUnion(Ellipsoid(p, {0, 0.06f, 0}, {0.84f, 0.78f, 0.78f}),
                       Ellipsoid(MirrorX(p), {0.3f, -0.3f, 0.16f}, {0.52f, 0.4f, 0.52f}), 0.2f);
}

Color Tinted(Color current, Color tint, float amount) {
    return current * (kWhite + (tint - kWhite) * amount);
}

void AddBody(ModelBuilder& model, const BabyLook& look) {
    model.Part(std::string(kBody), {look.suit, 0.06f}, {"Hips", "Spine", "UpperArm.L", "UpperArm.R"});
    model.Shape(Romper, {{-0.9f, 0.4f, -0.6f}, {0.9f, 1.7f, 0.6f}}, 0.085f);

    model.Part("nappy", {kWhite, 0.06f}, {"Hips", "UpperLeg.L", "UpperLeg.R"});
    model.Shape(Nappy, {{-0.7f, 0.15f, -0.7f}, {0.7f, 1.1f, 0.6f}}, 0.09f);

    // The star on the chest is drawn on the body's own colour, so it is a decal of the body.
    model.Part("badge", {Color::Hex(0xFFF3B0), 0, 0.8f, false}, {"Spine"});
    const auto star = [](Vec2 d) { return d * (0.8f + 0.25f * std::cos(5 * std::atan2(d.x, d.y))); };
    model.Mesh(Decal::Disc(Torso, {0, 1.16f}, {0.17f, 0.17f}, 0.015f, star, 1, 30));
}

void AddLimbs(ModelBuilder& model, const BabyLook& look) {
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        model.Part(std::string(kHands), {look.skin, 0.06f}, {"UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
        const Vec3 a = Shoulder(side);
        const Vec3 h = HandAt(side);
        const Vec3 thumb = h + Vec3(-side * 0.1f, 0.09f, 0.1f);
        model.Shape(
            [=](Vec3 p) {
                const float arm = SmoothUnion(TaperedCapsule(p, a, h, 0.155f, 0.125f), Sphere(p, h, 0.165f), 0.06f);
                return SmoothUnion(arm, Sphere(p, thumb, 0.065f), 0.05f);
            },
            {glm::min(a, h) - 0.3f, glm::max(a, h) + 0.3f}, 0.065f);

        model.Part("legs", {look.skin, 0.06f}, {"UpperLeg.L", "Foot.L", "UpperLeg.R", "Foot.R"});
        const Vec3 hip = Hip(side);
        const Vec3 foot = FootAt(side);
        model.Shape(
            [=](Vec3 p) {
                return SmoothUnion(TaperedCapsule(p, hip, {side * 0.33f, 0.18f, 0}, 0.24f, 0.16f),
                                   Ellipsoid(p, foot, {0.18f, 0.13f, 0.26f}), 0.1f);
            },
            {{side * 0.3f - 0.3f, -0.1f, -0.3f}, {side * 0.3f + 0.3f, 0.8f, 0.45f}}, 0.075f);
    }
}

void AddHead(ModelBuilder& model, const BabyLook& look) {
    model.Place(glm::translate(Mat4(1), kHeadCentre));
    model.Part(std::string(kHead), {look.skin, 0.06f}, {"Head"});
    model.Paint([](Vec3 p, Color c) {
        const float cheek = 1 - Clamp01((glm::distance(MirrorX(p), Vec3(0.56f, -0.27f, 0.62f)) - 0.06f) / 0.24f);
        return Tinted(c, kBlush, 0.45f * cheek * cheek * (3 - 2 * cheek));
    });
    model.Shape(HeadShape, {Vec3(-1), Vec3(1)}, 0.095f);
    model.Paint({});
    for (const float side : {-1.0f, 1.0f}) {
        model.Mesh(Shapes::Ellipsoid({side * 0.86f, -0.1f, 0}, {0.15f, 0.18f, 0.11f}, 5));
    }
    const Vec3 nose = Decal::OnFront(HeadShape, {0, -0.2f});
    model.Paint([](Vec3, Color c) { return Tinted(c, kBlush, 0.3f); });
    model.Mesh(Shapes::Ellipsoid(nose, {0.075f, 0.055f, 0.06f}, 5));
    model.Paint({});

    // The curl on the crown: a spiral that thins as it winds in.
    model.Part("hair", {look.hair, 0.15f}, {"Head"});
    model.Mesh(Shapes::Tube(
        [](float t) {
            const float a = -1.2f + t * 7.6f;
            const float r = 0.25f * (1 - t * 0.72f);
            return Vec3(-std::cos(a) * r + 0.1f, 0.98f + std::sin(a) * r + t * 0.06f, 0.28f + t * 0.05f);
        },
        [](float t) { return 0.095f - 0.06f * t; }, 20, 7));
}

void AddFace(ModelBuilder& model, const BabyLook& look) {
    model.Part(std::string(kFace), {kWhite, 0, 0.85f, false}, {"Head"});
    const auto layer = [&](Vec2 centre, Vec2 radii, float lift, Color color, const Decal::Warp& warp = {},
                           int rings = 2, int segments = 18) {
        model.Paint([color](Vec3, Color) { return color; });
        model.Mesh(Decal::Disc(HeadShape, centre, radii, lift, warp, rings, segments));
    };
    for (const float side : {-1.0f, 1.0f}) {
        Vec2 eye{side * 0.335f, -0.03f};
        layer(eye + Vec2(0, 0.022f), {0.2f, 0.235f}, 0.012f, Palette::kInk);
        layer(eye - Vec2(0, 0.008f), {0.19f, 0.22f}, 0.02f, kWhite);
        eye.x -= side * 0.015f;
        layer(eye, {0.168f, 0.205f}, 0.028f, Palette::kInk);
        layer(eye - Vec2(0, 0.045f), {0.125f, 0.13f}, 0.034f, look.eyes);
        layer(eye + Vec2(0, 0.01f), {0.1f, 0.125f}, 0.04f, Palette::kInk);
        // Two highlights: a big one up and to the side, a small one below.
        layer(eye + Vec2(0.055f, 0.085f), {0.06f, 0.065f}, 0.048f, kWhite, {}, 1, 12);
        layer(eye + Vec2(-0.06f, -0.08f), {0.028f, 0.028f}, 0.048f, kWhite, {}, 1, 8);

        const Color brow = look.hair;
        model.Paint([brow](Vec3, Color) { return brow; });
        model.Mesh(
            Decal::Stroke(HeadShape, {side * 0.22f, 0.33f}, {side * 0.34f, 0.4f}, {side * 0.47f, 0.31f}, 0.026f));
    }
    // An open smile with a tongue and one tooth.
    const auto smile = [](Vec2 d) {
        return Vec2(d.x, d.y > 0 ? d.y * 0.05f + d.x * d.x * 0.2f : d.y + d.x * d.x * 0.2f);
    };
    layer({0, -0.35f}, {0.18f, 0.19f}, 0.02f, Color::Hex(0x8A2442), smile);
    layer({0, -0.475f}, {0.1f, 0.055f}, 0.03f, Color::Hex(0xFF7D8C));
    layer({0, -0.365f}, {0.05f, 0.06f}, 0.03f, kWhite, smile, 1);
    model.Paint({});
}

}  // namespace

const std::array<BabyLook, kSkinCount>& Looks() {
    static const std::array<BabyLook, kSkinCount> looks{{
        {Color::Hex(0x5CC3F2), Color::Hex(0xFFD3B0), Color::Hex(0x9A5428), Color::Hex(0x3F9BE0)},
        {Color::Hex(0xFF8FC0), Color::Hex(0xDB9E70), Color::Hex(0x4A2A22), Color::Hex(0x3F9BE0)},
        {Palette::kMint, Color::Hex(0xF5C9A4), Color::Hex(0xC27A3A), Color::Hex(0x4FAE6A)},
        {Palette::kYellow, Color::Hex(0xB97E56), Color::Hex(0x2E1C18), Color::Hex(0x6B4A2E)},
        {Palette::kCoral, Color::Hex(0xFFDCC0), Color::Hex(0xE0B050), Color::Hex(0x3F9BE0)},
        {Color::Hex(0xB79CEB), Color::Hex(0x8C5A3C), Color::Hex(0x241614), Color::Hex(0x5A3A24)},
        {Color::Hex(0x7ED45F), Color::Hex(0xFFD3B0), Color::Hex(0xD9693A), Color::Hex(0x4FAE6A)},
        {Palette::kCream, Color::Hex(0xE8B48C), Color::Hex(0x6A3A26), Color::Hex(0x7A5AD0)},
    }};
    return looks;
}

Rig BuildRig() {
    Rig rig;
    rig.AddAnchor(std::string(kRoot), "", {});
    rig.Add("Hips", kRoot, {0, 0.7f, 0}, {0, 0.95f, 0});
    rig.Add("Spine", "Hips", {0, 0.95f, 0}, {0, 1.4f, 0});
    rig.Add("Head", "Spine", {0, 1.5f, 0.03f}, kHeadCentre + Vec3(0, 0.5f, 0));
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        const Vec3 elbow = glm::mix(Shoulder(side), HandAt(side), 0.5f);
        rig.Add("UpperArm" + s, "Spine", Shoulder(side) - Vec3(side * 0.1f, 0, 0), elbow);
        rig.Add("LowerArm" + s, "UpperArm" + s, elbow, HandAt(side));
        rig.Add("UpperLeg" + s, "Hips", Hip(side) + Vec3(0, 0.1f, 0), {side * 0.33f, 0.22f, 0.02f});
        rig.Add("Foot" + s, "UpperLeg" + s, {side * 0.33f, 0.2f, 0.02f}, FootAt(side) + Vec3(0, 0, 0.15f));
    }
    // Turned back against the forearm's swing in the poses that hold the gun, so that the gun points ahead in them.
    rig.AddAnchor(std::string(kGunHold), "LowerArm.R", HandAt(1) + Vec3(0, 0.05f, 0.1f),
                  AroundAxis(kAimTurn, kUp) * AroundAxis(-kAimTilt, kRight));
    rig.AddAnchor(std::string(kFacePoint), kRoot, {kFacePointSide, 2.4f, 0});
    // A quarter turn about X stands the up axis along the forward one.
    rig.AddAnchor(std::string(kRootMiddle), "Spine", {0, 1.15f, 0}, AroundAxis(90, kRight));
    rig.AddAnchor(std::string(kWarningPoint), kRoot, {0, kHeight + 0.5f, 0});
    // Where the user's baby, seeking, hugs the one it caught: in front, at the hands.
    rig.AddAnchor(std::string(kBabyCatch), "Spine", {0, 0.5f, 1.6f});
    // The one it carries lies curled small on its side across the belly, on the fists, turned so that its head
    // comes to the carrier's left shoulder rather than out in front of it.
    rig.AddAnchor(std::string(kBabyHold), "Spine", {0.45f, 0.45f, 0.85f}, AroundAxis(-27, kUp));
    return rig;
}

Model BuildCostume(ModelDetail detail) {
    const Color green = Color::Hex(0x7ED45F);
    ModelBuilder model(CellScaleOf(detail));
    // The hood hugs the back and top of the head and stops short of the face.
    model.Place(glm::translate(Mat4(1), kHeadCentre));
    model.Part("hood", {green, 0.08f}, {"Head"});
    model.Shape(
        [](Vec3 p) {
            // Solid: inside the head it is hidden, and the face in front of the cut shows.
            const float open = p.z - 0.25f - 0.35f * p.y;
            // A rounded crest over the crown, or the curl of the body below pokes through the hood.
            const float crest = Ellipsoid(p, kCurlCentre, {0.4f, 0.38f, 0.27f});
            return Sdf::SmoothIntersect(SmoothUnion(HeadShape(p) - 0.12f, crest, 0.3f), open, 0.12f);
        },
        {Vec3(-1.2f), Vec3(1.2f, 1.6f, 1.2f)}, 0.05f);
    model.Part("spikes", {Palette::kYellow, 0.1f}, {"Head", "Spine"});
    for (int i = 0; i < 4; ++i) {
        const float a = 0.4f + i * 0.42f;
        const Vec3 at{0, std::cos(a) * 0.92f, -std::sin(a) * 0.88f};
        const Vec3 out = glm::normalize(at);
        model.Mesh(Shapes::Tube([=](float t) { return at + out * (0.28f * t); },
                                [](float t) { return 0.13f * (1 - t) + 0.02f; }, 4, 8));
    }
    model.Place(Mat4(1));
    model.Part("tail", {green, 0.08f}, {"Hips"});
    model.Mesh(Shapes::Tube([](float t) { return Vec3(0, 0.75f - 0.45f * t, -0.45f - 0.75f * t); },
                            [](float t) { return 0.22f * (1 - t) + 0.05f; }, 10, 10));
    return model.Finish(BuildRig(), {0, 0.55f, 0.25f});
}

Model Build(const BabyLook& look, ModelDetail detail) {
    ModelBuilder model(CellScaleOf(detail));
    AddBody(model, look);
    AddLimbs(model, look);
    AddHead(model, look);
    AddFace(model, look);
    return model.Finish(BuildRig(), {0, 0.55f, 0.25f});
}

}  // namespace Baby
