/*
 * Builds a cartoon grown-up in code: a skinned mesh shaped from signed distance functions, lathes,
 * tubes and face decals, together with the skeleton that moves it. A kind is first turned into a
 * table of colours and choices, and the Add steps read that table and append parts to one shared
 * builder. The builder keeps a current part, placement and paint between calls, so the order of
 * steps matters, above all for head and face. Bone names listed with the parts must match those in
 * the rig, and both sides take limb positions from the same joint helpers, so skin and bones line
 * up.
 */
#include "content/models/Adult.h"

#include "content/models/CharacterParts.h"
#include "content/models/Palette.h"
#include "engine/modelling/Decal.h"
#include "engine/modelling/Field.h"
#include "engine/modelling/ModelBuilder.h"
#include "engine/modelling/Shapes.h"

namespace Adult {

namespace {

using namespace CharacterParts;
using Sdf::Ellipsoid;
using Sdf::SmoothIntersect;
using Sdf::SmoothUnion;
using Sdf::TaperedCapsule;

enum class Hat { None, Fedora, Floppy };
// Bun is the Short cap with a ball added at the back. None only drops the hair mesh: the look's
// hair colour still paints the eyebrows and moustache.
enum class Hair { Short, Bun, None };
// The choice reaches beyond AddProp: MagnifyingGlass also swaps the eyes for dark lenses in
// AddFace, and Glasses is drawn there alone, as it belongs to the head and not to a hand.
enum class Prop { None, MagnifyingGlass, Bindle, Glasses };

/// What tells the grown-ups apart at a glance: build, colours, what they wear on their heads and what they carry.
struct Look {
    /// Widens the middle: 1 an ordinary build, below lean, above round.
    float girth = 1;
    // The top colour also covers the long coat. The bottom colour goes to the trousers, or to the
    // skirt, in which case the legs take the skin colour.
    Color top, bottom, shoes, skin, hair;
    /// A skirt from the waist to the knees instead of trousers; a coat down to the knees over them.
    bool skirt = false;
    bool longCoat = false;
    Hat hat = Hat::None;
    Color hatColor;
    Hair hairStyle = Hair::Short;
    Prop prop = Prop::None;
    bool moustache = false;
};

// Fields left out of an initializer keep the defaults given in Look. Designated initializers must
// follow declaration order, so moving a field in Look means reordering these too. Both looks with
// a hat turn the hair mesh off.
Look LookOf(Kind kind) {
    switch (kind) {
        case Kind::Father:
            return {.girth = 1.1f,
                    .top = Palette::kMint,
                    .bottom = Color::Hex(0x7A6A9A),
                    .shoes = Color::Hex(0x8A5A3A),
                    .skin = Color::Hex(0xF2C4A0),
                    .hair = Color::Hex(0x6A4030),
                    .prop = Prop::Glasses,
                    .moustache = true};
        case Kind::Mother:
            return {.girth = 0.95f,
                    .top = Palette::kCoral,
                    .bottom = Color::Hex(0xF06A60),
                    .shoes = Color::Hex(0xB04A5A),
                    .skin = Color::Hex(0xE8B08A),
                    .hair = Color::Hex(0xC2703A),
                    .skirt = true,
                    .hairStyle = Hair::Bun};
        case Kind::Spy:
            return {.girth = 0.8f,
                    .top = Color::Hex(0xD9B980),
                    .bottom = Color::Hex(0x45405A),
                    .shoes = Color::Hex(0x2E2B3A),
                    .skin = Color::Hex(0xE7C0A0),
                    .hair = Color::Hex(0x2A2228),
                    .longCoat = true,
                    .hat = Hat::Fedora,
                    .hatColor = Color::Hex(0x4A4258),
                    .hairStyle = Hair::None,
                    .prop = Prop::MagnifyingGlass};
        case Kind::Beggar:
            return {.girth = 1.45f,
                    .top = Color::Hex(0x9A7A52),
                    .bottom = Color::Hex(0x6A8A5A),
                    .shoes = Color::Hex(0x5A4030),
                    .skin = Color::Hex(0xF0B898),
                    .hair = Color::Hex(0x8A8A8A),
                    .hat = Hat::Floppy,
                    .hatColor = Color::Hex(0x5E8F6A),
                    .hairStyle = Hair::None,
                    .prop = Prop::Bindle,
                    .moustache = true};
    }
    // Reached only by a value outside the four kinds, which gets a plain Look with no prop or hat.
    return {};
}

/// Head space: the middle of the head at the origin.
float HeadShape(Vec3 p) {
    // A tall skull blended with a lower, more forward ellipsoid for the cheeks and jaw. The same
    // function shapes the head mesh and seats the face decals, so a change here moves both
    // together.
    return SmoothUnion(Ellipsoid(p, {0, 0.15f, 0}, {0.9f, 0.95f, 0.85f}),
                       Ellipsoid(p, {0, -0.35f, 0.12f}, {0.85f, 0.55f, 0.8f}), 0.3f);
}

void AddBody(ModelBuilder& model, const Look& look) {
    model.Part(std::string(kBody), {look.top, 0.05f},
               {"Spine", "Chest", "UpperArm.L", "LowerArm.L", "UpperArm.R", "LowerArm.R"});
    const float g = look.girth;
    model.Shape(
        [g](Vec3 p) {
            const float chest = Ellipsoid(p, {0, 3.95f, 0}, {1.1f, 0.75f, 0.8f});
            // Girth scales width and depth but not height, and pushes a round belly forward. At
            // 1.45 the half-width is 1.74 and the centre sits at z 0.21, so the front reaches
            // about 1.66, inside the fixed box's 2. A girth much above 1.7 would need a larger
            // box.
            const float belly = Ellipsoid(p, {0, 3.0f, 0.1f + 0.25f * (g - 1)}, {1.2f * g, 1.05f, 1.0f * g});
            return SmoothUnion(chest, belly, 0.5f);
        },
        {{-2.2f, 1.7f, -1.6f}, {2.2f, 4.9f, 2}}, 0.17f);
    // Each arm is its own shape with a box fitted to its three joints. The 0.5 margin must stay
    // above the thickest radius, 0.38 at the shoulder, or the skin would be cut off at the box.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 a = Shoulder(side);
        const Vec3 e = Elbow(side);
        const Vec3 h = Wrist(side);
        model.Shape(
            [=](Vec3 p) {
                return SmoothUnion(TaperedCapsule(p, a, e, 0.38f, 0.3f), TaperedCapsule(p, e, h, 0.3f, 0.27f), 0.3f);
            },
            {glm::min(a, glm::min(e, h)) - 0.5f, glm::max(a, glm::max(e, h)) + 0.5f}, 0.125f);
    }
    if (look.longCoat) {
        // The coat's skirt hangs from the waist to below the knees, open a little at the front.
        model.Part("coat", {look.top, 0.05f}, {"Hips", "UpperLeg.L", "UpperLeg.R"});
        model.Shape(
            [](Vec3 p) {
                // The radius grows from 1.0 at y 2.7 to 1.45 at y 1.0, which flares the coat
                // toward the hem. The flat cuts below keep only the stretch between y 0.95 and
                // 2.8, and the 1.1 on z makes it a little shallower than it is wide.
                const float t = Clamp01((2.7f - p.y) / 1.7f);
                const float r = 1.0f + 0.45f * t;
                return std::max(std::hypot(p.x, p.z * 1.1f) - r, std::max(p.y - 2.8f, 0.95f - p.y));
            },
            {{-1.8f, 0.7f, -1.8f}, {1.8f, 3, 1.8f}}, 0.15f);
        model.Part("belt", {Color::Hex(0x7A5A3A), 0.2f}, {"Spine"});
        // The profile is pairs of radius and height, starting and ending at radius 0 so that the
        // turned solid is closed at both ends.
        model.Mesh(Shapes::Lathe({0, 2.75f, 0.05f}, {{0, 0}, {1.08f, 0}, {1.08f, 0.22f}, {0, 0.22f}}, 32, 1));
    }
}

void AddHands(ModelBuilder& model, const Look& look) {
    model.Part(std::string(kHands), {look.skin, 0.05f}, {"Hand.L", "Hand.R"});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at = Wrist(side) + Vec3(0.03f * side, 0.17f, 0.22f);
        model.Shape(
            [=](Vec3 world) {
                // The hand is modelled around its own centre. The thumb runs toward the body's
                // midline, slightly up and forward, and the sign of side mirrors it for the other
                // hand.
                const Vec3 p = world - at;
                const float palm = Ellipsoid(p, Vec3(0), {0.3f, 0.28f, 0.3f});
                return SmoothUnion(
                    palm, TaperedCapsule(p, {-side * 0.15f, 0, 0}, {-side * 0.38f, 0.1f, 0.2f}, 0.11f, 0.09f), 0.12f);
            },
            {at - 0.7f, at + 0.7f}, 0.085f);
    }
}

