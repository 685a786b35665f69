#pragma once

#include "core/catalogs/TowerData.h"
#include "core/catalogs/WeaponData.h"
#include "engine/base/EventChannel.h"
#include "engine/base/Ref.h"

class Tower;
class TowerSpot;
class TrapSpot;

/// A channel that carries nothing: a button pressed, a thing placed, coins changed.
using VoidEvent = EventChannel<>;

/// The armed layer's channels. Content makes one of each row it uses and hands the same one to every holder.
using TowerEvent = EventChannel<Ref<Tower>>;
using TowerDataEvent = EventChannel<TowerData>;
using TowerSpotEvent = EventChannel<Ref<TowerSpot>>;
using TrapSpotEvent = EventChannel<Ref<TrapSpot>>;
using WeaponDataEvent = EventChannel<WeaponData>;

/// A flag with a number. Nothing sends one yet.
struct BoolIntPair {
    bool Item1 = false;
    int Item2 = 0;

    void Deconstruct(bool& item1, int& item2) const {
        item1 = Item1;
        item2 = Item2;
    }
};

using BoolIntEvent = EventChannel<BoolIntPair>;
