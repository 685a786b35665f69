#pragma once

#include "content/models/ModelDetail.h"
#include "engine/modelling/Model.h"
#include "engine/modelling/Rig.h"

/// The grown-ups: 7 units tall, feet at the origin, facing +Z, on one bone tree so that they share their clips. The
/// thief has a model of its own (`Thief`); the others are built here.
namespace Adult {

inline constexpr float kHeight = 7;

enum class Kind {
    /// Seekers on ordinary levels.
    Father,
    Mother,
    /// Thieves besides the striped one: a lean one in a long coat and hat with a magnifying glass, and a round one
    /// in a patched coat and floppy hat with a bundle on a stick.
    Spy,
    Beggar,
};

/// Where the limbs bend in the rest pose every adult shares, by side (-1 left, 1 right), and the middle of the head.
inline constexpr Vec3 kHeadCentre{0, 5.35f, 0.35f};
inline Vec3 Shoulder(float side) {
    return {side * 0.95f, 4.1f, 0};
}
inline Vec3 Elbow(float side) {
    return {side * 1.8f, 3.3f, 0.25f};
}
inline Vec3 Wrist(float side) {
    return {side * 1.72f, 3.95f, 1.1f};
}
inline Vec3 Hip(float side) {
    return {side * 0.5f, 2.1f, 0};
}
inline Vec3 Knee(float side) {
    return {side * 0.62f, 1.2f, 0.2f};
}
inline Vec3 Ankle(float side) {
    return {side * 0.65f, 0.45f, -0.05f};
}

/// The bone tree every adult shares. Its anchors are named in CharacterParts.
Rig BuildRig();

Model Build(Kind kind, ModelDetail detail);

}  // namespace Adult
