#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Button;
class Joystick;
class Label;
class ProgressBar;
class RectTransform;
class SceneObject;
class ScrollView;
class UiImage;

/// The styled pieces every screen shares: cards, big glossy buttons, outlined titles, close buttons, coin and key
/// icons, progress bars, scroll lists and sticks. Each is made as a child of `parent`, centred on it; place it after.
namespace UiKit {

inline constexpr Color kMint = Color::Hex(0x8FD8D0);
inline constexpr Color kHoney = Color::Hex(0xE3A566);
inline constexpr Color kCoral = Color::Hex(0xFF8577);
inline constexpr Color kYellow = Color::Hex(0xFFD45E);
inline constexpr Color kCream = Color::Hex(0xFFF6E8);
inline constexpr Color kInk = Color::Hex(0x3A2238);

UiImage& Panel(SceneObject& parent, std::string name, Vec2 size);
/// Its label is the button object's child "label".
Button& BigButton(SceneObject& parent, std::string name, std::string text, Color color = kMint, Vec2 size = {380, 136});
/// White bold letters with a thick ink outline.
Label& Title(SceneObject& parent, std::string name, std::string text, float fontSize = 96);
Label& Text(SceneObject& parent, std::string name, std::string text, float fontSize = 40, Vec2 size = {600, 80});
Button& CloseButton(SceneObject& parent, std::string name = "close", float size = 110);
UiImage& CoinIcon(SceneObject& parent, std::string name = "coin", float size = 72);
UiImage& KeyIcon(SceneObject& parent, std::string name = "key", float size = 72);
ProgressBar& Bar(SceneObject& parent, std::string name, Vec2 size = {600, 48}, Color fill = kMint);
/// A masked viewport whose content is a column that grows with its rows: add rows to `content`.
ScrollView& ScrollList(SceneObject& parent, std::string name, Vec2 size, float spacing = 16);
/// A ring with a knob, `size` across.
Joystick& Stick(SceneObject& parent, std::string name, float size = 300);

}  // namespace UiKit
