#pragma once

#include <span>
#include <vector>

#include "engine/camera/CameraCollision.h"
#include "engine/camera/VirtualCamera.h"

/// Frames a few subjects for a still moment, such as the end of a round: when it goes live it picks the heading round
/// them that shows `facing` (if any) from its front and a little to a side, sees subjects who stand apart side by side
/// rather than one behind the other, holds their figures whole in their part of the screen, leaves room in the scenery,
/// has no wall nearer than them across the picture and sees each of them low down past the furniture; then it swings
/// there round them from the view as it stood, and keeps them in frame while they move. It moves itself from that view,
/// so the brain cuts to it.
class FramingCamera : public VirtualCamera {
public:
    /// Whom it frames; those that are gone are left out. With none it holds its last view.
    std::vector<Ref<SceneObject>> subjects;
    /// Whose front the view prefers. With none it keeps as near the heading it swings from as the room allows: for
    /// one who turns to look the way the view looks, whose front no view would keep.
    Ref<SceneObject> facing;
    /// Units over the subjects' middle that the view aims at.
    float aimHeight = 3;
    /// Units from the aim point when the subjects stand together; a unit more for each they stand apart, up to
    /// `maxDistance`. The scenery may pull it nearer.
    float distance = 12;
    float maxDistance = 18;
    /// Degrees the view looks down.
    float pitch = 12;
    /// Degrees off straight in front of `facing` that the view prefers: three-quarters on, where a straight front
    /// view would hide what it holds behind what it holds it with; on the side the others' figures lie towards when
    /// they lie to one side of it.
    float sideAngle = 35;
    /// Degrees the view is turned to the right of its aim, so that the subjects stand left of the middle of the
    /// screen (clear of a panel there). A change is eased in. Never so far that a figure stands out of its part of the
    /// screen.
    float screenOffset = 0;
    /// Of half the screen's width and height: the least room the view leaves between a subject's figure (the boxes
    /// of its skinned meshes) and the edge of its part of the screen. Where the scenery holds the view too near for a
    /// figure to fit, the view turns to keep it whole across and its head in; nearer still, the feet go first.
    Vec2 edgeMargin{0.06f, 0.08f};
    /// The part of the screen the figures stand in, as fractions of its width and height from its bottom left: the
    /// rest may be covered by a panel. The margins are kept inside it. Figures too big for it are shown from further
    /// off, up to `farthest` units from the aim point, where the scenery leaves room; the way round is chosen for the
    /// room it leaves out to there.
    Vec2 frameMin{0, 0};
    Vec2 frameMax{1, 1};
    float farthest = 24;
    /// Degrees the lens may widen to where the scenery holds the view nearer than `farthest` allows for the figures to
    /// fit their part: in a narrow room, one who walks up to the view stays in the picture rather than filling it. At
    /// or below `fieldOfView` it never widens.
    float widestFieldOfView = 0;
    /// Units the view keeps from each subject's figure (the boxes of its skinned meshes): nearer, an arm or a face
    /// fills the screen, and inside one the screen shows the figure from within. It chooses no way round that stands
    /// it nearer where another leaves the room, and where the figures come up to it, or the walls draw it in among
    /// them, it looks from elsewhere at once, before a frame shows them from so near. At 0 it keeps none.
    float figureMargin = 0;
    /// Seconds of the swing from the view as it stood.
    float swingSeconds = 1.2f;
    /// Whether it cuts to a way it has chosen, rather than swinging there, where the swing would pass through a
    /// wall or an opening in one, be turned up over the walls or aside along them, or come among the figures.
    bool swingOnlyWhereClear = false;
    /// Units the subjects may walk from where the view settled before it chooses again, swinging from where it
    /// stands: the room it chose there may be gone.
    float resettleDistance = 4;
    /// Headings tried round the subjects: this many, evenly spread.
    int headings = 24;
    CameraCollision collision;
    /// The layers of people: one who is not among the subjects and stands between the view and them counts against
    /// that view, as a wall does, though nothing keeps the view out of where they walk.
    LayerMask bystanders = {};
    /// Other people's figures, which no collider may mark (one felled lies where it fell, its body gone; one dressed
    /// as a prop is drawn as that): a way that has one of them nearer than the subjects across the picture, or across
    /// the subjects' figures, counts against itself, as a wall there does.
    std::vector<Ref<SceneObject>> others;

