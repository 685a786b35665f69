/*
 * Shows the dead mark whenever the hider is not alive, and punches its scale each time it is told
 * so.
 */
#include "screens/hud/UIKillCounterItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"

void UIKillCounterItem::SetAlive(bool isAlive) {
    if (!imgDead) return;
    imgDead->Object().SetActive(!isAlive);
    if (!isAlive) Tweens::PunchScale(imgDead->Object(), Vec3(1.3f), 0.5f, 5, 1);
}
