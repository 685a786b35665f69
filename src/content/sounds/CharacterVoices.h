#pragma once

#include "core/sound/SoundData.h"

/// What each kind of character sounds like: a cartoon voice in its own register, and its own feet.
namespace CharacterVoices {

SoundData::CharacterSounds Baby();
/// Every father kind: the thieves.
SoundData::CharacterSounds Daddy();
SoundData::CharacterSounds Mommy();

}  // namespace CharacterVoices
