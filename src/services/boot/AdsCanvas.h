#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdType.h"
#include "services/ads/VorlenConnector.h"

class Label;

namespace Vorlen {

/// A developer's panel for trying the ad stack: the test suite, an interstitial, a rewarded video, an app-open ad
/// and a banner toggle, with a log of what happened, newest first. It stands in a test scene beside the boot
/// scene's services, and gives the services a level of its own so that they need no game.
class AdsCanvas : public Component {
public:
    /// The level the panel reports: always the first.
    class LevelData : public Tracked, public ILevelData {
    public:
        int Level() const override { return 1; }
    };

    /// The log view; a size fitter on it follows the text's height.
    Ref<Label> text;
    /// Which banner the next toggle shows: the mediation one when set.
    bool collapsableBanner = false;

    void OnCreated() override;
    void OnDisposed() override;

    // Button handlers.
    void TestSuite();
    void ShowInter();
    void ShowReward();
    void ShowAppOpen();
    void ToggleBanner();

    /// Puts the line on top of the view and in the log.
    void Print(std::string_view value);

private:
    void OnShowFailed(AdType type);

    std::unique_ptr<LevelData> levelData_;
};

}  // namespace Vorlen
