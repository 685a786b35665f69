#pragma once

#include <string>
#include <vector>

/// A skin as the catalog lists it. Ids count from 1; skin n wears the baby's look n - 1.
struct SkinData {
    int id = 0;
    std::string name;
    std::string iconUI;
    std::string spriteUI;
    std::string mainInfo;
    std::string subInfo;
    int priceInShop = 0;
    bool isRewardBuy = false;
    /// Owned, and worn, from the first start.
    bool isOwned = false;
    int numberToReward = 0;
};

/// The catalog of skins (skins.json).
struct SkinDataSO {
    std::vector<SkinData> skins;

    /// Gives every entry without an id (0 or less) the next one counting on from the list's length, as an editor
    /// does when entries are added.
    void AssignMissingIds();
};
