#pragma once

#include <string>

namespace playtest {

class Driver;

/// The cottage's living room in play, the room that the low look is timed in: from a fresh save at level 2 through
/// the lobby into the level, the user's baby by the rug, a thief by the far wall and two babies hiding behind the
/// sofa and by the bookshelf, the HUD up. Answers what went wrong, or nothing.
std::string PlayInTheLivingRoom(Driver& driver);

/// How many characters still standing are in the living room, walls included.
int CharactersInTheLivingRoom();

}  // namespace playtest
