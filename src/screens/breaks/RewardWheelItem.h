#pragma once

#include "engine/scene/Component.h"

class Label;

namespace Quenda::Crandle {

/// One value on the break's reel.
class RewardWheelItem : public Component {
public:
    Ref<Label> text;

    Ref<Label> Text() const { return text; }
};

}  // namespace Quenda::Crandle
