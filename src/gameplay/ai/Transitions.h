#pragma once

#include <array>
#include <vector>

#include "core/levels/Role.h"
#include "engine/math/Math.h"
#include "gameplay/ai/Transition.h"

class AIChaser;
class AIHider;
class AIMover;
class AIPanic;
class Character;
class Collider;

/// The countdown is over.
class StartGameTransition : public Transition {
public:
    using Transition::Transition;
    bool IsConditionFullfilled() override;
};

/// The start node's agent has arrived, or come to rest, and the node has lasted `timeDelay` seconds.
class DestinationReachedTransision : public Transition {
public:
    /// Within 0.2 units counts as arrived.
    static constexpr float kArrived = 0.04f;

    DestinationReachedTransision(CharacterBehaviour& start, CharacterBehaviour& end, float delay);
    void OnStateChange(CharacterBehaviour* from, CharacterBehaviour* to) override;
    bool IsConditionFullfilled() override;

    float timeDelay;
    float startTimestamp = 0;

private:
    AIMover* mover_;
};

/// A hider is within hearing; it becomes the chaser's target. No sight test is made here.
class ChaseTransition : public Transition {
public:
    ChaseTransition(CharacterBehaviour& start, AIChaser& chaser);
    bool IsConditionFullfilled() override;
    Ref<Character> FindTarget() const;

private:
    AIChaser* _chaser;
};

/// The target is gone, dead, immortal or out of reach.
class ChaseOverTransition : public Transition {
public:
    /// The chase goes on a little beyond the hearing radius.
    static constexpr float kGiveUpRadius = 1.2f;

    ChaseOverTransition(AIChaser& chaser, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;
    bool IsTargetExist() const;
    bool IsTargetWithinHearingRadius() const;

private:
    AIChaser* _chaser;
};

/// The user hit this thief: it turns on the user at the next poll.
class DadHitedTransition : public Transition {
public:
    DadHitedTransition(CharacterBehaviour& start, AIChaser& chaser);
    bool IsConditionFullfilled() override;
    void OnHitByBabyPlayer();

    bool isHitedOnFrame = false;

private:
    AIChaser* chaser;
};

/// Now and then, by chance, a place to hide: a usable object nearby, or a point to disguise at.
class HiderTransition : public Transition {
public:
    HiderTransition(CharacterBehaviour& start, AIHider& hider, int hidingChance, int chanceInteract,
                    float minCheckInterval, float maxCheckInterval);
    bool IsConditionFullfilled() override;
    Ref<class IInteractable> FindInteractable() const;
    Vec3 GetRandomPosition() const;

    /// Not used.
    static std::array<Ref<Collider>, 5> Results;

private:
    AIHider* _hider;
    int _hidingChance;
    int _chanceInteract;
    float _minCheckInterval;
    float _maxCheckInterval;
    /// The owner cannot disguise itself, and hides only in objects.
    bool _isTransformationNull = true;
    float _checkInterval;
    float _lastCheckTime = 0;
};

/// The hiding visit is over.
class HiderOverTransition : public Transition {
public:
    HiderOverTransition(AIHider& hider, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;

private:
    AIHider* hider;
};

/// The start node has lasted longer than a duration drawn anew on each entry.
class TimedOverTransition : public Transition {
public:
    TimedOverTransition(CharacterBehaviour& start, CharacterBehaviour& end, float minTime, float maxTime);
    void OnStateChange(CharacterBehaviour* from, CharacterBehaviour* to) override;
    bool IsConditionFullfilled() override;

    float startTimestamp = 0;
    float randomStateTime = 0;
    float minTime;
    float maxTime;
};

/// Once every 3 s at most, one chance in 10.
class StandStillTransition : public Transition {
public:
    static constexpr float checkInterval = 3;
    static constexpr int kChance = 10;

    using Transition::Transition;
    bool IsConditionFullfilled() override;

    float lastCheckTime = 0;
};

/// A seeker is near enough to fear; it becomes the panic's chaser.
class PanicTransition : public Transition {
public:
    PanicTransition(CharacterBehaviour& start, AIPanic& panic);
    bool IsConditionFullfilled() override;
    bool FindTarget(Ref<Character>& nearest) const;

private:
    AIPanic* _aiPanic;
};

/// The chaser is gone, or out of hearing.
class PanicOverTransition : public Transition {
public:
    PanicOverTransition(AIPanic& panic, CharacterBehaviour& end);
    bool IsConditionFullfilled() override;

private:
    AIPanic* _aiPanic;
};

/// Now and then, by chance, the hider sneaks up close to the user's character.
class ScarePlayerTransition : public Transition {
public:
    /// How far from the user the sneaking point may fall, in units.
    static constexpr float kNearUser = 2;

    ScarePlayerTransition(CharacterBehaviour& start, AIHider& hider, int chance, float minCheckInterval,
                          float maxCheckInterval);
    bool IsConditionFullfilled() override;

private:
    AIHider* _hider;
    int _chance;
    float _minCheckInterval;
    float _maxCheckInterval;
    float _checkInterval;
    float _lastCheckTime = 0;
};

/// A character of one of the roles is within the owner's hearing.
class PanicManyTransition : public Transition {
public:
    PanicManyTransition(CharacterBehaviour& start, CharacterBehaviour& end, std::vector<Role> rolesToPanic);
    bool IsConditionFullfilled() override;

    std::vector<Role> rolesToPanic;
};

/// The owner carries a toy, and more than 3 s have passed since this last held; nothing builds it into a graph.
class BringToDestinationTransition : public Transition {
public:
    static constexpr float kInterval = 3;

    using Transition::Transition;
    bool IsConditionFullfilled() override;

    float lastCheckTime = 0;
};

/// The owner carries no toy any more.
class BringToDestinationOverTransition : public Transition {
public:
    using Transition::Transition;
    bool IsConditionFullfilled() override;
};
