/*
 * Keeps two lists: the characters with a collider inside the trigger volume, and those of them
 * reported as found. Contacts change both at once, while a sight recheck, run from the getter when
 * enough frames have passed, rebuilds the second from the first. Each tracked character has a set
 * of its colliders inside, and is dropped when the last one leaves or when a recheck finds none
 * still active. Emptied sets are recycled through a pool.
 */
#include "gameplay/sensors/CharacterDetector.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "gameplay/characters/Character.h"

void CharacterDetector::OnCreated() {
    Ref<Collider> trigger;
    for (Component* component : Object().Components()) {
        auto* collider = dynamic_cast<Collider*>(component);
        if (collider && collider->isTrigger) {
            trigger = collider;
            break;
        }
    }
    // The sensor must not report its own body.
    if (trigger) {
        // The whole chain of ancestors is walked, since the body's colliders may sit on any of
        // them.
        for (Ref<SceneObject> parent = Object().Parent(); parent; parent = parent->Parent()) {
            for (Component* component : parent->Components()) {
                if (auto* body = dynamic_cast<Collider*>(component)) Physics::IgnoreCollision(*trigger, *body);
            }
        }
    }
    if (!_character) _character = Object().GetInParents<Character>();
}

void CharacterDetector::OnActivated() {
    for (Entry& tracked : _charactersInTriggerCollider) {
        // Sets are cleared before they go to the pool, here and wherever else one is returned, so
        // a set taken from it can be used without clearing.
        tracked.second->clear();
        _collidersPool.push_back(std::move(tracked.second));
    }
    _charactersInTriggerCollider.clear();
    _checkedCharacters.clear();
}

void CharacterDetector::SetUpForCharacter(bool isUser) {
    if (playerCollier) playerCollier->SetEnabled(isUser);
    if (botCollier) botCollier->SetEnabled(!isUser);
}

std::vector<CharacterDetector::Entry>::iterator CharacterDetector::FindTracked(const Ref<Character>& character) {
    return std::find_if(_charactersInTriggerCollider.begin(), _charactersInTriggerCollider.end(),
                        [&](const Entry& tracked) { return tracked.first == character; });
}

void CharacterDetector::OnContact(Ref<Collider> other) {
    if (!other) return;
    const Ref<Character> character = other->Object().Get<Character>();
    if (!character) return;
    const auto known = FindTracked(character);
    // A further collider of a tracked character only joins its set, so `FoundCharacter` is raised
    // once when tracking begins, not once per collider.
    if (known != _charactersInTriggerCollider.end()) {
        ColliderSet& set = *known->second;
        if (std::find(set.begin(), set.end(), other) == set.end()) set.push_back(other);
        return;
    }
    std::unique_ptr<ColliderSet> set;
    if (_collidersPool.empty()) {
        set = std::make_unique<ColliderSet>();
    } else {
        set = std::move(_collidersPool.back());
        _collidersPool.pop_back();
    }
    set->push_back(other);
    _charactersInTriggerCollider.emplace_back(character, std::move(set));
    // Listed at once, before any sight test: one that walks in is attackable on that frame.
    _checkedCharacters.push_back(character);
    // Raised after both lists are updated, so a listener can already remove the character again.
    FoundCharacter.Raise(character);
}

void CharacterDetector::OnContactEnd(Ref<Collider> other) {
    if (!other) return;
    const Ref<Character> character = other->Object().Get<Character>();
    if (!character) return;
    const auto known = FindTracked(character);
    if (known == _charactersInTriggerCollider.end()) return;
    ColliderSet& set = *known->second;
    std::erase(set, other);
    if (set.empty()) RemoveCharacter(character);
}

// The character is taken by value because a caller may pass an element of the list that
// `Characters()` returns, and this method erases from that list.
void CharacterDetector::RemoveCharacter(Ref<Character> character) {
    const auto known = FindTracked(character);
    if (known != _charactersInTriggerCollider.end()) {
        known->second->clear();
        _collidersPool.push_back(std::move(known->second));
        _charactersInTriggerCollider.erase(known);
    }
    std::erase(_checkedCharacters, character);
}

bool CharacterDetector::IsBlocked(Character& character) const {
    const Vec3 to = character.RootMiddleTransform ? character.RootMiddleTransform->Position() : character.Position();
    // Trigger volumes block no sight: a roaming volume or a sensor may well lie on a blocking layer.
    return Physics::Linecast(Object().Position(), to, blockingLayer, QueryTriggers::Ignore).has_value();
}

const std::vector<Ref<Character>>& CharacterDetector::Characters() {
    // After a recheck at frame 100, a call at frame 110 still returns the old list and one at 111
    // rechecks. The list is rebuilt in place, so a caller looping over it must not ask for it
    // again inside the loop.
    if (Time::FrameCount() - _lastRaycastFrame > RaycastFrameInterval) Recheck();
    return _checkedCharacters;
}

void CharacterDetector::Recheck() {
    _lastRaycastFrame = Time::FrameCount();
    _checkedCharacters.clear();
    _tempListCharacters.clear();
    // Nothing moves between the sight lines.
    const Physics::QueryRun run;
    for (auto& [character, set] : _charactersInTriggerCollider) {
        // Colliders that were destroyed or disabled are purged here, so a character does not stay
        // tracked through them when no contact end was handled.
        std::erase_if(*set, [](const Ref<Collider>& collider) { return !collider || !collider->IsActiveAndEnabled(); });
        if (set->empty() || !character) {
            // Only noted for now, because erasing from the vector inside this loop would
            // invalidate its iterators.
            _tempListCharacters.push_back(character);
        } else if (!IsBlocked(*character)) {
            // A blocked character is left out of the found list but stays tracked, so a later
            // recheck can list it again without a new contact.
            _checkedCharacters.push_back(character);
        }
    }
    for (const Ref<Character>& gone : _tempListCharacters) {
        // Each one is looked up afresh, as the previous erase shifted the entries behind it.
        const auto known = FindTracked(gone);
        if (known == _charactersInTriggerCollider.end()) continue;
        known->second->clear();
        _collidersPool.push_back(std::move(known->second));
        _charactersInTriggerCollider.erase(known);
    }
    _tempListCharacters.clear();
}
