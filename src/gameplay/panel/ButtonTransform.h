#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Character;
class UiImage;

/// The disguise button of a hider: a tap disguises the player for `transformTime` seconds and shades the button
/// for `transformCountdown` seconds. The shade carries on where it was when the HUD is hidden and shown again.
class ButtonTransform : public Component {
public:
    Ref<::Button> button;
    float transformCountdown = 20;
    float transformTime = 10;
    /// The cool-down shade over the button.
    Ref<UiImage> fadeImg;
    /// The one-time hint next to the button; nothing shows it.
    Ref<SceneObject> tutorial;
    Ref<Character> player;
    SequenceHandle countdownCoroutine;
    /// Cool-down seconds elapsed.
    float timer = 0;
    std::string keyTut = "TutBtnTransform";

    void SetupOnStartLevel();
    /// Nothing calls it.
    void SetupOnEndGame();
    void OnClickTransformButton();
    /// The disguise has ended; nothing more to do.
    void OnEndTransform() {}
    bool IsUsable() const;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    bool FindPlayer();
    void SetUsable(bool usable);
    Sequence Countdown(float seconds, bool resume);
};
