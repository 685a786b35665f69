#pragma once

#include "gameplay/collectibles/Collectible.h"

/// A pick-up of much gold: the user taking it also sets off the big-gold effect.
class BigGoldCollectible : public Collectible {
public:
    void GetCollected(Collector* collector) override;
};
