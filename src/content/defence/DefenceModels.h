#pragma once

#include "content/props/Prop.h"

/// The models of the home defence: tower stands and their guns, the operators, projectiles, traps, spot pads and
/// coins. Each stands on its origin with its front toward +Z, in the game's units (a baby is 3 tall).
namespace DefenceModels {

// Tower stands: a stand each, the turning gun separate so that it can follow the target.
void BuildTowerStand(PropKit& kit);
void BuildRifleGun(PropKit& kit);
void BuildGatlingGun(PropKit& kit);
void BuildSniperGun(PropKit& kit);
void BuildCatapult(PropKit& kit);
void BuildBubbleCannon(PropKit& kit);
void BuildCheerDrum(PropKit& kit);
void BuildRobotBody(PropKit& kit);
void BuildRobotArm(PropKit& kit);
void BuildOperatorBaby(PropKit& kit);
void BuildLevelRing(PropKit& kit);

// Projectiles.
void BuildToyBullet(PropKit& kit);
void BuildPie(PropKit& kit);
void BuildBubbleBeam(PropKit& kit);

// Traps.
void BuildThumbtacks(PropKit& kit);
void BuildJellyPuddle(PropKit& kit);
void BuildBananaPeel(PropKit& kit);
void BuildMarbles(PropKit& kit);
void BuildJawBase(PropKit& kit);
void BuildJaw(PropKit& kit);
void BuildSock(PropKit& kit);
void BuildGlitterBomb(PropKit& kit);
void BuildBouncyCastle(PropKit& kit);

// Spots and coins.
void BuildSpotPad(PropKit& kit);
void BuildAmmoCrate(PropKit& kit);
void BuildCoin(PropKit& kit);

/// A round stand 2.4 across and 1.2 tall, the turning gun on top.
inline constexpr PropRecipe TowerStand{"tower stand", BuildTowerStand};
/// Guns point along +Z from their pivot at the origin; the muzzle is about 2 ahead.
inline constexpr PropRecipe RifleGun{"tower rifle", BuildRifleGun};
inline constexpr PropRecipe GatlingGun{"tower gatling", BuildGatlingGun};
inline constexpr PropRecipe SniperGun{"tower sniper", BuildSniperGun};
inline constexpr PropRecipe Catapult{"pie catapult", BuildCatapult};
inline constexpr PropRecipe BubbleCannon{"bubble cannon", BuildBubbleCannon};
inline constexpr PropRecipe CheerDrum{"cheer drum", BuildCheerDrum};
/// A tin robot 3.6 tall; its arm cannons turn on the shoulders at 2.6.
inline constexpr PropRecipe RobotBody{"toy robot", BuildRobotBody};
inline constexpr PropRecipe RobotArm{"robot arm", BuildRobotArm};
/// A baby in its pilot cap, 2 tall, who works the tower.
inline constexpr PropRecipe OperatorBaby{"tower baby", BuildOperatorBaby};
/// Lies flat round a tower's foot, 3 across.
inline constexpr PropRecipe LevelRing{"level ring", BuildLevelRing};
inline constexpr PropRecipe ToyBullet{"toy bullet", BuildToyBullet};
inline constexpr PropRecipe Pie{"pie", BuildPie};
/// Reaches from the origin along +Z for 15 / 3.5 units.
inline constexpr PropRecipe BubbleBeam{"bubble beam", BuildBubbleBeam};
inline constexpr PropRecipe Thumbtacks{"thumbtacks", BuildThumbtacks};
inline constexpr PropRecipe JellyPuddle{"jelly puddle", BuildJellyPuddle};
inline constexpr PropRecipe BananaPeel{"banana peel", BuildBananaPeel};
inline constexpr PropRecipe Marbles{"marbles", BuildMarbles};
inline constexpr PropRecipe JawBase{"toy jaw base", BuildJawBase};
/// One jaw, hinged at the origin, lying open toward +Z.
inline constexpr PropRecipe Jaw{"toy jaw", BuildJaw};
/// Hangs from its top at the origin.
inline constexpr PropRecipe Sock{"swinging sock", BuildSock};
inline constexpr PropRecipe GlitterBomb{"glitter bomb", BuildGlitterBomb};
inline constexpr PropRecipe BouncyCastle{"bouncy castle", BuildBouncyCastle};
/// A glowing pad 4 across, flat on the floor.
inline constexpr PropRecipe SpotPad{"spot pad", BuildSpotPad};
inline constexpr PropRecipe AmmoCrate{"ammo crate", BuildAmmoCrate};
/// Stands on its edge, 1.2 across.
inline constexpr PropRecipe Coin{"coin", BuildCoin};

inline constexpr PropRecipe kAll[] = {
    TowerStand,   RifleGun,  GatlingGun, SniperGun,   Catapult,     BubbleCannon, CheerDrum,   RobotBody,  RobotArm,
    OperatorBaby, LevelRing, ToyBullet,  Pie,         BubbleBeam,   Thumbtacks,   JellyPuddle, BananaPeel, Marbles,
    JawBase,      Jaw,       Sock,       GlitterBomb, BouncyCastle, SpotPad,      AmmoCrate,   Coin};

}  // namespace DefenceModels
