#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Label;
class UiImage;

namespace Quenda::Crandle {

/// How many of the level's toys have reached their place.
class UIToy : public Component {
public:
    Ref<UiImage> toyImage;
    Ref<Label> txtCount;
    Ref<Label> txtTitle;
    Ref<::Canvas> canvas;
    int toyTargetCount = 0;

    void ToyCountChanged(int toyCount);

    void OnCreated() override;
    void OnActivated() override;
};

}  // namespace Quenda::Crandle
