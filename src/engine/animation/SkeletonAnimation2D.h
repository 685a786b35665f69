#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton2D.h"
#include "engine/scene/Component.h"

/// Plays a flat skeleton's animations on numbered tracks and poses it each animation step. Later tracks override
/// what earlier ones key. The pose is plain data, for whatever draws it.
class SkeletonAnimation2D : public Component {
public:
    /// One slot as it is to be drawn this frame, in draw order.
    struct PosedSlot {
        /// Names a sprite of the skeleton's; good until the skeleton is replaced.
        std::string_view sprite;
        /// From the figure's space; the last row is (0, 0, 1).
        glm::mat3 transform{1};
        Color color = kWhite;
    };

    std::shared_ptr<const Skeleton2D> skeleton;

    /// Whether `Initialise` has run since the skeleton was set.
    bool HasState() const { return initialised_ && initialisedFor_ == skeleton.get(); }
    /// Takes the set-up pose and clears every track.
    void Initialise();

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    /// Plays the animation from its start on that track, replacing what played there. An unknown name is logged and
    /// clears the track.
    void SetAnimation(int track, std::string_view animation, bool loop);
    void ClearTrack(int track);
    /// The name playing on the track, or empty.
    std::string_view Current(int track) const;
    /// Seconds since the track's animation started, not wrapped.
    float TrackTime(int track) const;
    /// A track that holds no looping animation has reached its end.
    bool IsComplete(int track) const;

    /// Advances by `seconds` times the time scale and poses the figure.
    void Update(float seconds);
    const std::vector<PosedSlot>& Posed() const { return posed_; }

    /// The frame's animation step for every active player, on game time.
    static void StepAll();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    struct Track {
        const Skeleton2D::Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
    };

    struct Local {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1};
    };

    void Pose();

    const Skeleton2D* initialisedFor_ = nullptr;
    bool initialised_ = false;
    float timeScale_ = 1;
    std::vector<Track> tracks_;
    std::vector<Local> bones_;
    std::vector<glm::mat3> world_;
    std::vector<PosedSlot> posed_;
};
