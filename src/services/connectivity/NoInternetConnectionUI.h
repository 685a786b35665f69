#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdType.h"
#include "services/connectivity/IUI.h"

namespace Vorlen {

/// Opens its popup while the device is offline, and closes it when the connection is back.
class NoInternetConnectionUI : public Component {
public:
    Ref<IUI> ui;

    void OnCreated() override;
    void OnDisposed() override;
};

/// Opens its popup when no rewarded video could be shown.
class NoVideoAdsUI : public Component {
public:
    Ref<IUI> ui;

    void OnCreated() override;
    void OnDisposed() override;

private:
    void OnShowFailed(AdType type);
};

}  // namespace Vorlen
