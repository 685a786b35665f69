#pragma once

#include <string>

#include "gameplay/panel/TutorialLookCamera.h"

/// The hint over a usable object or a safe zone.
class TutorialObject : public TutorialLookCamera {
public:
    /// "Hide here" on the first displayed level, "Check it" on the second; otherwise the text stays.
    void SetBeginTutorial();
    /// That text, or "Transform here" for none.
    void SetBeginTutorial(const std::string& text);
};
