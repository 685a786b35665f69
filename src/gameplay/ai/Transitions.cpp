/*
 * Holds the conditions that move a character from one behaviour to another. A condition is polled
 * while its start node is active, and several write the target, chaser or destination into the end
 * node just before they return true, so that the node has it on entry. Distances are compared
 * squared against hearing radii. Timed conditions either stamp the moment their node is entered or
 * keep the time of their last check, which runs on while other nodes are active.
 */
#include "gameplay/ai/Transitions.h"

#include <algorithm>

#include "combat/characters/Enemy.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "gameplay/ai/AIChaser.h"
#include "gameplay/ai/AIHider.h"
#include "gameplay/ai/AIPanic.h"
#include "gameplay/ai/AIPositionHandler.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/Collector.h"
#include "gameplay/characters/LevelCast.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/world/toys/ToyCarrier.h"

namespace {

float Now() {
    return static_cast<float>(Time::Now());
}

// Character::Position reads the scene once a frame and caches it, so checks made in one frame
// compare the same positions. The result is squared and must be compared with a squared radius.
float SqrDistance(Character& a, Character& b) {
    const Vec3 offset = a.Position() - b.Position();
    return glm::dot(offset, offset);
}

/// How much a character's hiding cuts the distance at which it is heard.
float DetectionBonus(Character& character) {
    return character.Collector().GetResource(CollectibleType::ReduceDetectRange);
}

// The radius must not be negative: -2 would square to 4 and let in whatever is within 2 units.
// That is why callers clamp at zero after subtracting a bonus.
bool Within(float sqrDistance, float radius) {
    return sqrDistance <= radius * radius;
}

/// The interval check and the roll that the hiding transitions share: true one poll in `chance`, at most once per
/// interval, which is drawn anew at each check.
bool CheckAndRoll(float& lastCheckTime, float& checkInterval, float minInterval, float maxInterval, int chance) {
    const float now = Now();
    // With a last check at 10.0 and an interval of 1.5, polls before 11.5 stop here and leave both
    // values alone. The first poll from 11.5 on spends the interval, whether or not the roll
    // succeeds.
    if (now - lastCheckTime < checkInterval) return false;
    lastCheckTime = now;
    checkInterval = ::Random::Range(minInterval, maxInterval);
    // The integer upper bound is left out: a chance of 5 draws 0 to 4, and only 0 wins.
    return ::Random::Range(0, chance) == 0;
}

}  // namespace

bool StartGameTransition::IsConditionFullfilled() {
    return LevelCast::Current().isActualPlaying;
}

// A start node that is not an AIMover leaves the cast null, and the condition then never holds.
DestinationReachedTransision::DestinationReachedTransision(CharacterBehaviour& start, CharacterBehaviour& end,
                                                           float delay)
    : Transition(start, end), timeDelay(delay), mover_(dynamic_cast<AIMover*>(&start)) {}

void DestinationReachedTransision::OnStateChange(CharacterBehaviour* /*from*/, CharacterBehaviour* to) {
    // Only entry restarts the clock; the call made when the node is left is ignored.
    if (to == start) startTimestamp = Now();
}

bool DestinationReachedTransision::IsConditionFullfilled() {
    // The delay also holds back the IsStopped test. Entered at 8.0 with a delay of 0.5, a resting
    // agent does not count as arrived before 8.5.
    if (Now() - startTimestamp < timeDelay || !mover_) return false;
    return mover_->IsStopped() || mover_->SqrDistance() < kArrived;
}

ChaseTransition::ChaseTransition(CharacterBehaviour& start, AIChaser& chaser)
    : Transition(start, chaser), _chaser(&chaser) {}

Ref<Character> ChaseTransition::FindTarget() const {
    Character& seeker = start->Character();
    const float radius = seeker.HearingRadius();
    Ref<Character> target;
    float best = kInfinity;
    for (const Ref<Character>& hider : LevelCast::Current().hiders) {
        if (!hider || !hider->CanDie()) continue;
        // The reach is worked out per hider, so the closest one may go unheard. With a radius of
        // 10, a hider 4 away with a bonus of 7 is heard only within 3 and is passed over, while
        // one 8 away with no bonus is taken. On a tie the earlier in the list stays.
        const float allowed = std::max(0.0f, radius - DetectionBonus(*hider));
        const float distance = SqrDistance(seeker, *hider);
        if (Within(distance, allowed) && distance < best) {
            best = distance;
            target = hider;
        }
    }
    return target;
}

bool ChaseTransition::IsConditionFullfilled() {
    const Ref<Character> target = FindTarget();
    if (!target) return false;
    // Written only on success, so a failed poll leaves the chaser's last target as it was.
    _chaser->Target = target;
    return true;
}

ChaseOverTransition::ChaseOverTransition(AIChaser& chaser, CharacterBehaviour& end)
    : Transition(chaser, end), _chaser(&chaser) {}

bool ChaseOverTransition::IsTargetExist() const {
    const Ref<Character>& target = _chaser->Target;
    return target && target->CanDie();
}

