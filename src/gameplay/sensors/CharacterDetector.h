#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

class BoxCollider;
class Character;
class Collider;

/// A character's sensor of the others: who is inside its trigger volume, less those it cannot see. Sight is
/// rechecked at most every 11th frame, and only when the list is asked for.
class CharacterDetector : public Component {
public:
    /// Frames between sight rechecks.
    static constexpr int RaycastFrameInterval = 10;

    LayerMask blockingLayer;
    /// The volume of the user's own character, and that of an AI.
    Ref<BoxCollider> playerCollier;
    Ref<BoxCollider> botCollier;
    /// Found among the parents when not wired.
    Ref<Character> _character;
    /// A character came into the volume; no one need listen.
    Signal<Ref<Character>> FoundCharacter;

    /// The characters found, rechecked first when due.
    const std::vector<Ref<Character>>& Characters();
    void SetUpForCharacter(bool isUser);
    void RemoveCharacter(Ref<Character> character);
    /// Whether something on the blocking layers stands between the sensor and the character's middle.
    bool IsBlocked(Character& character) const;
    /// How many characters have a collider inside the volume.
    int TrackedCount() const { return static_cast<int>(_charactersInTriggerCollider.size()); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    using ColliderSet = std::vector<Ref<Collider>>;
    using Entry = std::pair<Ref<Character>, std::unique_ptr<ColliderSet>>;

    std::vector<Entry>::iterator FindTracked(const Ref<Character>& character);
    void Recheck();

    int _lastRaycastFrame = 0;
    /// In the order the characters came in.
    std::vector<Entry> _charactersInTriggerCollider;
    std::vector<std::unique_ptr<ColliderSet>> _collidersPool;
    std::vector<Ref<Character>> _checkedCharacters;
    std::vector<Ref<Character>> _tempListCharacters;
};
