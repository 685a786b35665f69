#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Camera;
class WorldLabel;

/// The floating name over a character, kept at a fixed world offset above its root and facing the camera.
class NameTag : public Component {
public:
    /// Wired by the character's recipe; the name is drawn in it.
    Ref<WorldLabel> txtNameTag;
    Ref<Camera> camera;
    Ref<SceneObject> root;
    Vec3 offsetFromRoot;
    /// Written as the label comes into view or goes; nothing reads it.
    bool shoudlUpdate = false;

    void SetName(const std::string& text);
    const std::string& GetName() const { return text_; }
    void SetColor(float r, float g, float b, float a);
    Color GetColor() const { return color_; }
    void SetActive(bool shown) { Object().SetActive(shown); }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
    bool wasVisible_ = false;
};
