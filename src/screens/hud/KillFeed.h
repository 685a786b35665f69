#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Character;
class Label;

namespace Quenda::Crandle {

/// Lines that tell who was caught or knocked down; the newest on top, older ones drifting down as they fade.
class KillFeed : public Component {
public:
    /// A label under the feed that the lines are copied from.
    TemplateOf<Label> prefab;
    /// How quickly the lines settle, per second.
    float speed = 2;
    std::vector<Ref<Label>> pool;
    std::unordered_set<Ref<Label>> actives;

    void OnCharacterDie(Ref<Character> character);
    void AddMessage(std::string message);
    Ref<Label> GetNewMessageObject();
    void ReturnItem(Ref<Label> label);

    void OnStarted() override;
    void OnLateFrame() override;
};

}  // namespace Quenda::Crandle
