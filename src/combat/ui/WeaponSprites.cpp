/*
 * Keeps one table of sprites by name, shared by all callers.
 */
#include "combat/ui/WeaponSprites.h"

#include <map>

#include "engine/base/RunStatic.h"

namespace {

RunStatic<std::map<std::string, Sprite, std::less<>>> sprites;

}  // namespace

void WeaponSprites::Define(const std::string& name, Sprite sprite) {
    // The sprite takes its key as its name; defining a name again replaces its sprite.
    sprite.name = name;
    (*sprites)[name] = std::move(sprite);
}

Sprite WeaponSprites::Find(const std::string& name) {
    const auto found = sprites->find(name);
    if (found != sprites->end()) return found->second;
    Sprite missing;
    missing.name = name;
    return missing;
}
