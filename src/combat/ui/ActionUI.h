#pragma once

#include "combat/channels/CombatChannels.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class Player;
class PlayerAction;
class UiImage;
class Weapon;
struct WeaponData;

/// The gun panel of a level: the roll button with its cooldown, the reload button, and the picture and bullet
/// count of the gun in hand, redrawn whenever a gun fires, reloads or changes.
class ActionUI : public Component {
public:
    VoidEvent rollEvent;
    VoidEvent reloadEvent;
    Ref<Button> rollButton;
    Ref<Button> reloadButton;
    /// Canvas units added to the infinity sign's size.
    float plusSize = 10;
    Ref<UiImage> weaponImage;
    Ref<Label> magazineText;
    /// The roll's cooldown, seconds.
    float time = 10;
    /// Shades the roll button while it cools down.
    Ref<UiImage> fadeImage;

    /// None without a carrier.
    Ref<Weapon> EquippedWeapon() const;
    /// None without a gun in hand.
    const WeaponData* EquippedWeaponData() const;
    bool CanUpdateWeaponUI() const { return EquippedWeaponData() != nullptr; }

    /// Rolls the baby, when it stands on the ground, and cools the button down.
    void Roll();
    void Reload();
    void UpdateWeaponInfo();
    /// Without a gun there is nothing to reload.
    void Setup();
    void ShowRollButton(bool shown);
    /// A new level forgets the running cooldown; the cooldown itself runs on.
    void SetupOnStartNewLevel();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDisposed() override;

private:
    Sequence WaitForCarrier();
    Sequence IERollCooldown(float seconds);

    bool _isCountDown = false;
    Ref<Player> _player;
    Ref<PlayerAction> _playerAction;
    SequenceHandle _rollCooldown;
    float _currentTime = 0;
};
