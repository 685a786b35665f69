/*
 * Passes a component's changes on to the life cycle and to Sequences; `hostsSequences_` spares a
 * component that started no sequence the StopAll call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/LifeCycle.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) LifeCycle::Update(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!object_->IsActiveInHierarchy()) return {};
    hostsSequences_ = true;
    return Sequences::Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    if (std::exchange(hostsSequences_, false)) Sequences::StopAll(*this);
}
