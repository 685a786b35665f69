/*
 * Empties both static signals, so listeners must subscribe again afterwards.
 */
#include "gameplay/world/usable/InteractableEvent.h"

void InteractableEvent::ResetStatic() {
    OnInteractable.Clear();
    OnInteractableEnded.Clear();
}
