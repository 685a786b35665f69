#pragma once

#include "engine/scene/Component.h"

/// A trigger round the baby that pulls in every coin it touches.
class Magnet : public Component {
protected:
    void OnContact(Ref<Collider> other) override;
};
