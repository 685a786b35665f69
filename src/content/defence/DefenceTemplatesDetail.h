#pragma once

#include <string>
#include <vector>

class SceneObject;
class SphereCollider;

/// What the template files share among themselves.
namespace DefenceTemplates {

/// A trigger ball of `radius` on the object.
SphereCollider& AddTrigger(SceneObject& object, float radius);

void DefineTowers(std::vector<std::string>& names);
void DefineTraps(std::vector<std::string>& names);
void DefineSpots(std::vector<std::string>& names);

}  // namespace DefenceTemplates
