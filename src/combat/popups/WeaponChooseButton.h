#pragma once

#include <optional>
#include <vector>

#include "combat/channels/CombatChannels.h"
#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/WeaponData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class UiImage;

/// One trap of the catalog in the trap choice popup: its picture, its stock, and "Use" or, for an empty stock, "Add"
/// by a rewarded video.
class WeaponChooseButton : public Component {
public:
    WeaponDataEvent setTrapEvent;
    VoidEvent closeWeaponChooseEvent;
    Ref<UiImage> background;
    /// Index 0 owned, 1 not owned.
    std::vector<Sprite> backgrounds;
    Ref<UiImage> iconAds;
    Ref<UiImage> weaponImage;
    Ref<Button> chooseButton;
    /// Not used.
    Ref<Label> textWeaponName;
    Ref<Label> textWeaponChoose;
    Ref<Label> textCount;

    void Init(const WeaponData& data);
    void LoadData();
    void Setup();
    int Count() const { return _ownedWeapon ? _ownedWeapon->count : 0; }
    const WeaponData& Data() const { return _weaponData; }

    /// Says which trap was chosen and spends one from the stock.
    void SetTrap();
    /// A video adds one to the stock, which is then used.
    void AddByVideo();

protected:
    void OnActivated() override;

private:
    int _id = 0;
    /// Never set.
    bool _isAdsReward = false;
    WeaponData _weaponData;
    std::optional<OwnedWeapon> _ownedWeapon;
};
