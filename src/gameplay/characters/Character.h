#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/Role.h"
#include "engine/base/Signal.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "gameplay/trackers/ITrackable.h"
#include "gameplay/trackers/IWarningOwner.h"

class Animator;
class CharacterController;
class CharacterDetector;
class CharacterProperty;
class Collector;
class EmojiHandler;
class Interactor;
class MoverFSM;
class NameTag;
class NavAgent;
class NavObstacle;
class Shadow;
class SkinnedMeshRenderer;
class TargetTracker;
class ToyCarrier;
class Transformation;

/// Every actor of a level: the user's character, each AI hider and each AI seeker. It holds the role, the alive,
/// caught, can-move and can-die state, the tuning with its bonuses, the brain, the resources and the sensors, and
/// raises the game-wide death signal. A seeker's catch, carry and put-to-sleep run here too.
class Outline;
class ParticleSystem;

class Character : public Component, public ITrackable, public IWarningOwner {
public:
    // Wired by the character's recipe.
    Ref<Animator> aliveAnimator;
    Ref<::NameTag> nameTag;
    /// The speed at which the run clip plays at rate 1, units a second.
    float optimalSpeed = 10;
    Ref<::EmojiHandler> EmojiHandler;
    /// Moves AI characters; off for the user.
    Ref<::NavAgent> navAgent;
    /// Keeps chasers steering round the user's character; on for the user only.
    Ref<::NavObstacle> navObstacle;
    Ref<SceneObject> face;
    /// Moves the user's character; its capsule is the character's body.
    Ref<CharacterController> motionController;
    Ref<::Shadow> shadow;
    /// Points the user at toys and markers; the user's character only.
    Ref<::TargetTracker> targetTracker;
    Ref<SceneObject> warningPosition;
    /// The model's outline, which marks hiders on a seek level; may be missing.
    Ref<Outline> outline;
    Ref<Outline> ModelOutline() const { return outline; }
    /// Hearts while carried, and the sleep above the futon; either may be missing.
    Ref<ParticleSystem> LoveFX;
    Ref<ParticleSystem> SleepingFX;
    Vec3 warningPositionOffset{-1, 0, 0};
    /// The body's centre: sight lines end here, and a seeker lays its futon along its up axis.
    Ref<SceneObject> RootMiddleTransform;
    /// Body variants; one is shown at the start.
    std::vector<Ref<SceneObject>> characterRenderers;
    /// The skinned body; its blend shape 0 is the sleep squash.
    Ref<SkinnedMeshRenderer> bodyMesh;
    /// Every mesh of the figure, the body among them: the squash is driven on all of them together.
    std::vector<Ref<SkinnedMeshRenderer>> bodyParts;
    bool IsCaught = false;
    /// The disguise; none on characters that cannot disguise.
    Ref<::Transformation> Transformation;
    ::Curve SleepAnimationCurve;
    Ref<CharacterDetector> characterDetector;
    /// The sensor of usable objects, and the toys' trail on the same object.
    Ref<::Interactor> interactor;
    Ref<::ToyCarrier> toyCarrier;
    /// Where a seeker holds a caught hider during the catch, and during the carry.
    Ref<SceneObject> babyCatchTransform;
    Ref<SceneObject> babyHoldTransform;

    // Run-time state.
    /// Avoidance id, 0 to 99; -1 when all were taken.
    int _navMeshAgentId = -1;
    /// Run style the movers copy into the animation.
    int RunValue = 0;
    /// At the end of `Renew`.
    Signal<> OnRenew;
    /// When a seeker has laid this character down asleep and it has turned to lie on the futon: its revive zone
    /// opens.
    Signal<> OnPutToSleep;
    bool CanBeTracked = false;
    float crazyHearingRadius = 0;
    bool IsPlayer = false;
    /// Speed added by power-ups and crazy mode, units a second.
    float BonusSpeed = 0;
    bool CanKill = true;
    /// The tuning of its side, shared with the others of that side.
    std::shared_ptr<::CharacterProperty> CharacterProperty;

    /// The game-wide death signal. It comes before the character's own state changes: a caught hider still reads
    /// alive, a thief felled by the combat layer already reads dead.
    inline static Signal<Ref<Character>> OnDie;

    // Hashed animation parameters.
    static const int kRun;
    static const int kIsCaught;
    static const int kCatchSpeed;
    static const int kHoldSpeed;
    static const int kPutDownSpeed;
    static const int kSpeed;
    static const int kAttack;

    Character();
    ~Character() override;

