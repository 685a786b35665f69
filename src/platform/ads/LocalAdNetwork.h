#pragma once

#include "platform/ads/AdNetworkService.h"

/// The ad network over the local cards of `AdScreen`: app-open cards, and the bottom strip as its banner.
class LocalAdNetwork final : public AdNetworkService, public Tracked {
public:
    void Initialize(Callback<> done) override;
    void LoadAppOpen(const std::string& adUnit, Callback<Loaded> done) override;
    std::shared_ptr<BannerView> CreateBottomBanner(const std::string& adUnit) override;
};
