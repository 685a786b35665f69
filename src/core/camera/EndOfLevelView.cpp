#include "core/camera/EndOfLevelView.h"

#include <cmath>
#include <limits>

#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/level/LevelManager.h"
#include "core/levels/Role.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/camera/FramingCamera.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/characters/Character.h"

namespace {

constexpr int kVictoryHash = AnimatorHash("Victory");
constexpr int kIdleHash = AnimatorHash("Idle");

/// Eased at both ends, from 0 to 1 over 0 to `length`; a step at `length` 0.
float Eased(float seconds, float length) {
    const float t = length > 0 ? Clamp01(seconds / length) : (seconds >= 0 ? 1.0f : 0.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void EndOfLevelView::OnLateFrame() {
    if (!view) return;
    // Read from the flow itself, which has a state before its machine has entered one. From the moment the result
    // is known: the delayed end leaves the thief seconds to carry the baby off, back to the view.
    const Ref<GameManager> game = GameManager::Instance;
    const GameState state =
        game && game->GameStateController ? game->GameStateController->CurrentGameState() : GameState::LOBBY;
    const Ref<LevelManager> level = LevelManager::Instance;
    const bool decided = level && level->Result != Quenda::LevelResult::NotDecided;
    const bool ended = state == GameState::END_GAME || (state == GameState::IN_GAME && decided);
    if (!ended) {
        if (framing_) view->SetEnabled(false);
        framing_ = false;
        besideResult_ = false;
        catcher_ = nullptr;
        Unturn();
        return;
    }
    if (state == GameState::END_GAME) {
        FrameBesideResult();
        // The way chosen for the middle of the screen may have a wall beside the winner where the view now turns
        // to: it chooses again, from the view as it stands. A catcher and the baby in its arms keep theirs, which
        // the room round them, and the catcher's front, leave no better choice for.
        if (framing_ && !besideResult_ && !catcher_) view->ResetDamping();
        besideResult_ = true;
    } else {
        view->frameMin = Vec2(0);
        view->frameMax = Vec2(1);
        view->screenOffset = 0;
    }
    if (!level || !level->player) return;
    if (!framing_) {
        Frame(*level);
    } else if (catcher_ &&
               (glm::distance(catcher_->Object().Position(), level->player->Object().Position()) > leftBehind ||
                TooWideLaidDown(*level->player))) {
        // Its back turned on the baby it laid down, and walking off, perhaps past the view: the baby is framed as
        // one caught with nobody by it is, from nearer than the pair. So too where the baby lies too far from it for
        // the pair to stand whole in their part of the screen: the baby, the screen's subject, is not left small and
        // cut at its edge behind the catcher's back, which may stand in the picture or out of it.
        FrameAlone(*level->player);
        catcher_ = nullptr;
    }
    if (state != GameState::END_GAME) return;
    // Once the result screen is up and the cheer is due: the winner can no longer move, and turns round in place,
    // from the next frame, once the view has chosen its way round.
    if (!turned_ && winnerFront && Cheers(*level)) {
        BeginTurn(*level->player);
        return;
    }
    Turn(Time::Delta());
}

bool EndOfLevelView::Cheers(const LevelManager& level) {
    const Ref<Character> player = level.player;
    if (level.Result != Quenda::LevelResult::Win || !player || !player->IsAlive() || player->IsCaught) return false;
    const Ref<Animator> animator = player->AliveAnimator();
    return animator && animator->Object().IsActiveInHierarchy();
}

void EndOfLevelView::BeginTurn(Character& winner) {
    cheer_ = winner.AliveAnimator();
    turned_ = &cheer_->Object();
    // Towards the view as it stands: the character looks its way, so straight back, give or take the aim's height.
    const Vec3 at = winner.Object().Position();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 back = camera ? Flat(camera->Object().Position() - at) : Vec3(0);
    winnerFront->SetPosition(at);
    winnerFront->SetForward(SqrLength(back) > 1e-4f ? back : -Flat(winner.Object().Forward()));
    turnFrom_ = turned_->Euler().y;
    turnBy_ = AngleDifference(turnFrom_, winnerFront->Euler().y);
    turning_ = 0;
    aimed_ = false;
    cheered_ = false;
    // The cheer waits for the turn: the figure stands as it does between moves meanwhile.
    cheer_->ResetTrigger(kVictoryHash);
    cheer_->SetTrigger(kIdleHash);
    // The way chosen for the winner's back is chosen again, for the front it turns to.
    view->facing = winnerFront;
    view->ResetDamping();
}

void EndOfLevelView::Turn(float seconds) {
    if (!turned_) return;
    if (!aimed_) {
        // The view has chosen where it stands, in front of the figure and often to a side: the figure turns to face
        // it there, rather than where it stood, which from a side would show the cheer in profile.
        aimed_ = true;
        winnerFront->SetForward(AroundAxis(view->Heading(), kUp) * Vec3(0, 0, -1));
        turnBy_ = AngleDifference(turnFrom_, winnerFront->Euler().y);
    }
    turning_ += seconds;
    const float side = turnBy_ < 0 ? -1.0f : 1.0f;
    const float windUp = side * windUpDegrees * Eased(turning_, windUpSeconds);
    const float turn = (turnBy_ + side * windUpDegrees) * Eased(turning_ - windUpSeconds, turnSeconds);
    // Held in the world: the character under it goes on turning with the view, as ever.
    turned_->SetRotation(FromEuler(0, turnFrom_ - windUp + turn, 0));
    if (!cheered_ && turning_ >= windUpSeconds + turnSeconds) {
        cheered_ = true;
        if (cheer_) cheer_->SetTrigger(kVictoryHash);
    }
}

void EndOfLevelView::Unturn() {
    if (turned_) turned_->SetLocalRotation(Quat(1, 0, 0, 0));
    turned_ = nullptr;
    cheer_ = nullptr;
}

float EndOfLevelView::OffsetFor(float spot) const {
    // The same turn puts the figures nearer the edge of a narrow screen than of a wide one.
    const Ref<Camera> camera = Camera::Main();
    const float aspect = camera ? camera->Aspect() : 1;
    const float halfHeight = std::tan(view->fieldOfView * 0.5f * kDegToRad);
    return std::atan((0.5f - spot) * 2 * halfHeight * aspect) * kRadToDeg;
}

void EndOfLevelView::FrameBesideResult() {
    const Vec2 screen = Input::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const float scale = Canvas::ScaleFor(screen);
    // In pixels: the column at the panels' left, and the band over them.
    const float column = std::max(screen.x / 2 - resultPanelHalfWidth * scale, 0.0f);
    const float band = std::max(screen.y / 2 - resultPanelTop * scale, 0.0f);
    if (std::min(column, screen.y) >= std::min(band, screen.x)) {
        view->frameMin = Vec2(0);
        view->frameMax = Vec2(column / screen.x, 1);
    } else {
        view->frameMin = Vec2(0, 1 - band / screen.y);
        view->frameMax = Vec2(1);
    }
    view->screenOffset = OffsetFor((view->frameMin.x + view->frameMax.x) / 2);
}

void EndOfLevelView::FrameAlone(Character& player) {
    view->subjects = {&player.Object()};
    // An armed baby turns to look the way the view looks: shown from the front, it would turn its back at once. Its
    // figure turns round to the view only once it cheers.
    view->facing = nullptr;
    view->widestFieldOfView = 0;
    view->figureMargin = 0;
    view->swingOnlyWhereClear = false;
    view->distance = aloneDistance;
}

void EndOfLevelView::Frame(const LevelManager& level) {
    const Ref<Character> player = level.player;
    FrameAlone(*player);
    const bool caught = player->IsCaught || !player->IsAlive();
    catcher_ = nullptr;
    view->others.clear();
    if (level.Result == Quenda::LevelResult::Win) {
        // The winner stands among those it felled, who lie where they fell: the view keeps them out of the picture
        // in front of it.
        for (const Ref<Character>& other : Scenes::FindAll<Character>()) {
            if (other && other != player) view->others.emplace_back(&other->Object());
        }
    }
    if (level.Result == Quenda::LevelResult::Lose && caught) {
        if (const Ref<Character> catcher = Catcher(level, *player)) {
            view->subjects.emplace_back(&catcher->Object());
            view->distance = caughtDistance;
            // The catcher holds the baby in front of it.
            view->facing = &catcher->Object();
            view->widestFieldOfView = caughtFieldOfView;
            view->figureMargin = caughtFigureMargin;
            view->swingOnlyWhereClear = caughtFigureMargin > 0;
            catcher_ = catcher;
        }
    }
    view->SetEnabled(true);
    framing_ = true;
}

bool EndOfLevelView::TooWideLaidDown(const Character& player) const {
    // In the arms it hangs from the catcher, and the pair is framed as one.
    return !player.Object().Parent() && view->FarthestWholeShare() < 1;
}

Ref<Character> EndOfLevelView::Catcher(const LevelManager& level, const Character& player) const {
    const bool playerSeeks = HasRole(player.Role(), Role::Seeker);
    Ref<Character> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<Character>& other : level.characters) {
        if (!other || &*other == &player || !other->IsAlive() || HasRole(other->Role(), Role::Seeker) == playerSeeks) {
            continue;
        }
        const float distance = glm::distance(other->Object().Position(), player.Object().Position());
        if (distance > reach) continue;
        if (other->CurrentTarget() && &*other->CurrentTarget() == &player) return other;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = other;
        }
    }
    return nearest;
}
