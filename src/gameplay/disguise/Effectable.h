#pragma once

#include "engine/scene/Component.h"

class Character;
class Effector;

/// A character's handle for rides and hide boxes: while one holds it the character is frozen, immortal and
/// nameless, and the user's stick is blocked.
class Effectable : public Component {
public:
    /// Found among the parents when not wired.
    Ref<::Character> character;

    /// Nothing sets it.
    Ref<::Effector> Effector() const { return effector_; }
    void SetEffector(Ref<::Effector> effector) { effector_ = effector; }

    /// A ride or hide box takes the character.
    void StartBlockMover(Ref<::Effector> effector);
    /// It lets the character go where it stands.
    void EndBlockMover();
    /// Immortality alone. Nothing calls them.
    void StartHide(Ref<::Effector> effector);
    void EndHide();

protected:
    void OnCreated() override;

private:
    Ref<::Effector> effector_;
};
