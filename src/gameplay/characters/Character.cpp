#include "gameplay/characters/Character.h"

#include "engine/render/ParticleSystem.h"

#include <array>
#include <optional>
#include <set>

#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "core/GameLayers.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/cosmetics/SkinnedMeshRendererExtenstion.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/RunStatic.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/ai/MoverFSM.h"
#include "gameplay/characters/CharacterProperty.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/characters/Futon.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/sensors/CharacterDetector.h"
#include "gameplay/sensors/EmojiHandler.h"
#include "gameplay/sensors/NameTag.h"
#include "gameplay/sensors/Shadow.h"
#include "gameplay/trackers/TargetTracker.h"
#include "gameplay/trackers/Warning.h"
#include "gameplay/world/usable/Interactor.h"

const int Character::kRun = AnimatorHash("Run");
const int Character::kIsCaught = AnimatorHash("IsCaught");
const int Character::kCatchSpeed = AnimatorHash("CatchSpeed");
const int Character::kHoldSpeed = AnimatorHash("HoldSpeed");
const int Character::kPutDownSpeed = AnimatorHash("PutDownSpeed");
const int Character::kSpeed = AnimatorHash("Speed");
const int Character::kAttack = AnimatorHash("Attack");

namespace {

constexpr int kAvoidanceIds = 100;
/// How far from the mesh a character may be enabled and still find it, in units.
constexpr float kFindMeshDistance = 100;
constexpr float kArrestFadeSeconds = 0.3f;
/// How fast a figure comes back onto its character once the agent lets go, in units a second: a baby's lift of 0.2
/// within the 0.2 s that a catch takes to settle it in the seeker's arms.
constexpr float kFigureSettleSpeed = 1;
/// A figure its agent walks looks for the tread under it from this far over where it stands, and takes the
/// highest level face from a little over that point down to a step and the walkable mesh's slack under it: on stairs
/// the mesh and the solid that bodies glide up run over the steps' noses, and the treads lie up to a step below.
constexpr float kTreadLookFrom = 1;
constexpr float kTreadAbove = 0.15f;
constexpr float kTreadBelow = 0.6f;
/// Faces whose normal stands at least this upright are treads and floors.
constexpr float kTreadUpright = 0.99f;
/// It looks down again once it has gone this far along or up or down since it last looked.
constexpr float kTreadLookAgain = 0.15f;
/// How fast the figure follows the treads under it, in units a second, and more for each unit a second it walks:
/// standing, up or down a step of 0.375 in four frames; walking, faster than the steepest flight rises under it
/// (0.63 a unit), so that it stands on each tread for a few frames and climbs the next as it comes.
constexpr float kTreadEaseSpeed = 6;
constexpr float kTreadEaseByPace = 1;
/// Frames an attack's trigger is given to reach the catch animation.
constexpr int kAttackGraceFrames = 2;
constexpr float kInArmFadeSeconds = 1;
constexpr float kSleepFadeSeconds = 1;
constexpr float kSettleSeconds = 0.2f;
constexpr float kUserCatchSpeed = 0.3f;
/// Body variant that is worn over variant 0.
constexpr int kLayeredVariant = 5;
/// How long a caught hider's emote shows, in seconds.
constexpr float kCaughtEmojiSeconds = 1.5f;
/// The sleep squash: to full over 5 s, once the carry has begun.
constexpr float kSquashed = 100;
constexpr float kSquashSeconds = 5;
constexpr float kSquashDelay = 0.65f;
/// The futon is laid this far from the seeker along its middle's up axis, in units.
constexpr float kFutonReach = 5;
/// A futon laid nearer than this to the seeker lies under its own feet: the mat reaches 1.3 to either side of its
/// middle, and the seeker stands 1 round its own.
constexpr float kFutonClearance = 2.5f;
constexpr float kLayDownSeconds = 1.3f;
constexpr float kTurnDownSeconds = 1;

RunStatic<std::set<int>> _navMeshAgentUsedIds;

/// Parents `target` to `anchor` where it stands, then settles it onto the anchor.
void SettleInto(SceneObject& target, SceneObject& anchor) {
    target.SetParent(&anchor, true);
    Tweens::LocalMove(target, Vec3(0), kSettleSeconds);
    Tweens::LocalRotate(target, Vec3(0), kSettleSeconds);
}

}  // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::SetMover(std::unique_ptr<MoverFSM> mover) {
    mover_ = std::move(mover);
}

Animator* Character::Anim() const {
    return aliveAnimator.Get();
}

