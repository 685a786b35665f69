/*
 * Listens for the stop of the particle system on its object, then despawns that object; without a
 * particle system it does nothing.
 */
#include "services/utilities/AutoDestructorFX.h"

#include "engine/render/ParticleSystem.h"
#include "services/utilities/SimplePool.h"

namespace Vorlen {

void AutoDestructorFX::OnCreated() {
    if (const Ref<ParticleSystem> effect = Get<ParticleSystem>()) {
        effect->OnStopped.Subscribe(this, &AutoDestructorFX::OnEffectStopped);
    }
}

void AutoDestructorFX::OnEffectStopped() {
    SimplePool::Despawn(Object());
}

}  // namespace Vorlen
