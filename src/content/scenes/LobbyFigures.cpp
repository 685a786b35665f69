/*
 * Builds posed figures under one container object and shows them only while the game is in its
 * lobby state. Build stands every figure first and then adds the component to the container, whose
 * OnFrame compares the game's state with `shown_` and switches the children when it changes.
 */
#include "content/scenes/LobbyFigures.h"

#include "content/animators/CharacterAnimation.h"
#include "content/models/Baby.h"
#include "content/models/CharacterFigures.h"
#include "content/models/FigureLooks.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Units tall, as the level's own characters stand.
constexpr float kBabyHeight = 3;
constexpr float kAdultHeight = 7;

void Stand(SceneObject& parent, const LobbyFigures::Pose& pose) {
    SceneObject& root = parent.AddChild(pose.who == LobbyFigures::Who::Baby ? "baby" : "thief", pose.position);
    root.SetEuler({0, pose.yaw, 0});
    const bool baby = pose.who == LobbyFigures::Who::Baby;
    const CharacterFigures::Figure figure = baby ? CharacterFigures::Baby(root) : CharacterFigures::Thief(root);
    // Skin 0, or one past the variants, leaves the figure as it was made.
    if (baby && pose.skin > 0 && pose.skin < static_cast<int>(figure.variants.size())) {
        // The costume is worn over the first body; every other skin is a body of its own.
        figure.variants.front().object->SetActive(pose.skin == Baby::kCostumeVariant);
        figure.variants[pose.skin].object->SetActive(true);
    }
    FigureLooks::Dress(figure, baby ? kBabyHeight : kAdultHeight);
    figure.animator->SetInt(CharacterAnimation::kVictoryValue, pose.victory);
    figure.animator->Play(pose.state);
}

}  // namespace

LobbyFigures& LobbyFigures::Build(SceneObject& parent, std::span<const Pose> poses) {
    SceneObject& object = parent.AddChild("lobby figures");
    for (const Pose& pose : poses) Stand(object, pose);
    return object.Add<LobbyFigures>();
}

void LobbyFigures::OnFrame() {
    const Ref<GameManager> game = GameManager::Instance;
    // A missing manager or controller, or one that has not entered a state, counts as outside the
    // lobby; these checks must precede the state's reading.
    const bool inLobby = game && game->GameStateController && game->GameStateController->HasEnteredAState() &&
                         game->CurrentGameState() == static_cast<int>(GameState::LOBBY);
    if (inLobby == shown_) return;
    shown_ = inLobby;
    // Only the children are switched; the container carrying this component stays active.
    for (SceneObject* child : Object().Children()) child->SetActive(inLobby);
}
