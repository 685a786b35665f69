#pragma once

#include "engine/scene/Template.h"

class Ferris;
class HideBox;
class Slide;
class Toy;
class ToyDestination;
class Train;
class Trampoline;

/// The hide boxes, rides and toys that levels place, each standing on its origin with its front toward +Z, and
/// its exits on the ground round it. A level bakes its walkable mesh round their solids on the "Interactable"
/// layer as well as round its own.
namespace WorldTemplates {

/// "HideChest": a toy chest whose lid tips back.
const TemplateOf<HideBox>& HideChest();
/// "LaundryBasket": a wicker basket with a hinged lid.
const TemplateOf<HideBox>& LaundryBasket();
/// "Cupboard": its door slides over the fixed half.
const TemplateOf<HideBox>& Cupboard();

/// "Slide": a tower with a ladder at the back and a chute down toward +Z.
const TemplateOf<Slide>& SlideRide();
/// "ToyTrain": a little engine on an oval track, its station at the origin.
const TemplateOf<Train>& ToyTrain();
/// "Trampoline": it throws its rider to a landing point 14 ahead.
const TemplateOf<Trampoline>& TrampolineRide();
/// "FerrisWheel": a wheel turning in the XY plane with eight gondolas; they are boarded at the bottom.
const TemplateOf<Ferris>& FerrisWheel();

/// "ToyTeddy", "ToyBall", "ToyDuck".
const TemplateOf<Toy>& Teddy();
const TemplateOf<Toy>& Ball();
const TemplateOf<Toy>& Duck();
/// "ToyBox": the drop zone, an open box in a glowing ring.
const TemplateOf<ToyDestination>& ToyBox();

/// Makes all of them the run's resources, under the names above.
void Define();

}  // namespace WorldTemplates
