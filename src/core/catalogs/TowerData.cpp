#include "core/catalogs/TowerData.h"

int TowerData::NumberToReward() const {
    // Rounded up, towards zero for a negative price, as a division of whole numbers would.
    if (priceInShop <= 0) return -(-priceInShop / kCoinsPerVideo);
    return (priceInShop + kCoinsPerVideo - 1) / kCoinsPerVideo;
}
