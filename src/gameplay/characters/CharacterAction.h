#pragma once

#include <array>
#include <string_view>

/// The animations a character plays on demand; each value's name is its animation parameter's name.
enum class CharacterAction { Attack = 0, Tremble = 1, Victory = 2, Run = 3, Idle = 4, Die = 5, Action = 6, Skill = 7 };

namespace CharacterAnimatorHashedKey {

inline constexpr std::array<std::string_view, 8> kNames{"Attack", "Tremble", "Victory", "Run",
                                                        "Idle",   "Die",     "Action",  "Skill"};

/// The hash of the parameter named after the action.
int ToAnimatorHashedKey(CharacterAction action);

}  // namespace CharacterAnimatorHashedKey
