#pragma once

#include <vector>

#include "screens/base/UICanvas.h"

class Button;
class Label;
class UiImage;

/// The screen the game rests on between levels: the next level's number, the keys held, and play, wheel, skin shop
/// and settings.
class UiMainLobby : public UICanvas {
public:
    Ref<Button> btnTapToPlay;
    Ref<Button> btnLuckySpin;
    Ref<Button> btnSkin;
    /// Plays the button sound only; the settings popup is wired to it beside.
    Ref<Button> btnSetting;
    Ref<UiImage> backGround;
    /// At least three.
    std::vector<Ref<UiImage>> listImgKeys;
    Ref<Label> txtCurrentLevel;

    Ref<Button> BtnTapToPlay() const { return btnTapToPlay; }
    Ref<UiImage> BackGround() const { return backGround; }

    void ActiveMainLobby() { Show(true, true); }
    void ShowAniHide() { Show(false, true); }
    void Hack();

    void Show(bool isShown, bool isHideMain) override;

    static constexpr int kKeysShown = 3;

protected:
    void OnStarted() override;

private:
    void Refresh();
    void OnClickPlay();
    void OnClickLuckySpin();
    void OnClickSkin();
    void OnClickSetting();
};
