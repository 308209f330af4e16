#pragma once

#include "arena/MatchViews.h"
#include "core/PaddlesSettings.h"

#include <functional>
#include <vector>

class b2Body;

namespace quib {

class Ball;

/// Energies are per cent of the gauge.
inline constexpr float fullEnergy = 100;

/// What a feature needs of the paddle that carries it.
struct FeatureContext {
    const MatchViews& views;
    b2Body& body;
    int side;
    Node& timers;                              ///< Its actions wait while the match is paused.
    std::function<void()> stopFeatureCallback; ///< A lasting feature went off.
};

/// The base of the four features: the rules of energy and reloading, and the care of the sprites.
///
/// A feature serves one paddle kind in one match. Destroying it takes all it added away again.
class PaddleFeature {
public:
    PaddleFeature(const PaddleFeature&) = delete;
    PaddleFeature& operator=(const PaddleFeature&) = delete;
    virtual ~PaddleFeature();

    const shipParameters& parameters() const { return m_parameters; }
    float readyThreshold() const { return m_parameters.featureThreshold; }
    float getFeatureEnergyPercentLeft() const { return m_energy; }
    /// Negative. It is the energy that a use needs, which may be more than it takes away.
    float getFeatureEnergyPercentIgnitionCost() const { return -readyThreshold(); }
    bool isFeatureRunning() const { return m_running; }
    bool couldBeLaunched() const;

    /// Only if `couldBeLaunched`.
    void turnFeatureOn();
    // These two do nothing unless the feature is running.
    void turnFeatureOff() { stop(Ending::released); }
    void featureCanceled() { stop(Ending::cancelled); }

    void addFeatureEnergyPercent(float percent);
    /// Once a frame, with the seconds for which the energy drains or recovers.
    void playerUpdate(float energyTime);

    virtual void updateSpritePosition() {}
    /// Also ends their animations.
    void hideSprites();
    void setPaused(bool paused);

protected:
    enum class Use { oneShot, lasting };
    enum class Ending { released, cancelled };

    /// `energy` is cut to the kind's start energy.
    PaddleFeature(const FeatureContext& context, const shipParameters& parameters, float energy,
                  Use use);

    /// The effect of a use that has been paid for.
    virtual void fire() = 0;
    /// A lasting feature's work in every frame.
    virtual void keepRunning() {}
    /// A lasting feature's end, the shields' as well as the magnet's. Its sprites are hidden for
    /// it.
    virtual void stopMagnet(Ending /*ending*/) {}

    const MatchViews& views() const { return m_context.views; }
    b2Body& body() const { return m_context.body; }
    int side() const { return m_context.side; }
    /// Of the paddle, in metres.
    Vec2 position() const;
    bool isPlayedByHuman() const;

    /// A hidden sprite that lives as long as the feature.
    Sprite* addSprite(const MatchView& view, Depth depth, std::string_view frameName, Vec2 anchor);
    /// The same for a picture that lies on the floor around the paddle, such as "imp" or "mag".
    Sprite* addFloorSprite(const MatchView& view, int zOrder, std::string_view picture);
    /// The factor on the size of pictures at the paddle, for one that is seen from `rotation`.
    /// Only those from the side follow the perspective: the others are drawn at their final size.
    static float perspective(int rotation, const ArenaCoordinate& point);

    /// Throws a ball away from the paddle, the harder the nearer it is. False if it cannot tell
    /// which way.
    bool applyBlastImpulse(Ball& ball) const;

private:
    void stop(Ending ending);
    void reload();
    void gunLoadedAgain() { m_loaded = true; }

    const FeatureContext& m_context;
    shipParameters m_parameters;
    Use m_use;
    float m_energy;
    bool m_loaded = true;
    bool m_running = false;
    Ref<Action> m_reload;
    std::vector<Ref<Sprite>> m_sprites;
};

} // namespace quib
