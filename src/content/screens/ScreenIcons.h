#pragma once

#include "engine/render/Texture.h"

class DataTexture;
class DataTextureSkin;

/// The screens' icons, drawn once for the process with cairo: keys, toys, babies in their skins, power-ups and the
/// small signs on buttons. `DefineAll` puts the named ones where the screens look them up.
namespace ScreenIcons {

enum class Icon {
    KeyLit,
    KeyUnlit,
    Baby,
    Sprint,
    Eye,
    Invisible,
    Gear,
    Home,
    Play,
    Pause,
    Star,
    Shirt,
    Wheel,
    Clock,
    Cross,
    Glow,
    Coin,
    Damage,
    Mag,
    Count,
    Level,
    Bag,
    Cart,
    Music,
    Sound,
    Shake,
    Jump,
    Roll,
    Reload,
    Disguise,
    Finger,
    Slide,
    Train,
    BigWheel,
    Bounce,
    BoxOpen,
    BoxClose,
    BoxHideIn,
    BoxPushOut,
    Tick,
    /// Beside an amount: get more of it.
    Plus,
    /// Over the user while a seeker is after it: a warning triangle in hide mode, a target when it seeks.
    Danger,
    TargetClose,
    /// No connection: the signal's waves, struck through.
    NoSignal,
    /// A closed treasure chest: a domed lid over a box, banded and locked.
    Chest
};

Sprite Get(Icon icon);
/// The baby of skin `id`, from 1, in its model's colours.
Sprite Skin(int id);
/// The same picture freshly painted: a sprite's pixels may be gone once they are drawn.
Image SkinPicture(int id);
/// Ink that fades out upward, to lay under words at the foot of a screen; tint it for strength.
Sprite ShadeFromBelow();
/// "toy-ball", "toy-duck", "toy-rocket", "toy-teddy".
Sprite Toy(const char* name);
/// Toys, skins, the shop's info icons and the item pictures under their table names.
void DefineAll();
/// The lobby's key pictures and the reward popups' coin and skin pictures; the skins when there is a table.
void FillTextures(DataTexture& textures, DataTextureSkin* skins);

}  // namespace ScreenIcons
