#pragma once

#include <array>

#include "engine/scene/Component.h"

class Animator;
class Character;

/// Plays the user's runs at the pace its feet cover the ground. The user's speed comes from its level's tuning and
/// grows with a sprint, and nothing else tells its animator: without this its feet would slide. The baby faces where
/// the camera looks and may be steered to either side of that or back toward it, so the keeper tells the animator
/// which way over the ground it goes as it faces, and its runs blend from ahead to a side shuffle to the run played
/// backward. A fast run takes over from the run as the speed rises. It keeps the run style told too, which the mover
/// tells only once the user moves: an armed baby stands in its armed pose from the start, gun ahead, rather than
/// holding the gun out at its side until its first step.
///
/// The baby turns with the camera, which a dragged look pad swings round faster than feet can step. The keeper lets
/// the legs hold the way they face for a while as the body above them turns, and brings them round by steps: a
/// foot lifted at a time while it stands, and the run's own strides while it runs. The runs still blend by the way
/// it goes as its body faces, since they pose the body above the waist too, and the game reads what that carries.
/// Only the hips and legs are drawn turned: the body from the waist up stands as the baby's object has it. The keeper
/// also sets the body down by the hips onto the floor or stair tread under it, as far as the character tells, the
/// face on the figure's root staying where the camera follows it.
class StrideKeeper : public Component {
public:
    /// A fast run made for `speed`, whose loop is `loop` of the run's, weighs nothing up to `from` units a second
    /// over the ground and everything from `to`. None while `speed` is 0.
    struct Fast {
        float speed = 0;
        float loop = 1;
        float from = 0;
        float to = 0;
    };

    Ref<Character> character;
    Ref<Animator> animator;
    /// Units a second the run clips cover when played at speed 1.
    float clipSpeed = 10;
    /// Degrees between the ways the runs are made to go, all round, straight ahead one of them.
    float wayApart = 45;
    Fast fast;
    /// The figure's hips, the spine above them and its feet, which the legs' turn moves; none keeps the legs square.
    Ref<SceneObject> hips;
    Ref<SceneObject> spine;
    std::array<Ref<SceneObject>, 2> feet;

    /// Where the blend by way sits for a heading in degrees from straight ahead, toward +x positive: between two
    /// runs the weights are shared out so that their feet sweep together exactly the way the body goes. 90 is the
    /// shuffle toward +x, -90 the other, and +-180 the run backward.
    float BlendHeading(float heading) const;
    /// The playback speed that holds a planted foot still at `speed` over the ground, `heading` degrees from ahead.
    float PaceFor(float speed, float heading) const;
    /// Takes the baby's runs' speeds, ways and fast run: the figures its clips were made to.
    void KeepBabyRuns();
    /// Degrees the legs face round from the body, toward +x positive.
    float LegsTurn() const { return legs_; }

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    static Quat Round(float degrees);
    /// Puts back what the keeper turned of the pose and no animation wrote since, and keeps the pose as left.
    void RestorePose();
    /// The bones it turns and puts back, in the order of `left_` and `turnedTo_`.
    std::array<Ref<SceneObject>, 4> Bones() const;
    /// Where a point of the hips' space, as the animator left the pose, is drawn with the legs turned.
    Vec3 Legs(Vec3 point) const;
    /// Turns the legs `degrees` further round about `pivot`, in the hips' space.
    void TurnLegsAbout(float degrees, Vec3 pivot);
    /// The foot a step lifts now, 0 the left.
    int LiftedFoot() const;
    /// Turns the hips and legs of the pose the animator left `legs_` degrees round under the waist and moves them by
    /// `shift_`, keeping the spine where it was, lifts a foot while a step turns them, and sets the body down onto
    /// the tread under it.
    void TurnLegs();

    /// Held while the baby stands still or is held back, so that a run fades back in the way it left.
    float heading_ = 0;
    float legs_ = 0;
    /// How far the hips stand moved in their parent's space, the legs having come round about a foot.
    Vec3 shift_{0};
    /// The body's yaw at the last frame, and whether there was one.
    float yaw_ = 0;
    bool turned_ = false;
    /// Seconds into a step that brings the legs round while the baby stands; below 0 between steps.
    float step_ = -1;
    /// The pose as the animator left it and as the keeper turned it, to put back where no animation wrote it again.
    struct Bone {
        Vec3 position;
        Quat rotation;
    };
    std::array<Bone, 4> left_{};
    std::array<Bone, 4> turnedTo_{};
};