void AddLegs(ModelBuilder& model, const Look& look) {
    model.Part("legs", {look.skirt ? look.skin : look.bottom, 0.04f},
               {"Hips", "UpperLeg.L", "LowerLeg.L", "UpperLeg.R", "LowerLeg.R"});
    const float g = look.girth;
    // Bare legs under a skirt are slimmer at the thigh than trousers; from the knee down both are
    // the same.
    const float thigh = look.skirt ? 0.3f : 0.42f;
    model.Shape(
        [=](Vec3 p) {
            // The square root softens girth at the hips: a build of 1.45 widens them only about
            // 1.2 times, while the belly above takes the full factor.
            float d = Ellipsoid(p, {0, 2.35f, 0.05f}, {1.05f * std::sqrt(g), 0.6f, 0.88f * std::sqrt(g)});
            for (const float side : {-1.0f, 1.0f}) {
                // A plain minimum is enough at the knee because both capsules have radius 0.26
                // there and meet without a step. Only the join to the hips is smoothed.
                const float leg = std::min(TaperedCapsule(p, Hip(side), Knee(side), thigh, 0.26f),
                                           TaperedCapsule(p, Knee(side), Ankle(side), 0.26f, 0.2f));
                d = SmoothUnion(d, leg, 0.2f);
            }
            return d;
        },
        {{-1.6f, 0.2f, -1.2f}, {1.6f, 3.1f, 1.4f}}, 0.15f);
    if (look.skirt) {
        model.Part("skirt", {look.bottom, 0.06f}, {"Hips", "UpperLeg.L", "UpperLeg.R"});
        model.Mesh(Shapes::Lathe({0, 1.25f, 0.05f},
                                 {{0, 0}, {1.55f, 0}, {1.5f, 0.15f}, {1.05f, 1.5f}, {0.95f, 1.75f}, {0, 1.75f}}, 40));
    }
    model.Part("shoes", {look.shoes, 0.25f}, {"Foot.L", "Foot.R"});
    for (const float side : {-1.0f, 1.0f}) {
        // Shoes are modelled at the origin with the toe along +z, then moved under the leg and
        // turned 12 degrees so the toes point outward. The box given below is therefore in the
        // shoe's own space.
        model.Place(glm::translate(Mat4(1), {side * 0.66f, 0, -0.05f}) * glm::mat4_cast(AroundAxis(side * 12, kUp)));
        model.Shape(
            [](Vec3 p) {
                const float shoe = SmoothUnion(Ellipsoid(p, {0, 0.2f, 0.45f}, {0.38f, 0.32f, 0.5f}),
                                               Ellipsoid(p, {0, 0.25f, 0}, {0.3f, 0.32f, 0.34f}), 0.2f);
                // Cuts the shoe off flat at y 0.05, which gives it a level sole.
                return SmoothIntersect(shoe, 0.05f - p.y, 0.08f);
            },
            {{-0.6f, -0.1f, -0.5f}, {0.6f, 0.7f, 1.1f}}, 0.115f);
    }
    // Placement persists on the builder, so it is reset here; otherwise whatever is added next
    // would land in the last shoe's frame.
    model.Place(Mat4(1));
}

