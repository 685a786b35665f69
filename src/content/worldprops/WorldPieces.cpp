#include "content/worldprops/WorldPieces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/models/Palette.h"
#include "content/props/Prop.h"
#include "content/props/Surfaces.h"
#include "content/sounds/SoundKit.h"
#include "content/sounds/SoundResources.h"
#include "content/templates/EffectTemplates.h"
#include "core/GameLayers.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "gameplay/panel/TutorialObject.h"
#include "gameplay/props/DoorNew.h"
#include "gameplay/props/LightBehaviorAuto.h"
#include "gameplay/props/OutdoorSoundManager.h"
#include "gameplay/props/Puddle.h"
#include "gameplay/props/RedZone.h"
#include "gameplay/props/SafeZone.h"
#include "gameplay/props/SafeZoneManager.h"
#include "gameplay/props/TeleportationHole.h"
#include "gameplay/props/Water.h"

using namespace Surfaces;

namespace WorldProps {
namespace {

constexpr Color kWood = Color::Hex(0xC98B5A);
constexpr Color kMud = Color::Hex(0x7A5236);
constexpr Color kSteel = Color::Hex(0x9AA3AD);
constexpr Color kPond = Color::Hex(0x6EC3E6);

void BuildWing(PropKit& kit) {
    kit.Part("wing", Glossy(kWood, 0.1f)).Box({2.5f, 4.5f, 0}, {2.5f, 4.5f, 0.15f}, 0.08f);
    kit.Part("panels", Matte(kWood * 0.85f))
        .Box({2.5f, 6.4f, 0.12f}, {1.9f, 1.5f, 0.06f}, 0.1f)
        .Box({2.5f, 2.6f, 0.12f}, {1.9f, 1.9f, 0.06f}, 0.1f);
    kit.Part("knob", Glossy(Palette::kYellow, 0.3f)).Ball({4.4f, 4.3f, 0.3f}, Vec3(0.2f));
}

void BuildMud(PropKit& kit) {
    kit.Part("mud", Glossy(kMud, 0.25f)).Turned({0, 0, 0}, {{0, 0.04f}, {0.42f, 0.04f}, {0.5f, 0.01f}, {0.5f, 0}});
}

/// A small foot's print, white to be tinted: a sole and four toes, soft at the edges, heel toward -y.
Sprite FootprintSprite() {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    const auto blob = [](float x, float y, float cx, float cy, float rx, float ry) {
        const float d = std::hypot((x - cx) / rx, (y - cy) / ry);
        return std::clamp((1.0f - d) * 6.0f, 0.0f, 1.0f);
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize;
            const float v = (y + 0.5f) / kSize;
            float a = blob(u, v, 0.5f, 0.6f, 0.2f, 0.3f);
            const float toes[4][2] = {{0.36f, 0.22f}, {0.47f, 0.17f}, {0.58f, 0.19f}, {0.67f, 0.25f}};
            for (const auto& toe : toes) a = std::max(a, blob(u, v, toe[0], toe[1], 0.06f, 0.06f));
            image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)});
        }
    }
    return Sprite::Of(std::make_shared<Texture>(std::move(image), Texture::Filter::Mipmapped, Texture::Wrap::Clamp,
                                                Texture::Keep::DrawnOnly),
                      "footprint");
}

void BuildVent(PropKit& kit) {
    kit.Part("frame", Glossy(kSteel, 0.2f)).Box({0, 0.05f, 0}, {1, 0.05f, 1}, 0.05f);
    kit.Part("slats", Matte(Palette::kInk));
    for (int slat = -3; slat <= 3; ++slat) kit.Box({0, 0.08f, slat * 0.25f}, {0.85f, 0.03f, 0.06f}, 0.02f);
}

void BuildGlow(PropKit& kit) {
    kit.Part("glow", Glowing(Palette::kMint)).Turned({0, 0, 0}, {{0, 0}, {0.9f, 0}, {0.6f, 1}, {0, 1}});
}

