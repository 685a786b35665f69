#pragma once

#include <string>

#include "engine/scene/Component.h"

class Renderer;

/// Scrolls the texture offset of one material of its renderer (the renderer's own copy of it).
class AutoScrollUV : public Component {
public:
    std::string materialTextureName = "_MainTex";
    int targetMaterialSlot = 0;
    /// Units a second.
    Vec2 scrollSpeed{0};

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Renderer> rend;
    Vec2 offset{0};
    int _materialTextureId = 0;
};
