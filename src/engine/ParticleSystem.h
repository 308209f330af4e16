#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

#include <glm/ext/vector_float4.hpp>

namespace quib {

/// A value drawn evenly from `mean - variance` to `mean + variance`.
template <class T>
struct Spread {
    T mean{};
    T variance{};

    Spread operator*(float factor) const { return {mean * factor, variance * factor}; }
};

/// How a burst looks. The defaults are a firework. Lengths are the system's own units.
struct ParticleSettings {
    using Rgba = glm::vec4; ///< Each from 0 to 1.

    int capacity = 1500;
    float duration = 1;       ///< Seconds of emission.
    float emissionRate = 400; ///< Particles a second.
    Vec2 positionVariance{0.0f};
    Vec2 gravity{0.0f, -90.0f};
    Spread<float> life{3.0f, 1.0f};
    Spread<float> angle{90.0f, 20.0f}; ///< Degrees, anticlockwise from the right.
    Spread<float> speed{180.0f, 50.0f};
    Spread<float> startSize{8.0f, 2.0f};
    Spread<float> endSize{8.0f, 2.0f};
    Spread<float> endSpin{}; ///< Degrees turned over a particle's life.
    Spread<Rgba> startColor{{0.65f, 0.65f, 0.65f, 1.0f}, {0.6f, 0.6f, 0.6f, 0.1f}};
    Spread<Rgba> endColor{{0.2f, 0.2f, 0.2f, 0.0f}, {0.1f, 0.1f, 0.1f, 0.0f}};
};

/// A burst of particles that move with this node. It starts stopped, and costs nothing while idle.
class ParticleSystem final : public Node {
public:
    struct Particle {
        Vec2 position, velocity;
        ParticleSettings::Rgba color, colorRate;
        float size, sizeRate;
        float spin, spinRate;
        float secondsLeft;
    };

    ParticleSystem(std::string_view pictureFileName, const ParticleSettings& initial);

    /// Drops the living particles and emits for the duration.
    void restart();
    /// Ends the emission and drops the living particles.
    void stop();

    const SpriteFrame& picture() const { return m_picture; }
    const std::vector<Particle>& particles() const { return m_particles; }

    /// Changes apply to the particles emitted from then on.
    ParticleSettings settings;

private:
    void advance(float dt);
    void emit();
    void paint(Painter& painter, const Transform& toSurface) const override;

    const SpriteFrame& m_picture;
    std::vector<Particle> m_particles;
    float m_emissionLeft = 0; // seconds
    float m_owed = 0;         // the fraction of a particle that is due
};

} // namespace quib
