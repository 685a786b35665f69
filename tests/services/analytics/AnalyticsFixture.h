#pragma once

#include "engine/scene/Scene.h"
#include "platform/LocalServicesFixture.h"
#include "services/analytics/AdjustAnalyticsRevenue.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsDefault.h"
#include "services/remoteconfig/RemoteConfig.h"

/// Analytics as the boot scene holds it: the facade with the revenue plug-in on its first child.
class AnalyticsTest : public LocalServicesTest {
protected:
    Vorlen::AnalyticsDefault& MakeAnalytics() {
        SceneObject& object = SceneObject::Create("Analytics");
        object.AddChild("Revenue").Add<Vorlen::AdjustAnalyticsRevenue>();
        return object.Add<Vorlen::AnalyticsDefault>();
    }

    /// Until the back end is ready and the remote fetch has ended.
    Vorlen::AnalyticsDefault& StartAnalytics() {
        Vorlen::AnalyticsDefault& analytics = MakeAnalytics();
        Run(1.5);
        EXPECT_TRUE(analytics.IsReady());
        EXPECT_TRUE(Vorlen::RemoteConfig::Instance().IsDataAvailable());
        return analytics;
    }
};