void BuildRing(PropKit& kit) {
    kit.Part("ring", Glowing(Palette::kMint, 0.6f)).Turned({0, 0, 0}, {{0.85f, 0}, {1, 0}, {1, 0.02f}, {0.85f, 0.02f}});
}

void BuildRedRing(PropKit& kit) {
    kit.Part("ring", Glowing(Palette::kCoral, 0.6f))
        .Turned({0, 0, 0}, {{0.85f, 0}, {1, 0}, {1, 0.02f}, {0.85f, 0.02f}});
}

/// A round pond one unit across, scaled to its size: still water inside a low rim of pebbles.
void BuildPond(PropKit& kit) {
    kit.Part("water", Glossy(kPond, 0.5f)).Turned({0, 0, 0}, {{0, 0.04f}, {0.47f, 0.04f}, {0.48f, 0}});
    kit.Part("rim", Matte(Palette::kCream * 0.9f))
        .Turned({0, 0, 0}, {{0.46f, 0}, {0.47f, 0.07f}, {0.5f, 0.09f}, {0.53f, 0.07f}, {0.54f, 0}});
}

void BuildLamp(PropKit& kit) {
    kit.Part("cord", Matte(Palette::kInk)).Rod({0, 0, 0}, {0, 1.5f, 0}, 0.05f);
    kit.Part("shade", Glossy(Palette::kHoney, 0.2f)).Turned({0, -1, 0}, {{0, 1}, {0.3f, 1}, {0.9f, 0.1f}, {0.85f, 0}});
    kit.Part("bulb", Glowing(Palette::kYellow)).Ball({0, -0.9f, 0}, Vec3(0.3f));
}

constexpr PropRecipe kWing{"DoorWing", BuildWing};
constexpr PropRecipe kMudPatch{"MudPuddle", BuildMud};
constexpr PropRecipe kVent{"Vent", BuildVent};
constexpr PropRecipe kGlow{"VentGlow", BuildGlow};
constexpr PropRecipe kRing{"SafeRing", BuildRing};
constexpr PropRecipe kRedRing{"RedRing", BuildRedRing};
constexpr PropRecipe kPondWater{"Pond", BuildPond};
constexpr PropRecipe kLamp{"Lamp", BuildLamp};

/// The kinds of call the yard's birds make.
enum class Call { Chirp, Tweets, Trill, Whistle, TwoNotes, kCount };

/// One bird's call at about `hertz`: each kind has a shape of its own, and `draw` varies it a little.
Sound BirdCall(Call kind, float hertz, float volume, RandomGenerator& draw) {
    Sound call;
    switch (kind) {
        case Call::Chirp:
            // One note that rises.
            call.Add(SoundKit::Blip(hertz, draw.Range(3.0f, 6.0f), draw.Range(0.06f, 0.09f), volume));
            break;
        case Call::Tweets: {
            // Two to four quick notes, each a little lower than the last.
            const int notes = draw.Range(2, 5);
            const float gap = draw.Range(0.1f, 0.16f);
            for (int i = 0; i < notes; ++i) {
                call.Add(SoundKit::Blip(hertz * std::pow(0.96f, static_cast<float>(i)), 4, 0.06f, volume), i * gap);
            }
            break;
        }
        case Call::Trill: {
            // Quick ticks on one high note, fading in and out.
            const int ticks = draw.Range(6, 10);
            for (int i = 0; i < ticks; ++i) {
                const float swell = std::sin(kPi * (i + 0.5f) / ticks);
                call.Add(SoundKit::Blip(hertz * 1.2f, 2, 0.03f, volume * (0.5f + 0.5f * swell)), i * 0.045f);
            }
            break;
        }
        case Call::Whistle:
            // A longer note that falls, with a flutter.
            call.Add(Tone(Wave::Sine, hertz)
                         .Sweep(-draw.Range(3.0f, 6.0f))
                         .Vibrato(draw.Range(18.0f, 26.0f), 30)
                         .Attack(0.02f)
                         .Hold(draw.Range(0.16f, 0.26f))
                         .Release(0.06f)
                         .Volume(volume * 0.8f));
            break;
        default:
            // A high note then a lower one.
            call.Add(Tone(Wave::Sine, hertz).Sweep(1).Attack(0.01f).Hold(0.12f).Release(0.04f).Volume(volume * 0.8f));
            call.Add(Tone(Wave::Sine, hertz * draw.Range(0.78f, 0.85f))
                         .Sweep(-1)
                         .Attack(0.01f)
                         .Hold(0.16f)
                         .Release(0.05f)
                         .Volume(volume * 0.8f),
                     0.2f);
            break;
    }
    return call;
}

