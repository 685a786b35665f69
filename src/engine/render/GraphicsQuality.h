#pragma once

#include <optional>
#include <string_view>

/// The two looks. Low: light worked out per vertex, occlusion baked into vertex colours, outlines on characters only,
/// blob shadows. High: light per pixel, 4x multisampling, a shadow map, outlines on props too.
enum class Look { Low, High };

/// The "graphics" setting.
enum class GraphicsSetting { Auto, Low, High };

/// "auto", "low" or "high".
std::optional<GraphicsSetting> ParseGraphicsSetting(std::string_view text);
/// Auto takes the low look on a software renderer, where multisampling and shadow maps cost too much.
Look ChooseLook(GraphicsSetting setting, bool softwareRenderer);
