#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

class Enemy;
class Player;
class PlayerAction;

/// The armed layer's part of the open level: the user's armed baby, its gun carrier and the thieves still standing.
/// The level runtime opens it when its scene is created, hears the last thief go, and clears it when the level
/// goes. It belongs to the run.
struct CombatLevel {
    /// A level runtime is there: thieves join its list, and the last one leaving ends the level.
    bool isOpen = false;
    Ref<::Player> Baby;
    Ref<::PlayerAction> PlayerAction;
    /// In the order they were created.
    std::vector<Ref<Enemy>> Enemies;
    /// The last thief has left the list: the level is won.
    Callback<> onAllEnemiesRemoved;

    /// Tells the gun HUD that the gun in hand or its ammunition changed. It lives as long as the run.
    inline static Signal<> GunUiUpdateAction;

    static CombatLevel& Current();
    /// Opens a fresh level.
    static void Open();
    /// Forgets the level.
    static void Clear();

    /// Whether the countdown is over and play has really begun.
    static bool IsActualPlaying();

    void AddEnemy(Ref<Enemy> enemy);
    /// Takes it off the list; when it was the last, the level is won. A thief not on the list changes nothing.
    void RemoveEnemy(Ref<Enemy> enemy);
};
