#include "content/models/Palette.h"
#include "content/world/WorldModels.h"
#include "content/world/WorldParts.h"
#include "content/world/WorldTemplates.h"
#include "core/GameLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/world/toys/Toy.h"
#include "gameplay/world/toys/ToyDestination.h"

namespace WorldTemplates {

namespace {

/// Thrown toys aim anywhere inside this ball over the box, units. It lies within the walls and above them, so
/// that a toy that touches it turns solid clear of them and drops in.
constexpr float kDropRadius = 1.4f;
constexpr Vec3 kDropCentre{0, 2.4f, 0};
/// The zone tosses every toy with the same pushes, sideways in proportion to its aim: at this mass, kg, the toss
/// comes down where it was aimed rather than two boxes beyond.
constexpr float kToyMass = 1.56f;

/// A toy: its body and box on its own object, where the toy hears that it has reached the drop zone, and a sparkle
/// while it waits.
Toy& MakeToy(SceneObject& root, const PropRecipe& recipe) {
    root.SetLayer(Layers::kToy);
    Props::Spawn(root, recipe);
    const Bounds bounds = Props::BoundsOf(recipe);
    Rigidbody& body = root.Add<Rigidbody>();
    body.SetKinematic(true);
    body.SetMass(kToyMass);
    BoxCollider& box = root.Add<BoxCollider>();
    box.center = bounds.Center();
    box.size = bounds.Size();
    Toy& toy = root.Add<Toy>();
    toy.Rigidbody = &body;
    toy.BoxCollider = &box;
    SceneObject& sparkle = root.AddChild("fxIdle", {0, bounds.max.y, 0});
    ParticleSystem& fx = sparkle.Add<ParticleSystem>();
    fx.looping = true;
    fx.startLifetime = 0.8f;
    fx.startSpeed = 1.2f;
    fx.startSize = 0.25f;
    fx.endSize = 0.05f;
    fx.startColor = Palette::kYellow;
    fx.endColor = Palette::kCream.WithAlpha(0);
    fx.emissionRate = 6;
    fx.coneAngle = 60;
    toy.fxIdle = &fx;
    return toy;
}

}  // namespace

const TemplateOf<Toy>& Teddy() {
    static const TemplateOf<Toy> teddy("ToyTeddy", [](SceneObject& root) { MakeToy(root, WorldModels::Teddy); });
    return teddy;
}

const TemplateOf<Toy>& Ball() {
    static const TemplateOf<Toy> ball("ToyBall", [](SceneObject& root) { MakeToy(root, WorldModels::Ball); });
    return ball;
}

const TemplateOf<Toy>& Duck() {
    static const TemplateOf<Toy> duck("ToyDuck", [](SceneObject& root) { MakeToy(root, WorldModels::Duck); });
    return duck;
}

const TemplateOf<ToyDestination>& ToyBox() {
    static const TemplateOf<ToyDestination> box("ToyBox", [](SceneObject& root) {
        root.SetLayer(Layers::kInteractable);
        root.SetTag(Tags::kToyDestination);
        WorldParts::Model(root, WorldModels::ToyBox);
        SphereCollider& volume = root.Add<SphereCollider>();
        volume.isTrigger = true;
        volume.center = kDropCentre;
        volume.radius = kDropRadius;
        root.Add<ToyDestination>().sphereCollider = &volume;
    });
    return box;
}

void Define() {
    Resources::Define(HideChest().Name(), HideChest());
    Resources::Define(LaundryBasket().Name(), LaundryBasket());
    Resources::Define(Cupboard().Name(), Cupboard());
    Resources::Define(SlideRide().Name(), SlideRide());
    Resources::Define(ToyTrain().Name(), ToyTrain());
    Resources::Define(TrampolineRide().Name(), TrampolineRide());
    Resources::Define(FerrisWheel().Name(), FerrisWheel());
    Resources::Define(Teddy().Name(), Teddy());
    Resources::Define(Ball().Name(), Ball());
    Resources::Define(Duck().Name(), Duck());
    Resources::Define(ToyBox().Name(), ToyBox());
}

}  // namespace WorldTemplates
