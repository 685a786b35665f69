#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

/// Makes what the next scene will need (meshes, textures: all made once for the process) a piece a frame while the
/// splash's bar runs, so that the scene's own build later takes a moment instead of holding the bar still.
class ContentWarmer : public Component {
public:
    using Job = std::function<void()>;

    /// Run in order, one a frame once the splash has been on screen a while.
    std::vector<Job> jobs;
    /// Real seconds after its start before the first job. The splash's bar eases out: by 2 s it has gone nine
    /// tenths of its way, and a long frame after that moves it a hair instead of making it jump.
    float startAfter = 2;

    void OnStarted() override;
    void OnFrame() override;

    bool IsDone() const { return next_ >= jobs.size(); }

private:
    size_t next_ = 0;
    double startAt_ = 0;
};
