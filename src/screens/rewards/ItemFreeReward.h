#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Label;
class UiImage;
namespace Quenda {
class RewardEndGame;
}

/// One milestone of the wheel's spin track: pending until the spins reach it, when it hands out its item.
class ItemFreeReward : public Component {
public:
    Ref<UiImage> icon;
    Ref<Label> txtNumberSpin;
    Ref<UiImage> imgBg;
    /// Index 0 done, 1 pending.
    std::vector<Sprite> listSprBg;
    /// Canvas units of the whole track: ten steps of spins.
    float WidthBar = 755;

    static constexpr float kStepsOnTrack = 10;
    static constexpr float kHeightOnTrack = 10;

    void Init(const Quenda::RewardEndGame& entry);
};
