/*
 * Maps the setting's text to its enum value, matching case exactly, and settles the look from it,
 * with the renderer's kind deciding only for Auto.
 */
#include "engine/render/GraphicsQuality.h"

std::optional<GraphicsSetting> ParseGraphicsSetting(std::string_view text) {
    if (text == "auto") return GraphicsSetting::Auto;
    if (text == "low") return GraphicsSetting::Low;
    if (text == "high") return GraphicsSetting::High;
    return std::nullopt;
}

Look ChooseLook(GraphicsSetting setting, bool softwareRenderer) {
    switch (setting) {
        case GraphicsSetting::Low: return Look::Low;
        case GraphicsSetting::High: return Look::High;
        case GraphicsSetting::Auto: break;
    }
    return softwareRenderer ? Look::Low : Look::High;
}
