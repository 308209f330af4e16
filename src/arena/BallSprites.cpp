#include "arena/BallSprites.h"

#include <algorithm>

namespace quib {

namespace {

struct BallColor {
    std::string_view ball;
    std::string_view shadow;
    Color trail;
};

/// By colour index.
constexpr BallColor ballColors[] = {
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

constexpr float liftPerHeight = 1.5f;
constexpr float shadowScale = 0.8f;
constexpr float shadowFadePerLift = 2;
// A dot of the trail is smaller and fainter for each sub-step of its age.
constexpr float trailScale = 1.25f * 1.5f;
constexpr float trailShrink = 1.25f * 0.025f;
constexpr float trailFade = 9;

} // namespace

BallSprites::BallSprites(const MatchView& view)
    : m_view(&view), m_field(view.addSprite(fieldDepth, ballColors[white].ball, ballAnchor)),
      m_arc(view.addSprite(flightDepth, ballColors[white].ball, ballAnchor)),
      m_shadow(view.addSprite(shadowDepth, ballColors[white].shadow, shadowAnchor)),
      m_bonus(view.addSprite(flightDepth, "bonus_ball_spawn.png", bonusAnchor)) {
    float opacity = opaque;
    for (Sprite*& dot : m_trail) {
        dot = view.addSprite(trailDepth, "ballTrace.png");
        opacity -= trailFade;
        dot->setOpacity(opacity);
    }
    hide();
}

void BallSprites::showLaunch(Vec2 point, float heightScale, int trailDelay) {
    gatherAt(point);
    m_arc->setVisible(true);
    m_heightScale = heightScale;
    m_trailDelay = trailDelay;
    m_trailGrowing = true;
}

void BallSprites::showOnField(Vec2 point) {
    gatherAt(point);
    showLanding();
    showTrail(true);
}

void BallSprites::showCarriedBonus() {
    m_bonus->setVisible(true);
    showTrail(false);
}

void BallSprites::showLanding() {
    m_arc->setVisible(false);
    m_field->setVisible(true);
    m_heightScale = 1;
}

void BallSprites::hide() {
    for (Sprite* sprite : {m_field, m_arc, m_shadow, m_bonus})
        sprite->setVisible(false);
    showTrail(false);
}

void BallSprites::setColor(int colorIndex) {
    const BallColor& color = ballColors[colorIndex];
    m_field->setFrame(color.ball);
    m_shadow->setFrame(color.shadow);
    for (Sprite* dot : m_trail)
        dot->setColor(color.trail);
}

void BallSprites::update(Vec2 point, float height, float size) {
    const float lift = updateTrail(point, height);
    const float perspective = std::min(m_floorPoint.scale, 1.0f);
    // A ball stays round where the view's axes are scaled unequally.
    const float scale = perspective * std::max(m_view->scale().x, m_view->scale().y) * size;
    for (Sprite* sprite : {m_field, m_arc, m_bonus}) {
        sprite->setPosition(m_position);
        sprite->setScale(scale);
    }

    float dotScale = trailScale;
    for (Sprite* dot : m_trail) {
        dotScale -= trailShrink;
        dot->setScale(m_view->scale() * perspective * dotScale);
    }
    if (m_trailGrowing)
        growTrail();

    m_shadow->setPosition(m_view->place(m_floorPoint));
    m_shadow->setScale(scale * shadowScale);
    m_shadow->setOpacity(opaque - shadowFadePerLift * lift);
}

float BallSprites::updateTrail(Vec2 point, float height) {
    for (int dot = trailLength - 1; dot > 0; --dot)
        m_trail[dot]->setPosition(m_trail[dot - 1]->position());
    m_trail.front()->setPosition(m_position);

    m_floorPoint = m_view->project(point);
    const float lift = height * liftPerHeight * m_floorPoint.scale * m_heightScale;
    m_position = m_view->place(m_floorPoint, lift);
    return lift;
}

void BallSprites::updateZOrder() {
    m_field->setZOrder(m_floorPoint.zOrder);
}

void BallSprites::gatherAt(Vec2 point) {
    setColor(white);
    m_position = m_view->place(m_view->project(point));
    for (Sprite* dot : m_trail)
        dot->setPosition(m_position);
    m_shadow->setVisible(true);
}

void BallSprites::showTrail(bool shown) {
    m_trailGrowing = false;
    for (Sprite* dot : m_trail)
        dot->setVisible(shown);
}

void BallSprites::growTrail() {
    if (m_trailDelay-- > 0)
        return;
    (*std::ranges::find(m_trail, false, &Sprite::isVisible))->setVisible(true);
    m_trailGrowing = !m_trail.back()->isVisible();
}

} // namespace quib