/// The yard outside: a soft breeze with birds calling now and then, 48 seconds that loop. The calls are drawn once
/// from a generator of their own: of several kinds, at their own pitches, near and far, with gaps that never repeat
/// a rhythm, and now and then one answered by another bird, so that the loop is not heard going round within a
/// level.
AudioClipPtr YardAmbience() {
    return SoundKit::CachedLoop(
        "yard ambience",
        [] {
            // Half a second a step, 96 steps: one hit of the whole yard at the start of the loop.
            Song song(60, 4, 2);
            constexpr int kSteps = 96;
            const float length = song.StepSeconds() * kSteps;
            // The breeze is held right round the loop and let go over the start of the next time round as that one
            // comes in, so the air never drops out at the seam.
            constexpr float kOverlap = 0.2f;
            Sound yard = Sound().Add(Tone(Wave::Noise)
                                         .Attack(kOverlap)
                                         .Decay(0, 1)
                                         .Hold(length)
                                         .Release(kOverlap)
                                         .LowPass(540, 1.2f)
                                         .Volume(0.04f)
                                         .Seed(11));
            RandomGenerator draw(23);
            // A call rings on past the loop's end into its start.
            for (float at = draw.Range(0.5f, 1.5f); at < length; at += draw.Range(1.2f, 4.5f)) {
                const auto kind = static_cast<Call>(draw.Range(0, static_cast<int>(Call::kCount)));
                const float hertz = draw.Range(2600.0f, 4200.0f);
                const float volume = draw.Range(0.03f, 0.06f);
                yard.Add(BirdCall(kind, hertz, volume, draw), at);
                // Another bird answers, a little way off.
                if (draw.Value() < 0.25f) {
                    at += draw.Range(0.6f, 1.1f);
                    yard.Add(BirdCall(kind, hertz * draw.Range(0.9f, 1.1f), volume * 0.7f, draw), at);
                }
            }
            song.Drum(yard, std::string(1, 'x') + std::string(kSteps - 1, '.'));
            return song;
        },
        SoundKit::Loudness::kAir);
}

/// An area marker: a flat sprite of one unit, scaled, lying on the floor. It is never drawn.
SpriteRenderer& FloorArea(SceneObject& parent, const char* name, float size) {
    SceneObject& area = parent.AddChild(name);
    area.SetLocalEuler({90, 0, 0});
    area.SetLocalScale(size);
    SpriteRenderer& sprite = area.Add<SpriteRenderer>();
    sprite.sprite.rect = {0, 0, 100, 100};
    sprite.SetEnabled(false);
    return sprite;
}

BoxCollider& Trigger(SceneObject& object, Vec3 center, Vec3 size) {
    BoxCollider& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.center = center;
    box.size = size;
    return box;
}

}  // namespace

