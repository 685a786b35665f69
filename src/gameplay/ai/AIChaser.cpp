#include "gameplay/ai/AIChaser.h"

#include "core/cosmetics/PrefabStorage.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "gameplay/characters/Character.h"
#include "gameplay/map/NavMeshHelper.h"
#include "gameplay/sensors/EmojiHandler.h"
#include "gameplay/trackers/Warning.h"
#include "screens/powerups/EyeChase.h"

namespace {

/// How long the chase emote shows, in seconds.
constexpr float kChaseEmojiSeconds = 1;

}  // namespace

bool AIChaser::ChasesUser() const {
    return Target && Target->IsPlayer;
}

void AIChaser::ShowWarning(bool shown) {
    if (Warning::Instance) Warning::Instance->SetActive(shown);
}

void AIChaser::OnEnter(CharacterBehaviour* /*previous*/) {
    // The node owns the subscription, so it ends with the graph as well as on exit.
    died_ = ::Character::OnDie.Subscribe(this, [this](Ref<::Character>) {
        if (ChasesUser()) ShowWarning(false);
    });
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetInt(kRunValue, 1);
    const PrefabStorage* storage = PrefabStorage::Instance();
    const Template* emoji = storage ? PrefabStorage::RandomOf(storage->ChaseEmojis) : nullptr;
    if (emoji && Character().EmojiHandler) Character().EmojiHandler->SpawnEmoji(*emoji, kChaseEmojiSeconds);
    forward = 0;
    if (!ChasesUser()) return;
    ShowWarning(true);
    const Ref<SoundManager> sound = SoundManager::Instance();
    const Ref<SoundData> sounds = SoundData::Instance();
    if (sound && sounds) {
        if (const AudioClipPtr clip = sounds->GetCharacterSound(Character().Role()).chase) sound->PlayFxSound(clip);
    }
    Quenda::Crandle::EyeChase::Show();
}

void AIChaser::OnExit(CharacterBehaviour* /*next*/) {
    ::Character::OnDie.Unsubscribe(died_);
    died_ = Subscription::None;
    if (const Ref<Animator> animator = Character().AliveAnimator()) animator->SetInt(kRunValue, 0);
    if (ChasesUser()) ShowWarning(false);
}

void AIChaser::UpdateNavMeshAgent() {
    if (!Target || !Target->Object().IsActiveInHierarchy()) {
        Stop();
        return;
    }
    if (IsStopped()) forward += kCreep;
    const SceneObject& target = Target->Object();
    Vec3 aim = Target->Position() - target.Forward() * (kBehind - forward);
    // Crept past a target that faces a wall or a fence, the aim is inside it; the mesh nearest to it can lie on the far
    // side, and the seeker would run round the house and give the chase up. The aim stops where the floor does, beside
    // the cornered target.
    NavHit wall;
    if (NavMesh::Raycast(Target->Position(), aim, wall)) aim = wall.position;
    Vec3 destination = NavMeshHelper::ClosestPointOnNavMesh(aim);
    // A target out of every roaming volume, by a wall, can be nearer to the volume on the wall's far side, in the
    // next room or the house behind it: the seeker would run round and wait there. It keeps to the target's floor.
    NavHit floor;
    if (NavMesh::SamplePosition(aim, kAimFloorReach, floor) && NavMesh::Raycast(floor.position, destination, wall)) {
        destination = floor.position;
    }
    navMeshAgent->SetDestination(destination);
}
