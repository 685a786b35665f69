/*
 * Runs the disguise button through its cool-down. A tap starts the disguise and a countdown
 * sequence, which adds up the elapsed time, drains the shade and makes the button usable again at
 * the end. The elapsed time doubles as the state: above zero means a cool-down is under way, which
 * activation uses to pick it up again.
 */
#include "gameplay/panel/ButtonTransform.h"

#include "core/level/LevelManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Transformation.h"

void ButtonTransform::OnCreated() {
    if (!button) button = Get<::Button>();
    if (button) button->onClick.Subscribe(this, &ButtonTransform::OnClickTransformButton);
    if (tutorial) tutorial->SetActive(false);
}

bool ButtonTransform::FindPlayer() {
    if (!player && LevelManager::Instance) player = LevelManager::Instance->player;
    return static_cast<bool>(player);
}

// Clearing the timer before the object is next activated keeps a cool-down from the previous level
// from being resumed.
void ButtonTransform::SetupOnStartLevel() {
    timer = 0;
    Object().SetActive(false);
    SetUsable(true);
    player = LevelManager::Instance ? LevelManager::Instance->player : Ref<Character>();
}

void ButtonTransform::OnActivated() {
    if (!FindPlayer()) return;
    if (!HasRole(player->Role(), Role::Hider)) {
        Object().SetActive(false);
        return;
    }
    if (timer > 0) {
        SetUsable(false);
        // Resuming keeps the elapsed time and the shade as they are instead of starting over.
        countdownCoroutine = StartSequence(Countdown(transformCountdown, true));
    } else {
        SetUsable(true);
    }
}

void ButtonTransform::OnClickTransformButton() {
    if (!FindPlayer() || !HasRole(player->Role(), Role::Hider)) return;
    if (player->Transformation) player->Transformation->TransformToObject(transformTime);
    SetUsable(false);
    // Two countdowns running at once would both add to the same timer and end the cool-down early.
    countdownCoroutine.Stop();
    countdownCoroutine = StartSequence(Countdown(transformCountdown, false));
    KeyValueStore& store = KeyValueStore::Current();
    // The stored flag outlasts the level, so the hint is dismissed on the first tap alone.
    if (store.GetInt(keyTut, 0) == 0) {
        store.SetInt(keyTut, 1);
        if (tutorial) tutorial->SetActive(false);
    }
}

void ButtonTransform::SetupOnEndGame() {
    countdownCoroutine.Stop();
    timer = 0;
    Object().SetActive(false);
}

bool ButtonTransform::IsUsable() const {
    return button && button->interactable;
}

// The shade shows exactly while the button cannot be used.
void ButtonTransform::SetUsable(bool usable) {
    if (button) button->interactable = usable;
    if (fadeImg) fadeImg->Object().SetActive(!usable);
}

Sequence ButtonTransform::Countdown(float seconds, bool resume) {
    if (!resume) {
        if (fadeImg) fadeImg->fillAmount = 1;
        timer = 0;
    }
    while (timer < seconds) {
        co_await NextFrame();
        timer += Time::Delta();
        // After 5 of 20 seconds the shade is still three quarters full.
        if (fadeImg) fadeImg->fillAmount = 1 - timer / seconds;
    }
    // Back to zero, so that the next activation finds no cool-down to resume.
    timer = 0;
    SetUsable(true);
}