    ::Role Role() const { return role_; }
    bool IsAlive() const { return isAlive_; }
    void SetIsAlive(bool alive) { isAlive_ = alive; }
    MoverFSM* Mover() const { return mover_.get(); }
    void SetMover(std::unique_ptr<MoverFSM> mover);
    Ref<Character> CurrentTarget() const { return _currentTarget; }
    void SetCurrentTarget(Ref<Character> target) { _currentTarget = target; }
    ::Collector& Collector() const { return *collector_; }
    Ref<::Interactor> Interactor() const { return interactor; }
    Ref<::ToyCarrier> ToyCarrier() const { return toyCarrier; }
    Ref<::NavAgent> NavAgent() const { return navAgent; }
    Ref<CharacterController> MotionController() const { return motionController; }
    Ref<SceneObject> Face() const { return face; }
    Ref<Animator> AliveAnimator() const { return aliveAnimator; }
    Ref<Animator> CharacterAnimator() const { return aliveAnimator; }
    Ref<SkinnedMeshRenderer> BodyMesh() const { return bodyMesh; }
    /// The figure's meshes, or the body alone when they are not listed.
    std::vector<Ref<SkinnedMeshRenderer>> BodyMeshes() const;
    Ref<::TargetTracker> TargetTracker() const { return targetTracker; }

    bool CanMove() const { return canMove_; }
    /// Off also stops the run animation, and holds the agent where it stands.
    void SetCanMove(bool canMove);
    bool CanDie() const { return _canDie && isAlive_; }
    void SetCanDie(bool canDie) { _canDie = canDie; }
    bool IsAttacking() const { return isAttacking; }
    /// Off frees a seeker: it may move again and its arms let go.
    void SetIsAttacking(bool attacking);
    /// The tuning's hearing radius plus the crazy-mode bonus, in units.
    float HearingRadius() const;

    SceneObject& Anchor() override { return Object(); }
    /// The transform position, read once a frame.
    Vec3 Position() override;
    bool GetCanBeTracked() const override { return CanBeTracked; }
    /// The warning anchor plus its offset, turned as the main camera is.
    Vec3 WarningPosition() override;
    /// 0 while it cannot move; else its side's speed plus the bonus, units a second.
    virtual float Speed() const;

    /// The level's first call after spawning: the role and the brain that goes with it.
    void SetRole(::Role role);
    /// Ready for a new level, or a revive.
    void Renew(bool resetCollector);
    /// The step of every playing frame.
    void DoRoleAction();
    /// Kills it; false when it was immortal or already dead. The death signal goes out first, every time.
    virtual bool Die(Ref<Character> killer);
    /// Freeze it around a scripted move, and let it go.
    void BeginReTransform();
    void EndReTransform();
    void SetPosition(Vec3 position);
    void SetName(const std::string& text);
    std::string GetName() const;
    void ActiveName(bool shown);
    virtual void SetToCrazyMode(bool on);
    void Init();
    static void RemoveStatic() { OnDie.Clear(); }

    // The catch.
    /// Every state of the catch animation, from the grab to the put-down, carries this tag.
    static constexpr std::string_view CatchAnimationTag = "Catch";
    /// The seeker's attack test: the first living, mortal hider its detector lists.
    void AttackIfFoundTarget();
    void Attack(Ref<Character> target);
    /// Driven by the catch animation's events, in this order.
    void Catch();
    void HoldTargetInArm();
    void PutTargetToSleep();

    /// How far the user's drawn body stands eased down onto the floor or the tread under it, in units; its figure
    /// stays on the character.
    float UserTread() const { return userTread_; }
    /// The avoidance ids in use.
    static int UsedAvoidanceIds();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    virtual void SetUpMover();
    void OnDeactivated() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisposed() override;

    void Move();

private:
    Animator* Anim() const;
    void OnTransformed();
    void PlayDisguiseSound(Ref<::Transformation> disguise);
    void SetSleepSquash(float weight);
    /// Keeps the figure's feet on the floor while the agent carries the character its base offset away from it.
    void StandFigureOnFloor();
    /// How far the tread under a character its agent walks lies from where its figure would stand, `lift` over the
    /// character; 0 off the agent, on a link or over no tread.
    float TreadOffset(float lift) const;
    /// The same for the user's character on the ground, from where it stands; 0 in the air or held.
    float UserTreadOffset() const;
    /// How far the highest tread under `at` lies from `stands`, the height where a figure would stand there.
    float TreadUnder(float stands, Vec3 at) const;
    void LayFuton(Character& sleeper);
    /// Whether `other` may be caught now.
    static bool IsCatchable(const Character& other);
    /// Ends a catch that cannot go on: its animation was cut off or never started, the seeker died, or the one in
    /// its arms came back to life or is gone. A hider already caught is still laid to sleep.
    void DropLostCatch();

    enum class CatchStep { None, Caught, Held };

    std::unique_ptr<::Collector> collector_;
    ::Role role_ = ::Role::NotSet;
    bool canMove_ = false;
    bool _canDie = true;
    Vec3 _position;
    int _positionCachedFrame = -1;
    bool isAlive_ = false;
    bool isAttacking = false;
    CatchStep catchStep_ = CatchStep::None;
    int attackFrame_ = 0;
    /// The figure's height over where it would stand, eased toward the tread under it.
    float treadOffset_ = 0;
    /// The user's, eased toward the tread under it.
    float userTread_ = 0;
    /// Where it last looked down for the tread under it, from what height it would stand at, and the tread found.
    struct TreadLook {
        bool valid = false;
        Vec3 at{0};
        float stands = 0;
        std::optional<float> tread;
    };
    mutable TreadLook treadLook_;
    std::unique_ptr<MoverFSM> mover_;
    Ref<Character> _currentTarget;
};
