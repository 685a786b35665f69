#pragma once

#include <queue>
#include <string>

#include "engine/scene/Component.h"

class DragArea;

/// The look pad: a clear patch over most of the screen that one finger drags to turn the gameplay camera. It sits on
/// a `DragArea`, which holds the first finger that lands on it and ignores the others.
class RotationJoystick : public Component {
public:
    /// The share of the root canvas's width left free of the pad on its right.
    float width = 0;
    Ref<DragArea> dragArea;

    /// Set when it is created.
    inline static Ref<RotationJoystick> Instance;
    /// The drag's speed this frame: screen widths a second, the horizontal also shrunk by 1.25. Zero at rest.
    inline static Vec2 delta;
    inline static bool isPointerDown = false;

    /// Below this squared length a drag counts as none.
    static constexpr float kStillDrag = 5e-7f;

    bool Active() const { return Enabled(); }
    void SetActive(bool active) { SetEnabled(active); }

    void OnPointerDown(int pointer);
    void OnPointerUp(int pointer);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    int pointerId = -1;
    Vec2 lastPosition;
    std::queue<std::string> tmp;
};