void AddHead(ModelBuilder& model, const Look& look) {
    // Everything on the head is written in head space and enlarged by 1.1 through this placement.
    // It is deliberately still in force when this function returns, because AddFace works in the
    // same space and resets it at the end.
    const Mat4 head = glm::translate(Mat4(1), kHeadCentre) * glm::scale(Mat4(1), Vec3(1.1f));
    model.Place(head);
    model.Part(std::string(kHead), {look.skin, 0.05f}, {"Head"});
    model.Shape(HeadShape, {Vec3(-1.2f), Vec3(1.25f)}, 0.125f);
    for (const float side : {-1.0f, 1.0f}) model.Mesh(Shapes::Ellipsoid({side * 0.9f, 0, 0}, {0.18f, 0.24f, 0.13f}, 5));
    // Tints the nose a little redder than the skin by multiplying the part's colour. The paint
    // stays active until cleared, so it is removed straight after the nose.
    model.Paint([](Vec3, Color c) { return c * Color{1, 0.85f, 0.82f, 1}; });
    model.Mesh(Shapes::Ellipsoid({0, -0.12f, 0.98f}, {0.2f, 0.18f, 0.22f}, 7));
    model.Paint({});

    if (look.hairStyle != Hair::None) {
        model.Part("hair", {look.hair, 0.15f}, {"Head"});
        model.Shape(
            [](Vec3 p) {
                // The cap is slightly larger than the skull, 1.0 against 0.9 in half-width, so the
                // hair covers the scalp instead of sinking into it. The cut that follows keeps z
                // below 0.3 at y 0.5, but below -0.1 at y 0, which leaves the ears' front and the
                // face clear.
                const float cap = Ellipsoid(p, {0, 0.3f, -0.12f}, {1.0f, 0.92f, 0.92f});
                // Cut away the face: what lies in front of a plane slanting back toward the crown.
                return SmoothIntersect(cap, (p.z - 0.3f) - (p.y - 0.5f) * 0.8f, 0.15f);
            },
            {Vec3(-1.2f), Vec3(1.2f)}, 0.07f);
        if (look.hairStyle == Hair::Bun) model.Mesh(Shapes::Ellipsoid({0, 0.9f, -0.55f}, Vec3(0.42f), 7));
    }
    if (look.hat == Hat::Fedora) {
        model.Part("hat", {look.hatColor, 0.1f}, {"Head"});
        model.Mesh(Shapes::Lathe({0, 0.55f, 0},
                                 {{0, 0}, {1.45f, 0}, {1.45f, 0.08f}, {0.85f, 0.12f}, {0.78f, 0.75f}, {0, 0.7f}}, 36));
        model.Part("band", {Color::Hex(0x2A2432), 0.1f}, {"Head"});
        // The band starts at 0.67, where the brim meets the crown (0.55 + 0.12), and its radius of
        // 0.86 just clears the crown's 0.85 so that it shows.
        model.Mesh(Shapes::Lathe({0, 0.67f, 0}, {{0, 0}, {0.86f, 0}, {0.84f, 0.16f}, {0, 0.16f}}, 36, 1));
    } else if (look.hat == Hat::Floppy) {
        model.Part("hat", {look.hatColor, 0.05f}, {"Head"});
        model.Mesh(Shapes::Lathe(
            {0, 0.45f, -0.05f},
            {{0, -0.05f}, {1.6f, -0.15f}, {1.5f, 0.05f}, {0.95f, 0.2f}, {0.85f, 0.85f}, {0.3f, 1.05f}, {0, 1.0f}}, 36));
        model.Part("patch", {Color::Hex(0xE3C070), 0}, {"Head"});
        model.Mesh(Shapes::RoundedBox({0.55f, 1.1f, 0.45f}, {0.2f, 0.16f, 0.06f}, 0.04f));
    }
    if (look.moustache) {
        model.Part("moustache", {look.hair, 0.1f}, {"Head"});
        for (const float side : {-1.0f, 1.0f}) {
            // Each half starts beside the middle and runs outward to 0.45, rising by 0.1 and
            // falling back by 0.2 to follow the curve of the face.
            model.Mesh(Shapes::Tube(
                [side](float t) { return Vec3(side * (0.05f + 0.4f * t), -0.38f + 0.1f * t * t, 0.95f - 0.2f * t); },
                Shapes::Stroke(0.1f), 8, 6));
        }
    }
}

