#pragma once

#include "arena/MatchViews.h"
#include "arena/ProximityCircle.h"
#include "core/SpawnTickets.h"

namespace quib {

/// A cube: a heavy block that balls bounce off, until their hits have broken it.
class Box3d final : public GameEntity {
public:
    static constexpr auto entityType = gameEntityTypes::box;
    /// In the units of a ball's height.
    static constexpr float height = 40;

    /// `variant` is the angle that the pictures show a cube from, 0 for straight ahead.
    static const SpriteFrame& firstExplosionFrame(int variant);
    /// Shows `sprite`, lets it burst after `delay` seconds, and hides it again.
    static void playExplosion(Sprite& sprite, int variant, float delay);

    /// The cube is unseen until it is attached.
    Box3d(const MatchViews& views, const boxSpawnTicket& ticket, b2World& world);
    /// Takes the body, if it is left, and the sprites away.
    ~Box3d();

    /// Of cubes at one depth, those attached later are drawn in front.
    void attachBoxForView(int view);
    /// Whether this cube is to be attached before `other`: far rows first, then from the outside.
    bool compareByViewPortOrder(const Box3d& other, int view) const;

    /// Adds the cube's multiplier times `strength` to the damage, until the game is over.
    void hit(float strength);
    bool isDestroyed() const;
    /// Makes the cube explode, `destroyDelay` seconds from now. Only the first call acts.
    void setBoxOutOfGame(float destroyDelay = 0);
    bool isBoxOutOfGame() const { return m_outOfGame; }
    /// Not from inside the physics step.
    void destroyBody();
    /// Neither body nor explosion is left.
    bool isGone() const;

    /// Shows the cracks of the present damage.
    void updateSpritePosition();
    void gameOverPhysx() { m_gameOver = true; }
    /// Flies to the winner's place.
    void winnerAnimation();
    void onPause() { setPaused(true); }
    void onResume() { setPaused(false); }

private:
    /// The cube in one view.
    struct Look {
        const MatchView* view = nullptr;
        int variant = 0;
        Ref<Sprite> cube;
        Ref<Sprite> explosion;
    };

    Look makeLook(const MatchView& view, Color color) const;
    void setPaused(bool paused);
    void removeBoxFromArena();

    Vec2 m_point;
    int m_damageMultiplier;
    b2Body* m_body;
    BoxSensor m_sensor;
    std::vector<Look> m_looks;
    int m_damage = 0;
    int m_shownStage = 0;
    bool m_outOfGame = false;
    bool m_gameOver = false;
};

} // namespace quib
