#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Character;
class Label;
class Renderer;
class TutorialObject;

/// A ring on the floor inside which a disguised character cannot be caught. It follows the disguise of whoever
/// stands in it, and shows only while the user is a disguised hider.
class SafeZone : public Component {
public:
    /// The trigger sphere is 0.77 of it; the visual is scaled to it.
    float radius = 1;
    Ref<Renderer> renderer;
    Ref<Label> text;
    Ref<TutorialObject> tutorialObject;

    void SetActive(bool active);
    /// Sizes the trigger, the visual and the label to `radius`.
    void ApplyRadius();
    /// Whether the character is being followed.
    bool Holds(const Ref<Character>& character) const;
    /// Whether a zone holds the character while it is disguised.
    static bool Shelters(const Ref<Character>& character);
    /// Makes the character catchable again, unless a zone shelters it: for the timers that end a spell of safety
    /// (the start of a level, a revive), which must not undo the zone's.
    static void TurnMortal(const Ref<Character>& character);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    struct Guest {
        Ref<Character> character;
        /// A body may have more than one collider.
        int colliders = 0;
        Subscription subscription = Subscription::None;
    };
    std::vector<Guest> guests_;
};