// Needs the placement left by AddHead, since the decals are laid on HeadShape in head space. Call
// it directly after AddHead, before anything changes the placement.
void AddFace(ModelBuilder& model, const Look& look) {
    model.Part(std::string(kFace), {kWhite, 0, 0.85f, false}, {"Head"});
    // Lays one flat-coloured disc over the head's surface. Lift is the height above the skin:
    // overlapping discs need rising values, such as 0.05 for the eye white, 0.065 for the pupil
    // and 0.075 for the glint, so that the later ones show on top.
    const auto layer = [&](Vec2 centre, Vec2 radii, float lift, Color color, const Decal::Warp& warp = {}) {
        model.Paint([color](Vec3, Color) { return color; });
        model.Mesh(Decal::Disc(HeadShape, centre, radii, lift, warp, 2, 18));
    };
    const bool shades = look.prop == Prop::MagnifyingGlass;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{side * 0.36f, 0.22f};
        if (shades) {
            // Dark glasses: a wide black lens with a glint.
            layer(eye, {0.27f, 0.18f}, 0.05f, Palette::kInk, [](Vec2 d) { return Vec2(d.x, d.y + 0.25f * d.x * d.x); });
            layer(eye + Vec2(-0.08f, 0.06f), {0.08f, 0.035f}, 0.07f, Color::Hex(0x8A84A8));
            // Dark lenses replace the whole eye, eyebrow included.
            continue;
        }
        layer(eye, {0.2f, 0.22f}, 0.05f, kWhite);
        layer(eye + Vec2(-side * 0.03f, -0.02f), {0.11f, 0.13f}, 0.065f, Palette::kInk);
        // The pupils shift toward the nose by side, but the glint's extra 0.04 has the same sign
        // for both eyes, so the light seems to come from one direction.
        layer(eye + Vec2(-side * 0.03f + 0.04f, 0.03f), {0.035f, 0.035f}, 0.075f, kWhite);
        model.Paint([c = look.hair](Vec3, Color) { return c; });
        model.Mesh(Decal::Stroke(HeadShape, eye + Vec2(-side * 0.15f, 0.24f), eye + Vec2(0, 0.3f),
                                 eye + Vec2(side * 0.17f, 0.26f), 0.035f, 0.04f));
    }
    // A smile that curls up at the corners.
    const auto smile = [](Vec2 d) { return Vec2(d.x, (d.y > 0 ? d.y * 0.1f : d.y * 0.6f) + d.x * d.x * 0.5f); };
    layer({0, -0.52f}, {0.32f, 0.16f}, 0.03f, Color::Hex(0x8A2442), smile);
    if (look.skirt) {
        for (const float side : {-1.0f, 1.0f})
            layer({side * 0.58f, -0.22f}, {0.14f, 0.1f}, 0.02f, Color::Hex(0xFF9A9A));
    }
    // Clears the eye and mouth paint so that the glasses keep their own part's colour.
    model.Paint({});
    if (look.prop == Prop::Glasses) {
        model.Part("glasses", {Color::Hex(0x4A3A5A), 0.3f}, {"Head"});
        for (const float side : {-1.0f, 1.0f}) {
            // Finds the head's surface at the eye centre and steps 0.12 forward, so the frame
            // stands clear of the eye's layers. The ring closes because t runs a full turn, and
            // its 0.26 by 0.24 radii surround the 0.2 by 0.22 eye.
            const Vec3 c = Decal::OnFront(HeadShape, {side * 0.36f, 0.22f}) + Vec3(0, 0, 0.12f);
            model.Mesh(Shapes::Tube(
                [c](float t) { return c + Vec3(std::cos(t * 2 * kPi) * 0.26f, std::sin(t * 2 * kPi) * 0.24f, 0); },
                Shapes::Constant(0.04f), 24, 5));
        }
    }
    model.Place(Mat4(1));
}

