/*
 * Builds the templates of the toy guns and their bullets from two lists of looks and hands them
 * out by name. Each list is turned into a map on first use and kept for the run, so GunNamed,
 * BulletNamed and Define give the same templates whichever is called first. A gun's template
 * spawns the model its recipe draws and hangs a muzzle child where its bullets are to leave. A
 * bullet's template carries a trail, flash and splat made once beforehand.
 */
#include "content/templates/GunTemplates.h"

#include <map>

#include "content/models/Palette.h"
#include "content/props/Prop.h"
#include "content/props/Surfaces.h"
#include "content/sounds/CombatSounds.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "core/GameLayers.h"

namespace GunTemplates {

namespace {

// Toy guns, grip at the origin and barrel along +Z; each recipe puts its muzzle at `kMuzzleAt` of its own.

void BuildPopRifle(PropKit& kit) {
    kit.Part("body", Surfaces::Glossy(Palette::kMint)).Box({0, 0.2f, 0.45f}, {0.16f, 0.18f, 0.6f}, 0.08f);
    kit.Part("grip", Surfaces::Glossy(Palette::kHoney)).Box({0, -0.1f, 0.05f}, {0.1f, 0.25f, 0.12f}, 0.05f);
    // No new part is opened, so this box behind the grip joins the grip's part and takes its honey
    // surface.
    kit.Box({0, 0.16f, -0.3f}, {0.12f, 0.15f, 0.25f}, 0.06f);
    kit.Part("barrel", Surfaces::Glossy(Palette::kYellow)).Rod({0, 0.25f, 0.9f}, {0, 0.25f, 1.35f}, 0.08f);
    // The cork's front lies at 1.42 + 0.08 = 1.5 along Z, which is the muzzle given for this gun
    // in Guns(). Lengthening the barrel means moving both.
    kit.Part("cork", Surfaces::Matte(Palette::kCoral)).Ball({0, 0.25f, 1.42f}, {0.1f, 0.1f, 0.08f});
}

void BuildSquirtSniper(PropKit& kit) {
    kit.Part("body", Surfaces::Glossy(Surfaces::kSky)).Box({0, 0.2f, 0.4f}, {0.13f, 0.16f, 0.7f}, 0.07f);
    kit.Part("tank", Surfaces::Glossy(Palette::kYellow, 0.4f)).Ball({0, 0.48f, 0.25f}, {0.2f, 0.17f, 0.32f});
    kit.Part("grip", Surfaces::Glossy(Palette::kCoral)).Box({0, -0.1f, 0.05f}, {0.09f, 0.24f, 0.12f}, 0.05f);
    kit.Part("barrel", Surfaces::Glossy(Palette::kCream)).Rod({0, 0.22f, 1.0f}, {0, 0.22f, 1.75f}, 0.05f);
    kit.Part("scope", Surfaces::Glossy(Palette::kInk)).Rod({0, 0.5f, 0.75f}, {0, 0.5f, 1.1f}, 0.06f);
}

void BuildJellyBlaster(PropKit& kit) {
    kit.Part("body", Surfaces::Glossy(Surfaces::kPink, 0.3f)).Ball({0, 0.25f, 0.4f}, {0.3f, 0.28f, 0.5f});
    kit.Part("grip", Surfaces::Glossy(Palette::kMint)).Box({0, -0.1f, 0.05f}, {0.1f, 0.25f, 0.12f}, 0.05f);
    kit.Part("barrel", Surfaces::Glossy(Palette::kMint))
        .Turned({0, 0.25f, 0.85f}, {{0, 0}, {0.16f, 0}, {0.22f, 0.3f}, {0, 0.3f}});
}

void BuildBubbleWand(PropKit& kit) {
    kit.Part("stick", Surfaces::Glossy(Surfaces::kLavender)).Rod({0, -0.2f, 0}, {0, 0.3f, 0.9f}, 0.07f);
    kit.Part("ring", Surfaces::Glossy(Palette::kYellow))
        .Tube(
            [](float t) {
                // One turn as t goes from 0 to 1, so the tube's ends meet and the ring closes. It
                // stands upright across the line of fire, and the muzzle sits at its centre, (0,
                // 0.45, 1.15).
                const float angle = t * glm::two_pi<float>();
                return Vec3(0.3f * std::cos(angle), 0.45f + 0.3f * std::sin(angle), 1.15f);
            },
            0.05f, 24);
}

void BuildBrickBlaster(PropKit& kit) {
    kit.Part("body", Surfaces::Glossy(Palette::kCoral)).Box({0, 0.22f, 0.4f}, {0.22f, 0.2f, 0.55f}, 0.04f);
    kit.Part("studs", Surfaces::Glossy(Palette::kYellow));
    for (const float z : {0.1f, 0.4f, 0.7f}) {
        // Six studs in three rows of two. They stand on the body's top face, at 0.22 + 0.2 = 0.42.
        for (const float x : {-0.1f, 0.1f}) kit.Turned({x, 0.42f, z}, {{0, 0}, {0.06f, 0}, {0.06f, 0.06f}, {0, 0.06f}});
    }
    kit.Part("grip", Surfaces::Glossy(Surfaces::kSky)).Box({0, -0.1f, 0.05f}, {0.12f, 0.25f, 0.12f}, 0.03f);
    kit.Part("barrel", Surfaces::Glossy(Surfaces::kSky)).Box({0, 0.22f, 1.1f}, {0.14f, 0.14f, 0.18f}, 0.03f);
}

void BuildGumballGatling(PropKit& kit) {
    kit.Part("globe", Surfaces::Glossy(Palette::kCream, 0.5f)).Ball({0, 0.55f, 0.2f}, {0.3f, 0.3f, 0.3f});
    kit.Part("gumballs", Surfaces::Glossy(Palette::kCoral, 0.4f)).Ball({0.08f, 0.5f, 0.22f}, {0.1f, 0.1f, 0.1f});
    kit.Ball({-0.1f, 0.55f, 0.12f}, {0.1f, 0.1f, 0.1f});
    kit.Part("body", Surfaces::Glossy(Palette::kYellow)).Box({0, 0.15f, 0.5f}, {0.2f, 0.16f, 0.5f}, 0.08f);
    kit.Part("grip", Surfaces::Glossy(Palette::kInk)).Box({0, -0.12f, 0.05f}, {0.1f, 0.25f, 0.12f}, 0.05f);
    kit.Part("barrels", Surfaces::Glossy(Palette::kMint));
    for (int barrel = 0; barrel < 6; ++barrel) {
        // Six barrels 60 degrees apart on a circle of radius 0.12 round the height 0.15.
        // Neighbouring axes are then 0.12 apart too, which leaves a gap between the rods. The
        // muzzle lies on the circle's axis, so shots leave from the middle of the bundle and not
        // from one barrel.
        const float angle = barrel * glm::two_pi<float>() / 6;
        const Vec3 offset(0.12f * std::cos(angle), 0.15f + 0.12f * std::sin(angle), 0);
        kit.Rod(offset + Vec3(0, 0, 0.9f), offset + Vec3(0, 0, 1.5f), 0.045f);
    }
}

// The muzzle is in the gun's own space and is not worked out from the model, so a recipe that
// changes length needs its muzzle changed by hand.
struct GunLook {
    const char* name;
    PropRecipe model;
    Vec3 muzzle;
};

const std::vector<GunLook>& Guns() {
    static const std::vector<GunLook> guns{
        {"GunPopRifle", {"pop rifle", BuildPopRifle}, {0, 0.25f, 1.5f}},
        {"GunSquirtSniper", {"squirt sniper", BuildSquirtSniper}, {0, 0.22f, 1.8f}},
        {"GunJellyBlaster", {"jelly blaster", BuildJellyBlaster}, {0, 0.25f, 1.2f}},
        {"GunBubbleWand", {"bubble wand", BuildBubbleWand}, {0, 0.45f, 1.15f}},
        {"GunBrickBlaster", {"brick blaster", BuildBrickBlaster}, {0, 0.22f, 1.3f}},
        {"GunGumballGatling", {"gumball gatling", BuildGumballGatling}, {0, 0.15f, 1.55f}},
    };
    return guns;
}

// `size` sets only the splat, whose particles are twice as large: 0.3 gives 0.6. The trail and the
// flash do not depend on it.
struct BulletLook {
    const char* name;
    Color color;
    float size;
    /// The firing kind whose sound it makes.
    int typeShoot;
};

const std::vector<BulletLook>& Bullets() {
    static const std::vector<BulletLook> bullets{
        {"BulletRiffle", Palette::kCoral, 0.22f, 0},
        {"BulletSniper", Surfaces::kSky, 0.18f, 2},
        {"BulletOther", Palette::kYellow, 0.3f, 3},
        {"BulletGatling", Surfaces::kPink, 0.2f, 1},
    };
    return bullets;
}

// The recipe keeps a reference to `look`, not a copy, so `look` must be an entry of the static
// list in Guns(). A temporary would leave the reference dangling.
TemplateOf<Gun> MakeGun(const GunLook& look) {
    return TemplateOf<Gun>(look.name, [&look](SceneObject& root) {
        Gun& gun = root.Add<Gun>();
        gun.reloadEvent = ContentTemplates::RunChannels().reload;
        gun.playerShootEvent = ContentTemplates::RunChannels().playerShoot;
        // Hit boxes and walls: no thief is shot through a wall, and no capsule or sensor stops the aim.
        gun.layerMaskAutoShoot = LayerMask::Of(Layers::kDefault, Layers::kHitBox);
        // Copied from the mask above, so a change there reaches both ways of shooting.
        gun.layerMaskFreeShoot = gun.layerMaskAutoShoot;
        Props::Spawn(root, look.model);
        // The muzzle is a child of the root itself, so `look.muzzle` is measured from the grip
        // whatever the model is made of.
        gun.spawnBulletTransform = &root.AddChild(kMuzzle, look.muzzle);
    });
}

/// A jelly ball: drawn as a bright cluster of particles round its centre, with a trail, a flash and a splat.
TemplateOf<Bullet> MakeBullet(const BulletLook& look) {
    // The bullet's name goes in front of each effect's, as in "BulletSniperTrail", so that no two
    // bullets' effects share a name.
    const std::string name = look.name;
    const Template trail = EffectTemplates::Trail((name + "Trail").c_str(), look.color);
    // The shot's sound belongs to the flash and the hit's to the splat, so the bullet itself needs
    // no audio. The flash is cream for every kind; only its sound differs.
    const Template muzzle = EffectTemplates::Burst((name + "Muzzle").c_str(), Palette::kCream, 6, 3, 0.35f,
                                                   CombatSounds::Shot(look.typeShoot));
    const Template impact =
        EffectTemplates::Burst((name + "Impact").c_str(), look.color, 14, 5, look.size * 2, CombatSounds::Hit());
    // The effects are captured by value because the locals end with this call, while the template
    // lives on in the table.
    return TemplateOf<Bullet>(look.name, [trail, muzzle, impact](SceneObject& root) {
        Bullet& bullet = root.Add<Bullet>();
        bullet.projectileParticle = trail;
        bullet.muzzleParticle = muzzle;
        bullet.impactParticle = impact;
    });
}

std::map<std::string, TemplateOf<Gun>>& GunTable() {
    // Filled once, by the first call. Names must differ, since emplace keeps the first entry of a
    // name and silently drops a later one.
    static std::map<std::string, TemplateOf<Gun>> table = [] {
        std::map<std::string, TemplateOf<Gun>> made;
        for (const GunLook& look : Guns()) made.emplace(look.name, MakeGun(look));
        return made;
    }();
    return table;
}

std::map<std::string, TemplateOf<Bullet>>& BulletTable() {
    // The first call also makes the effects of every bullet in the list, not only those of the one
    // asked for.
    static std::map<std::string, TemplateOf<Bullet>> table = [] {
        std::map<std::string, TemplateOf<Bullet>> made;
        for (const BulletLook& look : Bullets()) made.emplace(look.name, MakeBullet(look));
        return made;
    }();
    return table;
}

}  // namespace

TemplateOf<Gun> GunNamed(const std::string& name) {
    // Uses find because [] would add an empty template for an unknown name, and Define would then
    // register it.
    const auto found = GunTable().find(name);
    return found == GunTable().end() ? TemplateOf<Gun>() : found->second;
}

TemplateOf<Bullet> BulletNamed(const std::string& name) {
    const auto found = BulletTable().find(name);
    return found == BulletTable().end() ? TemplateOf<Bullet>() : found->second;
}

// Registers the very templates that the lookups by name return, building both tables first if
// nothing has asked for them yet.
void Define() {
    for (const auto& [name, gun] : GunTable()) Resources::Define(name, gun);
    for (const auto& [name, bullet] : BulletTable()) Resources::Define(name, bullet);
}

}  // namespace GunTemplates
