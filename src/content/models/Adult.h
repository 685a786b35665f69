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

/// The bone tree every adult shares. Its anchors are named in CharacterParts.
Rig BuildRig();

Model Build(Kind kind, ModelDetail detail);

}  // namespace Adult
