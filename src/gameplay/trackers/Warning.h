#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class IWarningOwner;
class SpriteRenderer;

/// The one blinking sprite over the user's character while a seeker chases it: a danger sign in hide mode, a
/// target-close sign otherwise. Shown long enough, it offers the user a gun, at most every `cappingTimeShowBubble`.
class Warning : public Component {
public:
    /// The current warning, set when it is created.
    inline static Ref<Warning> Instance;

    /// Half the blink's period, in seconds.
    float duration = 2;
    Ease ease = Ease::OutQuad;
    /// On a child, so that hiding it leaves this component running.
    Ref<SpriteRenderer> spriteRenderer;
    Sprite dangerSprite;
    Sprite targetCloseSprite;
    /// What the sprite faces.
    Ref<SceneObject> mainCamera;
    /// Least game time between two gun offers, in seconds.
    float cappingTimeShowBubble = 45;
    /// How long the sprite must have been shown before an offer, in seconds.
    float timeFollowShowBubble = 4;

    Ref<IWarningOwner> WarningOwner;

    /// Shows (blinking) or hides the sprite; asking for the state it is in changes nothing.
    void SetActive(bool enable);
    void SetDanger();
    void SetTargetClose();

    bool IsShowWarning() const { return isShowWarning; }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    bool isShowWarning = false;
    /// Game time when the sprite was last shown.
    double timeStone = 0;
    /// Game time of the last offer; far enough back that the first may come soon.
    double timeStoneCapping = 0;
};
