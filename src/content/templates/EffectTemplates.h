#pragma once

#include <vector>

#include "combat/guns/DamagePopup.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"

class WorldFilledImage;
class WorldLabel;

/// The effects, marks and small things that characters and guns spawn: puffs, sparks, trails, the damage number,
/// the futon, the emote bubbles and the props a hider disguises as.
namespace EffectTemplates {

inline constexpr const char* kDisguisePuff = "FxDisguise";
inline constexpr const char* kPickUpPuff = "FxPickUp";
inline constexpr const char* kDamageNumber = "DamagePopup";
inline constexpr const char* kFuton = "Futon";

/// A burst of particles of that colour, given back to the pool when it has played; with a clip, it sounds too.
Template Burst(const char* name, Color color, int count, float speed, float size, AudioClipPtr sound = {});
/// Only a sound, played each time it is spawned and given back to the pool when it has died away.
Template SoundOnly(const char* name, AudioClipPtr sound);
/// A looping stream that follows a bullet; the bullet gives it back.
Template Trail(const char* name, Color color);

const Template& DisguisePuff();
const Template& PickUpPuff();
/// The pick-up's sparkle with the chink of a coin.
const Template& CoinPuff();
/// A fountain of gold with the reward's jingle: a heap of coins taken, a bonus paid.
const Template& BigGoldBurst();
/// Confetti over the winner.
const Template& WinConfetti();
const TemplateOf<DamagePopup>& DamageNumber();
const Template& Futon();

/// The name over a character's head, on the tag's own object.
Ref<WorldLabel> NameLabel(SceneObject& tag);

/// A thief's health bar: a dark plate with the bar over it, filled from the left.
struct HealthBar {
    Ref<SceneObject> plate;
    Ref<WorldFilledImage> bar;
};

/// Built into a character's tree, hidden until their state shows them.
HealthBar HealthPlate(SceneObject& parent, Vec3 at);
Ref<SceneObject> SlowSparkles(SceneObject& parent, Vec3 at);
Ref<SceneObject> FallDust(SceneObject& parent, Vec3 at);

/// One set each: panic, escaped, looking, caught, chase.
std::vector<Template> PanicEmojis();
std::vector<Template> EscapedEmojis();
std::vector<Template> LookingEmojis();
std::vector<Template> CaughtEmojis();
std::vector<Template> ChaseEmojis();

/// The household props a hider can stand in as, a baby's size.
std::vector<Template> DisguiseProps();

void Define();

}  // namespace EffectTemplates
