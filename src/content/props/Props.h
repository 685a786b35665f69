#pragma once

#include "content/props/Prop.h"

/// Every prop of the house kit, to place with `Room::Place` or `Props::Spawn`. Each stands on its origin with its
/// front toward +Z. Sizes are in the game's units: a baby is 3 tall, an adult 7.
namespace Props {

// The living room and nursery.
void BuildSofa(PropKit& kit);
void BuildDresser(PropKit& kit);
void BuildFloorLamp(PropKit& kit);
void BuildPottedPlant(PropKit& kit);
void BuildRug(PropKit& kit);
void BuildFramedPicture(PropKit& kit);
void BuildBookshelf(PropKit& kit);
void BuildBooks(PropKit& kit);
void BuildRunner(PropKit& kit);

// Toys.
void BuildToyBlocks(PropKit& kit);
void BuildRingStacker(PropKit& kit);
void BuildToyChest(PropKit& kit);
void BuildPlayMat(PropKit& kit);
void BuildDrawing(PropKit& kit);

// Bedrooms.
void BuildCot(PropKit& kit);
void BuildBed(PropKit& kit);
void BuildWardrobe(PropKit& kit);

// The kitchen and the bathroom.
void BuildTable(PropKit& kit);
void BuildChair(PropKit& kit);
void BuildKitchenCounter(PropKit& kit);
void BuildStove(PropKit& kit);
void BuildFridge(PropKit& kit);
void BuildBathtub(PropKit& kit);

// The garden.
void BuildFence(PropKit& kit);
void BuildTree(PropKit& kit);
void BuildBush(PropKit& kit);
void BuildGrass(PropKit& kit);
void BuildSwing(PropKit& kit);
void BuildSandbox(PropKit& kit);

/// About 10 wide, 5 tall; seat at 2.5.
inline constexpr PropRecipe Sofa{"sofa", BuildSofa};
/// 5.3 wide, 4.5 tall, three drawers.
inline constexpr PropRecipe Dresser{"dresser", BuildDresser, kCameraPasses};
/// 7.7 tall, shade lit from inside.
inline constexpr PropRecipe FloorLamp{"floor lamp", BuildFloorLamp, kCameraPasses};
/// A pot of broad leaves, 4 tall; scale it for a small one on a dresser.
inline constexpr PropRecipe PottedPlant{"potted plant", BuildPottedPlant, kCameraPasses};
/// An oval rug with a scalloped edge, 13 by 10; flat, blocks nothing.
inline constexpr PropRecipe Rug{"rug", BuildRug};
/// A striped runner with a fringe at its ends, 11 along x by 4; flat, blocks nothing. Scale it for a door or bath mat.
inline constexpr PropRecipe Runner{"runner", BuildRunner};
/// Hangs on a wall: its back at z = 0, its middle at the origin. A sunny landscape, 4.6 by 3.2.
inline constexpr PropRecipe FramedPicture{"framed picture", BuildFramedPicture};
/// 6 wide, 8 tall, with books on its shelves.
inline constexpr PropRecipe Bookshelf{"bookshelf", BuildBookshelf, kCameraPasses};
/// Three books standing together, for a dresser's top.
inline constexpr PropRecipe Books{"books", BuildBooks};
/// Three blocks, two on the floor and one on top.
inline constexpr PropRecipe ToyBlocks{"toy blocks", BuildToyBlocks};
inline constexpr PropRecipe RingStacker{"ring stacker", BuildRingStacker};
inline constexpr PropRecipe ToyChest{"toy chest", BuildToyChest};
/// Foam squares of four colours laid edge to edge, 9.6 by 7.2; flat, blocks nothing.
inline constexpr PropRecipe PlayMat{"play mat", BuildPlayMat};
/// A sheet of drawing paper on the floor with crayons left lying on it, 3.4 by 2.4; blocks nothing.
inline constexpr PropRecipe Drawing{"drawing", BuildDrawing};
/// 8 long (along x), 4.4 deep, rails 4 high.
inline constexpr PropRecipe Cot{"cot", BuildCot};
/// 7 wide, 11 long (along z), headboard at the back.
inline constexpr PropRecipe Bed{"bed", BuildBed};
inline constexpr PropRecipe Wardrobe{"wardrobe", BuildWardrobe, kCameraPasses};
/// 9 by 5.5, top at 3.6: babies fit under it.
inline constexpr PropRecipe Table{"table", BuildTable};
inline constexpr PropRecipe Chair{"chair", BuildChair};
/// Cupboards with a sink, 8 wide, top at 4.2.
inline constexpr PropRecipe KitchenCounter{"kitchen counter", BuildKitchenCounter};
inline constexpr PropRecipe Stove{"stove", BuildStove};
inline constexpr PropRecipe Fridge{"fridge", BuildFridge, kCameraPasses};
inline constexpr PropRecipe Bathtub{"bathtub", BuildBathtub};
/// 8 of picket fence along x, 3.6 tall; sections join end to end.
inline constexpr PropRecipe Fence{"fence", BuildFence};
inline constexpr PropRecipe Tree{"tree", BuildTree};
inline constexpr PropRecipe Bush{"bush", BuildBush, kCameraPasses};
/// A tuft of blades, blocks nothing.
inline constexpr PropRecipe Grass{"grass", BuildGrass};
inline constexpr PropRecipe Swing{"swing", BuildSwing};
inline constexpr PropRecipe Sandbox{"sandbox", BuildSandbox};

/// All of them, for the tests and for pictures of the catalogue.
inline constexpr PropRecipe kAll[] = {
    Sofa,        Dresser,  FloorLamp, PottedPlant, Rug,  Runner, FramedPicture, Bookshelf, Books,  ToyBlocks,
    RingStacker, ToyChest, PlayMat,   Drawing,     Cot,  Bed,    Wardrobe,      Table,     Chair,  KitchenCounter,
    Stove,       Fridge,   Bathtub,   Fence,       Tree, Bush,   Grass,         Swing,     Sandbox};

}  // namespace Props
