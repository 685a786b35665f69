#pragma once

#include "engine/scene/Component.h"

class Label;
class UiImage;
namespace Quenda {
class DataRewardLuckyWheel;
}

namespace Quenda::UI {

/// The picture and number of one wheel slot.
class RewardLuckyWheel : public Component {
public:
    Ref<UiImage> iconReward;
    Ref<Label> txtNumberCoin;

    void Init(const DataRewardLuckyWheel& slot);
};

}  // namespace Quenda::UI
