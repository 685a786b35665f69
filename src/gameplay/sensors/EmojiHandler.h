#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Emoji;

/// Pops emote bubbles above a character's head, now and then: one try in 1.5 s, and four tries in five show.
class EmojiHandler : public Component {
public:
    static constexpr float SuccessChance = 0.8f;
    /// Seconds between tries.
    static constexpr float EmojiTime = 1.5f;

    /// A new emote leaves the one shown before alone; despawn that first for one at a time.
    void SpawnEmoji(const Template& emoji, std::optional<float> lifetime = std::nullopt);
    void DespawnEmoji();
    Ref<Emoji> Current() const { return _emoji; }

private:
    /// Game time of the last try.
    double _lastEmojiTimestamp = -EmojiTime;
    Ref<Emoji> _emoji;
};
