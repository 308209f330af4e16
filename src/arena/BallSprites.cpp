/*
 * Draws one ball in one view with sprites that are made once and reused. A show call gathers them
 * at a starting point. After that `updateTrail` moves ball and trail on by one sub-step, and
 * `update` does the same and then places and sizes the sprites. Both leave their result in
 * `m_viewportPoint` and `m_position`, which the next sub-step and `updateZOrder` read, so one of
 * them has to run before the ball is sorted.
 */
#include "arena/BallSprites.h"

#include <algorithm>

namespace quib {

namespace {

struct OwnerColor {
    std::string_view ballFrame;
    std::string_view shadowFrame;
    Color trail;
};

/// By colour code.
constexpr OwnerColor ownerColors[] = {
    {"ball_0.png", "ballShadow_0.png", {23, 153, 150}},
    {"ball_1.png", "ballShadow_1.png", {141, 45, 214}},
    {"ball_2.png", "ballShadow_2.png", {251, 74, 0}},
    {"ball_3.png", "ballShadow_3.png", {216, 241, 108}},
    {"ball.png", "ballShadow.png", {255, 255, 255}},
};
constexpr int white = 4;

constexpr Vec2 ballAnchor{0.5f, 3.0f / 13};
constexpr Vec2 shadowAnchor{0.5f, 19.0f / 26};
constexpr Vec2 bonusAnchor{0.5f, 16.0f / 45};

constexpr Depth fieldDepth{Batch::cubes, 11};
constexpr Depth shadowDepth{Batch::cubes, 9};
constexpr Depth trailDepth{Batch::arena, 10};
constexpr Depth flightDepth{Batch::layer, 7};

constexpr double liftPerHeight = 1.5;
constexpr float shadowScale = 0.8f;
constexpr float shadowFadePerLift = 2;
// A dot of the trail is smaller and fainter for each sub-step of its age.
constexpr double trailScale = 1.25;
// At age 1 the factor is 1.475 and at age 14, the oldest dot, 1.15, both before `trailScale`.
constexpr double trailNewest = 1.5;
constexpr double trailShrink = 0.025;
constexpr float trailFade = 9;

} // namespace

BallSprites::BallSprites(const MatchView& view)
    : m_view(&view),
      m_fieldSprite(view.addSprite(fieldDepth, ownerColors[white].ballFrame, ballAnchor)),
      m_arcSprite(view.addSprite(flightDepth, ownerColors[white].ballFrame, ballAnchor)),
      m_shadowSprite(view.addSprite(shadowDepth, ownerColors[white].shadowFrame, shadowAnchor)),
      m_bonusSprite(view.addSprite(flightDepth, "bonus_ball_spawn.png", bonusAnchor)) {
    float opacity = opaque;
    for (Sprite*& dot : m_trailSprites) {
        dot = view.addSprite(trailDepth, "ballTrace.png");
        opacity -= trailFade;
        dot->setOpacity(opacity);
    }
    hide();
}

// Leaves the field sprite and the trail as they are, so the ball should be hidden before a launch.
void BallSprites::showLaunch(Vec2 point, float heightScale, int trailDelay) {
    gatherAt(point);
    m_arcSprite->setVisible(true);
    m_heightScale = heightScale;
    m_trailDelay = trailDelay;
}

void BallSprites::showOnField(Vec2 point) {
    gatherAt(point);
    showLanding();
    showTrail(true);
}

void BallSprites::showCarriedBonus() {
    m_bonusSprite->setVisible(true);
    showTrail(false);
}

void BallSprites::showLanding() {
    m_arcSprite->setVisible(false);
    m_fieldSprite->setVisible(true);
    m_heightScale = 1;
}

void BallSprites::hide() {
    for (Sprite* sprite : {m_fieldSprite, m_arcSprite, m_shadowSprite, m_bonusSprite})
        sprite->setVisible(false);
    showTrail(false);
}

void BallSprites::setColor(int colorCode) {
    const OwnerColor& color = ownerColors[colorCode];
    m_fieldSprite->setFrame(color.ballFrame);
    m_shadowSprite->setFrame(color.shadowFrame);
    for (Sprite* dot : m_trailSprites)
        dot->setColor(color.trail);
}

void BallSprites::update(Vec2 point, float height, float size, bool& trailGrowing) {
    const float viewportLift = updateTrail(point, height);
    // Where the projection's scale passes 1, the ball stops growing, while its lift still uses the
    // full scale.
    const float viewportScale = std::min(m_viewportPoint.scale, 1.0f);
    // A ball stays round where the view's axes are scaled unequally.
    const float maxScaleFactor = std::max(m_view->scale().x, m_view->scale().y);
    const float scale = viewportScale * maxScaleFactor * size;
    for (Sprite* sprite : {m_fieldSprite, m_arcSprite, m_bonusSprite}) {
        sprite->setPosition(m_position);
        sprite->setScale(scale);
    }

    for (int dot = 0; dot < trailLength; ++dot) {
        // A dot is one sub-step old at the least: the row's place 0 is the ball's own.
        const double age = dot + 1;
        const auto axisScale = [&](float factor) {
            return static_cast<float>(static_cast<double>(viewportScale) * factor * trailScale *
                                      (trailNewest - trailShrink * age));
        };
        m_trailSprites[dot]->setScale({axisScale(m_view->scale().x), axisScale(m_view->scale().y)});
    }
    if (trailGrowing)
        growTrail(trailGrowing);

    // Placed without the lift, so the shadow stays on the floor. At a lift of 30 it is 60 below
    // opaque.
    m_shadowSprite->setPosition(m_view->place(m_viewportPoint));
    m_shadowSprite->setScale(scale * shadowScale);
    m_shadowSprite->setOpacity(opaque - shadowFadePerLift * viewportLift);
}

float BallSprites::updateTrail(Vec2 point, float height) {
    // From the oldest to the newest, so that each dot takes its neighbour's place before that one
    // moves. The other way round, all would end at one point.
    for (int dot = trailLength - 1; dot > 0; --dot)
        m_trailSprites[dot]->setPosition(m_trailSprites[dot - 1]->position());
    // Still the ball's place of the last sub-step, so this has to come before `m_position` is
    // worked out anew.
    m_trailSprites.front()->setPosition(m_position);

    m_viewportPoint = m_view->project(point);
    // A height of 40 at a projection scale of 0.5 gives 40 * 1.5 * 0.5 = 30, times the height
    // scale of the launch.
    const float viewportLift =
        static_cast<float>(height * liftPerHeight * m_viewportPoint.scale) * m_heightScale;
    m_position = m_view->place(m_viewportPoint, viewportLift);
    return viewportLift;
}

void BallSprites::updateZOrder() {
    m_fieldSprite->setZOrder(m_viewportPoint.zOrder);
}

void BallSprites::gatherAt(Vec2 point) {
    setColor(white);
    m_position = m_view->place(m_view->project(point));
    // Otherwise the trail would start out from where the ball was last.
    for (Sprite* dot : m_trailSprites)
        dot->setPosition(m_position);
    m_shadowSprite->setVisible(true);
}

void BallSprites::showTrail(bool shown) {
    for (Sprite* dot : m_trailSprites)
        dot->setVisible(shown);
}

void BallSprites::growTrail(bool& trailGrowing) {
    // With a delay of 2, two calls pass and the third shows the first dot. At least one dot must
    // still be hidden while the flag is set, as the search below relies on finding it.
    if (m_trailDelay-- > 0)
        return;
    (*std::ranges::find(m_trailSprites, false, &Sprite::isVisible))->setVisible(true);
    trailGrowing = !m_trailSprites.back()->isVisible();
}

} // namespace quib
