#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

/// Screen pixels of the smallest button side a fingertip still hits.
inline constexpr float kFingertipPixels = 30;

/// Every label in view holds its text within its box: the text is drawn unclipped, so one that runs over spills
/// onto its neighbours or off its panel.
inline void ExpectTextsWithinTheirBoxes(const std::string& shot) {
    // Reference units of give, for the outline's stroke.
    constexpr float kSlack = 4;
    UiSystem::Layout();
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (!label->IsActiveAndEnabled() || label->text.empty()) continue;
        const Vec2 box = label->Rect()->Size();
        const Vec2 used = label->Layout().size;
        EXPECT_TRUE(used.x <= box.x + kSlack && used.y <= box.y + kSlack)
            << shot << ": \"" << label->text << "\" takes " << used.x << " x " << used.y << " in " << box.x << " x "
            << box.y;
    }
}

/// Every button a finger can reach now lies wholly on the screen, clear of every other, and is big enough for a
/// fingertip, and every text fits its box; `shot` names the screen in the failures. Buttons in `anySize` may be
/// smaller.
inline void ExpectLaidOutForAFinger(const std::string& shot, const std::set<std::string>& anySize = {}) {
    ExpectTextsWithinTheirBoxes(shot);
    // Reference units of give, for outlines that meet.
    constexpr float kSlack = 2;
    const Vec2 canvas = Canvas::Size();
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const std::string& name : UiSystem::ReachableButtons()) {
        const std::optional<Rect> box = UiSystem::ReachableButtonArea(name);
        ASSERT_TRUE(box) << name;
        boxes.emplace_back(name, *box);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [name, box] = boxes[i];
        const bool inside = box.x >= -kSlack && box.y >= -kSlack && box.Max().x <= canvas.x + kSlack &&
                            box.Max().y <= canvas.y + kSlack;
        EXPECT_TRUE(inside) << shot << ": " << name << " runs off the screen";
        if (!anySize.contains(name)) {
            EXPECT_GE(std::min(box.width, box.height) * Canvas::Scale(), kFingertipPixels)
                << shot << ": " << name << " is too small to tap";
        }
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Rect& other = boxes[j].second;
            const float across = std::min(box.Max().x, other.Max().x) - std::max(box.x, other.x);
            const float up = std::min(box.Max().y, other.Max().y) - std::max(box.y, other.y);
            EXPECT_FALSE(across > kSlack && up > kSlack) << shot << ": " << name << " overlaps " << boxes[j].first;
        }
    }
}
