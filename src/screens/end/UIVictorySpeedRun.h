#pragma once

#include "engine/render/Texture.h"
#include "screens/base/UICanvas.h"

class Button;
class Label;
class RectTransform;
class UiImage;

namespace Quenda {

/// The win screen of a speed-run level: counts the hiders found, pays for each, triples the pay for a rewarded video
/// and keeps the level's high score.
class UIVictorySpeedRun : public UICanvas {
public:
    /// The new-record badge.
    Ref<SceneObject> objHighScore;
    /// What was counted: the level's toy, or a baby when seeking.
    Ref<UiImage> imgIcon;
    Sprite sprBaby;
    /// Where the icon comes to rest.
    Ref<RectTransform> rectPosIcon;
    Ref<Label> txtCount;
    Ref<Label> txtgold;
    Ref<Label> txtGoldX3;
    Ref<Button> btnX3;
    Ref<Button> btnNoThanks;
    /// The coins of a plain collect.
    int gold = 0;

    void Show(bool isShown, bool isHideMain) override;
    void SetIcon();
    void SetUpCount();
    void AddGold(int amount);
    Sequence IEEndGame();

    static constexpr int kGoldPerFindHide = 10;
    static constexpr int kGoldPerFindSeek = 90;

    void OnCreated() override;

private:
    void OnClickX3();
    void OnClickNoThanks();
    void SetButtonsInteractable(bool interactable);
};

}  // namespace Quenda
