#include "screens/base/ScreenSprites.h"

#include <map>

namespace ScreenSprites {
namespace {

/// Pictures are made once for the process, like the kit's; they hold no game state.
std::map<std::string, Sprite, std::less<>>& Table() {
    static std::map<std::string, Sprite, std::less<>> table;
    return table;
}

}  // namespace

void Define(const std::string& name, Sprite sprite) {
    sprite.name = name;
    Table()[name] = std::move(sprite);
}

Sprite Find(const std::string& name) {
    const auto found = Table().find(name);
    return found == Table().end() ? Sprite{} : found->second;
}

}  // namespace ScreenSprites
