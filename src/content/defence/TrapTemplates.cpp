/*
 * Registers a template for each trap and wires its parts to its component. DefineTraps walks the
 * table of names and builders. When a template is made into an object, the builder runs first and
 * adds the component, model and trigger; the shared step after it adds the building sound and the
 * snap effect. A new trap needs one row in the table, and its builder must put the component on
 * the root for that step to find it.
 */
#include "combat/traps/TrapKinds.h"
#include "combat/traps/TrapWithRope.h"
#include "content/defence/DefenceModels.h"
#include "content/defence/DefenceTemplates.h"
#include "content/defence/DefenceTemplatesDetail.h"
#include "content/props/Props.h"
#include "content/props/Surfaces.h"
#include "content/sounds/CombatSounds.h"
#include "content/sounds/EffectSound.h"
#include "content/templates/EffectTemplates.h"
#include "core/GameLayers.h"
#include "engine/physics/SphereCollider.h"

namespace DefenceTemplates {
namespace {

/// A rope one unit thick and two long about its middle: the trap scales it to its length.
void BuildRope(PropKit& kit) {
    kit.Part("rope", Surfaces::Matte(Surfaces::kWood)).Turned({0, -1, 0}, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}, false);
}
constexpr PropRecipe kRope{"rope", BuildRope};

struct TrapLook {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*build)(SceneObject& root);
};

/// A trap lying on the floor: its model and a trigger where a thief's feet come.
template <class T>
T& Lying(SceneObject& root, const PropRecipe& model, float reach) {
    // Goes on the root, where DefineTraps looks for it, and is returned so that a row can set
    // further fields.
    T& trap = root.Add<T>();
    Props::Spawn(root.AddChild("Model"), model);
    AddTrigger(root, reach);
    return trap;
}

const TrapLook kTraps[] = {
    {"TrapTacks", [](SceneObject& root) { Lying<Trap>(root, DefenceModels::Thumbtacks, 1.3f); }},
    {"StunTrapJelly", [](SceneObject& root) { Lying<StunTrap>(root, DefenceModels::JellyPuddle, 1.4f); }},
    {"FallTrapBanana", [](SceneObject& root) { Lying<FallTrap>(root, DefenceModels::BananaPeel, 1.2f); }},
    {"FallTrapMarbles",
     [](SceneObject& root) {
         // The marbles roll along under the thief before it goes down.
         FallTrap& trap = Lying<FallTrap>(root, DefenceModels::Marbles, 1.3f);
         trap.isTrapSlipForward = true;
         // Set alongside the flag above; the other fall traps leave both fields at their defaults.
         trap.slipLength = 3;
     }},
    {"BearTrapToy",
     [](SceneObject& root) {
         BearTrap& trap = Lying<BearTrap>(root, DefenceModels::JawBase, 1.2f);
         // Each jaw gets an object of its own with its hinge at the origin, so the trap can turn
         // the two separately. The height of 0.2 rests them on the base.
         SceneObject& front = root.AddChild("JawFront", {0, 0.2f, 0});
         Props::Spawn(front, DefenceModels::Jaw);
         SceneObject& back = root.AddChild("JawBack", {0, 0.2f, 0});
         // Both jaws use one model that opens toward +Z; half a turn makes this one open toward
         // -Z.
         back.SetLocalEuler({0, 180, 0});
         Props::Spawn(back, DefenceModels::Jaw);
         trap.saw1 = &front;
         trap.saw2 = &back;
     }},
    {"TrapWithRopeSock",
     [](SceneObject& root) {
         // Lying() is not used because this trap needs pointers to its weight, rope and trigger.
         TrapWithRope& trap = root.Add<TrapWithRope>();
         trap.mainObject = &root.AddChild("Weight");
         // The model hangs down from its cuff, so the lift goes on the model and the weight object
         // keeps its own origin at floor level.
         Props::Spawn(*trap.mainObject, DefenceModels::Sock, {0, 2.2f, 0});
         trap.rope = &root.AddChild("Rope");
         Props::Spawn(*trap.rope, kRope);
         trap.sphereCollider = &AddTrigger(root, 1.6f);
         trap.layerMask = LayerMask::Of(Layers::kDefault);
         trap.errorPos = 0.5f;
     }},
    {"StunTrapGlitter", [](SceneObject& root) { Lying<StunTrap>(root, DefenceModels::GlitterBomb, 1.5f); }},
    {"FallTrapBouncy", [](SceneObject& root) { Lying<FallTrap>(root, DefenceModels::BouncyCastle, 2.2f); }},
};

}  // namespace

void DefineTraps(std::vector<std::string>& names) {
    // Static because the recipes below use it whenever a trap is made, long after this function
    // has returned.
    static const Template snap = EffectTemplates::SoundOnly("TrapSnap", CombatSounds::TrapSnap());
    for (const TrapLook& look : kTraps) {
        // Capturing by reference is sound here: `look` names an element of kTraps, which lasts as
        // long as the program.
        Resources::Define(look.name, Template(look.name, [&look](SceneObject& root) {
                              look.build(root);
                              // Heard as it is set down, and again when it catches a thief.
                              root.Add<EffectSound>().clip = CombatSounds::Build();
                              // Has to come after the builder, which adds the component. If no
                              // Trap is found on the root, the effect is simply not set.
                              if (const Ref<Trap> trap = root.Get<Trap>()) trap->fxHit = snap;
                          }));
        names.emplace_back(look.name);
    }
}

}  // namespace DefenceTemplates
