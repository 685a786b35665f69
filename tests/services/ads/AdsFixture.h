#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentService.h"
#include "platform/consent/LocalConsent.h"
#include "services/ads/AdManager.h"
#include "services/ads/IronSourceController.h"
#include "services/analytics/AnalyticsFixture.h"

/// The boot scene's ad services over the local cards, with analytics writing to the test's events file.
class AdsTest : public AnalyticsTest {
protected:
    /// Until consent is answered and the first ads have loaded.
    Vorlen::AdManager& Boot(AdFill fill = AdFill::Fill) {
        Input::SetScreenSize({1280, 720});
        Screen().SetFill(fill);
        StartAnalytics();
        SceneObject& object = SceneObject::Create("Ads");
        mediation = &object.AddChild("Mediation").Add<IronSourceController>();
        Vorlen::AdManager& ads = object.Add<Vorlen::AdManager>();
        Step();
        ads.Init();
        Step(2);
        // The form comes up until it has been answered once.
        if (Consent().IsFormUp()) Consent().Accept();
        Run(0.2);
        return ads;
    }

    static AdScreen& Screen() { return AdScreen::ForRun(); }
    static LocalConsent& Consent() { return dynamic_cast<LocalConsent&>(ConsentService::Default()); }

    /// Waits until the card may close, closes it and lets the close reach the front end.
    void WatchAndClose(double seconds = AdScreen::kClosableAfter) {
        Run(seconds + 0.05);
        Screen().Close();
        Step(2);
    }

    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    static bool Reachable(const std::string& button) {
        const std::vector<std::string> buttons = UiSystem::ReachableButtons();
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    }

    IronSourceController* mediation = nullptr;
};
