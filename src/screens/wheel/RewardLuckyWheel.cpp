/*
 * Writes a slot's amount on its label, whatever the slot's kind, and keeps its picture in
 * proportion; the picture itself is not chosen here.
 */
#include "screens/wheel/RewardLuckyWheel.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "screens/wheel/DataLuckyWheel.h"

namespace Quenda::UI {

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& slot) {
    if (txtNumberCoin) {
        txtNumberCoin->Object().SetActive(true);
        txtNumberCoin->text = fmt::format("{}", slot.Amount);
    }
    if (iconReward) iconReward->preserveAspect = true;
}

}  // namespace Quenda::UI
