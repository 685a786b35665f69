/*
 * Models the striped thief, mostly from smoothly blended distance fields, around the joints that
 * the adults share, so that the adult rig fits it. Build sends one ModelBuilder through the Add
 * functions and finishes it with that rig. The builder's placement, paint and texture mapping stay
 * in force until they are set again, so a step that changes them has to put them back. The head
 * step deliberately leaves its placement set for the face step, which must come right after it and
 * then restores the identity.
 */
#include "content/models/Thief.h"

#include "content/models/Adult.h"
#include "content/models/CharacterParts.h"
#include "content/models/Palette.h"
#include "engine/modelling/Decal.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/MeshEdit.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/modelling/ProceduralTextures.h"
#include "engine/modelling/Shapes.h"

namespace Thief {

namespace {

using namespace CharacterParts;
using Adult::Ankle;
using Adult::Elbow;
using Adult::Hip;
using Adult::kHeadCentre;
using Adult::Knee;
using Adult::Shoulder;
using Adult::Wrist;
using Sdf::Capsule;
using Sdf::Ellipsoid;
using Sdf::SmoothIntersect;
using Sdf::SmoothUnion;
using Sdf::TaperedCapsule;

constexpr Color kSkin = Color::Hex(0xF7BE96);
constexpr Color kGlove = Color::Hex(0x5E5A8C);
constexpr Color kTrousers = Color::Hex(0x4C5FA8);
constexpr Color kShoe = Color::Hex(0x7A4A38);
constexpr Color kSack = Color::Hex(0xEBC283);
constexpr Color kBeanie = Color::Hex(0xF0544F);
constexpr Color kBrim = Color::Hex(0xD8403F);
constexpr Color kMask = Color::Hex(0x2E2B48);
/// Stripes a unit of height.
constexpr float kStripeScale = 1.55f;
// Scales all that is placed in head space, face and hat too: an ear at x 0.98 stands 1.1 units
// from the middle.
constexpr float kHeadScale = 1.12f;
/// Head space: the middle of the head at the origin, before its scale.
float HeadShape(Vec3 p) {
    return SmoothUnion(Ellipsoid(p, {0, 0.2f, 0}, {0.9f, 0.95f, 0.85f}),
                       Ellipsoid(p, {0, -0.38f, 0.14f}, {1, 0.58f, 0.84f}), 0.3f);
}

// Multiplies rather than mixes: amount 0 keeps the colour and 1 multiplies it by the whole tint.
// At 0.45 a tint channel of 0.5 gives a factor of 0.775.
Color Tinted(Color current, Color tint, float amount) {
    return current * (kWhite + (tint - kWhite) * amount);
}

void AddJumper(ModelBuilder& model) {
    model.Part(std::string(kBody), {kWhite, 0.04f, 0, true, JumperTexture()},
               {"Spine", "Chest", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
    // One repeat of the texture covers 1 / 1.55, about 0.65 units of height.
    model.MapUv([](Vec3 p) { return Vec2(0, p.y * kStripeScale); });
    model.Shape(
        [](Vec3 p) {
            return SmoothUnion(Ellipsoid(p, {0, 3.05f, 0.12f}, {1.25f, 1.1f, 1.08f}),
                               Ellipsoid(p, {0, 3.95f, 0}, {1.1f, 0.75f, 0.8f}), 0.5f);
        },
        {{-1.5f, 1.8f, -1.2f}, {1.5f, 4.9f, 1.4f}}, 0.17f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 a = Shoulder(side);
        const Vec3 e = Elbow(side);
        const Vec3 h = Wrist(side);
        // The sleeve's stripes run round it, so they are mapped by the length along the arm.
        model.MapUv([=](Vec3 p) {
            const float upper = glm::dot(p - a, glm::normalize(e - a));
            const float lower = glm::distance(a, e) + glm::dot(p - e, glm::normalize(h - e));
            // Both lengths agree at the elbow, about 1.19 from the shoulder, so the stripes run on
            // across the bend. The weight is 0.5 where the two bones are equally near, and reaches
            // 0 or 1 once one is nearer by 0.25.
            const float towardLower = Clamp01((Capsule(p, a, e, 0) - Capsule(p, e, h, 0)) * 2 + 0.5f);
            return Vec2(0, 1.7f * (upper + (lower - upper) * towardLower));
        });
        model.Shape(
            [=](Vec3 p) {
                return SmoothUnion(TaperedCapsule(p, a, e, 0.4f, 0.31f), TaperedCapsule(p, e, h, 0.31f, 0.27f), 0.3f);
            },
            {glm::min(a, glm::min(e, h)) - 0.5f, glm::max(a, glm::max(e, h)) + 0.5f}, 0.125f);
    }
    // Without this the right sleeve's mapping would carry over to the parts that follow.
    model.MapUv({});
}

void AddGloves(ModelBuilder& model) {
    model.Part(std::string(kHands), {kGlove, 0.04f}, {"Hand.L", "Hand.R"});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at = Wrist(side) + Vec3(0.03f * side, 0.17f, 0.22f);
        // The right hand is open, fingers up; the left a fist round the sack's neck. Thumbs point inward.
        const bool open = side > 0;
        model.Shape(
            [=](Vec3 world) {
                const Vec3 p = world - at;
                float d = Ellipsoid(p, Vec3(0), {0.37f, 0.31f, 0.33f});
                // Three fingers. Open, they fan out from 0.19 to 0.33 off the middle as they rise;
                // in the fist they lie one above another, 0.17 apart, and curl in toward the body.
                for (int i = -1; i < 2; ++i) {
                    d = open
                            ? SmoothUnion(
                                  d, TaperedCapsule(p, {i * 0.19f, 0.1f, 0}, {i * 0.33f, 0.55f, 0.2f}, 0.125f, 0.115f),
                                  0.06f)
                            : SmoothUnion(d, Capsule(p, {0, i * 0.17f, 0.22f}, {-side * 0.28f, i * 0.17f, 0.2f}, 0.12f),
                                          0.04f);
                }
                return SmoothUnion(
                    d,
                    TaperedCapsule(p, {-side * 0.2f, 0, 0}, {-side * 0.47f, open ? -0.05f : 0.2f, 0.2f}, 0.13f, 0.11f),
                    0.15f);
            },
            {at - 0.8f, at + 0.8f}, 0.085f);
    }
}

void AddLegs(ModelBuilder& model) {
    model.Part("trousers", {kTrousers, 0.04f}, {"Hips", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"});
    model.Shape(
        [](Vec3 p) {
            float d = Ellipsoid(p, {0, 2.35f, 0.05f}, {1.08f, 0.62f, 0.9f});
            for (const float side : {-1.0f, 1.0f}) {
                // Thigh and shin share the radius 0.3 at the knee, so a plain minimum leaves no
                // step there; only the join to the seat needs smoothing.
                const float leg = std::min(TaperedCapsule(p, Hip(side), Knee(side), 0.46f, 0.3f),
                                           TaperedCapsule(p, Knee(side), Ankle(side), 0.3f, 0.24f));
                d = SmoothUnion(d, leg, 0.2f);
            }
            return d;
        },
        {{-1.4f, 0, -1}, {1.4f, 3.1f, 1.4f}}, 0.15f);

    model.Part("shoes", {kShoe, 0.25f}, {"Foot.L", "Foot.R"});
    for (const float side : {-1.0f, 1.0f}) {
        // Toes turned out a little.
        model.Place(glm::translate(Mat4(1), {side * 0.66f, 0, -0.05f}) * glm::mat4_cast(AroundAxis(side * 18, kUp)));
        model.Shape(
            [](Vec3 p) {
                const float shoe = SmoothUnion(Ellipsoid(p, {0, 0.2f, 0.5f}, {0.42f, 0.36f, 0.52f}),
                                               Ellipsoid(p, {0, 0.25f, 0}, {0.31f, 0.34f, 0.36f}), 0.2f);
                // Keeps what lies above y = 0.05, for a flat sole; the toe's ellipsoid alone would
                // reach down to 0.2 - 0.36 = -0.16.
                return SmoothIntersect(shoe, 0.05f - p.y, 0.08f);
            },
            {{-0.6f, -0.1f, -0.5f}, {0.6f, 0.7f, 1.1f}}, 0.115f);
    }
    model.Place(Mat4(1));
}

void AddSack(ModelBuilder& model) {
    model.Part("sack", {kSack, 0}, {"Chest"});
    model.Shape(
        [](Vec3 p) {
            const float bag =
                SmoothUnion(Ellipsoid(p, {-1.7f, 4.25f, -1.2f}, {1.15f, 1.2f, 1.05f}),
                            TaperedCapsule(p, {-1.45f, 4.9f, -0.7f}, {-1.25f, 4.6f, 0.5f}, 0.36f, 0.2f), 0.4f);
            // The neck ends at (-1.4, 4.25, 1.2), within the left glove centred on (-1.75, 4.12,
            // 1.32). Move the wrist and this end has to follow.
            return SmoothUnion(bag, Capsule(p, {-1.25f, 4.6f, 0.5f}, {-1.4f, 4.25f, 1.2f}, 0.19f), 0.2f);
        },
        {{-2.9f, 2.8f, -2.6f}, {-0.2f, 5.6f, 1.5f}}, 0.17f);
}

void AddHead(ModelBuilder& model) {
    // The scale acts first, about the head's own middle. The other way round it would lift the
    // centre from 5.35 to 5.99.
    const Mat4 head = glm::translate(Mat4(1), kHeadCentre) * glm::scale(Mat4(1), Vec3(kHeadScale));
    model.Place(head);
    model.Part(std::string(kHead), {kSkin, 0.05f}, {"Head"});
    // Stubble: a lilac shadow over the jaw.
    model.Paint(
        [](Vec3 p, Color c) { return Tinted(c, Color::Hex(0xB89CA0), 0.45f * Clamp01((-0.2f - p.y) / 0.22f)); });
    model.Shape(HeadShape, {Vec3(-1.2f), Vec3(1.25f)}, 0.125f);
    model.Paint({});
    // The ears are sunk into the head: their inner edge, at 0.98 - 0.19 = 0.79, lies under the
    // skin, so no gap shows.
    for (const float side : {-1.0f, 1.0f})
        model.Mesh(Shapes::Ellipsoid({side * 0.98f, 0, 0}, {0.19f, 0.25f, 0.14f}, 5));
    model.Paint([](Vec3, Color c) { return Tinted(c, Color::Hex(0xFF7A70), 0.4f); });
    model.Mesh(Shapes::Ellipsoid({0, -0.1f, 1.02f}, {0.25f, 0.21f, 0.27f}, 7));
    model.Paint({});

    // The beanie sits tipped back, with a ribbed brim and a bobble.
    const Mat4 beanie = head * glm::translate(Mat4(1), {0, 0.72f, -0.06f}) * glm::mat4_cast(AroundAxis(-12, kRight));
    model.Place(beanie);
    model.Part("beanie", {kBeanie, 0.05f}, {"Head"});
    model.Mesh(Shapes::Lathe({}, {{0, 0.1f}, {0.96f, 0.1f}, {0.92f, 0.55f}, {0.55f, 0.95f}, {0, 1.02f}}, 36));
    model.Part("brim", {kBrim, 0.05f}, {"Head"});
    // The ring closes because the angle makes one full turn and the thickness 18 whole waves, one
    // a rib. The 72 segments give each rib four.
    model.Mesh(Shapes::Tube(
        [](float t) {
            const float a = t * 2 * kPi;
            return Vec3(std::cos(a) * 0.92f, 0.14f, std::sin(a) * 0.92f);
        },
        [](float t) { return 0.17f + 0.012f * std::cos(t * 2 * kPi * 18); }, 72, 8));
    model.Part("bobble", {Color::Hex(0xFFE9D0), 0.05f}, {"Head"});
    model.Mesh(Shapes::Ellipsoid({0, 1.12f, 0}, Vec3(0.24f), 6));
    // Back from the hat's tilted frame to the head's, which AddFace relies on.
    model.Place(head);
}

void AddFace(ModelBuilder& model) {
    // The mask: a band wrapped round the head at eye height, widest over the eyes.
    model.Part("mask", {kMask, 0.05f, 0, false}, {"Head"});
    MeshData band = MeshEdit::Grid(3, 40, [](float u, float v, Vec3& p, Vec3& n) {
        const float a = (v - 0.5f) * 2 * kPi;
        // Half the band's width, with a = 0 at the front: 0.33 at its widest, 0.48 radians to
        // either side, about 0.2 over the nose and 0.11 at the back.
        const float width = 0.11f + 0.22f * std::exp(-std::pow((std::abs(a) - 0.48f) / 0.5f, 2.0f));
        const Vec3 e{std::sin(a), 0, std::cos(a)};
        p = e * 2.0f + kUp * (0.25f + (u * 2 - 1) * width);
        // Walks each point in from 2 units out, by the field's value at every step, so that it
        // settles on the skin. The direction is level, so the point keeps its height.
        for (int i = 0; i < 12; ++i) p -= e * HeadShape(p);
        n = Sdf::Gradient(HeadShape, p);
        p += n * 0.03f;
    });
    // The grid's first and last columns meet at the back of the head, where rounding keeps them
    // from matching exactly; welding closes that seam.
    MeshEdit::Weld(band, 1e-4f);
    model.Mesh(std::move(band));

    model.Part(std::string(kFace), {kWhite, 0, 0.85f, false}, {"Head"});
    // Lays one flat-coloured disc on the head. Lift decides what covers what: the eye white at
    // 0.06 clears the mask at 0.03, then come the pupil at 0.075 and its highlight at 0.085.
    const auto layer = [&](Vec2 centre, Vec2 radii, float lift, Color color, const Decal::Warp& warp = {},
                           int rings = 2, int segments = 18) {
        model.Paint([color](Vec3, Color) { return color; });
        model.Mesh(Decal::Disc(HeadShape, centre, radii, lift, warp, rings, segments));
    };
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{side * 0.37f, 0.25f};
        // A lid cut slanting down toward the nose: a scowl.
        layer(eye, {0.22f, 0.2f}, 0.06f, kWhite, [side](Vec2 d) {
            // In the disc's unit coordinates the lid stands at 0.9 on the outer edge and 0.2 at
            // the nose; `side` mirrors it for the left eye.
            d.y = std::min(d.y, 0.55f + 0.35f * d.x * side);
            return d;
        });
        // The shift is not mirrored, so both pupils look toward +X.
        layer(eye + Vec2(0.08f, -0.03f), {0.09f, 0.105f}, 0.075f, Palette::kInk);
        layer(eye + Vec2(0.11f, 0.01f), {0.03f, 0.03f}, 0.085f, kWhite, {}, 1, 8);
    }
    // A crooked grin of teeth.
    const auto grin = [](Vec2 d) { return Vec2(d.x, (d.y > 0 ? d.y * 0.15f : d.y) + d.x * d.x * 0.8f + d.x * 0.3f); };
    // The warp lifts the corner at +X by 0.8 + 0.3 = 1.1 radii and the other by 0.5, hence the
    // crooked look. The teeth use the same warp on a smaller disc.
    layer({0.05f, -0.48f}, {0.52f, 0.21f}, 0.025f, Palette::kInk, grin, 4, 24);
    layer({0.05f, -0.5f}, {0.47f, 0.155f}, 0.04f, kWhite, grin, 4, 24);
    model.Paint([](Vec3, Color) { return Color::Hex(0x9A8A9A); });
    for (const float x : {-0.16f, 0.06f, 0.28f}) {
        const float d = (x - 0.05f) / 0.47f;
        // Follows the grin's curve, so the gaps sit on the teeth: x = 0.28 gives d = 0.49 and y =
        // -0.45. Its numbers must change together with the teeth layer and the warp.
        const float y = -0.5f + 0.155f * (d * d * 0.8f + d * 0.3f);
        model.Mesh(Decal::Stroke(HeadShape, {x, y + 0.02f}, {x, y - 0.06f}, {x, y - 0.14f}, 0.01f, 0.04f));
    }
    model.Paint({});
    model.Place(Mat4(1));
}

}  // namespace

std::shared_ptr<const Texture> JumperTexture() {
    // Made at the first call and shared by the fine and the coarse model.
    static const auto texture = std::make_shared<const Texture>(
        ProceduralTextures::Stripes(64, Color::Hex(0x3B3A5A), Color::Hex(0xFAF6F0), 1, 0.47f),
        Texture::Filter::Mipmapped, Texture::Wrap::Repeat, Texture::Keep::DrawnOnly);
    return texture;
}

Rig BuildRig() {
    return Adult::BuildRig();
}

Model Build(ModelDetail detail) {
    ModelBuilder model(CellScaleOf(detail));
    AddJumper(model);
    AddGloves(model);
    AddLegs(model);
    AddSack(model);
    AddHead(model);
    AddFace(model);
    return model.Finish(BuildRig(), {0, 0.55f, 0.25f}, 1.6f);
}

}  // namespace Thief
