#include <SDL2/SDL.h>

#include <vector>

#include "RenderFixture.h"

namespace {

using WindowEventsTest = RenderTest;

/// A poll of the window after these events reached it, as the window manager sends them.
struct Poll {
    std::vector<SDL_WindowEventID> events;
    bool minimised;
    bool restored;
    bool minimisedAfter;
};

/// Window managers differ in what they send around iconifying: some restore with RESTORED, some only with SHOWN
/// (a map), and focus comes and goes on its own. Only iconifying and giving the window back count.
TEST_F(WindowEventsTest, IconifyingAndGivingBackAreToldOnceWhateverTheWindowManagerSends) {
    const std::vector<std::vector<Poll>> cases = {
        {{{SDL_WINDOWEVENT_MINIMIZED}, true, false, true}, {{SDL_WINDOWEVENT_RESTORED}, false, true, false}},
        {{{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}, true, false, true},
         {{SDL_WINDOWEVENT_FOCUS_LOST}, false, false, true},
         {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}, false, true, false}},
        {{{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false, false, false}},
        {{{SDL_WINDOWEVENT_FOCUS_LOST}, false, false, false}, {{SDL_WINDOWEVENT_FOCUS_GAINED}, false, false, false}},
        {{{SDL_WINDOWEVENT_MINIMIZED}, true, false, true},
         {{SDL_WINDOWEVENT_MINIMIZED}, false, false, true},
         {{SDL_WINDOWEVENT_MAXIMIZED}, false, true, false}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        for (size_t p = 0; p < cases[c].size(); ++p) {
            const Poll& poll = cases[c][p];
            for (const SDL_WindowEventID id : poll.events) {
                SDL_Event event{};
                event.type = SDL_WINDOWEVENT;
                event.window.event = static_cast<Uint8>(id);
                SDL_PushEvent(&event);
            }
            const WindowEvents told = window->PollEvents();
            SCOPED_TRACE(testing::Message() << "case " << c << ", poll " << p);
            EXPECT_EQ(told.minimised, poll.minimised);
            EXPECT_EQ(told.restored, poll.restored);
            EXPECT_EQ(window->IsMinimised(), poll.minimisedAfter);
        }
    }
}

}  // namespace
