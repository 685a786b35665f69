#include "content/props/Props.h"
#include "content/props/Surfaces.h"
#include "engine/modelling/MeshEdit.h"

using namespace Surfaces;

namespace Props {

namespace {

/// A soft cushion: a rounded box that bulges in the middle of its faces.
float Cushion(Vec3 p, Vec3 half, float radius, float bulge) {
    const Vec3 q = p / half;
    const float swell = std::max(0.0f, 1 - q.x * q.x) * std::max(0.0f, 1 - q.y * q.y);
    return Sdf::RoundedBox(p, {}, half, radius) - bulge * swell;
}

/// A flat disc of `height` whose rim lies at `radius(angle)`, closed above and below. Top, bottom and rim are
/// apart, so that the top is lit as flat right to its edge.
MeshData FlatDisc(Vec3 centre, Vec2 scale, float height, const std::function<float(float angle)>& radius,
                  int segments) {
    const auto rim = [&](float v, float y) {
        const float angle = v * 2 * kPi;
        const float r = radius(angle);
        return centre + Vec3(std::cos(angle) * r * scale.x, y, std::sin(angle) * r * scale.y);
    };
    MeshData disc;
    for (float y : {0.0f, height}) {
        const Vec3 normal = y > 0 ? kUp : -kUp;
        MeshEdit::Append(disc, MeshEdit::Grid(1, segments, [&](float u, float v, Vec3& p, Vec3& n) {
                             p = u < 0.5f ? rim(v, y) : centre + kUp * y;
                             n = normal;
                         }));
    }
    MeshEdit::Append(disc, MeshEdit::Grid(1, segments, [&](float u, float v, Vec3& p, Vec3& n) {
                         p = rim(v, u * height);
                         const float angle = v * 2 * kPi;
                         n = Normalized(Vec3(std::cos(angle) * scale.y, 0, std::sin(angle) * scale.x));
                     }));
    // The fans of top and bottom close on their middles in triangles of no area: they are left out.
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < disc.indices.size(); t += 3) {
        const Vec3 a = disc.positions[disc.indices[t]], b = disc.positions[disc.indices[t + 1]],
                   c = disc.positions[disc.indices[t + 2]];
        if (a == b || b == c || c == a) continue;
        kept.insert(kept.end(), disc.indices.begin() + static_cast<long>(t),
                    disc.indices.begin() + static_cast<long>(t) + 3);
    }
    disc.indices = std::move(kept);
    return disc;
}

}  // namespace

void BuildSofa(PropKit& kit) {
    const Color frame = Color::Hex(0xF07068);
    kit.Part("frame", Glossy(frame, 0.05f))
        .Box({0, 1.1f, 0}, {4, 0.6f, 1.7f}, 0.4f)
        .Box({0, 2.9f, -1.3f}, {4, 1.9f, 0.55f}, 0.5f);
    kit.Part("cushions", Glossy(Palette::kCoral, 0.05f));
    for (float side : {-1.0f, 1.0f}) {
        kit.Box({side * 4.1f, 1.9f, 0.1f}, {0.7f, 1.35f, 1.8f}, 0.65f)
            .Box({side * 1.7f, 2.0f, 0.35f}, {1.7f, 0.45f, 1.55f}, 0.42f)
            .Box({side * 1.7f, 3.6f, -0.7f}, {1.68f, 1.3f, 0.5f}, 0.48f);
    }
    kit.Part("legs", Glossy(kDarkWood));
    for (float x : {-3.9f, 3.9f}) {
        for (float z : {-1.3f, 1.3f}) kit.Turned({x, 0, z}, {{0, 0}, {0.2f, 0}, {0.32f, 0.7f}, {0, 0.7f}}, false);
    }
    // Two throw pillows leant on the back, one each side.
    for (float side : {-1.0f, 1.0f}) {
        kit.At({side * 2.5f, 3.3f, 0.3f}, {-22, 0, side * 12});
        // Seen from the front, yellow is on the left.
        kit.Part(side > 0 ? "yellow pillow" : "blue pillow", Glossy(side > 0 ? Palette::kYellow : Color::Hex(0x6CC6E8)))
            .Blob(
                [](Vec3 p) {
                    return Cushion(p, {0.9f, 0.9f, 0.15f}, 0.15f, 0.25f);
                },
                {{-1.2f, -1.2f, -0.6f}, {1.2f, 1.2f, 0.6f}}, 0.16f);
    }
    kit.At(Mat4(1)).Solid({0, 1.35f, 0.1f}, {4.8f, 1.35f, 1.9f}).Solid({0, 3.45f, -1.25f}, {4.8f, 1.35f, 0.6f});
}

