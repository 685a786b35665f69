#pragma once

#include <vector>

#include "engine/base/EventChannel.h"
#include "engine/scene/Component.h"

class Graphic;
class UiImage;

/// The full-screen cover while a level scene is replaced, raised and lowered by the game's loading signal. Its
/// object must be active when the master scene loads, so that it hears the first signal.
class LoadingUI : public Component {
public:
    /// The same channel as the game manager's.
    EventChannel<bool> loadingEvent;
    Ref<UiImage> background;
    std::vector<Ref<UiImage>> loadingIcons;
    /// The name drawn on the cover: it goes with the cover, or it would stand alone over the next screen.
    Ref<Graphic> title;

    /// Up at full opacity at once; down over a fade.
    void ShowLoadingUI(bool isShow);
    void FadeIcon(bool isShow);

    void OnCreated() override;
    void OnDisposed() override;

    static constexpr float kHideSeconds = 0.3f;
};
