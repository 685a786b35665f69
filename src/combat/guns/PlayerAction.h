#pragma once

#include <vector>

#include "combat/channels/CombatChannels.h"
#include "combat/channels/FloatingBubbleData.h"
#include "core/catalogs/WeaponData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Player;
class Weapon;

/// The baby's gun carrier: every gun of the catalog, one in the hand and the rest hidden as spares. It swaps guns,
/// rolls the baby forward on the roll button and offers a gun in a floating bubble when one runs dry.
class PlayerAction : public Component {
public:
    /// The roll button's channel.
    VoidEvent rollEvent;
    /// Asks the bubble spawner for an offer, and ends one.
    BubbleCallbackEvent startSpawningEvent;
    VoidEvent endSpawningEvent;
    Ref<::Player> player;
    const WeaponDataSO* weaponDataSo = nullptr;
    /// Roll speed as times the baby's speed, standing and moving.
    float rollRange = 2;
    float rollRangeOnMove = 2;
    /// Seconds.
    float durationRoll = 1;
    /// Hidden, in the order they were put away.
    std::vector<Ref<Weapon>> anotherGuns;
    /// The bubble's picture when the gun it offers is not among the spares.
    Sprite RandomIcon;
    /// Offered when the gun in hand first runs dry, and after a long warning.
    int GatlingGunId = 16;
    int LegonGunId = 15;
    int lastIDShowBubble = 0;
    /// The fewest seconds of game time between two bubble offers.
    float cappingShowBubble = 0;
    /// Game time of the last bubble offer.
    double timeStone = 0;

    Ref<Weapon> CurrentWeapon() const { return currentWeapon_; }
    /// How many guns have run dry this level.
    int NumbetClearBullet() const { return numberClearBullet; }
    /// The first gun to run dry brings the Gatling offer.
    void SetNumbetClearBullet(int count);

    /// Takes every gun of the catalog; the one in use goes in the hand. Once, at the start.
    void InitWeapon();
    /// To a random spare; nothing without spares.
    void SwapWeapon();
    /// To the spare of that id, or a random one when there is none.
    void SwapWeapon(int id);
    /// Starts a roll when the baby may roll.
    void Roll();
    /// Offers gun `id` in a bubble, 1.5 s from now, unless an offer came too recently.
    void OnShowBubble(int id);
    void OnBubbleReward();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisposed() override;

private:
    void SwapTo(size_t spare);
    void PutInHand(Weapon& weapon);
    Sequence IERoll();

    Ref<Weapon> currentWeapon_;
    int numberClearBullet = 0;
};
