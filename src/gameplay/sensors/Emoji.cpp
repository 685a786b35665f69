#include "gameplay/sensors/Emoji.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "services/utilities/SimplePool.h"

void Emoji::OnCreated() {
    root = &Object().Root();
    offsetFromRoot = root->PointToLocal(Object().Position());
    _animator = Object().GetInChildren<Animator>(Search::IncludeInactive);
    if (_animator) _animator->Object().Add<EmojiListener>().Emoji = this;
}

void Emoji::OnActivated() {
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void Emoji::OnLateFrame() {
    if (root && root.Get() != &Object()) Object().SetPosition(root->Position() + offsetFromRoot);
}

void Emoji::DelayedDespawn(float seconds) {
    despawn_.Cancel();
    despawn_ = Timers::After(this, RealSeconds(seconds), [this] { Despawn(); });
}

void Emoji::Despawn() {
    despawn_.Cancel();
    Tweens::Kill(Object());
    Tweens::Scale(Object(), 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([this] {
        SimplePool::Despawn(&Object());
    });
}

void Emoji::OnPreAnimationEnd() {
    Tweens::Kill(Object());
    Tweens::Scale(Object(), 0, kShrinkSeconds).SetEase(Ease::InBack);
}

void Emoji::OnAnimationEnd() {
    SimplePool::Despawn(&Object());
}

void EmojiListener::OnAnimationEvent(const AnimationClip::Event& event) {
    if (!Emoji) return;
    if (event.name == "OnPreAnimationEnd") Emoji->OnPreAnimationEnd();
    if (event.name == "OnAnimationEnd") Emoji->OnAnimationEnd();
}
