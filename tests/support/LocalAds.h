#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentService.h"
#include "platform/consent/LocalConsent.h"
#include "services/ads/AdManager.h"
#include "services/ads/IronSourceController.h"

/// Gives a test world the ad services over the local cards, for paying by video: every request fills, and consent
/// is given.
template <class World>
class WithLocalAds : public World {
protected:
    void BootAds() {
        Input::SetScreenSize({1280, 720});
        AdScreen::ForRun().SetFill(AdFill::Fill);
        SceneObject& object = SceneObject::Create("Ads");
        object.AddChild("Mediation").Add<IronSourceController>();
        ads = &object.Add<Vorlen::AdManager>();
        this->Step();
        ads->Init();
        this->Step(2);
        auto& consent = dynamic_cast<LocalConsent&>(ConsentService::Default());
        if (consent.IsFormUp()) consent.Accept();
        this->Run(0.5);
    }

    /// Watches the rewarded card to its end and closes it.
    void WatchVideo() {
        this->Run(AdScreen::kRewardAfter + 0.1);
        AdScreen::ForRun().Close();
        this->Step(3);
    }

    Ref<Vorlen::AdManager> ads;
};
