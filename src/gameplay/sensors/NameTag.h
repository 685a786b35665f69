#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// The floating name over a character, kept at a fixed world offset above its root.
class NameTag : public Component {
public:
    Ref<SceneObject> root;
    Vec3 offsetFromRoot;
    /// Written as the label comes into view or goes; nothing reads it.
    bool shoudlUpdate = false;

    void SetName(const std::string& text) { text_ = text; }
    const std::string& GetName() const { return text_; }
    void SetColor(float r, float g, float b, float a) { color_ = Color{r, g, b, a}; }
    Color GetColor() const { return color_; }
    void SetActive(bool shown) { Object().SetActive(shown); }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
};