    FramingCamera() { blend = CameraBlend{BlendStyle::Cut, 0}; }

    /// The heading it has settled on, in degrees as an orbit camera counts them: 0 stands on -Z and looks along +Z.
    float Heading() const { return heading_; }
    /// Of the subjects' figures as they stand, seen from `farthest` out along the way it has settled on and through
    /// the widest lens: the share of their size that fits their part, 1 where they fit whole. Below 1, no standing
    /// back or widening takes them in whole there.
    float FarthestWholeShare() const;

protected:
    CameraPose ComputePose(float seconds, bool snap) override;

private:
    /// The middle of the subjects at their feet, and whether any is left.
    bool Middle(Vec3& middle) const;
    /// From the aim point out to the camera, for a heading and a pitch in degrees.
    static Vec3 Outward(float heading, float pitch);
    /// Picks the heading and distance for the subjects as they stand, from the aim point.
    void Settle(Vec3 aim);
    /// Units from `aim`, out along `out` and turned by `offset`, at which the view stands for `figures` to fit their
    /// part through the lens as it is meant to be: the settled distance, or further, up to `farthest`.
    float StandBack(std::span<const Bounds> figures, Vec3 aim, Vec3 out, Quat offset) const;
    /// Of `figures`, the subjects' boxes, seen from `eye` looking at `aim` turned by `offset`: the share of their size
    /// that fits their part through the widest lens, 1 where they fit whole, none with the view among them.
    float WholeShare(std::span<const Bounds> figures, Vec3 eye, Vec3 aim, Quat offset) const;
    /// Of the line from `low`, by a subject's feet, to `eye`: the share clear of the scenery, none where it passes
    /// through what the view looks through (`leafy`).
    float SeenShare(Vec3 low, Vec3 eye, const std::vector<Bounds>& leafy) const;
    /// Of lines through the view as it will settle, `ups` by `acrosses` in shares of the screen's half sizes, how many
    /// `near` (way, reach) holds for: reach is how far along the way the subjects stand deep in the view.
    template <class Near>
    float ShareOfLines(Vec3 eye, Vec3 aim, std::span<const float> ups, std::span<const float> acrosses,
                       Near near) const;
    /// Of lines across the screen from `eye`, looking at `aim` as it will once settled, the share that meet the
    /// scenery well in front of the subjects' depth: a wall beside them that would fill a side of the picture.
    float NearSceneryShare(Vec3 eye, Vec3 aim) const;
    /// Of lines over the whole screen from `eye`, looking at `aim` as it will once settled, the share that meet one of
    /// `figures` (the others' boxes) well in front of the subjects' depth.
    float NearFiguresShare(Vec3 eye, Vec3 aim, const std::vector<Bounds>& figures) const;
    /// Of lines from `eye` to points over the subjects' figures, the share that pass through one of `figures` (the
    /// others' boxes).
    float HiddenShare(Vec3 eye, const std::vector<Bounds>& figures) const;
    /// Whether from `eye` any subject is hidden low down, where a baby is laid.
    bool LowDownHidden(Vec3 eye) const;
    /// The drawn boxes of the scenery near `aim` that the view looks through rather than being kept out of (bushes,
    /// tall furniture): it hides what stands behind it all the same.
    std::vector<Bounds> SeeThroughScenery(Vec3 aim) const;
    /// Whether `object` is one of the subjects, or hangs from one (a baby held in the arms).
    bool AmongSubjects(const SceneObject& object) const;
    /// Of the lines from `eye` to the subjects, the share that no bystander stands across.
    float ClearOfBystanders(Vec3 eye) const;
    /// Adds to `boxes` the box of each mesh drawn of a subject's figure as bent, the coarsest of each.
    static void MeshBoxes(const SceneObject& subject, std::vector<Bounds>& boxes);
    /// The box round a subject's figure as bent; empty with none.
    static Bounds FigureOf(const SceneObject& subject);
    /// The box round what is drawn of another: its figure, or where it has put that away to be dressed as a prop, the
    /// prop's meshes, the coarsest of each; empty with neither.
    static Bounds DrawnOf(const SceneObject& other);
    /// The boxes of all the meshes drawn of the subjects' figures, each on its own; none with no figure.
    std::vector<Bounds> Figures() const;
    /// The boxes of the subjects' figures, each as `FigureOf` has it; those with none are left out.
    std::vector<Bounds> FigureBoxes() const;
    /// Whether `eye` stands nearer one of `figures` than `figureMargin`.
    bool AmongFigures(const std::vector<Bounds>& figures, Vec3 eye) const;
    /// How far the swing has come `seconds` into it: eased from 0 to 1, and the heading, pitch and distance there.
    struct Swung {
        float along;
        float heading;
        float down;
        float away;
    };
    Swung SwungAt(float seconds) const;
    /// Whether the swing from the view as it stood to the way chosen, round `aim`, keeps clear of the walls and of
    /// the figures all the way, as they stand now.
    bool SwingClear(Vec3 aim) const;
    /// Where the view stands this frame, from how far the swing has come: once it has swung there, no further out
    /// than the scenery has drawn it in to since, while the subjects stay where it was drawn in.
    Vec3 Place(Vec3 aim, float seconds, bool snap);
    /// Where the corners of `figures`, the subjects' boxes, fall on the screen from `position` looking by `rotation`,
    /// from -1 to 1 across and up; false with no figure, or with one round the view itself.
    bool ScreenBox(std::span<const Bounds> figures, Vec3 position, Quat rotation, Vec2& low, Vec2& high) const;
    /// The same through a lens of `lens` degrees.
    bool ScreenBox(std::span<const Bounds> figures, Vec3 position, Quat rotation, float lens, Vec2& low,
                   Vec2& high) const;
    /// The field of view it looks with.
    float Lens() const { return lens_ > fieldOfView ? lens_ : fieldOfView; }
    /// The least and most screen points, from -1 to 1, that the figures may reach: their part, inside the margins.
    Vec2 RoomLow() const { return frameMin * 2.0f - 1.0f + edgeMargin; }
    Vec2 RoomHigh() const { return frameMax * 2.0f - 1.0f - edgeMargin; }
    /// `rotation` turned as little as it takes, from `position`, for the subjects' figures to stand inside their part
    /// of the screen.
    Quat Fitted(std::span<const Bounds> figures, Vec3 position, Quat rotation) const;
    /// Eases `backOff_` towards the units further off at which the figures, as seen from `position`, fit their part.
    void BackOff(std::span<const Bounds> figures, Vec3 position, Quat rotation, Vec3 aim, float seconds);
    /// Eases `lens_` towards the field of view at which the figures, as seen from where the view stands, fit their
    /// part, between `fieldOfView` and `widestFieldOfView`.
    void Widen(std::span<const Bounds> figures, Vec3 position, Quat rotation, float seconds, bool snap);

