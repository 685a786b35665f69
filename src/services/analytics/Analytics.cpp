/*
 * Gives access to the run's analytics service, creating a default one on first use if none was
 * registered.
 */
#include "services/analytics/Analytics.h"

#include "engine/base/RunStatic.h"
#include "engine/scene/Scene.h"
#include "services/analytics/AnalyticsDefault.h"

namespace Vorlen {
namespace {

RunStatic<Ref<IAnalytics>> instance;

}  // namespace

Ref<IAnalytics> Analytics::Instance() {
    if (!*instance) {
        SceneObject& object = SceneObject::Create("AnalyticsDefault");
        // Otherwise the service would be lost with the scene that first asked for it.
        Scenes::KeepAcrossLoads(object);
        // Its creation step registers it.
        object.Add<AnalyticsDefault>();
    }
    return *instance;
}

void Analytics::SetInstance(Ref<IAnalytics> service) {
    *instance = service;
}

}  // namespace Vorlen