std::vector<Ref<SkinnedMeshRenderer>> Character::BodyMeshes() const {
    if (!bodyParts.empty()) return bodyParts;
    if (bodyMesh) return {bodyMesh};
    return {};
}

void Character::SetSleepSquash(float weight) {
    for (const Ref<SkinnedMeshRenderer>& part : BodyMeshes()) {
        if (!part || part->BlendShapeCount() == 0) continue;
        Tweens::Kill(part);
        part->SetBlendShapeWeight(0, weight);
    }
}

void Character::PlayDisguiseSound(Ref<::Transformation> /*disguise*/) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> sounds = SoundData::Instance();
    if (sound && sounds && sounds->fxTransform) sound->PlayFxSound(sounds->fxTransform);
}

void Character::OnTransformed() {
    ActiveName(!Transformation->IsTransformed() && !IsPlayer);
}

Vec3 Character::WarningPosition() {
    const Vec3 anchor = warningPosition ? warningPosition->Position() : Object().Position();
    const Ref<Camera> camera = Camera::Main();
    return anchor + (camera ? camera->Object().DirectionToWorld(warningPositionOffset) : warningPositionOffset);
}

void Character::SetCanMove(bool canMove) {
    canMove_ = canMove;
    if (!canMove && Anim()) Anim()->SetBool(kRun, false);
    if (navAgent && navAgent->IsOnNavMesh()) navAgent->SetIsStopped(!canMove);
}

void Character::SetIsAttacking(bool attacking) {
    isAttacking = attacking;
    if (!attacking) catchStep_ = CatchStep::None;
    if (attacking || !HasRole(role_, ::Role::Seeker)) return;
    SetCanMove(true);
    if (Anim()) Anim()->SetBool(kIsCaught, false);
}

float Character::HearingRadius() const {
    return (CharacterProperty ? CharacterProperty->hearingRadius : 0) + crazyHearingRadius;
}

Vec3 Character::Position() {
    const int frame = Time::FrameCount();
    if (_positionCachedFrame != frame) {
        _position = Object().Position();
        _positionCachedFrame = frame;
    }
    return _position;
}

float Character::Speed() const {
    if (!canMove_) return 0;
    if (!CharacterProperty) return BonusSpeed;
    return (IsPlayer ? CharacterProperty->PlayerSpeed() : CharacterProperty->speed) + BonusSpeed;
}

void Character::OnCreated() {
    collector_ = std::make_unique<::Collector>(*this);
    if (Transformation) Transformation->Transformed.Subscribe(this, [this](Ref<::Transformation>) { OnTransformed(); });
    OnDie.Subscribe(this, [this](Ref<Character> dead) {
        if (HasRole(role_, ::Role::Seeker) && characterDetector) characterDetector->RemoveCharacter(dead);
    });
    std::set<int>& used = *_navMeshAgentUsedIds;
    for (int id = 0; id < kAvoidanceIds; ++id) {
        if (used.contains(id)) continue;
        _navMeshAgentId = id;
        used.insert(id);
        if (navAgent) navAgent->avoidancePriority = id;
        break;
    }
}

void Character::OnStarted() {
    if (characterRenderers.empty()) return;
    const int pick = ::Random::Range(0, static_cast<int>(characterRenderers.size()));
    for (int i = 0; i < static_cast<int>(characterRenderers.size()); ++i) {
        if (characterRenderers[i]) characterRenderers[i]->SetActive(i == pick);
    }
    if (pick == kLayeredVariant && characterRenderers[0]) characterRenderers[0]->SetActive(true);
}

void Character::OnActivated() {
    if (!navAgent || navAgent->IsOnNavMesh()) return;
    NavHit hit;
    if (!NavMesh::SamplePosition(Object().Position(), kFindMeshDistance, hit)) return;
    navAgent->Warp(hit.position);
    navAgent->SetEnabled(true);
}

void Character::OnDeactivated() {
    if (navAgent) navAgent->SetEnabled(false);
}

void Character::OnDisposed() {
    if (_navMeshAgentId >= 0 && _navMeshAgentUsedIds.Exists()) _navMeshAgentUsedIds->erase(_navMeshAgentId);
    _navMeshAgentId = -1;
}

int Character::UsedAvoidanceIds() {
    return static_cast<int>(_navMeshAgentUsedIds->size());
}

void Character::OnFrame() {
    if (!canMove_ && Anim()) Anim()->SetBool(kRun, false);
}

void Character::OnLateFrame() {
    StandFigureOnFloor();
}