DoorNew& Door(SceneObject& parent, Vec3 at, float yaw, bool locked, bool thiefDoor, int levelUnlock) {
    SceneObject& frame = parent.AddChild(thiefDoor ? "ThiefDoor" : "Door", at);
    frame.SetActive(false);
    frame.SetLocalEuler({0, yaw, 0});
    frame.SetLayer(Layers::kInteractable);
    Trigger(frame, {2.5f, 4.5f, 0}, {5, 9, 6});
    SceneObject& rotor = frame.AddChild("Rotor");
    SceneObject& wing = Props::Spawn(rotor, kWing);
    BoxCollider& solid = wing.Add<BoxCollider>();
    solid.center = {2.5f, 4.5f, 0};
    solid.size = {5, 9, 0.3f};
    DoorNew& door = frame.Add<DoorNew>();
    door.Rotor = &rotor;
    door.isLocked = locked;
    door.isThiefDoor = thiefDoor;
    door.levelUnlock = levelUnlock;
    door.disableCollierOnOpen = &solid;
    frame.SetActive(true);
    return door;
}

DoorNew& RoomDoor(SceneObject& doorPiece, float width, bool locked, bool thiefDoor, int levelUnlock) {
    const Ref<SceneObject> hinge = doorPiece.Find("hinge");
    if (hinge) hinge->SetLocalEuler({0, 0, 0});
    // At the hinge, so that a character coming through the doorway is off the wing's line and it swings away.
    SceneObject& frame = doorPiece.AddChild(thiefDoor ? "ThiefDoor" : "Door", hinge ? hinge->LocalPosition() : Vec3());
    frame.SetActive(false);
    frame.SetLayer(Layers::kInteractable);
    Trigger(frame, {width / 2, 4.5f, 0}, {width, 9, 8});
    DoorNew& door = frame.Add<DoorNew>();
    door.Rotor = hinge;
    // Square to the wall when open, not through it.
    door.angleOpen = 90;
    door.isLocked = locked;
    door.isThiefDoor = thiefDoor;
    door.levelUnlock = levelUnlock;
    if (hinge) {
        if (const Ref<BoxCollider> solid = hinge->GetInChildren<BoxCollider>(Search::IncludeInactive)) {
            // Left out of the walkable mesh unless it never opens: the mesh is baked from walls, furniture and
            // usable things, and a doorway must stay open to it.
            solid->Object().SetLayer(locked ? Layers::kDefault : Layers::kOpenDoor);
            door.disableCollierOnOpen = solid;
        }
    }
    frame.SetActive(true);
    return door;
}

Puddle& MudPuddle(SceneObject& parent, Vec3 at, float size) {
    SceneObject& root = parent.AddChild("Puddle", at);
    root.SetActive(false);
    // One detail: a detail group sizes itself by the unscaled model and would keep the coarse one.
    Props::SpawnPiece(root, "mud", Props::ModelOf(kMudPatch).fine, {}).SetLocalScale(size);
    Puddle& puddle = root.Add<Puddle>();
    puddle.puddleSprite = &FloorArea(root, "Area", size);
    SpriteRenderer& print = FloorArea(root, "Footprint", 0.8f);
    print.sprite = FootprintSprite();
    print.color = kMud;
    print.SetSharedMaterial(DefaultSpriteMaterial());
    puddle.footprint = &print;
    root.SetActive(true);
    return puddle;
}

TeleportationHole& VentPair(SceneObject& parent, Vec3 a, Vec3 b) {
    TeleportationHole* holes[2] = {};
    const Vec3 spots[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        SceneObject& root = parent.AddChild(i == 0 ? "VentA" : "VentB", spots[i]);
        root.SetActive(false);
        Props::Spawn(root, kVent);
        TeleportationHole& hole = root.Add<TeleportationHole>();
        hole.vent = &FloorArea(root, "Area", 2);
        hole.holeCenter = &root;
        SceneObject& glow = root.AddChild("Lit");
        Props::Spawn(glow, kGlow);
        glow.SetLocalScale({1, 0, 1});
        hole.lit = &glow;
        hole.positionAfterTeleportation = &root.AddChild("Exit", {0, 0, 4});
        holes[i] = &hole;
    }
    holes[0]->connectedHole = holes[1];
    holes[0]->Object().SetActive(true);
    holes[1]->Object().SetActive(true);
    return *holes[0];
}

