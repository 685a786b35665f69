#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AudioSource;
class BoxCollider;

/// The outdoor ambience, silenced while the user's body is inside any of its indoor volumes: trigger boxes on
/// its own object.
class OutdoorSoundManager : public Component {
public:
    Ref<AudioSource> _audioSource;
    /// Taken when created.
    std::vector<Ref<BoxCollider>> boxColliders;
    int _collidedColliderCount = 0;

protected:
    void OnCreated() override;
    void OnContact(Ref<Collider> other) override;
    void OnContactEnd(Ref<Collider> other) override;

private:
    static bool IsUserBody(const Ref<Collider>& other);
};
