#pragma once

#include <string>

#include "content/screens/ScreenRecipes.h"

class SceneObject;

/// The services' own popups, drawn the game's way: a dimmed screen and a cream card that grows in.
namespace SdkPopups {

/// Sort orders: above the screens and the splash, below the consent form and the ad cards.
inline constexpr int kNoVideoOrder = 24000;
inline constexpr int kNoInternetOrder = 24500;
inline constexpr int kMessageBoxOrder = 25000;
inline constexpr int kLoadingAdOrder = 26000;
/// The loading-ad card's dim alone stands just under the game's loading cover: over the game it dims it, and between
/// a level and the next the card stands over the cover's own picture rather than a dimmed one.
inline constexpr int kLoadingAdDimOrder = ScreenRecipes::kLoadingOrder - 1;

/// Opens while the device is offline.
SceneObject& NoInternet();
/// Opens when no rewarded video could be shown.
SceneObject& NoVideo();
/// The one message box, made under `parent` so that it lives as long as it.
SceneObject& MessageBox(SceneObject& parent);
/// The brief "loading ad" cover before an interstitial.
SceneObject& LoadingAd();

}  // namespace SdkPopups
