#include "gameplay/characters/CharacterAction.h"

#include "engine/animation/AnimatorHash.h"

namespace CharacterAnimatorHashedKey {

namespace {

// The names never change, so the table is worked out once for the whole program.
constexpr std::array<int, kNames.size()> kHashes = [] {
    std::array<int, kNames.size()> hashes{};
    for (size_t i = 0; i < kNames.size(); ++i) hashes[i] = AnimatorHash(kNames[i]);
    return hashes;
}();

}  // namespace

int ToAnimatorHashedKey(CharacterAction action) {
    return kHashes.at(static_cast<size_t>(action));
}

}  // namespace CharacterAnimatorHashedKey
