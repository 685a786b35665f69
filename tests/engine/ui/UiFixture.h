#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

/// A run with a screen of a given size and one canvas to build on. Fingers are placed in canvas units.
class UiTest : public EngineTest {
protected:
    explicit UiTest(Vec2 screen = {1280, 720}) {
        Input::SetScreenSize(screen);
        canvas = &UiSystem::CreateCanvas("canvas");
    }

    /// A plain image, `size` big with its centre at `center` in canvas units from the bottom left.
    RectTransform& Box(SceneObject& parent, const char* name, Vec2 center, Vec2 size) {
        RectTransform& rect = UiSystem::AddElement(parent, name);
        rect.Place(Vec2(0), center, size);
        rect.pivot = Vec2(0.5f);
        rect.Object().Add<UiImage>();
        return rect;
    }

    /// A button that counts its taps in `taps[name]`.
    Button& CountingButton(SceneObject& parent, const char* name, Vec2 center, Vec2 size = {200, 100}) {
        Button& button = Box(parent, name, center, size).Object().Add<Button>();
        button.onClick.Subscribe(&button, [this, name] { ++taps[name]; });
        return button;
    }

    static Vec2 Screen(Vec2 canvasPoint) {
        const Vec2 pixels = canvasPoint * Canvas::Scale();
        return {pixels.x, Input::ScreenSize().y - pixels.y};
    }
    void Down(int finger, Vec2 at) {
        Input::PutTouchDown(finger, Screen(at));
        Step();
    }
    void Move(int finger, Vec2 at) {
        Input::MoveTouch(finger, Screen(at));
        Step();
    }
    void Up(int finger, Vec2 at) {
        Input::LiftTouch(finger, Screen(at));
        Step();
    }
    void Tap(Vec2 at, int finger = 1) {
        Down(finger, at);
        Up(finger, at);
    }

    SceneObject* canvas = nullptr;
    std::map<std::string, int> taps;
};
