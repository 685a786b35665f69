#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Ref.h"

class SceneObject;

/// The wallet: coins and chest keys, stored through `PlayerDataManager` ("GOLD", 300 at first; "KEY", 0). Every
/// change of coins names its source, is reported as an earn or a spend of "Gold", and then tells the resource bar,
/// which may read the new amount. Neither amount goes below zero or wraps past the largest int: callers test the
/// price first, and one that does not takes the coins there are, not a debt; the report gives what was taken.
class Profile {
public:
    int GetGold() const;
    /// `goldPos` is where the coins fly from; none for the bar's own place. A negative amount spends.
    void AddGold(int goldBonus, std::string_view analytic, Ref<SceneObject> goldPos = nullptr);
    void RemoveGold(int goldRemove, std::string_view analytic, Ref<SceneObject> goldPos = nullptr);

    int GetKey() const;
    /// A negative amount spends. Only a single key gained tells the resource bar; `analytic` is not reported.
    void AddKey(int amount, std::string_view analytic);

    int GetNumberPlay() const;
    void SetNumberPlay(int number);

private:
    /// Stores the new amount and gives the change that was made.
    static int64_t ChangeGold(int64_t change);
};
