#include "playtest/Monkey.h"

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Driver.h"
#include "playtest/Watch.h"

namespace playtest {
namespace {

/// Finger ids of their own, clear of the bot's and the taps'.
constexpr int kFirstFinger = 60;
constexpr int kFingers = 3;

/// The keys a player has. K and L are the developers' shortcuts to a won or lost level, which end it even while the
/// game is paused.
constexpr const char* kKeys[] = {"W", "A", "S", "D", "Up", "Left", "Down", "Right", "Space", "Escape"};

}  // namespace

Monkey::Monkey(Driver& driver, Watch& watch, uint64_t seed) : driver_(driver), watch_(watch), random_(seed) {}

void Monkey::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver_.Step(1);
        clock_ += Driver::kFrame;
        sinceLook_ += Driver::kFrame;
        if (sinceLook_ >= 0.25) {
            // Without a network the game waits on purpose, behind a notice with nothing to tap.
            watch_.Look(sinceLook_, outside_ || offline_);
            sinceLook_ = 0;
        }
    }
}

void Monkey::Command(const std::string& line) {
    driver_.Execute(line);
    // Commands step a frame or two of their own.
    clock_ += 2 * Driver::kFrame;
}

void Monkey::Play(double seconds) {
    const double end = clock_ + seconds;
    while (clock_ < end) OneAct();
    Restore();
}

void Monkey::OneAct() {
    const float roll = random_.Value();
    const Vec2 screen = Input::ScreenSize();
    const Vec2 anywhere(random_.Range(0.0f, screen.x - 1), random_.Range(0.0f, screen.y - 1));
    if (outside_) {
        // Back in front after a while; nothing else reaches an app in the background.
        if (roll < 0.3f) {
            Command("app foreground");
            outside_ = false;
        }
        Advance(random_.Range(6, 120));
        return;
    }
    if (roll < 0.35f) {
        // A button, as a finger that hits what it sees.
        const std::vector<std::string> buttons = UiSystem::ReachableButtons();
        if (!buttons.empty()) {
            Command("tap " + buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))]);
        }
    } else if (roll < 0.55f) {
        // Fingers down, moving, lifting, anywhere.
        const int finger = kFirstFinger + random_.Range(0, kFingers);
        if (!fingers_.count(finger)) {
            Input::PutTouchDown(finger, anywhere);
            fingers_.insert(finger);
        } else if (random_.Value() < 0.6f) {
            Input::MoveTouch(finger, anywhere);
        } else {
            Input::LiftTouch(finger, anywhere);
            fingers_.erase(finger);
        }
    } else if (roll < 0.63f) {
        Command(std::string("key ") + kKeys[random_.Range(0, static_cast<int>(std::size(kKeys)))]);
    } else if (roll < 0.75f) {
        if (random_.Value() < 0.25f) {
            Command("stick 0 0");
        } else {
            Command(fmt::format("stick {:.2f} {:.2f}", random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)));
        }
    } else if (roll < 0.8f) {
        static constexpr const char* kFills[] = {"fill", "nofill", "fail"};
        Command(std::string("ads ") + kFills[random_.Range(0, 3)]);
    } else if (roll < 0.84f) {
        offline_ = random_.Value() < 0.5f;
        Command(offline_ ? "network off" : "network on");
    } else if (roll < 0.86f) {
        Command("app background");
        outside_ = true;
    }
    Advance(random_.Range(1, 40));
}

void Monkey::Restore() {
    for (const int finger : fingers_) Input::LiftTouch(finger, Input::ScreenSize() * 0.5f);
    fingers_.clear();
    Command("stick 0 0");
    Command("app foreground");
    outside_ = false;
    Command("network on");
    offline_ = false;
    Command("ads fill");
    Advance(1);
}

}  // namespace playtest
