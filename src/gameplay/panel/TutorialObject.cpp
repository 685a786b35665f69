/*
 * Fills in a hint label, either by the displayed level or from a given text; levels other than 1
 * and 2 keep the label's present text.
 */
#include "gameplay/panel/TutorialObject.h"

#include "engine/ui/Label.h"
#include "gameplay/props/Sensing.h"

void TutorialObject::SetBeginTutorial() {
    if (!textTutorial) return;
    const int level = Sensing::DisplayedLevel();
    if (level == 1) textTutorial->text = "Hide here";
    if (level == 2) textTutorial->text = "Check it";
}

void TutorialObject::SetBeginTutorial(const std::string& text) {
    if (!textTutorial) return;
    textTutorial->text = text.empty() ? "Transform here" : text;
}
