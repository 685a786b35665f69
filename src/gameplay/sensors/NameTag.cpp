#include "gameplay/sensors/NameTag.h"

void NameTag::OnCreated() {
    root = &Object().Root();
    offsetFromRoot = root->PointToLocal(Object().Position());
}

void NameTag::OnLateFrame() {
    // A world offset, so the tag stays above the head however the body turns.
    if (root && root.Get() != &Object()) Object().SetPosition(root->Position() + offsetFromRoot);
}
