#pragma once

#include <string>

#include "content/screens/ScreenIcons.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

class Button;
class Label;
class RectTransform;
class SceneObject;
class Tracked;
class UiImage;

/// The pieces the screen recipes share, on top of the kit: where things sit, icons, dims and icon buttons.
namespace ScreenParts {

/// A child with a rectangle, anchored at `anchor` of its parent with its pivot there too.
RectTransform& At(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
/// A screen's root under the screens' canvas: stretched over it.
SceneObject& ScreenRoot(SceneObject& canvas, std::string name);
/// A full-screen shade that takes the touches behind a popup.
UiImage& Dim(SceneObject& parent, float alpha = 0.55f);
UiImage& IconImage(SceneObject& parent, std::string name, ScreenIcons::Icon icon, Vec2 anchor, Vec2 position,
                   float size);
/// A big glossy button with an icon on its left and words beside it.
Button& IconButton(SceneObject& parent, std::string name, ScreenIcons::Icon icon, std::string text, Color color,
                   Vec2 size);
/// Puts an icon on the left of a kit button's face and moves its words over beside it.
UiImage& IconBeside(Button& button, ScreenIcons::Icon icon);
/// Gives a kit button an icon in place of its words, filling `share` of its face.
UiImage& IconFace(Button& button, ScreenIcons::Icon icon, float share = 0.68f);
/// A round glossy button with only an icon.
Button& RoundButton(SceneObject& parent, std::string name, ScreenIcons::Icon icon, Color color, float size);
/// The words of a kit button.
Label& LabelOf(Button& button);
void Place(Button& button, Vec2 anchor, Vec2 position);
/// A card's close button, in its top right corner, named as `holder`'s field `field`.
Button& CornerClose(SceneObject& card, const Tracked& holder, const std::string& field, float size = 110);

/// The small card of an offer that a video pays for, under a shade, with its title along the top.
SceneObject& OfferCard(SceneObject& root, const std::string& title, float titleSize = 84);
/// An offer's answers along the foot of its card: the video button that takes it on the left, "No thanks" on the
/// right, named as `holder`'s fields `takeField` and "passButton". Every offer lays them out alike.
struct OfferAnswers {
    Button& take;
    Button& pass;
};
OfferAnswers OfferButtons(SceneObject& card, const Tracked& holder, const std::string& takeField,
                          const std::string& takeWords);
/// The coins an offer pays, across the middle of its card beside a coin: the label that shows the amount.
Label& OfferAmount(SceneObject& card);

}  // namespace ScreenParts