void Character::StandFigureOnFloor() {
    if (!aliveAnimator) return;
    // The mesh lies on the floor and the agent holds the character its base offset off it, so the figure makes up
    // for the offset while the agent has the character. Held by anything else (arms, a seat, a futon), the figure
    // stands on the character's own position again, eased down so that it does not drop at the handover.
    SceneObject& figure = aliveAnimator->Object();
    const float lift = navAgent && navAgent->IsActiveAndEnabled() ? -navAgent->baseOffset : 0;
    const Vec3 local = figure.LocalPosition();
    const float base = local.y - treadOffset_;
    const float y = lift > base ? lift : MoveTowards(base, lift, kFigureSettleSpeed * Time::Delta());
    // Walking or standing, it stands on the tread under it rather than on the slope the body glides up.
    const Vec3 pace = navAgent && navAgent->IsActiveAndEnabled() ? navAgent->Velocity()
                      : motionController                         ? motionController->Velocity()
                                                                 : Vec3(0);
    const float ease = kTreadEaseSpeed + kTreadEaseByPace * glm::length(Vec2(pace.x, pace.z));
    treadOffset_ = MoveTowards(treadOffset_, TreadOffset(lift), ease * Time::Delta());
    if (y + treadOffset_ != local.y) figure.SetLocalPosition({local.x, y + treadOffset_, local.z});
    // The user's body steps down by its hips, which its stride keeper draws, and never by its figure, which holds the
    // face that the camera follows and the aim starts from.
    userTread_ = MoveTowards(userTread_, UserTreadOffset(), ease * Time::Delta());
}

float Character::UserTreadOffset() const {
    if (!IsPlayer || !motionController || !motionController->IsActiveAndEnabled() || !motionController->IsGrounded() ||
        Object().Parent()) {
        return 0;
    }
    return TreadUnder(Object().Position().y, Object().Position());
}

float Character::TreadOffset(float lift) const {
    // Only a figure its agent walks: the user's holds the face the camera follows.
    if (!navAgent || !navAgent->IsActiveAndEnabled() || navAgent->IsOnOffMeshLink()) return 0;
    return TreadUnder(Object().Position().y + lift, Object().Position());
}

float Character::TreadUnder(float stands, Vec3 at) const {
    // Standing, or a few frames' walk on, the tread is the one found last: a figure only steps onto the next as it
    // comes, and a look down each frame for each figure is most of what the figures cost a frame.
    TreadLook& last = treadLook_;
    if (!last.valid || glm::length(Vec2(at.x - last.at.x, at.z - last.at.z)) > kTreadLookAgain ||
        std::abs(stands - last.stands) > kTreadLookAgain) {
        const Vec3 over(at.x, stands + kTreadLookFrom, at.z);
        std::array<RaycastHit, 8> hits;
        const int count = Physics::RaycastNonAlloc({over, Vec3(0, -1, 0)}, hits, kTreadLookFrom + kTreadBelow,
                                                   LayerMask::Of(Layers::kDefault), QueryTriggers::Ignore);
        last = {true, at, stands, std::nullopt};
        for (int i = 0; i < count; ++i) {
            const RaycastHit& hit = hits[i];
            if (hit.normal.y < kTreadUpright || hit.point.y > stands + kTreadAbove) continue;
            if (!last.tread || hit.point.y > *last.tread) last.tread = hit.point.y;
        }
    }
    if (!last.tread || *last.tread > stands + kTreadAbove || *last.tread < stands - kTreadBelow) return 0;
    return *last.tread - stands;
}

void Character::SetRole(::Role role) {
    role_ = role;
    IsPlayer = HasRole(role, ::Role::Manual);
    SetUpMover();
    if (IsPlayer) {
        if (navAgent) navAgent->SetEnabled(false);
        if (navObstacle) navObstacle->SetEnabled(true);
        if (Anim()) Anim()->SetFloat(kCatchSpeed, 1);
    } else {
        if (navAgent) navAgent->SetEnabled(true);
        if (navObstacle) navObstacle->SetEnabled(false);
    }
    if (!HasRole(role, ::Role::Hider) && characterDetector) characterDetector->SetUpForCharacter(IsPlayer);
    if (HasRole(role, ::Role::Hider) && Transformation) {
        Transformation->Transformed.Unsubscribe(Owner(this), &Character::PlayDisguiseSound);
        if (IsPlayer) Transformation->Transformed.Subscribe(this, &Character::PlayDisguiseSound);
    }
}

