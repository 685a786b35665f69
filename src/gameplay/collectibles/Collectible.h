#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

class CollectibleParameter;
class Collector;

/// A level pick-up: the character who takes it is granted its resources; it hides, and may come back.
class Collectible : public Component {
public:
    /// Which sound-table effect it would play; none is played.
    enum class CollectSound { None };

    std::shared_ptr<CollectibleParameter> parameter;
    CollectSound collectSFX = CollectSound::None;
    /// Spawned from the pool where it is taken; optional.
    Template collectFX;
    /// The visible pick-up.
    Ref<SceneObject> model;

    const std::shared_ptr<CollectibleParameter>& Parameters() const { return parameter; }
    bool IsAlive() const { return model && model->IsActive(); }

    /// Taken by the collector's character, or by nobody.
    virtual void GetCollected(Collector* collector);
    virtual void Respawn();
    /// The per-frame step while shown.
    virtual void OnUpdate() {}
    /// Hides it and shows it again `seconds` later. Nothing calls it.
    void DelayedSpawn(float seconds);

protected:
    void OnDeactivated() override;

private:
    void ScheduleRespawn(float seconds);

    /// Cancelled when the component is switched off.
    std::vector<Tween> respawns_;
};
