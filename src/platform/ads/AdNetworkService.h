#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"

/// Whether the app is in front of the user.
enum class AppState { Foreground, Background };

/// An ad network: app-open ads with a paid-value event, and a collapsible bottom banner. Loads answer through their
/// callbacks and events on a later frame. Main thread only.
class AdNetworkService {
public:
    /// One loaded app-open ad.
    class AppOpenAd : public Tracked {
    public:
        virtual bool CanShowAd() const = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;

        /// Micro-units of the currency.
        Signal<long long> paid;
        Signal<> impressionRecorded, clicked, fullScreenContentOpened, fullScreenContentClosed;
        Signal<std::string> fullScreenContentFailed;
    };

    /// A banner's place on screen.
    class BannerView : public Tracked {
    public:
        /// The request's extras, such as "collapsible" = "bottom".
        virtual void Load(const std::map<std::string, std::string>& extras) = 0;
        virtual void Show() = 0;
        virtual void Destroy() = 0;

        Signal<> loaded;
        Signal<std::string> loadFailed;
    };

    struct Loaded {
        std::shared_ptr<AppOpenAd> ad;
        std::optional<std::string> error;
    };

    virtual ~AdNetworkService() = default;

    virtual void Initialize(Callback<> done) = 0;
    virtual void LoadAppOpen(const std::string& adUnit, Callback<Loaded> done) = 0;
    /// A bottom banner of the anchored adaptive size at full width.
    virtual std::shared_ptr<BannerView> CreateBottomBanner(const std::string& adUnit) = 0;

    /// Raised when the app goes to the background and comes back.
    Signal<AppState> appStateChanged;

    /// The run's service, the local one unless another was given.
    static AdNetworkService& Default();
    static void Use(std::unique_ptr<AdNetworkService> service);
    /// What the window reports when it is minimised and restored, or the scripted driver says so.
    static void ReportAppState(AppState state);
};
