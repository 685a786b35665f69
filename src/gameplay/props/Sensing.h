#pragma once

#include "engine/base/Ref.h"

class Character;
class Collider;

/// What the props ask of whoever walks into them.
namespace Sensing {

/// The character whose usable-object sensor `other` is, or none when it is no such sensor.
Ref<Character> SensorCharacter(const Ref<Collider>& other);
/// Whether the character is the one the user plays.
bool IsUser(const Character& character);
/// The level number the user sees, 1 before there is any progress.
int DisplayedLevel();

}  // namespace Sensing
