#pragma once

#include "engine/scene/Component.h"

class Character;
class FramingCamera;
class LevelManager;

/// Shows why a level ended: once its result is known, the user's character is framed clear of the walls, with the one
/// who caught it on a loss seen from the front, rather than from behind, where the catcher's back hides the baby in
/// its arms. The orbit goes on following underneath; it takes the view back when the level is revived or left.
class EndOfLevelView : public Component {
public:
    Ref<FramingCamera> view;
    /// Units within which an opponent of a caught user's character counts as the one who caught it.
    float reach = 20;
    /// Units from the caught character beyond which the one who caught it has left the picture, once it has laid it
    /// down and gone back to its work: the view keeps to the caught one alone rather than widening after it.
    float leftBehind = 8;
    /// Units from the figures at which the view frames the one who caught the user's character with it in its arms,
    /// and at which it frames the user's character alone: a baby, less than half as tall as one who holds it, is
    /// shown from nearer, so that it fills its part of the screen as the pair does.
    float caughtDistance = 12;
    float aloneDistance = 12;
    /// Degrees the view's lens may widen to while it frames the one who caught the user's character with it, where
    /// the room is too narrow to stand back in.
    float caughtFieldOfView = 0;
    /// Units the view keeps from the figures while it frames the one who caught the user's character with it, which
    /// in a narrow room or beside a doorway walks up to the view; with a margin it also cuts, rather than swings, to
    /// the way it chooses where the swing there would meet the walls or the figures. 0 keeps none.
    float caughtFigureMargin = 0;
    /// The result screens' panels, titles and buttons, in the screens' reference units: how far each side of the
    /// middle of the screen they stand across, and how far over its middle they reach. Once the result screen is
    /// up, the figures stand in the larger part they leave free: beside them on a wide screen, over them on a tall
    /// one. Before that, while the controls still show at the sides, they stand in the middle.
    float resultPanelHalfWidth = 0;
    float resultPanelTop = 0;

protected:
    void OnLateFrame() override;

private:
    /// Aims the view at the level's user's character, and at whoever ended the level for it.
    void Frame(const LevelManager& level);
    /// Of the other side, the one chasing `player`, else the nearest within `reach`; none when nobody is.
    Ref<Character> Catcher(const LevelManager& level, const Character& player) const;
    /// Degrees to turn the view right of the figures for them to stand at `spot` across the screen.
    float OffsetFor(float spot) const;
    /// Gives the view the part of the screen the result screen leaves free, as fractions from its bottom left.
    void FrameBesideResult();

    bool framing_ = false;
    /// Whether the figures have been given the part of the screen the result screen leaves free.
    bool besideResult_ = false;
    /// The one who caught the user's character, while it is in the picture.
    Ref<Character> catcher_;
};
