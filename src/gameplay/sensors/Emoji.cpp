/*
 * Runs an emote's life: activation grows it from nothing, late frames place it, turn it to the
 * camera and fade it, and a shrink ends it. The end comes by two paths: Despawn shrinks it and
 * hands it to the pool when that tween completes, while the animation's events shrink it first and
 * hand it over in a second call. Both kill the object's running tweens first, so that an
 * unfinished grow doesn't fight over the scale.
 */
#include "gameplay/sensors/Emoji.h"

#include "core/cosmetics/StandardShaderUtils.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/sensors/HudAreas.h"
#include "services/utilities/SimplePool.h"

void Emoji::OnCreated() {
    camera = Camera::Main();
    shown_ = Object().GetInChildren<Renderer>(Search::IncludeInactive);
    root = &Object().Root();
    offsetFromRoot = root->PointToLocal(Object().Position());
    _animator = Object().GetInChildren<Animator>(Search::IncludeInactive);
    if (_animator) _animator->Object().Add<EmojiListener>().Emoji = this;
}

void Emoji::OnActivated() {
    // An emote reused after a fade would otherwise come back see-through; on a fresh one the
    // opacity is already 1 and nothing happens.
    SetOpacity(1);
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), 1, kGrowSeconds).SetEase(Ease::OutBack);
}

void Emoji::OnLateFrame() {
    if (root && root.Get() != &Object()) Object().SetPosition(root->Position() + offsetFromRoot);
    if (!camera) camera = Camera::Main();
    if (camera) Object().SetRotation(camera->Object().Rotation());
    if (shown_) {
        const bool visible = shown_->IsVisible();
        if (visible != visible_) Log::Error("{}", visible ? "Visible" : "invisible");
        visible_ = visible;
    }
    const float target = StandsAmongHud() ? 0.0f : 1.0f;
    // With frames of 0.02 s, a fade from 1 toward 0 goes to 0.8, then 0.64.
    const float opacity = HudAreas::FadeStep(opacity_, target);
    SetOpacity(opacity);
}

bool Emoji::StandsAmongHud() const {
    return camera && HudAreas::StandAcross(*camera, DrawnBounds(Object()), HudAreas::kGap);
}

void Emoji::SetOpacity(float opacity) {
    if (opacity == opacity_) return;
    // Gathered once and kept, parts switched off included, so that they match when switched on.
    if (materials_.empty()) {
        std::vector<Ref<Renderer>> renderers;
        Object().CollectInChildren(renderers, Search::IncludeInactive);
        for (const Ref<Renderer>& renderer : renderers) {
            for (const MaterialPtr& material : renderer->Materials()) {
                if (material) materials_.push_back(material);
            }
        }
    }
    const bool seeThrough = opacity < 1;
    for (const MaterialPtr& material : materials_) {
        // The switch happens only on crossing 1: going from 1 to 0.8 turns transparency on, from
        // 0.8 to 0.64 changes the alpha alone.
        if (StandardShaderUtils::IsTransparency(*material) != seeThrough) {
            StandardShaderUtils::ChangeTransparency(*material, seeThrough);
        }
        ::Color colour = material->Color();
        colour.a = opacity;
        material->SetColor(colour);
    }
    opacity_ = opacity;
}

void Emoji::DelayedDespawn(float seconds) {
    // A second call restarts the wait rather than leaving two timers running.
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

// Shrinks only; OnAnimationEnd does the return to the pool.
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
