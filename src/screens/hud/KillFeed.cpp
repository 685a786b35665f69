/*
 * Shows a short message for each character that dies and lets it fade. A death becomes a line of
 * rich text on a label taken from the pool or spawned from the prefab; the label sits in actives
 * while it fades and then returns to the pool. Meanwhile OnLateFrame eases the active labels
 * toward places set by their sibling order.
 */
#include "screens/hud/KillFeed.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/characters/Character.h"
#include "screens/base/UiTweens.h"

namespace Quenda::Crandle {

void KillFeed::OnStarted() {
    // The feed lives for the whole run, so it never lets go.
    Character::OnDie.Subscribe(this, &KillFeed::OnCharacterDie);
}

void KillFeed::OnCharacterDie(Ref<Character> character) {
    if (!character) return;
    const char* what = HasRole(character->Role(), Role::Seeker) ? "</color> knocked down" : "</color> was caught";
    AddMessage("<color=\"red\">" + character->GetName() + what);
}

void KillFeed::AddMessage(std::string message) {
    const Ref<Label> label = GetNewMessageObject();
    if (!label) return;
    label->text = std::move(message);
    // Stays readable for 1.5 seconds and fades over one more, so a label is back in the pool after
    // about 2.5 seconds.
    UiTweens::Alpha(*label, 0, 1).SetEase(Ease::OutQuad).SetDelay(1.5f).OnComplete({this, [this, label] {
                                                                                        ReturnItem(label);
                                                                                    }});
}

Ref<Label> KillFeed::GetNewMessageObject() {
    Ref<Label> label;
    while (!label && !pool.empty()) {
        label = pool.back();
        pool.pop_back();
    }
    if (!label && prefab) label = prefab.SpawnUnder(Object());
    if (!label) return {};
    label->Object().SetActive(true);
    // A reused label comes back from its fade with alpha 0 and would stay invisible without this.
    label->color = kWhite;
    label->Object().MoveToLast();
    label->Rect()->anchoredPosition.y = 0;
    actives.insert(label);
    return label;
}

void KillFeed::ReturnItem(Ref<Label> label) {
    if (!label) return;
    label->Object().SetActive(false);
    Tweens::Kill(*label);
    pool.push_back(label);
    actives.erase(label);
}

void KillFeed::OnLateFrame() {
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float step = std::clamp(Time::Delta() * speed, 0.0f, 1.0f);
    const float count = static_cast<float>(Object().ChildCount());
    for (const Ref<Label>& label : actives) {
        if (!label) continue;
        const Ref<RectTransform> rect = label->Rect();
        // With 3 children and labels 20 high, the newest, at index 2, heads for 20 * (2 - 3) = -20
        // and the one at index 0 for -60.
        const float target = rect->Size().y * (static_cast<float>(label->Object().SiblingIndex()) - count);
        rect->anchoredPosition.y += (target - rect->anchoredPosition.y) * step;
    }
}

}  // namespace Quenda::Crandle
