/*
 * Simulates particles on the processor and turns them into quads that face the camera. Each frame
 * `OnFrame` passes game or real time to `Simulate`, which ages and moves the living particles,
 * removes the expired ones and then adds new ones through `Emit` and `Spawn`. `Play` only sets
 * state that the next step acts on, so the burst comes from `Simulate`, as does the stop signal.
 * `Shape` rebuilds one buffer of quads from the particles for the view it is given.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/RunStatic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {

// Every system gets its own sequence, numbered in the order they are made within the run.
RunStatic<uint64_t> systemsMade;

constexpr int kDotSize = 32;

const std::shared_ptr<const Texture>& SoftDot() {
    static const std::shared_ptr<const Texture> dot = [] {
        Image image(kDotSize, kDotSize);
        for (int y = 0; y < kDotSize; ++y) {
            for (int x = 0; x < kDotSize; ++x) {
                // Distance from the middle, where 1 is half the image's width. Alpha is full up to
                // 0.55 and falls evenly to 0 at 1, so at 0.775 it is half.
                const float d = glm::length((Vec2(x, y) + 0.5f) / (kDotSize * 0.5f) - 1.0f);
                const float alpha = 1 - Clamp01((d - 0.55f) / 0.45f);
                image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(alpha * 255)});
            }
        }
        return std::make_shared<const Texture>(std::move(image), Texture::Filter::Linear, Texture::Wrap::Clamp,
                                               Texture::Keep::DrawnOnly);
    }();
    return dot;
}

}  // namespace

// Setting the lowest bit keeps the seed from being zero, a state that xorshift could never leave.
ParticleSystem::ParticleSystem() : random_(0x9E3779B97F4A7C15ull * (++*systemsMade) | 1) {
    SetSharedMaterial(DefaultSpriteMaterial());
    castShadows = false;
    receiveShadows = false;
}

float ParticleSystem::NextRandom() {
    // xorshift64*: quick and of its own, apart from the game's generator.
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, which a float holds
    // exactly.
    return static_cast<float>((random_ * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
}

void ParticleSystem::Play() {
    // A fresh start drops the fraction of a particle still owed; calling this while playing keeps
    // it.
    if (!playing_) owed_ = 0;
    playing_ = true;
    reportedStop_ = false;
    // Thrown at the next step, so that a recipe may still set the burst after adding the system.
    if (time_ == 0) burstDue_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    burstDue_ = false;
    // Back at zero, the next `Play` finds a new cycle and makes its burst due.
    time_ = 0;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond `maxParticles` are dropped, not put off to a later step.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const float turn = NextRandom() * 2 * kPi;
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them at its axis. At 25 degrees the cosine runs from 1 down to about 0.906.
    const float tilt = std::acos(1 - NextRandom() * (1 - std::cos(coneAngle * kDegToRad)));
    const Vec3 local{std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn)};
    const float scale = Object().WorldScale().x;
    Particle particle;
    particle.position = Object().Position();
    particle.velocity = Object().DirectionToWorld(local) * startSpeed * scale;
    // The floor keeps `age / lifetime` in `Shape` from dividing by zero.
    particle.lifetime = std::max(startLifetime, 1e-3f);
    particle.size = startSize * scale;
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += kGravity * gravityModifier * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Removing the dead before emitting frees their places under `maxParticles` for this step's
    // new particles, which first move in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing_) {
        if (burstDue_) Emit(burst);
        burstDue_ = false;
        owed_ += emissionRate * seconds;
        // Only whole particles are thrown and the rest is carried over: at a rate of 10 and steps
        // of 0.0625 s, 0.625 is owed, then 1.25, which throws one and keeps 0.25.
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        time_ += seconds;
        if (time_ >= duration) {
            if (looping) {
                // The overshoot counts towards the next cycle: with a duration of 1, 1.05 becomes
                // 0.05. A step that spans several cycles still throws one burst. The floor keeps
                // `fmod` from a zero divisor.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                Emit(burst);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    if (!IsAlive() && !reportedStop_) {
        // Set before the signal is raised, so that a handler that calls `Play` arms the next
        // report instead of having it overwritten.
        reportedStop_ = true;
        OnStopped.Raise();
    }
}

void ParticleSystem::OnActivated() {
    if (playOnActivate) Play();
}

void ParticleSystem::OnFrame() {
    Simulate(useUnscaledTime ? Time::RealDelta() : Time::Delta());
}

::Bounds ParticleSystem::Bounds() const {
    if (particles_.empty()) return ::Bounds::Around(Object().Position(), Vec3(0));
    ::Bounds bounds = ::Bounds::Empty();
    float largest = 0;
    for (const Particle& particle : particles_) {
        bounds.Include(particle.position);
        // A full size is more than enough padding, since a quad's corner lies about 0.71 of its
        // size from its centre.
        largest = std::max(largest, particle.size * std::max(1.0f, endSize));
    }
    return {bounds.min - largest, bounds.max + largest};
}

RenderShape ParticleSystem::Shape(const ViewPoint& view) const {
    // The returned shape points at this member, so the next call overwrites the quads of the last
    // one.
    quads_ = {};
    const Vec3 right = view.rotation * kRight;
    const Vec3 up = view.rotation * kUp;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        const float half = particle.size * Lerp(1.0f, endSize, t) * 0.5f;
        const Color color = Lerp(startColor, endColor, t);
        const auto first = static_cast<uint32_t>(quads_.positions.size());
        for (int corner = 0; corner < 4; ++corner) {
            // Bit 0 picks right and bit 1 picks up, so corners 0 to 3 are bottom left, bottom
            // right, top left and top right. The indices below wind both triangles clockwise as
            // the camera sees them.
            const Vec2 c{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f};
            quads_.positions.push_back(particle.position + (right * c.x + up * c.y) * half);
            quads_.normals.push_back(-(view.rotation * kForward));
            quads_.colors.push_back(color);
            quads_.uvs.emplace_back(c * 0.5f + 0.5f);
        }
        for (uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) quads_.indices.push_back(first + i);
    }
    return {nullptr, &quads_, Mat4(1)};
}

PropertySheet ParticleSystem::OverridesFor(int slot) const {
    PropertySheet overrides;
    const std::vector<MaterialPtr>& materials = SharedMaterials();
    const bool textured =
        slot < static_cast<int>(materials.size()) && materials[slot] && materials[slot]->MainTexture();
    if (!textured) overrides.SetTexture(Material::kMainTex, SoftDot());
    // Laid over last, so that a texture set in a property block wins over the dot.
    overrides.Overlay(Renderer::OverridesFor(slot));
    return overrides;
}