void Character::SetUpMover() {
    // A bare side or a bare Manual bit names no graph; the character keeps whatever brain it has.
    if (role_ == ::Role::Hider || role_ == ::Role::Seeker || role_ == ::Role::Manual) return;
    mover_ = std::make_unique<MoverFSM>(*this);
}

void Character::Renew(bool resetCollector) {
    if (resetCollector && collector_) collector_->Reset();
    // The eye power-up switched it off.
    if (bodyMesh) bodyMesh->allowOcclusionWhenDynamic = true;
    BonusSpeed = 0;
    StopAllSequences();
    isAlive_ = true;
    CanBeTracked = true;
    SetSleepSquash(0);
    if (motionController) motionController->SetEnabled(true);
    if (shadow) shadow->Object().SetActive(true);
    if (LoveFX) LoveFX->Stop();
    if (SleepingFX) SleepingFX->Stop();
    SetCanMove(true);
    IsCaught = false;
    _canDie = true;
    SetIsAttacking(false);
    _currentTarget = {};
    Object().SetParent({}, true);
    Tweens::Kill(Object(), !IsPlayer);
    if (targetTracker) targetTracker->Object().SetActive(false);
    if (characterDetector) characterDetector->Object().SetActive(true);
    if (interactor) interactor->SetCanDetect(true);
    if (Transformation) {
        Transformation->SetCanTransform(true);
        Transformation->TransformToModel();
    }
    OnRenew.Raise();
}

void Character::Init() {
    isAlive_ = true;
    CanBeTracked = true;
}

void Character::DoRoleAction() {
    DropLostCatch();
    if (!isAlive_) return;
    Move();
    AttackIfFoundTarget();
}

void Character::Move() {
    if (!isAlive_) return;
    if (!IsPlayer && !canMove_) return;
    if (mover_) mover_->Move();
    if (IsPlayer) return;
    if (Anim()) Anim()->SetFloat(kSpeed, Speed() / optimalSpeed);
}

bool Character::Die(Ref<Character> killer) {
    // Listeners run first: they must see a caught hider while it still reads as alive.
    OnDie.Raise(this);
    if (!_canDie || !isAlive_) {
        if (killer) killer->SetIsAttacking(false);
        return false;
    }
    if (Transformation) Transformation->TransformToModel();
    if (shadow) shadow->Object().SetActive(false);
    SetCanMove(false);
    isAlive_ = false;
    CanBeTracked = false;
    if (motionController) motionController->SetEnabled(false);
    if (navObstacle) navObstacle->SetEnabled(false);
    if (Anim()) {
        Anim()->SetBool(kRun, false);
        Anim()->CrossFadeInFixedTime("Arrest", kArrestFadeSeconds);
    }
    if (EmojiHandler) EmojiHandler->DespawnEmoji();
    if (IsPlayer) {
        if (Warning::Instance) Warning::Instance->SetActive(false);
    } else if (const PrefabStorage* storage = PrefabStorage::Instance(); storage && EmojiHandler) {
        if (const Template* emoji = PrefabStorage::RandomOf(storage->CaughtEmojis)) {
            EmojiHandler->SpawnEmoji(*emoji, kCaughtEmojiSeconds);
        }
    }
    return true;
}

void Character::BeginReTransform() {
    if (characterDetector) characterDetector->Object().SetActive(false);
    if (interactor) interactor->SetCanDetect(false);
    if (Transformation) Transformation->SetCanTransform(false);
    Tweens::Kill(this);
    if (motionController) motionController->SetEnabled(false);
    SetCanMove(false);
    if (navAgent) navAgent->SetEnabled(false);
}

void Character::EndReTransform() {
    if (characterDetector) characterDetector->Object().SetActive(true);
    if (interactor) interactor->SetCanDetect(true);
    if (Transformation) Transformation->SetCanTransform(true);
    if (motionController) motionController->SetEnabled(true);
    SetCanMove(true);
    if (navAgent && !IsPlayer) navAgent->SetEnabled(true);
}

void Character::SetPosition(Vec3 position) {
    if (navAgent) navAgent->Warp(position);
    Object().SetPosition(position);
}

void Character::SetName(const std::string& text) {
    if (!nameTag) return;
    nameTag->SetName(text);
    if (HasRole(role_, ::Role::Hider)) {
        nameTag->SetColor(1, 1, 1, 1);
    } else {
        nameTag->SetColor(1, 0, 0, 1);
    }
}

std::string Character::GetName() const {
    return nameTag ? nameTag->GetName() : std::string();
}