void AddProp(ModelBuilder& model, const Look& look) {
    if (look.prop == Prop::MagnifyingGlass) {
        model.Part("prop", {Color::Hex(0x6A4A3A), 0.3f}, {"Hand.R"});
        const Vec3 grip = Wrist(1) + Vec3(0, 0.35f, 0.3f);
        model.Mesh(Shapes::Tube([grip](float t) { return grip + Vec3(0, -0.5f + 1.1f * t, 0.1f * t); },
                                Shapes::Constant(0.1f), 6, 6));
        model.Part("lens", {Color::Hex(0xBFE8F0), 0.6f, 0.3f}, {"Hand.R"});
        // A lathe turns about the vertical axis, so the disc is tipped 90 degrees to face forward.
        // Its centre is 1.0 above the grip and its radius 0.5, so its lower edge at 0.5 overlaps
        // the handle's top at 0.6.
        model.Place(glm::translate(Mat4(1), grip + Vec3(0, 1.0f, 0.12f)) * glm::mat4_cast(AroundAxis(90, kRight)));
        model.Mesh(Shapes::Lathe({}, {{0, -0.06f}, {0.48f, -0.06f}, {0.5f, 0}, {0.48f, 0.06f}, {0, 0.06f}}, 28, 1));
        model.Place(Mat4(1));
    } else if (look.prop == Prop::Bindle) {
        // A stick over the left shoulder with a spotted bundle tied at its end, behind the back.
        model.Part("stick", {Color::Hex(0x8A5A30), 0.1f}, {"Hand.L"});
        const Vec3 grip = Wrist(-1) + Vec3(0, 0.2f, 0.2f);
        const Vec3 end = grip + Vec3(0.4f, 1.9f, -2.4f);
        // The stick begins a tenth of its length before the grip, so a short stub shows in front
        // of the fist.
        model.Mesh(Shapes::Tube([=](float t) { return glm::mix(grip - (end - grip) * 0.1f, end, t); },
                                Shapes::Constant(0.09f), 8, 6));
        model.Part("bundle", {Palette::kCoral, 0.05f}, {"Hand.L"});
        model.Paint([](Vec3 p, Color c) {
            // The product of three sine waves peaks at regular points in space, and the threshold
            // turns those peaks into pale spots without a texture.
            const float spots = std::sin(p.x * 9) * std::sin(p.y * 9) * std::sin(p.z * 9);
            return spots > 0.35f ? Color::Hex(0xFFF6E8) : c;
        });
        model.Shape(
            [end](Vec3 p) {
                return SmoothUnion(Sdf::Sphere(p, end + Vec3(0, -0.5f, 0), 0.62f),
                                   Sdf::Sphere(p, end + Vec3(0, 0.05f, 0), 0.2f), 0.2f);
            },
            {end - 1.0f, end + 1.0f}, 0.1f);
        model.Paint({});
    }
}

}  // namespace