bool ChaseOverTransition::IsTargetWithinHearingRadius() const {
    Character& seeker = _chaser->Character();
    // With a hearing radius of 10, a chase starts within 10 at most and ends beyond 12, which
    // keeps a target at the edge from switching the seeker back and forth. The target's bonus is
    // not subtracted here, so it does not shorten a chase under way.
    return Within(SqrDistance(seeker, *_chaser->Target), kGiveUpRadius * seeker.HearingRadius());
}

bool ChaseOverTransition::IsConditionFullfilled() {
    // The existence test must come first, since the distance test dereferences the target.
    return !IsTargetExist() || !IsTargetWithinHearingRadius();
}

DadHitedTransition::DadHitedTransition(CharacterBehaviour& start, AIChaser& chaser)
    : Transition(start, chaser), chaser(&chaser) {
    // Every AI seeker is a thief: a hit by the user's gun turns it on the user.
    if (const Ref<Enemy> thief = Ref<::Character>(&start.Character()).As<Enemy>()) {
        thief->OnHitByBabyPlayer.Subscribe(this, &DadHitedTransition::OnHitByBabyPlayer);
    }
}

void DadHitedTransition::OnHitByBabyPlayer() {
    // The hit may come at any point in a frame, so it is only noted here and acted on when the
    // start node is next polled.
    isHitedOnFrame = true;
}

bool DadHitedTransition::IsConditionFullfilled() {
    if (!isHitedOnFrame) return false;
    // Distance is not asked here. ChaseOverTransition judges the user from the next step on, and
    // ends the chase if the user cannot die or is beyond the give-up radius.
    chaser->Target = LevelCast::Current().player;
    isHitedOnFrame = false;
    return true;
}

std::array<Ref<Collider>, 5> HiderTransition::Results;

// Whether the character has a disguise is read once here, so a change to Transformation after the
// graph is built goes unnoticed. The first interval is drawn here too.
HiderTransition::HiderTransition(CharacterBehaviour& start, AIHider& hider, int hidingChance, int chanceInteract,
                                 float minCheckInterval, float maxCheckInterval)
    : Transition(start, hider),
      _hider(&hider),
      _hidingChance(hidingChance),
      _chanceInteract(chanceInteract),
      _minCheckInterval(minCheckInterval),
      _maxCheckInterval(maxCheckInterval),
      _isTransformationNull(!hider.Character().Transformation),
      _checkInterval(::Random::Range(minCheckInterval, maxCheckInterval)) {}

Ref<IInteractable> HiderTransition::FindInteractable() const {
    return _hider->AIPositionHandler().GetRandomInteractable();
}

Vec3 HiderTransition::GetRandomPosition() const {
    return _hider->AIPositionHandler().GetRandomPosition();
}

bool HiderTransition::IsConditionFullfilled() {
    if (!CheckAndRoll(_lastCheckTime, _checkInterval, _minCheckInterval, _maxCheckInterval, _hidingChance)) {
        return false;
    }
    Ref<IInteractable> usable;
    // For a hider built with 2 and 2, half the checks pass and half of those look for an object, a
    // quarter in all. The rest, and searches that find nothing, fall through to a disguise at a
    // random point.
    if (::Random::Range(0, _chanceInteract) <= 0) usable = FindInteractable();
    if (usable) {
        // The object itself may stand off the walkable mesh, so the destination is the nearest
        // point that an agent can reach it from.
        _hider->Target = NavMeshHelper::ClosestPointOnNavMesh(usable->SceneObject().Position());
        return true;
    }
    if (_isTransformationNull) return false;
    _hider->Target = GetRandomPosition();
    return true;
}

HiderOverTransition::HiderOverTransition(AIHider& hider, CharacterBehaviour& end)
    : Transition(hider, end), hider(&hider) {}

bool HiderOverTransition::IsConditionFullfilled() {
    return hider->IsInteracted();
}

TimedOverTransition::TimedOverTransition(CharacterBehaviour& start, CharacterBehaviour& end, float minTime,
                                         float maxTime)
    : Transition(start, end), minTime(minTime), maxTime(maxTime) {}

void TimedOverTransition::OnStateChange(CharacterBehaviour* /*from*/, CharacterBehaviour* to) {
    if (to != start) return;
    // Drawn on entry, before the first poll of this stay. With limits of 2 and 10, a draw of 6.3
    // on entry at 20 lets the node go just after 26.3.
    randomStateTime = ::Random::Range(minTime, maxTime);
    startTimestamp = Now();
}

bool TimedOverTransition::IsConditionFullfilled() {
    return Now() - startTimestamp > randomStateTime;
}

bool StandStillTransition::IsConditionFullfilled() {
    const float now = Now();
    // The last check is not reset on entry, so time spent in other nodes counts, and a return
    // after 3 s or more rolls at once. At one roll in 3 s and one win in 10, a patrol lasts about
    // 30 s on average before this holds.
    if (now - lastCheckTime < checkInterval) return false;
    lastCheckTime = now;
    return ::Random::Range(0, kChance) == 0;
}

