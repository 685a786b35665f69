#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Label;
class UiImage;

/// The tooltip that tells of a power-up won with one of the first wins. It closes after a while or at a touch.
class UiReward : public Component {
public:
    Ref<Label> txtDescription;
    Ref<UiImage> image;
    /// One a power-up: sprint, eye, invisible.
    std::vector<Sprite> imagePrefabs;
    std::vector<std::string> descriptionPrefabs;
    /// Seconds shown.
    float time = 0;
    float timeShowRole = 3;

    void Show(int index);
    void Close() { Object().SetActive(false); }

    void OnFrame() override;
};
