/*
 * Simulates a burst of particles on the processor and leaves the drawing to the painter. `restart`
 * schedules `advance`, which emits what is due, moves the living particles and drops the expired
 * ones. The scheduled call removes itself once the emission is over and the last particle has
 * gone.
 */
#include "engine/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Painter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <random>

namespace quib {
namespace {

/// The particles' own generator: effects must not change the course of a match.
class Dice {
public:
    template <class T>
    T draw(const Spread<T>& spread) {
        // Each component gets a factor of its own from -1 to 1: a mean of 90 with a variance of 20
        // and a factor of -0.5 gives 80.
        T value = spread.variance;
        if constexpr (std::is_same_v<T, float>)
            value *= m_unit(m_generator);
        else
            for (int i = 0; i < T::length(); ++i)
                value[i] *= m_unit(m_generator);
        return spread.mean + value;
    }

private:
    std::minstd_rand m_generator;
    std::uniform_real_distribution<float> m_unit{-1.0f, 1.0f};
};

} // namespace

ParticleSystem::ParticleSystem(std::string_view pictureFileName, const ParticleSettings& initial)
    : settings(initial), m_picture(pictureFile(pictureFileName)) {}

void ParticleSystem::restart() {
    m_particles.clear();
    // The defaults reserve 400 * 1 + 1 = 401 places, well under the capacity.
    m_particles.reserve(std::min(settings.capacity,
                                 static_cast<int>(settings.emissionRate * settings.duration) + 1));
    m_emissionLeft = settings.duration;
    m_owed = 0;
    // Replaces the call of a burst still under way, so the particles never advance twice a frame.
    schedule(frameInterval, [this](float dt) { advance(dt); });
}

void ParticleSystem::stop() {
    m_particles.clear();
    unschedule();
}

void ParticleSystem::advance(float dt) {
    // The last frame of emission counts only for the part that was left.
    const float emitting = std::min(dt, m_emissionLeft);
    m_emissionLeft -= emitting;
    // The fraction carries over: 6.4 particles due emit 6 and keep 0.4. Those due while the system
    // is full are lost, not postponed.
    for (m_owed += emitting * settings.emissionRate; m_owed >= 1; --m_owed)
        if (std::ssize(m_particles) < settings.capacity)
            emit();

    for (Particle& particle : m_particles) {
        particle.velocity += settings.gravity * dt;
        particle.position += particle.velocity * dt;
        particle.color += particle.colorRate * dt;
        particle.size += particle.sizeRate * dt;
        particle.spin += particle.spinRate * dt;
        particle.secondsLeft -= dt;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.secondsLeft <= 0; });
    if (m_particles.empty() && m_emissionLeft <= 0)
        unschedule();
}

void ParticleSystem::emit() {
    Dice& dice = Engine::get().singleton<Dice>();
    // The rates below divide by the life, so it lasts at least a frame.
    const float life = std::max(dice.draw(settings.life), frameInterval);
    const float angle = glm::radians(dice.draw(settings.angle));
    // Start and end are both clamped, which keeps the straight course between them in range.
    const auto color = glm::clamp(dice.draw(settings.startColor), 0.0f, 1.0f);
    const float size = std::max(dice.draw(settings.startSize), 0.0f);
    m_particles.push_back({
        .position = dice.draw(Spread<Vec2>{{}, settings.positionVariance}),
        .velocity = Vec2(std::cos(angle), std::sin(angle)) * dice.draw(settings.speed),
        .color = color,
        .colorRate = (glm::clamp(dice.draw(settings.endColor), 0.0f, 1.0f) - color) / life,
        .size = size,
        .sizeRate = (std::max(dice.draw(settings.endSize), 0.0f) - size) / life,
        .spin = 0,
        .spinRate = dice.draw(settings.endSpin) / life,
        .secondsLeft = life,
    });
}

void ParticleSystem::paint(Painter& painter, const Transform& toSurface) const {
    if (!m_particles.empty())
        painter.paint(*this, toSurface);
}

} // namespace quib
