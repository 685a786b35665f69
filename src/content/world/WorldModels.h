#pragma once

#include <vector>

#include "content/props/Prop.h"

/// The pieces of the hide boxes, rides and toys. A piece that moves (a lid, a door, a sled, a carriage, the turning
/// wheel, a gondola) is a recipe of its own, described from the point it turns or slides about.
namespace WorldModels {

void BuildChestBody(PropKit& kit);
/// Hinged along its back edge, at the origin; it lies toward +Z.
void BuildChestLid(PropKit& kit);
void BuildBasketBody(PropKit& kit);
void BuildBasketLid(PropKit& kit);
void BuildCupboardBody(PropKit& kit);
/// The sliding door, its middle at the origin.
void BuildCupboardDoor(PropKit& kit);

void BuildSlideFrame(PropKit& kit);
void BuildSled(PropKit& kit);
void BuildTrainTrack(PropKit& kit);
void BuildLocomotive(PropKit& kit);
void BuildTrampoline(PropKit& kit);
void BuildWheelStand(PropKit& kit);
/// The rim, spokes and hub, about the origin in the XY plane.
void BuildWheel(PropKit& kit);
/// Hangs from its origin, the cabin below it.
void BuildGondola(PropKit& kit);

void BuildTeddy(PropKit& kit);
void BuildBall(PropKit& kit);
void BuildDuck(PropKit& kit);
void BuildToyBox(PropKit& kit);
/// Points down at a ride the user has not tried yet.
void BuildHintArrow(PropKit& kit);

inline constexpr PropRecipe ChestBody{"hide chest", BuildChestBody};
inline constexpr PropRecipe ChestLid{"hide chest lid", BuildChestLid};
inline constexpr PropRecipe BasketBody{"laundry basket", BuildBasketBody};
inline constexpr PropRecipe BasketLid{"laundry basket lid", BuildBasketLid};
inline constexpr PropRecipe CupboardBody{"cupboard", BuildCupboardBody};
inline constexpr PropRecipe CupboardDoor{"cupboard door", BuildCupboardDoor};
inline constexpr PropRecipe SlideFrame{"slide", BuildSlideFrame};
inline constexpr PropRecipe Sled{"sled", BuildSled};
inline constexpr PropRecipe TrainTrack{"train track", BuildTrainTrack};
inline constexpr PropRecipe Locomotive{"locomotive", BuildLocomotive};
inline constexpr PropRecipe TrampolineFrame{"trampoline", BuildTrampoline};
/// Its slender legs stand between the orbit and a rider set down beside them: the camera looks through them rather
/// than tipping up over them.
inline constexpr PropRecipe WheelStand{"wheel stand", BuildWheelStand, kCameraPasses};
inline constexpr PropRecipe Wheel{"wheel", BuildWheel};
inline constexpr PropRecipe Gondola{"gondola", BuildGondola};
inline constexpr PropRecipe Teddy{"teddy", BuildTeddy};
inline constexpr PropRecipe Ball{"ball", BuildBall};
inline constexpr PropRecipe Duck{"duck", BuildDuck};
inline constexpr PropRecipe ToyBox{"toy box", BuildToyBox};
inline constexpr PropRecipe HintArrow{"hint arrow", BuildHintArrow};

inline constexpr PropRecipe kAll[] = {
    ChestBody, ChestLid,   BasketBody, BasketLid,       CupboardBody, CupboardDoor, SlideFrame,
    Sled,      TrainTrack, Locomotive, TrampolineFrame, WheelStand,   Wheel,        Gondola,
    Teddy,     Ball,       Duck,       ToyBox,          HintArrow};

// Measures the templates share with their models, in units.

/// Half the chest's height: its solid stands 3.6 high.
inline constexpr float kChestMiddle = 1.8f;
/// The chest's lid hinge, in the chest's space, on the back wall's top.
inline constexpr Vec3 kChestHinge{0, 2 * kChestMiddle - 0.1f, -1.75f};
/// The basket's lid hinge: the shut lid rests down on the rim, leaving no gap above it to peer in through.
inline constexpr Vec3 kBasketHinge{0, 3.1f, -2.3f};
/// The door's middle when shut, in the cupboard's space, and how far it slides open.
inline constexpr Vec3 kCupboardDoorShut{1.4f, 3.55f, 2.0f};
inline constexpr Vec3 kCupboardDoorSlide{-2.7f, 0, 0};
/// The hint arrow's height over its tip, the dot over it included.
inline constexpr float kHintArrowHeight = 3.15f;

/// The slide's chute, from the top of the tower (share 0) to the end of its run-out (share 1).
Vec3 ChuteAt(float share);

/// The toy train's oval, through the station at the origin where it heads along +X; `turn` is the share of a lap.
Vec3 TrackAt(float turn);
/// The middle of the oval.
inline constexpr Vec3 kTrackCentre{0, 0, 6};
/// The train drives this share of a lap and stops short of its station.
inline constexpr float kTrainLap = 0.9f;

/// The wheel's hub over the ground, its rim's radius, and the gondolas round it.
inline constexpr float kHubHeight = 13.9f;
inline constexpr float kWheelRadius = 9;
inline constexpr int kGondolas = 8;
/// The gondola's floor below the point it hangs from.
inline constexpr float kGondolaFloor = -4.2f;

inline constexpr float kTrampolineHeight = 1.25f;

}  // namespace WorldModels