    float heading_ = 0;
    float distance_ = 0;
    float aimY_ = 0;
    float offset_ = 0;
    /// Units beyond the settled distance that the view stands back to for the figures to fit.
    float backOff_ = 0;
    /// Degrees of the field of view it looks with: `fieldOfView`, or wider where it cannot stand back far enough.
    float lens_ = 0;
    /// Seconds the figures have overflowed their part even through the widest lens, and whether it has chosen again
    /// for that since it last settled, or since they last came to rest away from where it did.
    float crowded_ = 0;
    bool roomed_ = false;
    /// Whether it has looked from elsewhere for the figures come too near, since it last settled, and found no way
    /// that keeps clear of them either.
    bool cornered_ = false;
    Vec3 settledMiddle_{0};
    /// The subjects it framed last frame.
    std::vector<const SceneObject*> framed_;
    /// The view it swings from: heading, pitch and distance round the aim point, and the way it looked.
    float fromHeading_ = 0;
    float fromPitch_ = 0;
    float fromDistance_ = 0;
    Quat fromRotation_{1, 0, 0, 0};
    float swung_ = 0;
    /// Units from the aim point that the scenery has drawn the view in to since it swung to its way, and where the
    /// subjects' middle stood then. Held there: a baby rocked in the arms sways the aim point, and the line out from
    /// it grazes a piece of furniture at one end of each sway, which would draw the view in at once and let it ease
    /// back out by turns.
    float held_ = kInfinity;
    Vec3 heldMiddle_{0};
    /// Units from the aim point it stood at the last time it was placed.
    float drawnOut_ = 0;
    /// Whether it has chosen again, since it last settled, for a subject come to lie out of sight.
    bool resighted_ = false;
    /// Seconds the subjects' middle has stood still, and where it stood last frame.
    float still_ = 0;
    Vec3 lastMiddle_{0};
    CameraPose last_;
};
