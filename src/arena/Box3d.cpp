/*
 * Shows a cube in each view, counts its damage and bursts it. Its sprites are made unattached, so
 * that cubes can first be sorted with `compareByViewPortOrder` and then attached view by view. A
 * hit only adds damage: `updateSpritePosition` turns that into cracks, and `isDestroyed` reports
 * it without acting. The end takes two further calls, `setBoxOutOfGame` for the explosion and then
 * `destroyBody`, after which `isGone` tells when the burst is over.
 */
#include "arena/Box3d.h"

#include "core/GameState.h"

#include <algorithm>
#include <limits>
#include <string>

namespace quib {

namespace {

constexpr float halfExtent = 0.286875f; // metres
constexpr float sensorRadius = 1.2f;

/// A cube breaks above this.
constexpr int maxDamage = 100;
// Damage 45 shows stage 2, and from 80 on it stays at stage 4.
constexpr int damagePerStage = 20;
constexpr int lastDamageStage = 4;

/// How the cubes of one strip of the view are drawn.
struct Column {
    float end;   ///< Metres from the view's left side.
    int variant; ///< The angle that its pictures show a cube from.
    Vec2 anchor;
    bool flipped;
    float skew;
    float widthFactor;
};

// Sorted by `end` for the binary search in `makeLook`, and closed by infinity so that a cube far
// to the right still finds a column. At exactly 2.4 metres a cube falls into the next column,
// which ends at 3.2.
constexpr Column columns[] = {
    {1, 5, {0.49375f, 0.4840764f}, true, -10, 0.98f},
    {2.4f, 4, {0.496732f, 0.4840764f}, true, -8, 1.04f},
    {3.2f, 3, {0.4733333f, 0.4871795f}, true, -6, 1.06f},
    {4.6f, 2, {0.4733333f, 0.4871795f}, true, -3, 1.08f},
    {5.5f, 1, {0.5133333f, 0.4840764f}, true, -1, 1.1f},
    {6.5f, 0, {0.4866071f, 0.4840764f}, false, 0, 1.12f},
    {7, 1, {0.4866667f, 0.4840764f}, false, 1, 1.1f},
    {8.5f, 2, {0.5266666f, 0.4871795f}, false, 3, 1.08f},
    {10, 3, {0.5266666f, 0.4871795f}, false, 6, 1.06f},
    {11, 4, {0.503268f, 0.4840764f}, false, 8, 1.04f},
    {std::numeric_limits<float>::infinity(), 5, {0.50625f, 0.4840764f}, false, 10, 0.98f},
};

constexpr float cubeScale = 0.75f * 0.875f;
constexpr float explosionScale = 0.75f * 0.925f;

constexpr int firstExplosionStage = 2;
constexpr int lastExplosionStage = 16;
// Fifteen frames take 0.525 seconds, so the fade at 0.5 sets in during the last one.
constexpr float explosionSecondsPerFrame = 0.035f;
constexpr float explosionFadeDelay = 0.5f;
constexpr float explosionFadeSeconds = 0.4f;

constexpr int winnerPlace = 2;
constexpr int winnerZOrder = 111;
constexpr float winnerScale = 2;
constexpr float winnerFlightSeconds = 1.2f;
constexpr float winnerEaseRate = 1.2f;

enum class Series : char { damage = 'd', explosion = 'e' };

// Variant 3 with damage stage 2 gives `box3d_n3_d2.png`.
const SpriteFrame& cubeFrame(int variant, Series series, int stage) {
    return spriteFrame("box3d_n" + std::to_string(variant) + '_' + static_cast<char>(series) +
                       std::to_string(stage) + ".png");
}

Ref<Action> explosionAnimation(int variant) {
    std::vector<const SpriteFrame*> frames;
    for (int stage = firstExplosionStage; stage <= lastExplosionStage; ++stage)
        frames.push_back(&cubeFrame(variant, Series::explosion, stage));
    return act::animate(std::move(frames), explosionSecondsPerFrame);
}

} // namespace

const SpriteFrame& Box3d::firstExplosionFrame(int variant) {
    return cubeFrame(variant, Series::explosion, firstExplosionStage);
}

void Box3d::playExplosion(Sprite& sprite, int variant, float delay) {
    // Visible at once, so the sprite stands still in its present frame during the delay. With a
    // delay of 0.3 it bursts at 0.3, fades from 0.8 and is hidden at 1.2.
    sprite.setVisible(true);
    sprite.runAction({act::delay(delay), explosionAnimation(variant)});
    sprite.runAction(
        {act::delay(delay + explosionFadeDelay), act::fadeOut(explosionFadeSeconds), act::hide()});
}

Box3d::Box3d(const MatchViews& views, const boxSpawnTicket& ticket, b2World& world)
    : GameEntity(entityType), m_point(ticket.x, ticket.y),
      m_damageMultiplier(ticket.damageMultiplier), m_body(createBody(world, m_point)),
      m_sensor(*m_body, sensorRadius) {
    createFixture(*m_body, boxShape(Vec2(halfExtent)));
    for (const MatchView& view : views)
        m_looks.push_back(makeLook(view, ticket.color));
}

Box3d::~Box3d() {
    destroyBody();
    removeBoxFromArena();
}

// `view` counts in the order of the views given to the constructor. The explosion shares the
// cube's order and is added second, so it covers the cube.
void Box3d::attachBoxForView(int view) {
    const Look& look = m_looks[view];
    const int zOrder = look.view->project(m_point).zOrder;
    look.view->batch(Batch::cubes).addChild(look.cube, zOrder);
    look.view->batch(Batch::cubes).addChild(look.explosion, zOrder);
}

bool Box3d::compareByViewPortOrder(const Box3d& other, int view) const {
    const auto remoteness = [viewer = m_looks[view].view->viewerSide()](Vec2 point) {
        const Vec2 seen = seenFrom(point, viewer);
        // Pairs compare by depth first and by distance from the centre line second: in one row, a
        // cube 4 metres out comes before one 1 metre out.
        return std::pair(seen.y, std::abs(seen.x - arenaCentre.x));
    };
    return remoteness(m_point) > remoteness(other.m_point);
}

void Box3d::hit(float strength) {
    if (!m_gameOver) {
        // The fraction is dropped at each hit: a multiplier of 3 and a strength of 2.5 add 7.5, so
        // the damage goes from 0 to 7 and then to 14.
        m_damage = static_cast<int>(static_cast<float>(m_damage) +
                                    static_cast<float>(m_damageMultiplier) * strength);
    }
}

bool Box3d::isDestroyed() const {
    return m_damage > maxDamage;
}

void Box3d::setBoxOutOfGame(float destroyDelay) {
    if (std::exchange(m_outOfGame, true))
        return;
    for (const Look& look : m_looks) {
        look.cube->setVisible(false);
        playExplosion(*look.explosion, look.variant, destroyDelay);
    }
}

void Box3d::destroyBody() {
    destroy(m_body);
}

bool Box3d::isGone() const {
    // The explosions of all views start together, so the first stands for the rest. It is hidden
    // before the burst too, so a cube whose body is destroyed before `setBoxOutOfGame` counts as
    // gone at once.
    return !m_body && !m_looks.front().explosion->isVisible();
}

void Box3d::updateSpritePosition() {
    const int stage = std::min(m_damage / damagePerStage, lastDamageStage);
    // Stores the new stage and compares the old one, so frames are looked up only when the cracks
    // change.
    if (std::exchange(m_shownStage, stage) == stage)
        return;
    for (const Look& look : m_looks)
        look.cube->setFrame(cubeFrame(look.variant, Series::damage, stage));
}

void Box3d::winnerAnimation() {
    const Vec2 place = GameState::GetInstance()->getWinnerPositionById(winnerPlace);
    for (const Look& look : m_looks) {
        const ArenaCoordinate target = look.view->project(place);
        // The scale of one axis serves both, so the cube arrives without the view's stretch or its
        // column's width factor.
        const Vec2 scale(winnerScale * target.scale * look.view->scale().x);
        look.cube->setZOrder(winnerZOrder);
        for (const Ref<Action>& motion :
             {act::moveTo(winnerFlightSeconds, look.view->place(target)),
              act::scaleTo(winnerFlightSeconds, scale)})
            look.cube->runAction(act::easeIn(motion, winnerEaseRate));
    }
}

void Box3d::setPaused(bool paused) {
    for (const Look& look : m_looks) {
        look.cube->setPaused(paused);
        look.explosion->setPaused(paused);
    }
}

void Box3d::removeBoxFromArena() {
    for (const Look& look : m_looks) {
        look.cube->removeFromParent();
        look.explosion->removeFromParent();
    }
}

Box3d::Look Box3d::makeLook(const MatchView& view, Color color) const {
    const ArenaCoordinate floor = view.project(m_point);
    // Measured from this viewer's left side, so one cube may show different variants in two views.
    const Column& column = *std::ranges::upper_bound(
        columns, seenFrom(m_point, view.viewerSide()).x, {}, &Column::end);
    const auto makeSprite = [&](Series series, int stage, float scale) {
        Ref<Sprite> sprite = make<Sprite>(cubeFrame(column.variant, series, stage));
        sprite->setAnchor(column.anchor);
        sprite->setPosition(view.place(floor));
        sprite->setScale(view.scale() * floor.scale * scale * Vec2(column.widthFactor, 1));
        sprite->setFlipX(column.flipped);
        sprite->setSkewX(column.skew);
        sprite->setColor(color);
        return sprite;
    };
    Look look{&view, column.variant, makeSprite(Series::damage, 0, cubeScale),
              makeSprite(Series::explosion, firstExplosionStage, explosionScale)};
    look.explosion->setVisible(false);
    return look;
}

} // namespace quib