void BuildDresser(PropKit& kit) {
    kit.Part("body", Glossy(Color::Hex(0xFFF0D8), 0.1f)).Box({0, 2.3f, 0}, {2.4f, 1.9f, 1.25f}, 0.25f);
    kit.Part("wood", Glossy(kWood, 0.1f)).Box({0, 4.25f, 0}, {2.65f, 0.2f, 1.45f}, 0.18f);
    for (float x : {-1.9f, 1.9f}) {
        for (float z : {-0.8f, 0.8f}) kit.Ball({x, 0.3f, z}, Vec3(0.33f));
    }
    const Color drawers[] = {kSky, Palette::kYellow, kPink};
    const char* names[] = {"bottom drawer", "middle drawer", "top drawer"};
    for (int k = 0; k < 3; ++k) {
        const float y = 1.15f + k * 1.13f;
        kit.Part(names[k], Glossy(drawers[k], 0.2f)).Box({0, y, 1.22f}, {2.05f, 0.48f, 0.14f}, 0.13f);
        kit.Part("knobs", Glossy(Palette::kCream, 0.3f));
        for (float x : {-1.05f, 1.05f}) kit.Ball({x, y, 1.47f}, Vec3(0.17f));
    }
    kit.Solid({0, 2.25f, 0}, {2.65f, 2.2f, 1.45f});
}

void BuildFloorLamp(PropKit& kit) {
    kit.Part("stand", Glossy(Color::Hex(0xC98A4B)))
        .Turned({}, {{0, 0}, {1, 0}, {1, 0.25f}, {0.15f, 0.4f}, {0.11f, 0.8f}, {0.11f, 6.3f}, {0, 6.3f}});
    // The shade glows from the bulb: pale at its rim, warmer toward the top.
    kit.Part("shade", Glowing(kWhite, 0.9f))
        .Paint([](Vec3 p, Color) { return Lerp(Color::Hex(0xFFF8D0), Color::Hex(0xFFD070), (p.y - 5.9f) / 1.8f); })
        .Turned({0, 5.9f, 0}, {{0, 0}, {1.4f, 0}, {1.4f, 0.15f}, {0.85f, 1.8f}, {0, 1.8f}}, false)
        .Paint({});
    kit.Solid({0, 0.2f, 0}, {1, 0.2f, 1}).Solid({0, 3.5f, 0}, {0.3f, 3.3f, 0.3f});
}

void BuildPottedPlant(PropKit& kit) {
    kit.Part("pot", Glossy(Color::Hex(0xF09A62), 0.1f))
        .Turned({},
                {{0, 0}, {0.7f, 0}, {0.95f, 1.2f}, {1.1f, 1.2f}, {1.1f, 1.6f}, {0.85f, 1.6f}, {0.8f, 1.3f}, {0, 1.3f}});
    // Leaves fan out round the stem, each turned on by the golden angle so that none hides another.
    for (int k = 0; k < 9; ++k) {
        kit.At(ComposeMatrix({0, 1.2f, 0}, FromEuler(8 + k * 5.5f, k * 137.0f, 0), Vec3(1)));
        kit.Part(k % 2 ? "leaves" : "light leaves", Glossy(k % 2 ? kLeaf : kLightLeaf, 0.1f))
            .Ball({0, 1.9f - k * 0.05f, 0}, {0.52f, 1.15f, 0.13f});
        kit.Part("stems", Matte(Color::Hex(0x4AA856))).Rod({0, 0, 0}, {0, 1, 0}, 0.06f);
        // The leaf stops bodies and the camera as the pot does, a flat box in its broad middle, but a thief beside
        // the plant still sees a baby tucked under it.
        kit.Foliage({0, 1.9f - k * 0.05f, 0}, {0.42f, 1.0f, 0.12f});
    }
    // The pot is round: a square box as wide as its rim would stand out at its corners, where a baby beside the
    // pot is hidden from sight behind nothing that is drawn. This one's corners stand about at the rim.
    kit.At(Mat4(1)).Solid({0, 0.8f, 0}, {0.85f, 0.8f, 0.85f});
}

void BuildRug(PropKit& kit) {
    // Rings from the middle out: cream, peach, cream, lilac, and a scalloped lavender edge under them all.
    const Vec2 oval{1.15f, 0.85f};
    const Color rings[] = {Color::Hex(0x9A7FDB), kLavender, Color::Hex(0xFFF1D6), Color::Hex(0xFFC9B0),
                           Color::Hex(0xFFF1D6)};
    const float radii[] = {5.6f, 4.8f, 4.3f, 3, 2.2f};
    // Far off, a rim of 32 sides sits within a fortieth of a unit of the oval, and the scallops keep four a bump.
    const int segments = kit.IsFine() ? 96 : 32;
    for (int k = 0; k < 5; ++k) {
        const float r = radii[k];
        const auto rim =
            k == 0 ? std::function<float(float)>([r](float a) { return r + 0.3f * std::abs(std::sin(a * 8)); })
                   : std::function<float(float)>([r](float) { return r; });
        kit.Part("ring " + std::to_string(k), Matte(rings[k]))
            .Piece(FlatDisc({0, 0.01f * k, 0}, oval, 0.04f, rim, k == 0 ? segments * 2 : segments));
    }
}

