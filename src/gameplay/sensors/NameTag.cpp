#include "gameplay/sensors/NameTag.h"

#include "engine/render/Camera.h"
#include "engine/ui/world/WorldLabel.h"

void NameTag::OnCreated() {
    camera = Camera::Main();
    root = &Object().Root();
    offsetFromRoot = root->PointToLocal(Object().Position());
}

void NameTag::SetName(const std::string& text) {
    text_ = text;
    if (txtNameTag) txtNameTag->SetText(text);
}

void NameTag::SetColor(float r, float g, float b, float a) {
    color_ = Color{r, g, b, a};
    if (txtNameTag) txtNameTag->textColor = color_;
}

void NameTag::OnLateFrame() {
    // A world offset, so the tag stays above the head however the body turns.
    if (root && root.Get() != &Object()) Object().SetPosition(root->Position() + offsetFromRoot);
    if (!camera) camera = Camera::Main();
    if (camera) Object().SetRotation(camera->Object().Rotation());
    if (txtNameTag) {
        const bool visible = txtNameTag->IsVisible();
        if (visible != wasVisible_) shoudlUpdate = !visible;
        wasVisible_ = visible;
    }
}
