#include "combat/channels/Test.h"

#include "combat/guns/PlayerAction.h"
#include "combat/level/CombatLevel.h"
#include "engine/base/Log.h"

void Test::StartBubble() {
    FloatingBubbleData bubble(iconTest, Callback<>(this, [this] {
                                  if (const Ref<PlayerAction> action = CombatLevel::Current().PlayerAction) {
                                      action->SwapWeapon();
                                  }
                                  Log::Info("Hello callback startSpawningEvent");
                                  endSpawningEvent.Raise();
                              }));
    startSpawningEvent.Raise(bubble);
}

void Test::EndBubble() {
    endSpawningEvent.Raise();
}
