/*
 * Runs a bonus from its appearance to the removal of its last sprite. It leaves the field once, by
 * its lifetime or by a taker, and that first state stands. `startEndAnimation` then plays the
 * matching end in each view, and its last step empties the list of looks. `destroyBody` is a
 * separate call, and the bonus is gone when both are done.
 */
#include "arena/Bonus.h"

#include "arena/SidePictures.h"
#include "arena/SpriteEffects.h"

#include <string>

namespace quib {

namespace {

constexpr float sensorRadius = 1.2f;

constexpr Depth baseDepth{Batch::cubes, 8};
constexpr Vec2 baseAnchor{0.5f, 0.56f};
constexpr Vec2 backAnchor{0.5f, 0};
/// Lays the base flat on the floor: degrees, by whole metres from the view's left side.
constexpr float baseSkews[] = {0, 30, 23, 20, 12, 8, 0, -8, -12, -20, -23, -30};

constexpr float hoverHeight = 15; // design pixels
constexpr float hoverSeconds = 1;
constexpr float hoverEaseRate = 1.35f;

// Taken by a side.
constexpr float riseHeight = 50; // design pixels
constexpr float riseSeconds = 0.5f;
constexpr float stayUpSeconds = 0.36f;
constexpr float blinkDelay = 0.3f;
constexpr float baseFadeDelay = 0.4f;
constexpr float baseFadeSeconds = 0.25f;

// Taken by a ball, or expired.
constexpr float takenFadeDelay = 0.5f;
constexpr float expiredFadeDelay = 0.05f;
constexpr float fadeSeconds = 0.15f;
constexpr float expiredSplitterIconOpacity = 25;

// At 2.7 metres the column is 2 and the skew 23 degrees. Beyond the twelve columns it is 0.
float baseSkew(float metresFromLeft) {
    const auto column = static_cast<int>(metresFromLeft);
    return column >= 0 && column < std::ssize(baseSkews) ? baseSkews[column] : 0;
}

Ref<Action> fadeAfter(float delay) {
    return act::sequence({act::delay(delay), act::fadeOut(fadeSeconds)});
}

Sprite* addOverlay(Sprite& back, std::string_view frameName) {
    auto* overlay = back.add<Sprite>(0, frameName);
    overlay->setAnchor(anchor::lowerLeft);
    return overlay;
}

} // namespace

// The sensor is built on the body, so `m_body` must stay declared ahead of `m_sensor`.
Bonus::Bonus(const bonusParam& parameters, const MatchViews& views, b2World& world, Vec2 point,
             std::optional<int> landingPlace)
    : GameEntity(entityType), m_parameters(parameters), m_landingPlace(landingPlace),
      m_body(createBody(world, point)), m_sensor(*m_body, sensorRadius),
      m_lifetimeLeft(parameters.lifetime) {
    createFixture(*m_body, circleShape(parameters.radius));
    for (const MatchView& view : views)
        m_looks.push_back(makeLook(view, point));
}

Bonus::~Bonus() {
    destroyBody();
    removeBonusFromArena();
}

void Bonus::bonusUpdate(float dt) {
    if (isBonusOutOfGame())
        return;
    m_lifetimeLeft -= dt;
    if (m_lifetimeLeft <= 0)
        m_state = State::expired;
}

void Bonus::bonusIsTakenByPlayerID(int side) {
    if (isBonusOutOfGame())
        return;
    m_state = State::takenBySide;
    m_bonusTakenBy = side;
    for (const Look& look : m_looks)
        look.back->setFrame("takeBonusBack_" + std::to_string(getColorCode(side)) + ".png");
}

void Bonus::bonusIsTakenByBall() {
    if (!isBonusOutOfGame())
        m_state = State::takenByBall;
}

// Call it once the bonus has left the field: a state that is neither kind of taking plays the
// expiry.
void Bonus::startEndAnimation() {
    for (const Look& look : m_looks) {
        if (m_state == State::takenBySide)
            startMasterMove(look);
        else if (m_state == State::takenByBall)
            startBonusTakenWithoutMaster(look);
        else
            bonusTimeElapsed(look);
    }
}

void Bonus::destroyBody() {
    destroy(m_body);
}

void Bonus::setPaused(bool paused) {
    for (const Look& look : m_looks)
        look.back->setPaused(paused);
}

Bonus::Category Bonus::getBonusType() const {
    switch (m_parameters.type) {
    case bonusType::extraLife:
    case bonusType::wallProtection:
    case bonusType::featureEnergy:
    case bonusType::cubeBlast:
    case bonusType::coins:
    case bonusType::frozenEnemies:
        return Category::taker;
    case bonusType::ringSplit:
    case bonusType::fanSplit:
    case bonusType::allBallsSplit:
        return Category::splitter;
    // A type that is not listed counts as a field bonus, so on expiry only its back fades.
    default:
        return Category::field;
    }
}

Bonus::Look Bonus::makeLook(const MatchView& view, Vec2 point) const {
    const ArenaCoordinate floor = view.project(point);
    Look look;
    look.view = &view;
    look.base = view.addSprite(baseDepth, "takeBonusBase.png", baseAnchor);
    look.base->setSkewX(baseSkew(seenFrom(point, view.viewerSide()).x));
    // One above the floor's order, which cubes are sorted by, so the bonus is drawn in front of a
    // cube at the same depth.
    look.back = view.addSprite({Batch::cubes, floor.zOrder + 1}, "takeBonusBack.png", backAnchor);
    for (Sprite* sprite : {look.base.get(), look.back.get()}) {
        sprite->setPosition(view.place(floor));
        sprite->setScale(view.scale() * floor.scale * m_parameters.iconScale);
    }
    look.icon = addOverlay(*look.back, m_parameters.iconName);
    if (m_parameters.showsBadge)
        addOverlay(*look.back, "bonusMultiplier2.png");

    // Up and down take a second each. At a floor scale of 0.8 the bonus rises by 15 * 0.8 = 12.
    const auto hoverTo = [&](float lift) {
        return act::easeInOut(act::moveTo(hoverSeconds, view.place(floor, lift)), hoverEaseRate);
    };
    look.back->runAction(act::repeatForever({hoverTo(hoverHeight * floor.scale), hoverTo(0)}));
    return look;
}

void Bonus::startMasterMove(const Look& look) {
    // Measured from wherever the hover has brought the back, not from the floor.
    const Vec2 top = look.back->position() + Vec2(0, riseHeight) * look.view->scale();
    const Ref<Action> blink = act::sequence({act::delay(blinkDelay), blinkOut()});
    // The endless hover would otherwise go on moving the back against the rise.
    look.back->stopAllActions();
    // The clean-up comes after 0.5 + 0.36 = 0.86 seconds. The base has faded by 0.4 + 0.25 = 0.65,
    // so its fade is not cut off.
    look.back->runAction(
        {act::moveTo(riseSeconds, top), act::delay(stayUpSeconds), actionCleanUp()});
    look.back->runAction(blink);
    look.icon->runAction(blink);
    look.base->runAction({act::delay(baseFadeDelay), act::fadeOut(baseFadeSeconds)});
}

void Bonus::startBonusTakenWithoutMaster(const Look& look) {
    // The hover goes on under the fade, and the base stays unfaded until the clean-up at 0.65
    // seconds.
    look.back->runAction({fadeAfter(takenFadeDelay), actionCleanUp()});
    look.icon->runAction(fadeAfter(takenFadeDelay));
}

void Bonus::bonusTimeElapsed(const Look& look) {
    const Ref<Action> fade = fadeAfter(expiredFadeDelay);
    look.back->runAction({fade, actionCleanUp()});
    if (getBonusType() == Category::taker) {
        look.icon->runAction(fade);
        look.base->runAction(fade);
    } else if (getBonusType() == Category::splitter) {
        look.icon->setOpacity(expiredSplitterIconOpacity);
        look.icon->runAction(fade);
    }
}

// The call holds `this`, so it must not run once the bonus is destroyed. With several views, the
// first to finish clears the looks of all.
Ref<Action> Bonus::actionCleanUp() {
    return act::call([this] { removeBonusFromArena(); });
}

void Bonus::removeBonusFromArena() {
    // The member is emptied first, so a second call finds nothing to do, while the loop's own list
    // keeps the sprites alive until it ends. Icon and badge go with the back.
    for (const Look& look : std::exchange(m_looks, {})) {
        look.base->removeFromParent();
        look.back->removeFromParent();
    }
}

} // namespace quib
