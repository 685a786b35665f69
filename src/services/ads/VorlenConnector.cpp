/*
 * Keeps what the game and the services register with each other in one record for the run; setting
 * a reference again replaces the earlier one.
 */
#include "services/ads/VorlenConnector.h"

#include "engine/base/RunStatic.h"

namespace Vorlen {

namespace {

// Both start out empty, so readers must test them.
struct Registered {
    Ref<ILevelData> levelData;
    Ref<IFakePreloaderAd> overlay;
};

RunStatic<Registered> registered;

}  // namespace

Ref<ILevelData> VorlenConnector::LevelData() {
    return registered->levelData;
}

void VorlenConnector::SetLevelData(Ref<ILevelData> levelData) {
    registered->levelData = levelData;
}

Ref<IFakePreloaderAd> VorlenConnector::FakePreloaderAd() {
    return registered->overlay;
}

void VorlenConnector::SetFakePreloaderAd(Ref<IFakePreloaderAd> overlay) {
    registered->overlay = overlay;
}

}  // namespace Vorlen