void Character::ActiveName(bool shown) {
    if ((shown && HasRole(role_, ::Role::Manual)) || !nameTag) return;
    nameTag->SetActive(shown);
}

void Character::SetToCrazyMode(bool on) {
    if (!HasRole(role_, ::Role::Seeker)) return;
    if (on && CharacterProperty) {
        crazyHearingRadius = CharacterProperty->HearingCrazy();
        BonusSpeed = CharacterProperty->SpeedCrazy();
    } else {
        crazyHearingRadius = 0;
        BonusSpeed = 0;
    }
}

bool Character::IsCatchable(const Character& other) {
    return HasRole(other.role_, ::Role::Hider) && other._canDie && other.isAlive_;
}

void Character::AttackIfFoundTarget() {
    if (!HasRole(role_, ::Role::Seeker) || !characterDetector) return;
    for (const Ref<Character>& found : characterDetector->Characters()) {
        if (found && IsCatchable(*found)) {
            Attack(found);
            return;
        }
    }
}

void Character::Attack(Ref<Character> target) {
    if (!HasRole(role_, ::Role::Seeker) || !target || !target->isAlive_ || !CanKill || !target->_canDie ||
        isAttacking) {
        return;
    }
    _currentTarget = target;
    if (Anim()) {
        Anim()->SetFloat(kCatchSpeed, target->IsPlayer ? kUserCatchSpeed : 1);
        Anim()->SetTrigger(kAttack);
    }
    isAttacking = true;
    catchStep_ = CatchStep::None;
    attackFrame_ = Time::FrameCount();
}

void Character::DropLostCatch() {
    if (!isAttacking) {
        // A revive renews a carrying seeker, which ends its catch, and hands it back the hider still in its arms:
        // nothing would ever let go of it, so it is laid down now.
        const Ref<Character> kept = _currentTarget;
        if (isAlive_ && kept && !kept->isAlive_ && kept->Object().IsUnder(Object())) {
            if (babyCatchTransform && kept->Object().IsUnder(*babyCatchTransform)) HoldTargetInArm();
            PutTargetToSleep();
        }
        return;
    }
    if (!isAlive_) {
        isAttacking = false;
        catchStep_ = CatchStep::None;
        _currentTarget = {};
        return;
    }
    const Ref<Character> target = _currentTarget;
    if (catchStep_ != CatchStep::None && (!target || target->isAlive_)) {
        _currentTarget = {};
        SetIsAttacking(false);
        return;
    }
    // Without an animator the steps are driven from elsewhere; with one, only its catch states drive them.
    Animator* anim = Anim();
    if (!anim) return;
    if (Time::FrameCount() - attackFrame_ <= kAttackGraceFrames) return;
    if (anim->IsActiveAndEnabled() && (anim->CurrentStateInfo(0).IsTag(CatchAnimationTag) ||
                                       (anim->IsInTransition(0) && anim->NextStateInfo(0).IsTag(CatchAnimationTag)))) {
        return;
    }
    if (catchStep_ == CatchStep::None) {
        // The animation never took the attack up. Left set, it would play a catch later with no attack behind it,
        // and that catch, running on through the next attack's carry, would come round in the middle of it.
        anim->ResetTrigger(kAttack);
        _currentTarget = {};
        SetIsAttacking(false);
        return;
    }
    if (catchStep_ == CatchStep::Caught) HoldTargetInArm();
    PutTargetToSleep();
}

void Character::Catch() {
    if (!isAlive_) return;
    const bool nothingFound = !characterDetector || characterDetector->Characters().empty();
    if (!CanKill || (nothingFound && !IsPlayer)) {
        SetIsAttacking(false);
        _currentTarget = {};
        return;
    }
    Ref<Character> pick;
    if (characterDetector) {
        for (const Ref<Character>& found : characterDetector->Characters()) {
            if (found && IsCatchable(*found)) {
                pick = found;
                break;
            }
        }
    }
    // The user's own seeker holds on to the one it chose.
    if (!IsPlayer || !_currentTarget) _currentTarget = pick;
    const Ref<Character> target = _currentTarget;
    if (!target || !target->_canDie || !target->isAlive_) {
        _currentTarget = {};
        SetIsAttacking(false);
        return;
    }
    SetCanMove(false);
    target->IsCaught = true;
    target->Die(this);
    target->BeginReTransform();
    Tweens::Kill(target->Object());
    SettleInto(target->Object(), babyCatchTransform ? *babyCatchTransform : Object());
    if (IsPlayer || target->IsPlayer) {
        const Ref<SoundManager> sound = SoundManager::Instance();
        const Ref<SoundData> sounds = SoundData::Instance();
        if (sound && sounds && sounds->fxCatchBaby) sound->PlayFxSound(sounds->fxCatchBaby);
        if (sound && sound->fxSoundFootStep) sound->fxSoundFootStep->Stop();
        // A caught baby builds nothing more.
        if (const Ref<WeaponChoosePopup> traps = WeaponChoosePopup::Instance()) traps->ClosePopup();
        if (const Ref<TowerChoosePopup> towers = TowerChoosePopup::Instance()) towers->ClosePopup();
    }
    if (characterDetector) characterDetector->RemoveCharacter(target);
    if (Anim()) Anim()->SetBool(kIsCaught, true);
    catchStep_ = CatchStep::Caught;
}

