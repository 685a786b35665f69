#pragma once

#include "engine/scene/Component.h"

class Button;
class ContentSizeFitter;
class Label;
class SceneObject;

namespace Quenda::Crandle {

class LevelData;

/// One level's card on the level-select screen: the user's record there and, while the level is locked, what
/// unlocks it: a displayed level to reach, days played in a row, or coins. A tap on an unlocked card plays it; the
/// tap that pays or meets a requirement only unlocks it.
class UILevelCard : public Component {
public:
    /// The two record lines.
    Ref<Label> txtLose;
    Ref<Label> txtWin;
    Ref<Label> txtPrice;
    Ref<Label> txtLevel;
    /// The three lock hints: days in a row, price, level to reach.
    Ref<SceneObject> objDays;
    Ref<SceneObject> objPrice;
    Ref<SceneObject> objLevel;
    /// Editor reference into the game's level table.
    LevelData* levelData = nullptr;
    Ref<::Button> button;
    /// Shown while the card is locked.
    Ref<SceneObject> lockedObject;
    /// Sized again after each change of a hint.
    Ref<ContentSizeFitter> priceTextSizeFitter;
    Ref<ContentSizeFitter> priceSizeFitter;

    /// The playground's build index, whose cards show the speed-run scores.
    static constexpr int kSpeedRunScene = 4;

    void SetLevel();
    void SetDaysToUnlock();
    void SetPrice();
    void OnLevelSelected();
    /// Whether the level may start now. A requirement met here unlocks the card and still answers false.
    bool TryUnlock();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    bool IsUnlocked() const;
    void StoreUnlocked();
    void SetLocked(bool locked);
    void RefreshPriceFitter();
};

}  // namespace Quenda::Crandle
