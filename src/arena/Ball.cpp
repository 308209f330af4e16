#include "arena/Ball.h"

#include "arena/SidePictures.h"
#include "core/LevelSettings.h"

#include <algorithm>
#include <box2d/b2_world.h>
#include <glm/geometric.hpp>

namespace quib {

namespace {

constexpr float baseRadius = 0.3f; // metres, at size 1
constexpr float baseHeight = 30;
constexpr float sensorRadius = 1;
constexpr float targetSize = 0.75f;
constexpr float sizeRate = 0.1f; // a second, towards the target
/// Brakes the shot until its first apex.
constexpr float launchDamping = 8;
constexpr float speedUpFactor = 1.5f;
constexpr int freshUpdateCount = 4;
constexpr Vec2 towardsBottomSide{0, -1};

/// Updates between a launch and the first dot of its trail.
constexpr int trailDelay = 2;
constexpr int splitScreenTrailDelay = 1;

/// Launch heights suit the cannons as player one sees them, where the far ones stand higher.
/// This corrects them for player two's view: by that view's side, and by corner.
constexpr PerSide<PerSide<float>> secondViewHeightScales{{
    {1, 1, 1, 1},
    {1.5f, 1, 0.67f, 1},
    {1.5f, 1.5f, 0.67f, 0.67f},
    {1, 1.5f, 1, 0.67f},
}};

float getSeconfVpExtraHeightScale(const MatchView& secondView, int corner) {
    return secondViewHeightScales[secondView.viewerSide()][corner];
}

/// Columns beside the arena, a metre apart.
Vec2 parkPosition(int id) {
    constexpr int ballsPerColumn = 14;
    constexpr Vec2 firstPlace{20, 1};
    const int column = id / ballsPerColumn;
    return firstPlace + Vec2(column, id % ballsPerColumn);
}

} // namespace

Ball::Ball(const BallContext& context, int id)
    : GameEntity(entityType), m_context(context), m_id(id),
      m_body(createBody(context.world, parkPosition(id))),
      m_fixture(createFixture(*m_body, circleShape(baseRadius))), m_sensor(*m_body, sensorRadius),
      m_sprites(context.views.begin(), context.views.end()) {}

void Ball::cornerLaunchBall(const ballSpawnOptions& options, const bonusParam& bonus) {
    enterPlay(options);
    m_flight.inLaunchArc = true;
    m_flight.beforeFirstApex = true;
    m_flight.trailGrowing = true;
    m_flight.carriedBonus = bonus;
    m_body->SetLinearDamping(launchDamping);

    const MatchViews& views = m_context.views;
    for (int view = 0; view < views.count(); ++view) {
        const float heightScale =
            view == playerTwo ? getSeconfVpExtraHeightScale(views[view], options.cornerId) : 1;
        m_sprites[view].showLaunch(options.position, heightScale,
                                   views.isSplit() ? splitScreenTrailDelay : trailDelay);
    }
    updateSpritePosition();
}

void Ball::spreadBall(int owner, const ballSpawnOptions& options) {
    enterPlay(options);
    m_flight.lastToucher = owner;
    m_flight.previousToucher = owner;
    m_flight.freshUpdatesLeft = freshUpdateCount;
    m_body->SetLinearDamping(0);
    m_fixture->SetSensor(false);
    for (BallSprites& sprites : m_sprites)
        sprites.showOnField(options.position);
    updateSpritePosition();
}

void Ball::removeBallFromArena() {
    releaseFromMagnet();
    m_inPlay = false;
    m_flight.appliedOptions = {};
    m_fixture->SetSensor(true);
    place(parkPosition(m_id), Vec2(0));
    for (BallSprites& sprites : m_sprites)
        sprites.hide();
}

void Ball::ballUpdate(float dt) {
    m_bounce.ballUpdate(dt * m_flight.bonusTimeFactor);
    const float growth = sizeRate * dt;
    m_flight.size += std::clamp(targetSize - m_flight.size, -growth, growth);
    if (freshFromSplit())
        --m_flight.freshUpdatesLeft;
}

void Ball::updateSpritePosition() {
    showToucher();
    m_flight.height = m_bounce.getCurrentBallBounceHeightByAccumulatedTime();
    for (BallSprites& sprites : m_sprites)
        sprites.update(position(), m_flight.height, m_flight.size, m_flight.trailGrowing);

    if (m_flight.beforeFirstApex && m_bounce.isPastFirstApex())
        passFirstApex();
    if (inLaunchArc() && m_bounce.hasLanded())
        land();
    if (!inLaunchArc() && std::exchange(m_sensor.zOrderDirty, false)) {
        for (BallSprites& sprites : m_sprites)
            sprites.updateZOrder();
    }
    fitCircleToSize();
}

void Ball::updateTailPosition() {
    m_flight.height = m_bounce.getCurrentBallBounceHeightByAccumulatedTime();
    for (BallSprites& sprites : m_sprites)
        sprites.updateTrail(position(), m_flight.height);
}

void Ball::modifyBallSpeed() {
    const float speed = glm::length(velocity());
    if (speed < m_flight.currentMinSpeed)
        setSpeed(m_flight.currentMinSpeed);
    else if (speed > m_flight.currentMaxSpeed)
        setSpeed(m_flight.currentMaxSpeed);
}

Vec2 Ball::heading() const {
    // A ball left at rest would lie out of every paddle's reach, and in time such balls would stop
    // the launches.
    for (const Vec2 way : {velocity(), arenaCentre - position()}) {
        if (const Vec2 direction = withLength(way, 1); direction != Vec2(0))
            return direction;
    }
    return towardsBottomSide;
}

float Ball::getHeight() const {
    return m_flight.size * baseHeight;
}

void Ball::touchedBy(int side) {
    m_flight.previousToucher = std::exchange(m_flight.lastToucher, side);
}

void Ball::jumpTo(float peak) {
    m_bounce.populateBounce(m_bounce.getCurrentBallBounceHeightByAccumulatedTime(), peak);
}

void Ball::speedUp() {
    m_flight.currentMaxSpeed = m_flight.baseMaxSpeed * speedUpFactor;
    setSpeed(m_flight.currentMaxSpeed);
}

void Ball::holdByMagnet(int side, b2Joint& joint) {
    m_flight.magnetHolder = side;
    m_flight.magnetJoint = &joint;
    m_flight.currentMinSpeed = 0;
}

void Ball::releaseFromMagnet() {
    if (!m_flight.magnetJoint)
        return;
    m_context.world.DestroyJoint(std::exchange(m_flight.magnetJoint, nullptr));
    m_flight.magnetHolder = noSide;
    m_flight.currentMinSpeed = m_flight.baseMinSpeed;
}

void Ball::enterPlay(const ballSpawnOptions& options) {
    m_inPlay = true;
    m_flight = {};
    setBaseSpeeds(m_context.settings.getBallMinSpeed(), m_context.settings.getBallMaxSpeed());
    m_flight.size = options.startSize;
    m_sensor.zOrderDirty = false;
    m_bounce.newBallSpawn(options.startHeight, options.peakHeight);
    fitCircleToSize();
    place(options.position, options.velocity);
}

void Ball::place(Vec2 point, Vec2 velocity) {
    m_body->SetAwake(false); // drops a bumper's force, which would push a parked ball back in
    m_body->SetTransform(toBox2d(point), 0);
    m_body->SetLinearVelocity(toBox2d(velocity));
    m_body->SetAwake(true); // or it would keep the contacts of its old place
}

void Ball::setBaseSpeeds(float min, float max) {
    m_flight.currentMinSpeed = m_flight.baseMinSpeed = min;
    m_flight.currentMaxSpeed = m_flight.baseMaxSpeed = max;
}

void Ball::setSpeed(float speed) {
    m_body->SetLinearVelocity(toBox2d(heading() * speed));
}

void Ball::fitCircleToSize() {
    // The mass stays that of size 1, which the paddle features' powers are tuned for.
    m_fixture->GetShape()->m_radius = baseRadius * m_flight.size;
}

void Ball::showToucher() {
    // A ball that nobody holds any more keeps the colours it has.
    if (std::exchange(m_flight.shownToucher, lastToucher()) == lastToucher() ||
        lastToucher() == noSide)
        return;
    for (BallSprites& sprites : m_sprites)
        sprites.setColor(getColorCode(lastToucher()));
}

void Ball::passFirstApex() {
    m_flight.beforeFirstApex = false;
    m_body->SetLinearDamping(0);
    if (!carriesBonus())
        return;
    // A bonus glides down, for as long as it takes to reach its landing place.
    const bonusParam& bonus = m_flight.carriedBonus;
    const float bonusSpeedFactor = bonus.locationFactorA;
    setBaseSpeeds(m_flight.baseMinSpeed * bonusSpeedFactor,
                  m_flight.baseMaxSpeed * bonusSpeedFactor);
    m_flight.bonusTimeFactor = bonus.locationFactorB;
    // The bonus takes the trail's place for good.
    m_flight.trailGrowing = false;
    for (BallSprites& sprites : m_sprites)
        sprites.showCarriedBonus();
}

void Ball::land() {
    m_flight.inLaunchArc = false;
    if (carriesBonus()) {
        ballisOutOfGame();
        m_context.landingCallback({position(), m_flight.carriedBonus});
        return;
    }
    m_fixture->SetSensor(false);
    m_sensor.updateZorder();
    for (BallSprites& sprites : m_sprites)
        sprites.showLanding();
}

} // namespace quib
