/*
 * Tracks the characters inside the zone's sphere and keeps their can-die flag opposite to their
 * disguise state. Entry clears the flag if the character is already disguised, a subscription
 * follows later changes, and leaving unsubscribes and makes the character mortal. The static
 * queries look through all zones in the scene, so mortality can be restored from elsewhere without
 * undoing a zone's shelter.
 */
#include "gameplay/props/SafeZone.h"

#include <algorithm>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/panel/TutorialObject.h"
#include "gameplay/props/Sensing.h"

namespace {

constexpr int kLastHintLevel = 3;
constexpr int kLastHintToggleLevel = 2;

Ref<Character> GuestOf(const Ref<Collider>& other) {
    if (!other) return {};
    // The body counts, not the sensors that reach far around it.
    const Ref<Character> character = other->Object().Get<Character>();
    // A character without a disguise component is turned away here, which lets the contact
    // handlers use `Transformation` without testing it.
    return character && character->Transformation ? character : Ref<Character>();
}

}  // namespace

void SafeZone::OnCreated() {
    ApplyRadius();
}

void SafeZone::ApplyRadius() {
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->radius = radius * 0.77f;
    // A renderer on the zone's own object is left alone, as resizing it would resize the zone's
    // object itself.
    if (renderer && &renderer->Object() != &Object()) {
        SceneObject& visual = renderer->Object();
        visual.SetLocalScale(radius);
        Vec3 at = visual.LocalPosition();
        // The height shrinks as the zone grows: 0.1 at radius 1, 0.02 at radius 5. The division
        // requires a radius other than 0.
        at.y = 0.1f / radius;
        visual.SetLocalPosition(at);
    }
    if (text) text->fontSize = radius * 2;
}

void SafeZone::OnStarted() {
    if (!tutorialObject) return;
    if (Sensing::DisplayedLevel() <= kLastHintLevel) {
        tutorialObject->SetBeginTutorial("Safe Zone");
    } else {
        tutorialObject->Object().SetActive(false);
    }
}

void SafeZone::SetActive(bool active) {
    if (renderer) renderer->SetEnabled(active);
    if (text) text->Object().SetActive(active);
    // The hint is toggled with the zone only up to level 2, so the one begun at level 3 keeps its
    // state when the zone shows or hides.
    if (tutorialObject && Sensing::DisplayedLevel() <= kLastHintToggleLevel) tutorialObject->Object().SetActive(active);
}

bool SafeZone::Holds(const Ref<Character>& character) const {
    return std::any_of(guests_.begin(), guests_.end(), [&](const Guest& g) { return g.character == character; });
}

bool SafeZone::Shelters(const Ref<Character>& character) {
    if (!character || !character->Transformation || !character->Transformation->IsTransformed()) return false;
    const std::vector<Ref<SafeZone>> zones = Scenes::FindAll<SafeZone>();
    return std::any_of(zones.begin(), zones.end(), [&](const Ref<SafeZone>& zone) { return zone->Holds(character); });
}

void SafeZone::TurnMortal(const Ref<Character>& character) {
    if (character) character->SetCanDie(!Shelters(character));
}

void SafeZone::OnContact(Ref<Collider> other) {
    const Ref<Character> character = GuestOf(other);
    if (!character) return;
    std::erase_if(guests_, [](const Guest& g) { return !g.character; });
    for (Guest& guest : guests_) {
        if (guest.character == character) {
            // A further collider of the same body only raises the count. Subscribing again would
            // run the handler twice and leave one subscription behind on exit.
            ++guest.colliders;
            return;
        }
    }
    const Ref<Transformation> disguise = character->Transformation;
    if (disguise->IsTransformed()) character->SetCanDie(false);
    // Ends with the zone.
    const Subscription follow = disguise->Transformed.Subscribe(this, [character](Ref<Transformation> changed) {
        if (character && changed) character->SetCanDie(!changed->IsTransformed());
    });
    guests_.push_back({character, 1, follow});
}

void SafeZone::OnContactEnd(Ref<Collider> other) {
    const Ref<Character> character = GuestOf(other);
    if (!character) return;
    for (auto guest = guests_.begin(); guest != guests_.end(); ++guest) {
        if (guest->character != character) continue;
        // With two colliders inside, the first exit takes the count from 2 to 1 and changes
        // nothing; the second reaches 0 and ends the stay.
        if (--guest->colliders > 0) return;
        character->Transformation->Transformed.Unsubscribe(guest->subscription);
        character->SetCanDie(true);
        guests_.erase(guest);
        return;
    }
}
