#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/PropertySheet.h"
#include "engine/scene/Component.h"

class Renderer;

namespace Vorlen {

/// Scrolls a texture's offset through a property block of its renderer, leaving the shared material alone:
/// flowing water, a moving belt.
class AutoScrollUV : public Component {
public:
    int targetMaterialSlot = 0;
    /// A vector property: x and y the tiling, z and w the offset.
    std::string propertyName = "_MainTex_ST";
    /// Of the offset, a second.
    Vec2 scrollSpeed{0};

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Renderer> _rend;
    Vec4 _offset{0};
    MaterialPropertyBlock propBlock;
    int propertyId = 0;
};

}  // namespace Vorlen