void BuildRunner(PropKit& kit) {
    constexpr Vec3 kHalf{5.5f, 0.03f, 2};
    kit.Part("weave", Matte(Color::Hex(0xFFC9B0))).Box({0, kHalf.y, 0}, kHalf, 0.025f);
    // Bands across, a little proud of the weave: coral at the ends, cream and lilac between.
    kit.Part("bands", Matte(Palette::kCoral));
    for (float x : {-4.6f, 4.6f}) kit.Slab({x, 2 * kHalf.y, 0}, {0.35f, 0.012f, kHalf.z - 0.3f}, 0.01f);
    kit.Part("cream bands", Matte(Palette::kCream));
    for (float x : {-3.3f, -1.1f, 1.1f, 3.3f}) kit.Slab({x, 2 * kHalf.y, 0}, {0.3f, 0.012f, kHalf.z - 0.3f}, 0.01f);
    kit.Part("lilac band", Matte(kLavender));
    kit.Slab({0, 2 * kHalf.y, 0}, {0.5f, 0.012f, kHalf.z - 0.3f}, 0.01f);
    // Tassels close by; farther off a band of the same cream reads as them.
    kit.Part("fringe", Matte(Palette::kCream));
    for (float side : {-1.0f, 1.0f}) {
        if (!kit.IsFine()) {
            kit.Slab({side * (kHalf.x + 0.2f), 0.02f, 0}, {0.25f, 0.02f, kHalf.z - 0.2f}, 0.015f);
            continue;
        }
        for (float z = -kHalf.z + 0.3f; z < kHalf.z - 0.2f; z += 0.5f) {
            kit.Rod({side * (kHalf.x - 0.05f), 0.035f, z}, {side * (kHalf.x + 0.45f), 0.035f, z}, 0.03f);
        }
    }
}

void BuildFramedPicture(PropKit& kit) {
    kit.Part("frame", Glossy(Palette::kCream, 0.1f)).Box({0, 0, 0.2f}, {2.3f, 1.6f, 0.2f}, 0.18f);
    kit.Part("print", Glowing(Color::Hex(0x9FDBFF), 0.8f)).Box({0, 0, 0.37f}, {1.95f, 1.25f, 0.06f}, 0.05f);
    kit.Part("sun", Glowing(Color::Hex(0xFFD84D), 0.8f)).Ball({0.9f, 0.45f, 0.44f}, {0.42f, 0.42f, 0.02f});
    // Two rolling hills laid on the print, the far one paler.
    for (int k = 0; k < 2; ++k) {
        kit.SheetPart(k ? "near hill" : "far hill", Glowing(Color::Hex(k ? 0x5DBB63 : 0x92DB72), 0.8f))
            .Piece(MeshEdit::Grid(1, 20, [k](float u, float v, Vec3& p, Vec3& n) {
                const float top = -0.3f - k * 0.35f + 0.3f * std::sin(v * 6 + k * 3);
                p = {-1.92f + v * 3.84f, Lerp(-1.22f, top, u), 0.44f + k * 0.01f};
                n = kForward;
            }));
    }
}

void BuildBooks(PropKit& kit) {
    const Color covers[] = {kPink, kSky, Palette::kYellow};
    for (int k = 0; k < 3; ++k) {
        kit.Part("book " + std::to_string(k), Glossy(covers[k], 0.1f))
            .Box({-0.45f + k * 0.45f, 0.72f - k * 0.08f, 0}, {0.2f, 0.72f - k * 0.08f, 0.55f}, 0.07f);
    }
    kit.Solid({0, 0.7f, 0}, {0.7f, 0.7f, 0.55f});
}

void BuildBookshelf(PropKit& kit) {
    kit.Part("case", Glossy(kWood, 0.1f));
    for (float x : {-2.85f, 2.85f}) kit.Box({x, 4, 0}, {0.15f, 4, 1.2f}, 0.08f);
    for (float y : {0.15f, 2.75f, 5.35f, 7.85f}) kit.Box({0, y, 0}, {3, 0.15f, 1.2f}, 0.08f);
    kit.Part("back", Matte(Color::Hex(0xF2C083))).Box({0, 4, -1.1f}, {2.75f, 3.85f, 0.08f}, 0.04f);
    // Rows of books, their heights and colours varied by a fixed pattern.
    const Color covers[] = {kPink, kSky, Palette::kYellow, Palette::kMint, Palette::kCoral, kLavender};
    for (int shelf = 0; shelf < 3; ++shelf) {
        float x = -2.5f;
        // Far off, books come in twos and threes of one colour, which is all that shows.
        const float gather = kit.IsFine() ? 1 : 2.5f;
        for (int k = 0; x < 2.1f; ++k) {
            const int pick = (k * 7 + shelf * 3) % 6;
            const float width = std::min((0.18f + 0.06f * ((k + shelf) % 3)) * gather, (2.5f - x) / 2);
            const float height = 0.8f + 0.12f * ((k * 5 + shelf) % 4);
            kit.Part("books " + std::to_string(pick), Glossy(covers[pick], 0.1f))
                .Box({x + width, 0.3f + shelf * 2.6f + height, 0.1f}, {width, height, 0.8f}, 0.05f);
            x += width * 2 + 0.04f;
        }
    }
    kit.Solid({0, 4, 0}, {3, 4, 1.2f});
}

}  // namespace Props
