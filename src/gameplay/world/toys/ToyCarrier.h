#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/world/usable/InteractableEvent.h"

class Character;
class Toy;

/// What a character carries: the toys it has picked up, following it one behind the other like a snake. It sits
/// with the character's `Interactor`, and picks up and delivers on that sensor's news, with no button.
class ToyCarrier : public Component {
public:
    Ref<::Character> character;

    /// Recorded moves between one toy and the next in the trail.
    static constexpr int kSpacing = 10;
    /// Share of the way to its slot a toy covers in a second.
    static constexpr float kFollowRate = 13;
    /// The hop of a toy picked up: units high, seconds long.
    static constexpr float kPickUpHeight = 2;
    static constexpr float kPickUpSeconds = 0.3f;

    int ToyCount() const { return static_cast<int>(_toys.size()); }
    /// Takes the toy into the trail, with a hop onto it.
    void AddToy(Ref<Toy> toy);
    /// Hands over every toy carried, and carries none.
    std::vector<Ref<Toy>> GetAllToys();
    /// The carrier's recent positions, newest first.
    const std::deque<Vec3>& Trail() const { return _positions; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDisposed() override;

private:
    void OnInteractable(InteractableEvent::Args args);
    Vec3 TrailPoint(int index) const;

    std::vector<Ref<Toy>> _toys;
    // Newest first: each move comes in at the front, the oldest leave at the back.
    std::deque<Vec3> _positions;
    Vec3 _lastPosition{};
};
