/*
 * Turns two key presses into bubble events: Y raises an offer that carries a callback, and U, or
 * that callback when it runs, raises the end event.
 */
#include "combat/channels/Test.h"

#include "combat/guns/PlayerAction.h"
#include "core/level/LevelManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

void Test::StartBubble() {
    FloatingBubbleData bubble(iconTest, Callback<>(this, [this] {
                                  // Looked up when the callback runs, not when the bubble is made;
                                  // a missing level or gun holder skips the swap, and the end
                                  // event still goes out.
                                  const Ref<LevelManager> level = LevelManager::Instance;
                                  if (level && level->PlayerAction) level->PlayerAction->SwapWeapon();
                                  Log::Info("Hello callback startSpawningEvent");
                                  endSpawningEvent.Raise();
                              }));
    startSpawningEvent.Raise(bubble);
}

void Test::EndBubble() {
    endSpawningEvent.Raise();
}

void Test::OnFrame() {
    if (Input::WasKeyPressed(Key::Y)) StartBubble();
    if (Input::WasKeyPressed(Key::U)) EndBubble();
}