PanicTransition::PanicTransition(CharacterBehaviour& start, AIPanic& panic)
    : Transition(start, panic), _aiPanic(&panic) {}

bool PanicTransition::FindTarget(Ref<Character>& nearest) const {
    Character& hider = start->Character();
    // Both the hider's and the seeker's cuts shrink the distance at which the hider takes fright.
    const float baseRadius = std::max(0.0f, hider.HearingRadius() - DetectionBonus(hider));
    float best = kInfinity;
    // Cleared first, so a false result comes with an empty reference and not with the caller's old
    // one.
    nearest = {};
    for (const Ref<Character>& seeker : LevelCast::Current().seekers) {
        if (!seeker || !seeker->IsAlive()) continue;
        const float distance = SqrDistance(hider, *seeker);
        if (!(distance < best)) continue;
        // A hearing radius of 10 with a hider's bonus of 2 and a seeker's of 3 leaves 5 units. As
        // the seeker's part differs, a nearer seeker may go unnoticed while one farther off causes
        // the panic.
        const float allowed = std::max(0.0f, baseRadius - DetectionBonus(*seeker));
        if (Within(distance, allowed)) {
            best = distance;
            nearest = seeker;
        }
    }
    return static_cast<bool>(nearest);
}

bool PanicTransition::IsConditionFullfilled() {
    Ref<Character> seeker;
    if (!FindTarget(seeker)) return false;
    _aiPanic->Chaser = seeker;
    return true;
}

PanicOverTransition::PanicOverTransition(AIPanic& panic, CharacterBehaviour& end)
    : Transition(panic, end), _aiPanic(&panic) {}

bool PanicOverTransition::IsConditionFullfilled() {
    const Ref<Character>& chaser = _aiPanic->Chaser;
    if (!chaser) return true;
    Character& hider = _aiPanic->Character();
    // The full radius counts here, without the bonuses. A panic that began within 5 units of a
    // radius of 10 therefore lasts until the chaser is more than 10 away, and does not stop and
    // start at the same line.
    return !Within(SqrDistance(hider, *chaser), hider.HearingRadius());
}

ScarePlayerTransition::ScarePlayerTransition(CharacterBehaviour& start, AIHider& hider, int chance,
                                             float minCheckInterval, float maxCheckInterval)
    : Transition(start, hider),
      _hider(&hider),
      _chance(chance),
      _minCheckInterval(minCheckInterval),
      _maxCheckInterval(maxCheckInterval),
      _checkInterval(::Random::Range(minCheckInterval, maxCheckInterval)) {}

bool ScarePlayerTransition::IsConditionFullfilled() {
    if (!CheckAndRoll(_lastCheckTime, _checkInterval, _minCheckInterval, _maxCheckInterval, _chance)) return false;
    const Ref<Character> player = LevelCast::Current().player;
    // The roll is already spent by now, so a user who is missing, seeking or dead costs the hider
    // this check, and the next waits for a new interval.
    if (!player || HasRole(player->Role(), Role::Seeker) || !player->IsAlive()) return false;
    // An immortal user who is free to move is no one to tease.
    if (!player->CanDie() && player->CanMove()) return false;
    // The offset goes up to 2 units in any direction, height included, so the point is brought
    // back onto the walkable mesh.
    _hider->Target = NavMeshHelper::ClosestPointOnNavMesh(player->Position() + ::Random::InUnitSphere() * kNearUser);
    return true;
}

PanicManyTransition::PanicManyTransition(CharacterBehaviour& start, CharacterBehaviour& end,
                                         std::vector<Role> rolesToPanic)
    : Transition(start, end), rolesToPanic(std::move(rolesToPanic)) {}

bool PanicManyTransition::IsConditionFullfilled() {
    Character& owner = start->Character();
    const Vec3 position = owner.Object().Position();
    // Only the nearest is measured: if that one is out of hearing, those farther off are too.
    // Detection bonuses play no part here.
    const Ref<Character> nearest = LevelCast::Current().FindNearestCharacter(rolesToPanic, position);
    if (!nearest) return false;
    const Vec3 offset = nearest->Position() - position;
    return Within(glm::dot(offset, offset), owner.HearingRadius());
}

namespace {

// A character without a carrier counts as carrying nothing, so callers need no null test of their
// own.
int ToysCarried(const Character& owner) {
    const Ref<ToyCarrier> carrier = owner.ToyCarrier();
    return carrier ? carrier->ToyCount() : 0;
}

}  // namespace

bool BringToDestinationTransition::IsConditionFullfilled() {
    const float now = Now();
    // The time moves on only when the condition holds, so polls with empty hands do not use up the
    // interval. After it holds at 10, it can hold again only past 13.
    if (ToysCarried(start->Character()) == 0 || now - lastCheckTime <= kInterval) return false;
    lastCheckTime = now;
    return true;
}

bool BringToDestinationOverTransition::IsConditionFullfilled() {
    return ToysCarried(start->Character()) == 0;
}