void Character::HoldTargetInArm() {
    const Ref<Character> target = _currentTarget;
    if (!target) {
        SetIsAttacking(false);
        return;
    }
    if (target->Anim()) target->Anim()->CrossFadeInFixedTime("SleepInArm", kInArmFadeSeconds);
    if (target->LoveFX) target->LoveFX->Play();
    SettleInto(target->Object(), babyHoldTransform ? *babyHoldTransform : Object());
    SkinnedMeshRendererExtenstion::DOBlendShapes(target->BodyMeshes(), 0, kSquashed, kSquashSeconds)
        .SetEase(target->SleepAnimationCurve)
        .SetDelay(kSquashDelay);
    catchStep_ = CatchStep::Held;
}

void Character::PutTargetToSleep() {
    const Ref<Character> target = _currentTarget;
    if (!target) {
        SetIsAttacking(false);
        return;
    }
    if (target->Anim()) target->Anim()->CrossFadeInFixedTime("Sleep", kSleepFadeSeconds);
    target->Object().SetParent({}, true);
    LayFuton(*target);
    _currentTarget = {};
    if (Anim()) Anim()->SetBool(kIsCaught, false);
    SetIsAttacking(false);
    SetCanMove(true);
}

void Character::LayFuton(Character& sleeper) {
    const PrefabStorage* storage = PrefabStorage::Instance();
    if (!storage || !storage->Futon) {
        sleeper.OnPutToSleep.Raise();
        return;
    }
    const SceneObject& middle = RootMiddleTransform ? *RootMiddleTransform : Object();
    // The middle's up axis points ahead; taken level, since the middle rides a spine that is bent over the sleeper
    // as it is let go, and the reach along the bent axis would end in the floor barely half as far ahead.
    Vec3 ahead = middle.Up();
    if (const Vec3 level(ahead.x, 0, ahead.z); SqrLength(level) > 0) ahead = Normalized(level);
    const Vec3 from = Object().Position();
    Vec3 at = NavMeshHelper::ClosestPointOnNavMesh(from + ahead * kFutonReach);
    // Facing a fence or a wall at its foot, the reach ahead ends beyond it, and the nearest point the seekers roam is
    // where the seeker stands: the futon goes its reach behind instead, when that lies farther off.
    if (const float near = glm::length(Flat(at - from)); near < kFutonClearance) {
        const Vec3 behind = NavMeshHelper::ClosestPointOnNavMesh(from - ahead * kFutonReach);
        if (glm::length(Flat(behind - from)) > near) at = behind;
    }
    SceneObject& futonObject = storage->Futon.Spawn(at);
    // Laid across the seeker's way, and flat whatever the seeker's lean.
    const Vec3 across = -middle.Forward();
    const Vec3 along = glm::cross(Vec3(across.x, 0, across.z), kUp);
    if (SqrLength(along) > 0) futonObject.SetRotation(LookAlong(Normalized(along)));
    futonObject.SetEuler({0, futonObject.Euler().y, 0});
    const Ref<Futon> futon = futonObject.Get<Futon>();
    const Ref<SceneObject> bed = futon && futon->babyTransform ? futon->babyTransform : Ref<SceneObject>(&futonObject);
    const Ref<Character> asleep = &sleeper;
    Tweens::Move(sleeper.Object(), bed->Position(), kLayDownSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete({asleep, [asleep] {
                         if (asleep && asleep->SleepingFX) asleep->SleepingFX->Play();
                     }});
    // The revive offer waits until the sleeper lies still on the futon.
    Tweens::Rotate(sleeper.Object(), bed->Euler(), kTurnDownSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete({asleep, [asleep] {
                         if (asleep) asleep->OnPutToSleep.Raise();
                     }});
}
