/*
 * Answers app-open and banner requests with the cards and strip of AdScreen, posting each result
 * instead of raising it inside the call. The fill setting is read at two points: NoFill makes a
 * load fail, while Fail lets the load succeed and stops the ad from appearing.
 */
#include "platform/ads/LocalAdNetwork.h"

#include "engine/time/OutsideCalls.h"
#include "platform/ads/AdScreen.h"

namespace {

class LocalAppOpenAd final : public AdNetworkService::AppOpenAd {
public:
    bool CanShowAd() const override { return !used_; }

    void Show() override {
        AdScreen& screen = AdScreen::ForRun();
        // An ad gets one attempt: a failed show uses it up as well, so a retry needs a newly
        // loaded ad.
        if (used_ || screen.Fill() == AdFill::Fail || screen.Showing()) {
            OutsideCalls::Post({this, [this] { fullScreenContentFailed.Raise("The ad could not be shown"); }});
            used_ = true;
            return;
        }
        used_ = true;
        AdScreen::Watch watch;
        watch.opened = {this, [this] {
                            fullScreenContentOpened.Raise();
                            impressionRecorded.Raise();
                            // The local cards earn nothing.
                            paid.Raise(0);
                        }};
        watch.closed = {this, [this] { fullScreenContentClosed.Raise(); }};
        screen.Show(AdCard::AppOpen, "app_open", std::move(watch));
    }

    // Only bars a later Show; a card already up stays until it is closed.
    void Destroy() override { used_ = true; }

private:
    bool used_ = false;
};

class LocalBannerView final : public AdNetworkService::BannerView {
public:
    void Load(const std::map<std::string, std::string>&) override {
        if (AdScreen::ForRun().Fill() == AdFill::NoFill) {
            OutsideCalls::Post({this, [this] { loadFailed.Raise("No fill"); }}, AdScreen::kNoFillAfter);
            return;
        }
        OutsideCalls::Post({this, [this] {
                                loaded_ = true;
                                // Show and the load may come in either order; whichever is second
                                // puts the strip up. Under Fail the strip stays away, yet loaded
                                // is still raised.
                                if (shown_ && AdScreen::ForRun().Fill() != AdFill::Fail)
                                    AdScreen::ForRun().ShowBanner();
                                loaded.Raise();
                            }});
    }

    void Show() override {
        shown_ = true;
        if (loaded_ && AdScreen::ForRun().Fill() != AdFill::Fail) AdScreen::ForRun().ShowBanner();
    }

    void Destroy() override {
        // The strip belongs to the shared AdScreen, so a view that never had both flags set leaves
        // it alone.
        if (shown_ && loaded_) AdScreen::ForRun().HideBanner();
        shown_ = loaded_ = false;
    }

private:
    bool loaded_ = false;
    bool shown_ = false;
};

}  // namespace

void LocalAdNetwork::Initialize(Callback<> done) {
    OutsideCalls::Post(std::move(done));
}

void LocalAdNetwork::LoadAppOpen(const std::string&, Callback<Loaded> done) {
    if (AdScreen::ForRun().Fill() == AdFill::NoFill) {
        OutsideCalls::Post({this, [done] { done({nullptr, "No fill"}); }}, AdScreen::kNoFillAfter);
        return;
    }
    OutsideCalls::Post({this, [done] { done({std::make_shared<LocalAppOpenAd>(), std::nullopt}); }});
}

std::shared_ptr<AdNetworkService::BannerView> LocalAdNetwork::CreateBottomBanner(const std::string&) {
    return std::make_shared<LocalBannerView>();
}
