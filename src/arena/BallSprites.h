#pragma once

#include "arena/MatchViews.h"

namespace quib {

/// A ball as one view shows it, with its shadow, its trail and the bonus that it may carry.
class BallSprites {
public:
    /// All hidden.
    explicit BallSprites(const MatchView& view);

    /// White, and above everything on the field. The trail starts to grow after `trailDelay`
    /// updates.
    void showLaunch(Vec2 point, float heightScale, int trailDelay);
    /// White, with its whole trail drawn together at `point`.
    void showOnField(Vec2 point);
    /// The bonus takes the place of the trail.
    void showCarriedBonus();
    /// The ball goes among the other things on the field.
    void showLanding();
    void hide();

    /// In the colour of a side or its team.
    void setColor(int colorCode);
    /// While `trailGrowing`, also shows one more dot of the trail. The ball's views share the flag,
    /// and the first to show its last dot ends the growth in all of them: so a second view keeps
    /// its trail one dot short.
    void update(Vec2 point, float height, float size, bool& trailGrowing);
    /// All that a sub-step needs which is not drawn. Returns the ball's lift in design pixels.
    float updateTrail(Vec2 point, float height);
    /// Sorts the ball by the depth of its last update.
    void updateZOrder();

private:
    static constexpr int trailLength = 14;

    void gatherAt(Vec2 point);
    void showTrail(bool shown);
    void growTrail(bool& trailGrowing);

    const MatchView* m_view;
    Sprite* m_fieldSprite;
    Sprite* m_arcSprite;
    std::array<Sprite*, trailLength> m_trailSprites{}; // the newest first
    Sprite* m_shadowSprite;
    Sprite* m_bonusSprite;
    ArenaCoordinate m_viewportPoint; // of the floor under the ball
    Vec2 m_position{0.0f};           // of the ball, in the view
    float m_heightScale = 1;
    int m_trailDelay = 0;
};

} // namespace quib
