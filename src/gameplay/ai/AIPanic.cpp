#include "gameplay/ai/AIPanic.h"

#include "core/cosmetics/PrefabStorage.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "gameplay/characters/Character.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/sensors/EmojiHandler.h"
#include "services/utilities/VorlenExtensions.h"

namespace Ext = Vorlen::VorlenExtensions;

namespace {

/// Squared units from the flight's end at which it picks the next stretch.
constexpr float kArrived = 1;
/// A stretch of flight is a whole number of units from 3 to 5.
constexpr int kMinStretch = 3;
constexpr int kMaxStretch = 5;
/// Turns tried first, in random order (straight away twice as likely), then wider ones in order.
constexpr float kNearTurns[] = {0, 0, 15, -15, 30, -30, 45, -45};
constexpr float kWideTurns[] = {60, -60, 75, -75, 90, -90};
constexpr int kLastResortTurn = 60;
/// How long the relief shows once the flight is over, in seconds.
constexpr float kEscapedEmojiSeconds = 1;

}  // namespace

void AIPanic::OnEnter(CharacterBehaviour* /*previous*/) {
    const PrefabStorage* storage = PrefabStorage::Instance();
    const Template* emoji = storage ? PrefabStorage::RandomOf(storage->PanicEmojis) : nullptr;
    if (emoji && Character().EmojiHandler) Character().EmojiHandler->SpawnEmoji(*emoji);
    positionSet = false;
}

void AIPanic::OnExit(CharacterBehaviour* /*next*/) {
    if (!Character().EmojiHandler) return;
    Character().EmojiHandler->DespawnEmoji();
    const PrefabStorage* storage = PrefabStorage::Instance();
    const Template* emoji = storage ? PrefabStorage::RandomOf(storage->EscapedEmojis) : nullptr;
    if (emoji) Character().EmojiHandler->SpawnEmoji(*emoji, kEscapedEmojiSeconds);
}

float AIPanic::ChooseFleeHeading() {
    const Vec3 from = Character().Position();
    const float base = Ext::GetAngleFromVector(from - Chaser->Position());
    const auto isOpen = [&](float heading) {
        NavHit hit;
        return !NavMesh::Raycast(from, from + Ext::GetVectorFromAngle(heading) * kClearAhead, hit);
    };
    allAngles.assign(std::begin(kNearTurns), std::end(kNearTurns));
    while (!allAngles.empty()) {
        const float turn = Ext::GetRandomAndRemove(allAngles, false);
        if (isOpen(base + turn)) return base + turn;
    }
    for (const float turn : kWideTurns) {
        if (isOpen(base + turn)) return base + turn;
    }
    return base + static_cast<float>(::Random::Range(-kLastResortTurn, kLastResortTurn));
}

void AIPanic::UpdateNavMeshAgent() {
    if (!Chaser) {
        Stop();
        return;
    }
    if (positionSet && SqrDistance() >= kArrived) return;
    const float heading = ChooseFleeHeading();
    positionSet = true;
    const auto stretch = static_cast<float>(::Random::Range(kMinStretch, kMaxStretch + 1));
    const Vec3 to = Character().Position() + Ext::GetVectorFromAngle(heading) * stretch;
    navMeshAgent->SetDestination(NavMeshHelper::ClosestPointOnNavMesh(to));
}
