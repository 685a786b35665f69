#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Character;
class Renderer;
class SafeZone;
class Transformation;

/// The parent of a level's safe zones and red zones: they show exactly while the user is a disguised hider.
class SafeZoneManager : public Component {
public:
    /// Its child zones when not wired.
    std::vector<Ref<SafeZone>> safeZones;
    /// The first child renderer of each red zone among its children, when not wired.
    std::vector<Ref<Renderer>> redZones;

    /// The player last found, and its disguise.
    inline static Ref<Character> player;
    inline static Ref<::Transformation> transformation;

    void SetActiveSafeZones(bool active);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    /// The state asked last, for a manager without red zones to read it from.
    bool shown_ = true;
};
