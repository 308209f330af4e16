/*
 * Runs a side's goal line, whose single fixture is a sensor while balls may cross and solid while
 * they may not. Two things close it: a protection that `edgeUpdate` counts down, and a wall that
 * stays until the game is over or restarted. A wall is first requested, then waits for the start,
 * and is closed by `turnWallActive`. The two exclude each other, since a wall ends a protection
 * and refuses new ones. Each view has its own pictures of the line, which follow these changes.
 */
#include "arena/ArenaEdge.h"

#include "arena/SidePictures.h"
#include "arena/SpriteEffects.h"
#include "core/SoundManager.h"

#include <box2d/b2_edge_shape.h>

namespace quib {

namespace {

/// Opacities of a side's light.
struct LightLevels {
    // For a side that is only being pointed out before it is a wall.
    float faint;
    // The steady light of a wall, to which each pulse returns.
    float wall;
};

/// By viewer side.
constexpr LightLevels lightLevels[] = {{40, 150}, {40, 100}, {60, 120}, {40, 100}};
// For viewer side 0 a pulse climbs from 150 to 200, for side 2 from 120 to 170.
constexpr float pulseLevel = 50; // on top of the wall's

constexpr float wallFadeSeconds = 0.25f;
constexpr float flashInSeconds = 0.125f;
constexpr float flashOutSeconds = 0.225f;

struct ProtectionLook {
    std::string_view frames[2];
    // The fourth place has no pictures of its own and shows those of the second, mirrored.
    bool flipped;
    Depth depth;
};

/// By where the side appears.
constexpr ProtectionLook protectionLooks[] = {
    {{"edge0protection0.png", "edge0protection1.png"}, false, {Batch::top, 9}},
    {{"edge1protection0.png", "edge1protection1.png"}, false, {Batch::arena, 6}},
    {{"edge2protection0.png", "edge2protection1.png"}, false, {Batch::arena, 6}},
    {{"edge1protection0.png", "edge1protection1.png"}, true, {Batch::arena, 6}},
};
constexpr float protectionOpacity = 115;
constexpr float blinkSecondsPerFrame = 0.1f;

constexpr SideDepths wallDepths{.own = {Batch::top, 8}, .other = {Batch::arena, 7}};

const LightLevels& levelsIn(const MatchView& view) {
    return lightLevels[view.viewerSide()];
}

b2EdgeShape lineOf(int side) {
    b2EdgeShape line;
    // Side 3 asks for corner 4, which `getCornerCoordinatesById` answers with corner 0, and so the
    // square closes.
    line.SetTwoSided(toBox2d(getCornerCoordinatesById(side)),
                     toBox2d(getCornerCoordinatesById(side + 1)));
    return line;
}

} // namespace

// The body stands at the origin, so the line's corner coordinates are world coordinates as they
// are. The flash is the same in every view and is built once, while the pulse depends on the
// viewer and belongs to the look.
ArenaEdge::ArenaEdge(const MatchViews& views, b2World& world, int side)
    : GameEntity(entityType), m_side(side),
      m_fixture(createFixture(*createBody(world, Vec2(0)), lineOf(side))),
      m_flash(act::sequence(
          {act::show(), act::fadeIn(flashInSeconds), act::fadeOut(flashOutSeconds), act::hide()})) {
    for (const MatchView& view : views)
        m_looks.push_back(makeLook(view));
    // Brings the new fixture and pictures to the same open, dark state as any later restart.
    restartGame();
}

void ArenaEdge::restartGame() {
    m_protectionLeft = 0;
    m_wallRequested = false;
    m_started = false;
    m_wallOn = false;
    m_fixture->SetSensor(true);
    for (const Look& look : m_looks) {
        const SidePictures pictures(m_side, *look.view);
        look.wall->setFrame(pictures.wall());
        // Stopped before the opacity is set, as a fade still running would overwrite it.
        look.wall->stopAllActions();
        look.wall->setOpacity(0);
        look.flash->setFrame(pictures.glow());
        stopAndHide(*look.flash);
        stopAndHide(*look.protection);
    }
}

void ArenaEdge::startShowTheSideId() {
    for (const Look& look : m_looks)
        look.wall->setOpacity(levelsIn(*look.view).faint);
}

void ArenaEdge::setPaused(bool paused) {
    // Only the blinking halts; the flash and the wall's light are not touched.
    for (const Look& look : m_looks)
        look.protection->setPaused(paused);
}

void ArenaEdge::edgeContact() {
    SoundManager::GetInstance()->onBallAndWallCollided();
    // A protected line has its own blinking picture, so a hit on it makes a sound but no light.
    if (isProtected())
        return;
    for (const Look& look : m_looks) {
        // A second hit during a flash starts it afresh instead of adding another on top.
        stopAndHide(*look.flash);
        look.flash->runAction(m_flash);
        look.wall->runAction(look.wallPulse);
    }
}

void ArenaEdge::setBonusProtectionFor(float seconds) {
    if (m_wallOn)
        return;
    // Asked before the time is set, because that time is what makes the line count as protected.
    // An extension thus does not start a second blink.
    if (!isProtected())
        activateBonusProtection();
    // Replaces what is left and does not add to it: a bonus of 5 seconds with 3 remaining leaves
    // 5.
    m_protectionLeft = seconds;
}

void ArenaEdge::edgeUpdate(float dt) {
    // The time left never drops below zero. A step that uses up the remainder exactly ends the
    // protection too.
    if (dt < m_protectionLeft)
        m_protectionLeft -= dt;
    else
        cancelEdgeProtection();
}

void ArenaEdge::cancelEdgeProtection() {
    // `edgeUpdate` gets here on each call without a protection. Leaving early keeps it from
    // turning a wall's fixture back into a sensor.
    if (!isProtected())
        return;
    m_protectionLeft = 0;
    deactivateBonusProtection();
}

void ArenaEdge::turnWallActive() {
    // Has to come first: ending a protection opens the line, which would undo the closing below.
    cancelEdgeProtection();
    m_wallOn = true;
    m_fixture->SetSensor(false);
    for (const Look& look : m_looks)
        look.wall->runAction(act::fadeTo(wallFadeSeconds, levelsIn(*look.view).wall));
}

void ArenaEdge::openWallAfterGameOver() {
    // `m_wallOn` stays set, so the wall is not asked for again before the next restart.
    m_fixture->SetSensor(true);
    for (const Look& look : m_looks) {
        look.wall->stopAllActions();
        look.wall->runAction(act::fadeOut(wallFadeSeconds));
    }
}

void ArenaEdge::activateBonusProtection() {
    m_fixture->SetSensor(false);
    for (const Look& look : m_looks) {
        look.protection->setVisible(true);
        look.protection->runAction(look.blink);
    }
}

void ArenaEdge::deactivateBonusProtection() {
    m_fixture->SetSensor(true);
    for (const Look& look : m_looks)
        stopAndHide(*look.protection);
}

ArenaEdge::Look ArenaEdge::makeLook(const MatchView& view) const {
    const SidePictures pictures(m_side, view);
    // Chosen by where the side appears to this viewer, so the same side has different pictures in
    // two views.
    const ProtectionLook& protection = protectionLooks[view.relative(m_side)];
    const std::vector blinkFrames{&spriteFrame(protection.frames[0]),
                                  &spriteFrame(protection.frames[1])};
    const float level = levelsIn(view).wall;
    // The blink and the pulse are kept with the look, to be run again for each protection and each
    // hit.
    Look look{
        .view = &view,
        .wall = view.addArenaPicture(wallDepths.of(m_side, view), pictures.wall()),
        .flash = view.addArenaPicture(glowDepths.of(m_side, view), pictures.glow()),
        .protection = view.addArenaPicture(protection.depth, *blinkFrames.front()),
        .blink = act::repeatForever({act::animate(blinkFrames, blinkSecondsPerFrame)}),
        .wallPulse = act::sequence(
            {act::fadeTo(flashInSeconds, level + pulseLevel), act::fadeTo(flashOutSeconds, level)}),
    };
    // The flash fades in from nothing, so it must not start out opaque.
    look.flash->setOpacity(0);
    look.protection->setFlipX(protection.flipped);
    look.protection->setOpacity(protectionOpacity);
    return look;
}

} // namespace quib
