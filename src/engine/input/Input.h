#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Math.h"

enum class Key { W, A, S, D, Up, Left, Down, Right, Space, Escape, K, L, Y, U, Count };

/// "W", "space", "Up": any case.
std::optional<Key> KeyNamed(std::string_view name);

/// A finger on the screen, or the mouse while its button is down. Pixels, from the bottom left.
struct Touch {
    int id = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    bool began = false;
    /// Lifted: it is listed for this frame only. A touch never begins and ends in the same frame.
    bool ended = false;
};

/// What the player did, as of the start of this frame.
namespace Input {

/// In the order they came down.
std::span<const Touch> Touches();
/// Null when that finger is not down.
const Touch* FindTouch(int id);
bool AnyTouchBegan();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

/// In pixels.
Vec2 ScreenSize();

// For the window and the scripted player. Positions are in pixels from the top left; all shows on a later frame.
void SetScreenSize(Vec2 size);
void PutTouchDown(int id, Vec2 position);
void MoveTouch(int id, Vec2 position);
void LiftTouch(int id, Vec2 position);
void SetKey(Key key, bool down);

/// For the frame loop.
void Step();

}  // namespace Input
