/*
 * Gathers touches and keys as they are reported and turns them into one steady picture per frame.
 * Touch calls only queue events; Step drops the fingers lifted last frame, applies what it can of
 * the queue, carries the rest over and then settles the keys. The touch and key queries read that
 * result, which only Step changes.
 */
#include "engine/input/Input.h"

#include <strings.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/RunStatic.h"

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int id;
    Vec2 position;
};

struct KeyState {
    bool down = false;
    bool pressedSinceStep = false;
    bool held = false;
    bool pressed = false;
};

struct State {
    Vec2 screenSize{1280, 720};
    std::vector<TouchEvent> events;
    std::vector<Touch> touches;
    std::array<KeyState, kKeyCount> keys;
};

RunStatic<State> state;

void Queue(TouchEvent::Kind kind, int id, Vec2 fromTopLeft) {
    // Flipped by the height at the time of the call: on a screen 720 high, 100 from the top
    // becomes 620 from the bottom.
    state->events.push_back({kind, id, {fromTopLeft.x, state->screenSize.y - fromTopLeft.y}});
}

/// False when the event has to wait, so that every press and every release gets a frame of its own.
bool Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(state->touches, event.id, &Touch::id);
    if (touch == state->touches.end()) {
        if (event.kind == TouchEvent::Kind::Down) state->touches.push_back({event.id, event.position, {}, true});
        // A move or lift of a finger not listed is used up without effect.
        return true;
    }
    if (touch->began || touch->ended) return false;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->ended = event.kind == TouchEvent::Kind::Up;
    return true;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // In the order of Key, since the index found is cast straight to it.
    static constexpr std::array<const char*, kKeyCount> kNames{"W",     "A",     "S",      "D", "Up", "Left", "Down",
                                                               "Right", "Space", "Escape", "K", "L",  "Y",    "U"};
    for (size_t key = 0; key < kKeyCount; ++key) {
        if (strcasecmp(kNames[key], std::string(name).c_str()) == 0) return static_cast<Key>(key);
    }
    return std::nullopt;
}

namespace Input {

std::span<const Touch> Touches() {
    return state->touches;
}

// Points into the list, so it holds only until the next Step.
const Touch* FindTouch(int id) {
    const auto touch = std::ranges::find(state->touches, id, &Touch::id);
    return touch == state->touches.end() ? nullptr : &*touch;
}

bool AnyTouchBegan() {
    return std::ranges::any_of(state->touches, &Touch::began);
}

bool IsKeyHeld(Key key) {
    return state->keys[static_cast<size_t>(key)].held;
}

bool WasKeyPressed(Key key) {
    return state->keys[static_cast<size_t>(key)].pressed;
}

Vec2 ScreenSize() {
    return state->screenSize;
}

void SetScreenSize(Vec2 size) {
    state->screenSize = glm::max(size, Vec2(1));
}

void PutTouchDown(int id, Vec2 position) {
    Queue(TouchEvent::Kind::Down, id, position);
}

void MoveTouch(int id, Vec2 position) {
    Queue(TouchEvent::Kind::Move, id, position);
}

void LiftTouch(int id, Vec2 position) {
    Queue(TouchEvent::Kind::Up, id, position);
}

void SetKey(Key key, bool down) {
    KeyState& keyState = state->keys[static_cast<size_t>(key)];
    // Only a change from up to down counts, so repeated reports of a held key give one press.
    if (down && !keyState.down) keyState.pressedSinceStep = true;
    keyState.down = down;
}

void Step() {
    std::erase_if(state->touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : state->touches) touch = {touch.id, touch.position};

    std::vector<TouchEvent>& events = state->events;
    size_t waiting = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const TouchEvent event = events[i];
        const auto sameFinger = [&event](const TouchEvent& earlier) { return earlier.id == event.id; };
        // Once one event of a finger waits, its later ones wait too, which keeps their order. With
        // down, move and lift queued together, the first step shows the down, the second the move
        // and lift, and the third drops the touch.
        if (std::any_of(events.begin(), events.begin() + waiting, sameFinger) || !Apply(event)) {
            events[waiting++] = event;
        }
    }
    events.resize(waiting);

    for (KeyState& key : state->keys) {
        key.pressed = std::exchange(key.pressedSinceStep, false);
        // A key pressed and released between two steps still counts as held for one frame.
        key.held = key.down || key.pressed;
    }
}

}  // namespace Input
