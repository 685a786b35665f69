/*
 * Runs one round of offer bubbles. A start event launches the Spawn sequence, which takes a bubble
 * from Get, hands it the offer and sets it floating a frame later. When a bubble reports itself
 * killed, Release moves it from floatingElements back to pool_, ready for the next Get. isSpawning
 * ties the parts together: it turns away repeated starts and keeps Spawn's loop going until the
 * end event clears it.
 */
#include "screens/bubbles/FloatingSpawner.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/time/Sequence.h"
#include "screens/bubbles/FloatingElement.h"

namespace Vorlen::Mothwick {

void FloatingSpawner::OnCreated() {
    startSpawningEvent.Register(this, [this](FloatingBubbleData data) { StartSpawning(std::move(data)); });
    endSpawningEvent.Register(this, [this] { StopSpawning(); });
}

void FloatingSpawner::OnDisposed() {
    startSpawningEvent.Unregister(this);
    endSpawningEvent.Unregister(this);
}

void FloatingSpawner::StartSpawning(FloatingBubbleData data) {
    if (isSpawning) return;
    // Set before the sequence starts, because Spawn's loop tests it.
    isSpawning = true;
    spawning_ = StartSequence(Spawn(std::move(data)));
}

void FloatingSpawner::StopSpawning() {
    if (!isSpawning) return;
    isSpawning = false;
    spawning_.Stop();
    // Walks a copy: a bubble killed by its Stop is erased from floatingElements through
    // OnElementKilled, which would upset a walk over the list itself.
    for (const Ref<FloatingElement>& element : std::vector(floatingElements)) {
        if (element) element->Stop();
    }
}

Sequence FloatingSpawner::Spawn(FloatingBubbleData data) {
    while (isSpawning && static_cast<float>(floatingElements.size()) < numberOfElements) {
        // With a limit of 1 the loop ends after the first bubble, as 1 < 1 fails, yet isSpawning
        // stays set.
        if (floatingElements.empty()) {
            const Ref<FloatingElement> element = Get();
            if (!element) co_return;
            if (data.CallbackOnClick) {
                element->ClearClickEvent();
                element->SetDataForBubble(data);
            }
            co_await NextFrame();
            // The bubble may have been killed and pooled during the frame's wait.
            if (element && element->Object().IsActive()) element->StartFloating();
        } else {
            co_await NextFrame();
        }
    }
}

Ref<FloatingElement> FloatingSpawner::Get() {
    Ref<FloatingElement> element;
    while (!pool_.empty() && !element) {
        element = pool_.back();
        pool_.pop_back();
    }
    if (!element) {
        if (!prefab) return {};
        element = prefab.SpawnUnder(Object());
        if (!element) return {};
        element->Object().SetActive(false);
    }
    element->OnKilled.Subscribe(this, &FloatingSpawner::OnElementKilled);
    element->Object().SetActive(true);
    floatingElements.push_back(element);
    return element;
}

void FloatingSpawner::OnElementKilled(FloatingElement& element) {
    Release(element);
}

void FloatingSpawner::Release(FloatingElement& element) {
    element.OnKilled.Unsubscribe(this);
    element.Object().SetActive(false);
    const Ref<FloatingElement> released = &element;
    std::erase(floatingElements, released);
    pool_.push_back(released);
}

}  // namespace Vorlen::Mothwick