// The skeleton is the same for every kind; girth and clothing change only the mesh. Each bone
// names a parent added before it, and the positions are those of the modelled pose, not offsets
// from the parent.
Rig BuildRig() {
    Rig rig;
    rig.AddAnchor(std::string(kRoot), "", {});
    rig.Add("Hips", kRoot, {0, 2.35f, 0}, {0, 2.9f, 0});
    rig.Add("Spine", "Hips", {0, 2.9f, 0}, {0, 3.6f, 0});
    rig.Add("Chest", "Spine", {0, 3.6f, 0}, {0, 4.5f, 0});
    rig.Add("Head", "Chest", {0, 4.7f, 0.25f}, kHeadCentre + Vec3(0, 1.2f, 0));
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? ".L" : ".R";
        // The upper arm starts 0.2 inside the shoulder joint, toward the spine, so it pivots from
        // within the torso.
        rig.Add("UpperArm" + s, "Chest", Shoulder(side) - Vec3(side * 0.2f, 0, 0), Elbow(side));
        rig.Add("LowerArm" + s, "UpperArm" + s, Elbow(side), Wrist(side));
        rig.Add("Hand" + s, "LowerArm" + s, Wrist(side), Wrist(side) + Vec3(0, 0.4f, 0.25f));
        rig.Add("UpperLeg" + s, "Hips", Hip(side), Knee(side));
        rig.Add("LowerLeg" + s, "UpperLeg" + s, Knee(side), Ankle(side));
        rig.Add("Foot" + s, "LowerLeg" + s, {side * 0.66f, 0.3f, -0.05f}, {side * 0.7f, 0.25f, 0.9f});
    }
    rig.AddAnchor(std::string(kGunHold), "Hand.R", Wrist(1) + Vec3(0, 0.2f, 0.3f));
    // This point and the warning point hang from the root, so bending the spine or turning the
    // head does not move them.
    rig.AddAnchor(std::string(kFacePoint), kRoot, {kFacePointSide, 6, 0});
    rig.AddAnchor(std::string(kRootMiddle), "Spine", {0, 3.3f, 0}, AroundAxis(90, kRight));
    rig.AddAnchor(std::string(kWarningPoint), kRoot, {0, kHeight + 1, 0});
    rig.AddAnchor(std::string(kBabyCatch), "Chest", {0, 3.7f, 1.9f});
    // The bundle lies across the front of the chest in the cradling arms, its head toward the left shoulder.
    rig.AddAnchor(std::string(kBabyHold), "Chest", {0.65f, 3.0f, 1.45f}, AroundAxis(-27, kUp));
    return rig;
}

// AddFace must directly follow AddHead, whose placement it uses and then clears; the other steps
// expect an identity placement and no paint. The detail level affects only the builder's cell
// scale, not which parts are made.
Model Build(Kind kind, ModelDetail detail) {
    const Look look = LookOf(kind);
    ModelBuilder model(CellScaleOf(detail));
    AddBody(model, look);
    AddHands(model, look);
    AddLegs(model, look);
    AddHead(model, look);
    AddFace(model, look);
    AddProp(model, look);
    return model.Finish(BuildRig(), {0, 0.55f, 0.25f}, 1.6f);
}

}  // namespace Adult
