/*
 * Each physics step finds the living characters standing on the puddle sprite and restarts a
 * footprint sequence on each of them. The sequence waits until the character is off the puddle,
 * then drops pooled sprite prints at a steady pace, each with its own fade. The table of running
 * sequences is shared by all puddles, so stepping into another puddle replaces a character's trail
 * instead of adding a second one.
 */
#include "gameplay/props/Puddle.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "core/level/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/props/GroundPlan.h"
#include "services/utilities/SimplePool.h"

namespace {

RunStatic<std::vector<std::pair<Ref<Character>, SequenceHandle>>> effecting;

// The furthest sideways a print is placed from the body's centre.
constexpr float kFootOffset = 0.5f;

}  // namespace

std::vector<std::pair<Ref<Character>, SequenceHandle>>& Puddle::effectingCharacters() {
    std::erase_if(*effecting, [](const auto& entry) { return !entry.first; });
    return *effecting;
}

bool Puddle::InArea(const Character& character) const {
    return puddleSprite && GroundPlan::Within(character, puddleSprite->Bounds());
}

void Puddle::OnPhysicsStep() {
    if (!LevelManager::Instance) return;
    // Mostly nobody stands in the puddle: the characters are looked over against one reading of its area, and from
    // the first who does, whose prints may change what is read, each is asked again.
    const std::vector<Ref<Character>>& characters = LevelManager::Instance->characters;
    for (auto at = GroundPlan::FirstOn(characters, puddleSprite); at != characters.end(); ++at) {
        const Ref<Character>& character = *at;
        if (!character || !character->IsAlive() || !InArea(*character)) continue;
        auto& running = effectingCharacters();
        auto entry = std::find_if(running.begin(), running.end(), [&](const auto& e) { return e.first == character; });
        // Stopping the old sequence and starting a new one sets the elapsed time back to 0, which
        // is why the `affectTime` countdown runs from the last physics step spent in the puddle.
        if (entry != running.end()) {
            entry->second.Stop();
            running.erase(entry);
        }
        SequenceHandle sequence = character->StartSequence(Footprints(character));
        effectingCharacters().emplace_back(character, sequence);
    }
}

SceneObject& Puddle::SpawnPrint(Vec3 position, Quat rotation) {
    if (!print_) {
        const Ref<SpriteRenderer> look = footprint;
        // The prints are pooled copies of the template sprite.
        print_ = Template("Footprint", [look](SceneObject& root) {
            SpriteRenderer& renderer = root.Add<SpriteRenderer>();
            if (!look) return;
            renderer.sprite = look->sprite;
            renderer.color = look->color;
            renderer.SetSharedMaterials(look->SharedMaterials());
            root.SetLocalScale(look->Object().WorldScale());
        });
    }
    return SimplePool::Spawn(print_, position, rotation);
}

Sequence Puddle::Footprints(Ref<Character> character) {
    // Angles, colour and height are read once, so the prints of one sequence match each other. The
    // height is the puddle's own, not the character's.
    const Vec3 angles = footprint ? footprint->Object().Euler() : Vec3();
    const Color colour = footprint ? footprint->color : kWhite;
    const float height = Object().Position().y;
    float elapsed = 0;
    float nextPrint = 0;
    bool rightFoot = true;
    // Shared with the fades, which end after the sequence does.
    const auto prints = std::make_shared<std::deque<Ref<SceneObject>>>();
    while (elapsed < affectTime) {
        elapsed += Time::Delta();
        // With a step of 0.2, prints fall on the first frames past 0, 0.2 and 0.4 seconds. Adding
        // the step to `nextPrint`, rather than counting from the current time, keeps that pace
        // even when frames are long.
        if (character && elapsed > nextPrint && !InArea(*character)) {
            const SceneObject& body = character->Object();
            Vec3 offset = rightFoot ? body.Right() : -body.Right();
            // Only a longer offset is shortened: a length of 1 becomes 0.5, while 0.3 would stay
            // as it is.
            if (glm::length(offset) > kFootOffset) offset = glm::normalize(offset) * kFootOffset;
            const Vec3 at = Vec3(body.Position().x, height, body.Position().z) + offset;
            SceneObject& print = SpawnPrint(at, FromEuler(angles + body.Euler()));
            const Ref<SpriteRenderer> renderer = print.Get<SpriteRenderer>();
            // A print reused from the pool ended its last fade at alpha 0, so its colour must be
            // restored before the new fade starts.
            renderer->color = colour;
            Tweens::To(
                renderer, [renderer] { return renderer->color.a; }, [renderer](float a) { renderer->color.a = a; },
                0.0f, footprintLifeTime)
                .SetEase(Ease::InCirc)
                .OnComplete(Callback<>(renderer, [prints] {
                    // While `footprintLifeTime` is unchanged, the fades finish in the order they
                    // began, so the front of the queue is the print whose fade has just ended.
                    if (prints->empty()) return;
                    const Ref<SceneObject> oldest = prints->front();
                    prints->pop_front();
                    if (oldest) SimplePool::Despawn(oldest);
                }));
            prints->emplace_back(&print);
            rightFoot = !rightFoot;
            nextPrint += timeBetweenFootStep;
        }
        co_await NextFrame();
    }
}
