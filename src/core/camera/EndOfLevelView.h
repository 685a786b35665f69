#pragma once

#include "engine/scene/Component.h"

class Animator;
class Character;
class FramingCamera;
class LevelManager;

/// Shows why a level ended: once its result is known, the user's character is framed clear of the walls, with the one
/// who caught it on a loss seen from the front, rather than from behind, where the catcher's back hides the baby in
/// its arms. On a win the user's character, which always turns to look the way the view looks, would show only its
/// back: as the result screen comes up, its drawn figure turns round under it to face the view, then cheers, and the
/// view is chosen for its front. The orbit goes on following underneath; it takes the view back when the level is
/// revived or left.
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
    /// Stands by the user's character once it has won, turned the way its drawn figure turns to: towards the view as
    /// the result screen comes up, which is chosen again for that front, and then towards where the view has chosen
    /// to stand. With none the winner cheers with its back to the view.
    Ref<SceneObject> winnerFront;
    /// The winner's turn round to the view before it cheers: seconds of a small turn the other way first, and its
    /// degrees; then seconds of the turn. Both are eased in and out.
    float windUpSeconds = 0.15f;
    float windUpDegrees = 12;
    float turnSeconds = 0.5f;

protected:
    void OnLateFrame() override;

private:
    /// Aims the view at the level's user's character, and at whoever ended the level for it.
    void Frame(const LevelManager& level);
    /// Aims the view at `player` alone, from `aloneDistance`.
    void FrameAlone(Character& player);
    /// Of the other side, the one chasing `player`, else the nearest within `reach`; none when nobody is.
    Ref<Character> Catcher(const LevelManager& level, const Character& player) const;
    /// Whether `player`, laid down by the one who caught it, lies too far from it for the pair to fit whole in their
    /// part of the screen even from as far off and through as wide a lens as the view goes to.
    bool TooWideLaidDown(const Character& player) const;
    /// Degrees to turn the view right of the figures for them to stand at `spot` across the screen.
    float OffsetFor(float spot) const;
    /// Gives the view the part of the screen the result screen leaves free, as fractions from its bottom left.
    void FrameBesideResult();
    /// Whether the level's user's character has won and cheers: alive, not caught, and drawn (not disguised).
    static bool Cheers(const LevelManager& level);
    /// Turns the drawn figure of `winner` round to face the view, holding its cheer until it has turned.
    void BeginTurn(Character& winner);
    /// Carries the turn on by `seconds`, and cheers at its end.
    void Turn(float seconds);
    /// Gives the figure back its own way, under the character.
    void Unturn();

    bool framing_ = false;
    /// Whether the figures have been given the part of the screen the result screen leaves free.
    bool besideResult_ = false;
    /// The one who caught the user's character, while it is in the picture.
    Ref<Character> catcher_;
    /// The winner's drawn figure while it is turned, its animator, and the turn: the way it faced as it began, in
    /// degrees of yaw, the signed degrees to the view, seconds since it began, and whether it has been aimed at where
    /// the view chose to stand.
    Ref<SceneObject> turned_;
    Ref<Animator> cheer_;
    float turnFrom_ = 0;
    float turnBy_ = 0;
    float turning_ = 0;
    bool aimed_ = false;
    bool cheered_ = false;
};
