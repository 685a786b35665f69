/*
 * Hands out one shared `RenderSettings`, which callers may change in place.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/RunStatic.h"

namespace {

RunStatic<RenderSettings> settings;

}  // namespace

RenderSettings& RenderSettings::Current() {
    return *settings;
}
