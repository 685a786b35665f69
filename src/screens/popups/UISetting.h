#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "screens/base/UICanvas.h"

class Button;
class SceneObject;
class Toggle;
class UiImage;

/// The settings popup: music, sound and vibration switches, stored at once. The game is paused while it is open.
class UISetting : public UICanvas {
public:
    std::vector<Ref<SceneObject>> uisHideWhenShow;
    Ref<Button> btnSound;
    Ref<UiImage> imgSound;
    /// Shows the state; takes no taps of its own.
    Ref<Toggle> tglSound;
    Ref<Button> btnMusic;
    Ref<UiImage> imgMusic;
    Ref<Toggle> tglMusic;
    Ref<Button> btnVibration;
    Ref<UiImage> imgVibration;
    Ref<Toggle> tglVibration;
    /// Index 0 on, 1 off.
    std::array<Sprite, 2> sprSounds;
    std::array<Sprite, 2> sprMusic;
    std::array<Sprite, 2> sprVibration;

    UISetting() {
        isDisableWhenClosed = true;
        isAutoSetSortingLayer = true;
    }

    void Open();
    void Close();
    void RestoreSettings();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    void ShowBackpackUI(bool show);

protected:
    void OnCreated() override;
};
