#pragma once

#include "combat/guns/Bullet.h"
#include "combat/guns/Gun.h"
#include "engine/scene/Template.h"

/// The six toy guns, under the names the gun catalog gives them, and their bullets. A gun points along +Z from the
/// grip at its origin; its muzzle is the child "Muzzle".
namespace GunTemplates {

inline constexpr const char* kMuzzle = "Muzzle";

/// None for a name the catalog does not use.
TemplateOf<Gun> GunNamed(const std::string& name);
TemplateOf<Bullet> BulletNamed(const std::string& name);

void Define();

}  // namespace GunTemplates
