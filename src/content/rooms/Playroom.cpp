/*
 * Furnishes the playroom and sets up a showcase scene round it. Furnish only describes and places
 * things in the room's own coordinates, while BuildShowcase adds the sun, builds the shell, poses
 * characters in world coordinates and returns the camera. Pose turns each model part into a
 * renderer with its own material on one shared object.
 */
#include "content/rooms/Playroom.h"

#include "content/models/Baby.h"
#include "content/models/Thief.h"
#include "content/props/Props.h"
#include "content/rooms/Room.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Playroom {

namespace {

/// The room's middle in the world: its back wall's face stands at z = 7 and its west wall's at x = -11.
constexpr Vec2 kCentre{3, -5.75f};

/// Characters stand still for the picture, in their rest pose.
void Pose(const Model& model, Vec3 at, float yaw, float blob) {
    SceneObject& body = SceneObject::Create("character");
    body.SetPosition(at);
    body.SetEuler({0, yaw, 0});
    for (const ModelPart& part : model.parts) {
        auto material = std::make_shared<Material>(Material::kLit, part.surface.color);
        material->SetFloat("_Gloss", part.surface.gloss);
        material->SetFloat("_SelfLit", part.surface.emission);
        if (part.surface.texture) material->SetMainTexture(part.surface.texture);
        MeshRenderer& renderer = body.Add<MeshRenderer>(Mesh::Make(part.mesh, part.name), material);
        renderer.outline = part.surface.outlined ? OutlineKind::Character : OutlineKind::None;
    }
    body.Add<BlobShadow>().radius = blob;
}

}  // namespace

void Furnish(Room& room) {
    using namespace Props;
    using enum Direction;
    room.Wallpaper(Paper::MintStars).Floor(Flooring::Planks);
    // Positions along these walls are z in the room. An opening that comes too near a corner
    // throws.
    room.Window(West, 6.35f, 4.4f).Door(East, -4);

    room.Place(Sofa, {0.6f, 10.45f}).Facing(South);
    room.Hang(FramedPicture, North, 0.6f, 7.6f);
    room.Place(FloorLamp, {-7.3f, 10.95f});
    room.Place(Dresser, {-11.2f, 11.25f}).Facing(South);
    // Shares its 4.45 lift with the plant below, so both stand level above the dresser.
    room.Place(Books, {-9.75f, 11.25f}).Facing(South).Raised(4.45f);
    room.Place(PottedPlant, {-12.3f, 11.15f}).Scaled(0.62f).Raised(4.45f);
    room.Place(PottedPlant, {-10.4f, 1.05f});
    room.Place(Rug, {-1.2f, 2.35f});
    // Facing replaces the rotation and Turned adds to it, so Facing has to come first.
    room.Place(ToyBlocks, {5.15f, 3.4f}).Facing(South).Turned(20);
    room.Place(RingStacker, {-4.2f, -1.65f});
    room.Place(ToyChest, {11, -9}).Facing(West);
    room.Place(Bookshelf, {-8, -12.3f});
}

Camera& BuildShowcase() {
    SceneObject& sun = SceneObject::Create("sun");
    sun.Add<Light>();
    // The vector inside points toward the sun, high in the south-east, so light enters by the open
    // side.
    sun.SetForward(-Normalized(Vec3(0.7f, 0.9f, -0.62f)));

    SceneObject& house = SceneObject::Create("house");
    Room room(house, "playroom", kCentre, {kWidth, kDepth});
    // The camera looks in from the south, where the room is cut away.
    room.Open(Direction::South);
    // Must come before Build, which cuts the walls round the openings and bakes the floor's shade
    // from the props already placed.
    Furnish(room);
    room.Build();

    Pose(Baby::Build(Baby::Looks()[1], ModelDetail::Fine), {4.9f, 0.1f, -6}, 168, 1.2f);
    Pose(Baby::Build(Baby::Looks()[2], ModelDetail::Fine), {-6.3f, 0.05f, -2}, 148, 1.2f);
    Pose(Thief::Build(ModelDetail::Fine), {0.3f, 0.06f, -1.6f}, 148, 1.8f);

    SceneObject& eye = SceneObject::Create("camera");
    // The room's south edge is at z = -5.75 - 13.25 = -19, so the eye stands 5.5 outside it,
    // beyond the near clip of 2.
    eye.SetPosition({8.5f, 10, -24.5f});
    eye.LookAt({-0.4f, 3.3f, 0});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 30;
    camera.nearClip = 2;
    camera.farClip = 120;
    return camera;
}

}  // namespace Playroom
