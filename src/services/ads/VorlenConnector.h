#pragma once

#include "engine/base/Ref.h"
#include "services/ads/IFakePreloaderAd.h"

namespace Vorlen {

/// The game's current level, as the services know it.
class ILevelData {
public:
    virtual ~ILevelData() = default;
    virtual int Level() const = 0;
};

/// Where the services and the game meet: each side registers what the other may use. Both belong to the run.
class VorlenConnector {
public:
    /// Set by the game; nothing in the services reads it.
    static Ref<ILevelData> LevelData();
    static void SetLevelData(Ref<ILevelData> levelData);
    /// Set by the loading overlay when it is made; the ad front end opens it before interstitials.
    static Ref<IFakePreloaderAd> FakePreloaderAd();
    static void SetFakePreloaderAd(Ref<IFakePreloaderAd> overlay);
};

}  // namespace Vorlen