SafeZoneManager& SafeZones(SceneObject& parent, const std::vector<Vec3>& spots, float radius) {
    SceneObject& root = parent.AddChild("SafeZoneManager");
    // The manager takes its zones from its children when it is created.
    root.SetActive(false);
    for (const Vec3& at : spots) SafeRing(root, at, radius);
    SafeZoneManager& manager = root.Add<SafeZoneManager>();
    root.SetActive(true);
    return manager;
}

SafeZone& SafeRing(SceneObject& parent, Vec3 at, float radius) {
    SceneObject& root = parent.AddChild("SafeZone", at);
    root.SetActive(false);
    root.SetLayer(Layers::kSensor);
    root.Add<SphereCollider>().isTrigger = true;
    SceneObject& visual = root.AddChild("Visual");
    // One detail only: the zones switch their renderer, which a detail group would switch back.
    Props::SpawnPiece(visual, "ring", Props::ModelOf(kRing).fine, {});
    SafeZone& zone = root.Add<SafeZone>();
    zone.radius = radius;
    zone.renderer = visual.GetInChildren<Renderer>(Search::IncludeInactive);
    Label& text = root.AddChild("Text", {0, 2, 0}).Add<Label>();
    text.text = "SAFE";
    zone.text = &text;
    SceneObject& hint = root.AddChild("Hint", {0, 4, 0});
    TutorialObject& tutorial = hint.Add<TutorialObject>();
    tutorial.textTutorial = &hint.Add<Label>();
    zone.tutorialObject = &tutorial;
    // A red ring round it shows with it.
    SceneObject& red = root.AddChild("RedZone");
    red.Add<RedZone>();
    Props::SpawnPiece(red, "ring", Props::ModelOf(kRedRing).fine, {}).SetLocalScale(radius * 1.1f);
    root.SetActive(true);
    return zone;
}

Water& Pond(SceneObject& parent, Vec3 at, Vec2 size) {
    SceneObject& root = parent.AddChild("Pond", at);
    root.SetActive(false);
    root.SetLayer(Layers::kWater);
    Props::SpawnPiece(root, "water", Props::ModelOf(kPondWater).fine, {}).SetLocalScale({size.x, 1, size.y});
    Trigger(root, {0, -1, 0}, {size.x, 3, size.y});
    Water& water = root.Add<Water>();
    static const Template splash = EffectTemplates::Burst("WaterSplash", kPond, 24, 6, 0.5f);
    water.water = splash;
    root.SetActive(true);
    return water;
}

OutdoorSoundManager& Ambience(SceneObject& parent) {
    SceneObject& root = parent.AddChild("OutdoorSound");
    root.SetLayer(Layers::kSensor);
    root.SetActive(false);
    AudioSource& source = root.Add<AudioSource>();
    source.clip = YardAmbience();
    source.output = GameMixers::Get().backgroundEffects;
    source.loop = true;
    source.playOnActivate = true;
    OutdoorSoundManager& ambience = root.Add<OutdoorSoundManager>();
    ambience._audioSource = &source;
    root.SetActive(true);
    return ambience;
}

void IndoorVolume(OutdoorSoundManager& ambience, Vec3 center, Vec3 size) {
    ambience.boxColliders.emplace_back(&Trigger(ambience.Object(), center, size));
}

LightBehaviorAuto& PulsingLamp(SceneObject& parent, Vec3 at) {
    SceneObject& root = parent.AddChild("PulsingLamp", at);
    root.SetActive(false);
    Props::Spawn(root, kLamp);
    // The engine lights a scene by one sun only, so the lamp's pulse drives a light only where one is put beside it.
    LightBehaviorAuto& pulse = root.Add<LightBehaviorAuto>();
    pulse.LightCurve = Curve{{0, 0.6f}, {0.5f, 1.2f}, {1, 0.6f}};
    pulse.GraphScaleX = 0.5f;
    pulse.GraphScaleY = 1;
    root.SetActive(true);
    return pulse;
}

}  // namespace WorldProps
