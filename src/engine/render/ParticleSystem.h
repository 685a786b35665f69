#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/render/Renderer.h"

/// Puffs, sparkles and splashes: small quads that face the camera, thrown from the object's position within a cone
/// around its up axis. They move with game time in the frame step and draw from a random generator of their own, so
/// that they change nothing that play draws from. Whether one is alive is part of play (effects wait for it).
class ParticleSystem : public Renderer {
public:
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool looping = false;
    bool playOnActivate = true;
    /// Seconds that each particle lives.
    float startLifetime = 1;
    /// Units per second.
    float startSpeed = 4;
    /// In units across.
    float startSize = 0.5f;
    /// Its size at the end of its life, as a fraction of the start.
    float endSize = 1;
    Color startColor = kWhite;
    /// Fades to this by the end of its life.
    Color endColor = kWhite.WithAlpha(0);
    /// Particles a second while emitting.
    float emissionRate = 10;
    /// Thrown at the first step of each cycle.
    int burst = 0;
    /// Half the cone's opening, in degrees.
    float coneAngle = 25;
    /// How much of gravity pulls the particles.
    float gravityModifier = 0;
    int maxParticles = 500;
    /// Runs on unscaled time, as effects that must move while the game is paused do.
    bool useUnscaledTime = false;

    /// Raised once when it has stopped and its last particle has died.
    Signal<> OnStopped;

    ParticleSystem();

    void Play();
    /// Emits no more; with `clear`, also removes the living particles.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    /// Moves it on by that many seconds.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_; }
    /// Playing, or with particles left.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the present cycle.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = std::max(seconds, 0.0f); }

    void OnActivated() override;
    void OnFrame() override;

    ::Bounds Bounds() const override;
    RenderShape Shape(const ViewPoint& view) const override;
    /// A soft round dot where the material has no texture of its own.
    PropertySheet OverridesFor(int slot) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    float NextRandom();
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool reportedStop_ = true;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;
    uint64_t random_;
    mutable MeshData quads_;
};
