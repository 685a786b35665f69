/*
 * Each physics step sends the living characters standing on this vent to the connected one. The
 * entry vent finds them and opens its glow, while the exit vent runs the trip as a tween sequence:
 * down at the entry, across at depth, then up at the exit. A list shared by every vent marks the
 * characters in transit, so the calls repeated on later steps, while a character is still over a
 * vent, do nothing.
 */
#include "gameplay/props/TeleportationHole.h"

#include <algorithm>

#include "core/level/LevelManager.h"
#include "engine/base/RunStatic.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/props/GroundPlan.h"

namespace {

RunStatic<std::vector<Ref<Character>>> teleporting;

constexpr float kLitSeconds = 0.5f;
constexpr float kDepth = -4;
constexpr float kJumpHeight = 5;
constexpr float kExitHeight = 0.5f;

void SetMotion(Character& character, bool on) {
    if (const Ref<CharacterController> motion = character.MotionController()) motion->SetEnabled(on);
}

}  // namespace

std::vector<Ref<Character>>& TeleportationHole::TeleportingObjects() {
    std::erase_if(*teleporting, [](const Ref<Character>& character) { return !character; });
    return *teleporting;
}

void TeleportationHole::OnCreated() {
    if (connectedHole && !connectedHole->connectedHole) connectedHole->connectedHole = this;
}

Vec3 TeleportationHole::Center() const {
    return holeCenter ? holeCenter->Position() : Object().Position();
}

bool TeleportationHole::InArea(const Character& character) const {
    return vent && GroundPlan::Within(character, vent->Bounds());
}

void TeleportationHole::OnPhysicsStep() {
    if (!LevelManager::Instance || !connectedHole) return;
    // Mostly nobody stands on the vent: the characters are looked over against one reading of its area, and only
    // from the first who does are they copied, as a teleport may change the list, and asked again one by one.
    const std::vector<Ref<Character>>& all = LevelManager::Instance->characters;
    const auto first = GroundPlan::FirstOn(all, vent);
    if (first != all.end()) {
        const std::vector<Ref<Character>> characters(first, all.end());
        for (const Ref<Character>& character : characters) {
            if (!character || !character->IsAlive() || !InArea(*character)) continue;
            OpenLit();
            connectedHole->Teleport(character, Center());
        }
    }
    CloseLit();
}

void TeleportationHole::OpenLit() {
    const float now = static_cast<float>(Time::Now());
    const float previous = lastOpenTime;
    lastOpenTime = now;
    // Every call refreshes the time, so someone standing on the vent keeps the glow open without
    // restarting its tween. Only a call more than half a second after the previous one starts an
    // opening.
    if (now - previous <= kLitSeconds || !lit) return;
    Tweens::Kill(lit);
    Tweens::ScaleY(*lit, 1, kLitSeconds).SetEase(Ease::OutExpo);
}

void TeleportationHole::CloseLit() {
    if (static_cast<float>(Time::Now()) - lastOpenTime <= kLitSeconds || !lit) return;
    // Closing starts only from a fully open glow, so it neither cuts an opening short nor restarts
    // a closing already under way.
    if (lit->LocalScale().y != 1) return;
    Tweens::Kill(lit);
    Tweens::ScaleY(*lit, 0, kLitSeconds).SetEase(Ease::OutExpo);
}

void TeleportationHole::Teleport(Ref<Character> character, Vec3 from) {
    if (!character) return;
    auto& travelling = TeleportingObjects();
    if (std::find(travelling.begin(), travelling.end(), character) != travelling.end()) return;
    travelling.push_back(character);
    // The delay equals the length of the first jump, so the exit glow begins to open as the body
    // reaches the bottom of the entry.
    Tweens::Delay(this, 0.7f).OnComplete(Callback<>(this, [this] { OpenLit(); }));
    const Vec3 exitPoint = positionAfterTeleportation ? positionAfterTeleportation->Position() : Object().Position();
    const Vec3 exit(exitPoint.x, kExitHeight, exitPoint.z);
    const Vec3 center = Center();
    character->BeginReTransform();
    // The controller stays off for the whole trip of 1.15 seconds (0.7 down, 0.15 waiting, 0.3
    // up), while the tweens move the body directly. The last callback must turn it on again.
    SetMotion(*character, false);
    SceneObject& body = character->Object();
    TweenSequence trip = Tweens::NewSequence(this);
    trip.Append(Tweens::Jump(body, Vec3(from.x, kDepth, from.z), kJumpHeight, 1, 0.7f));
    trip.AppendInterval(0.15f);
    // The move between the vents is instant and happens at the same depth of -4 at both ends,
    // between the two jumps.
    trip.AppendCallback(Callback<>(
        character, [character, center] { character->Object().SetPosition(Vec3(center.x, kDepth, center.z)); }));
    trip.Append(Tweens::Jump(body, exit, kJumpHeight, 1, 0.3f).SetEase(Ease::InExpo));
    // Undoes the setup at the end of the trip. Until this runs, the character stays listed and no
    // vent takes it; the position is set before the controller is enabled, so that it resumes from
    // the exit point.
    trip.AppendCallback(Callback<>(character, [character, exit] {
        auto& inTransit = TeleportingObjects();
        std::erase(inTransit, character);
        character->SetPosition(exit);
        SetMotion(*character, true);
        character->EndReTransform();
    }));
}
