/*
 * Draws one paddle in one view as a stack of sprites, with a start icon where there is one. The
 * constructor picks depths and mirroring from where the paddle appears in the view; `dress` sets
 * what depends on the kind, and `place` projects the paddle's point and moves the stack there. The
 * hit sprites have no picture of their own: they borrow the highlight's frame, or the ice's while
 * frozen. `setFrozen` and `rescale` keep them in step with that.
 */
#include "paddles/PaddleSprites.h"

#include "arena/SpriteEffects.h"
#include "core/GameState.h"
#include "core/PaddlesSettings.h"

namespace quib {

namespace {

struct PartLook {
    // For the two hit parts this is just a starting frame, which `setFrozen` replaces.
    PaddleFrameSet frames;
    float scale;
    Depth own;
    Depth opposite; ///< From the side it is the same, except that the front parts are sorted.
};

// In the order of `PaddleSprites::Part`.
constexpr PartLook partLooks[] = {
    {PaddleFrameSet::bodyFront, 0.5f, {Batch::top, 11}, {Batch::cubes, 4}},
    {PaddleFrameSet::bodyBack, 0.5f, {Batch::top, 0}, {Batch::paddles, 1}},
    {PaddleFrameSet::highlightFront, 0.5f, {Batch::top, 12}, {Batch::cubes, 5}},
    {PaddleFrameSet::highlightBack, 0.5f, {Batch::top, 1}, {Batch::paddles, 2}},
    {PaddleFrameSet::highlightFront, 0.5f, {Batch::top, 12}, {Batch::cubes, 5}},
    {PaddleFrameSet::highlightBack, 0.5f, {Batch::top, 1}, {Batch::paddles, 2}},
    {PaddleFrameSet::iceFront, 1, {Batch::top, 13}, {Batch::cubes, 6}},
    {PaddleFrameSet::iceBack, 1, {Batch::top, 2}, {Batch::paddles, 3}},
    {PaddleFrameSet::shadow, 1, {Batch::paddles, 0}, {Batch::paddles, 0}},
};

// Indexed by the side at which the paddle appears. Left and right share one kind of picture, since
// the constructor flips the left one.
constexpr PerSide<PaddleViewKind> viewKinds = {PaddleViewKind::own, PaddleViewKind::side,
                                               PaddleViewKind::opposite, PaddleViewKind::side};
/// On top of the perspective, for a paddle that is seen from the side.
constexpr float spriteScale = 1.1111112f;

// An invisible paddle stays easier to make out for its own player than for the others.
constexpr float invisibleOwnOpacity = 95;
constexpr float invisibleOtherOpacity = 35;
// Multiplies the paddle's opacity, so the shadow fades with it: 95 becomes 61.75 for an invisible
// paddle in its own view.
constexpr float shadowOpacityFactor = 0.65f;

constexpr Depth iconDepth{Batch::layer, 22};
constexpr float iconScale = 1.35f;
constexpr float iconLift = 180; // design pixels, before the perspective

constexpr float freezeTime = 0.75f;
constexpr float thawTime = 0.25f;

// Lasts 0.35 s and leaves the sprite hidden. It shows the sprite itself, so it can start on a
// hidden one.
Ref<Action> hitFlash() {
    return act::sequence({act::show(), act::fadeIn(0.125f), act::fadeOut(0.225f), act::hide()});
}

// Two pulses in 0.65 s, ending hidden. There is no show step, so the caller has to make the sprite
// visible first.
Ref<Action> revealBlink() {
    return act::sequence({act::fadeIn(0.1f), act::fadeOut(0.18f), act::fadeIn(0.1f),
                          act::fadeOut(0.27f), act::hide()});
}

std::string_view startIconFrame(int side) {
    if (!GameState::GetInstance()->isPaddleControlledByPlayer(side))
        return "mMenuFreeGamesCntrAI.png";
    return side == bottomSide ? "mMenuFreeGamesCntrPlayer.png" : "mMenuFreeGamesCntrPlayer2.png";
}

float paddleOpacity(const shipParameters& parameters, int rotation) {
    if (!parameters.invisible)
        return opaque;
    return rotation == bottomSide ? invisibleOwnOpacity : invisibleOtherOpacity;
}

} // namespace

// Anchors and opacities are left to `dress`, which has to run before the paddle is shown.
PaddleSprites::PaddleSprites(const MatchView& view, int side, const shipParameters& parameters,
                             bool split)
    : m_view(&view), m_viewRotation(view.relative(side)), m_hitFlash(hitFlash()) {
    for (int part = 0; part < partCount; ++part) {
        const PartLook& look = partLooks[part];
        m_parts[part] =
            view.addSprite(m_viewRotation == bottomSide ? look.own : look.opposite,
                           parameters.frameName(look.frames, viewKinds[m_viewRotation]));
        m_parts[part]->setFlipX(m_viewRotation == leftSide);
    }
    if (split && m_viewRotation != bottomSide)
        m_startIcon = view.addSprite(iconDepth, startIconFrame(side));
}

void PaddleSprites::dress(const shipParameters& parameters) {
    for (int part = 0; part < partCount; ++part) {
        const PaddleFrameSet frames = partLooks[part].frames;
        m_parts[part]->setFrame(parameters.frameName(frames, viewKinds[m_viewRotation]));
        m_parts[part]->setAnchor(parameters.frameAnchors[m_viewRotation]);
    }
    const float opacity = paddleOpacity(parameters, m_viewRotation);
    for (const Part part :
         {bodyFrontSprite, bodyBackSprite, highlightFrontSprite, highlightBackSprite})
        m_parts[part]->setOpacity(opacity);
    m_parts[shadowSprite]->setOpacity(opacity * shadowOpacityFactor);
    // A flash or blink under way would otherwise go on showing the old kind's frame.
    for (const Part part : {hitFrontSprite, hitBackSprite})
        m_parts[part]->setVisible(false);
    // The hit parts copy their frames from the highlight or the ice, so this has to follow the
    // loop that changes those. It also applies the scale again.
    setFrozen(m_frozen);
}

void PaddleSprites::restart() {
    for (Sprite* sprite : m_parts) {
        sprite->stopAllActions();
        sprite->setVisible(true);
    }
    for (const Part part : {hitFrontSprite, hitBackSprite, iceFrontSprite, iceBackSprite})
        m_parts[part]->setVisible(false);
    // A match can be restarted while it is paused, and the ice parts would then stay paused.
    setPaused(false);
    setFrozen(false);
    updateZorder();

    if (m_startIcon) {
        m_startIcon->stopAllActions();
        // Stopping its blink midway can leave the icon partly faded.
        m_startIcon->setOpacity(opaque);
        m_startIcon->setVisible(true);
        m_startIconsActive = true;
    }
}

void PaddleSprites::hide() {
    for (Sprite* sprite : m_parts)
        stopAndHide(*sprite);
    if (m_startIcon)
        m_startIcon->setVisible(false);
}

void PaddleSprites::place(Vec2 point) {
    // Kept, because `rescale` and the sorting below need the point's scale and order, and
    // `rescale` also runs between placements.
    m_point = m_view->project(point);
    for (Sprite* sprite : m_parts)
        sprite->setPosition(m_view->place(m_point));
    // Seen from the front or back, the paddle keeps one size wherever it stands, so the scale set
    // by `dress` still holds.
    if (isSeenFromTheSide())
        rescale();

    // The flag is set only where an icon exists, so the pointer needs no check here. At a point
    // scale of 0.8 the icon is drawn at 1.08 and lifted by 144 design pixels.
    if (m_startIconsActive) {
        m_startIcon->setScale(m_view->scale() * (m_point.scale * iconScale));
        m_startIcon->setPosition(m_view->place(m_point, m_point.scale * iconLift));
    }
    // Sorts once per request. Only the front parts move among the cubes and balls; the back parts
    // keep their fixed depth, so a ball can be drawn between the two.
    if (std::exchange(m_reorderPending, false)) {
        for (const Part part :
             {bodyFrontSprite, highlightFrontSprite, hitFrontSprite, iceFrontSprite})
            m_parts[part]->setZOrder(m_point.zOrder);
    }
}

void PaddleSprites::rescale() {
    // At a point scale of 0.9 the perspective comes to about 1, so a body part with a factor of
    // 0.5 is drawn at half the view's scale.
    const float perspective = isSeenFromTheSide() ? m_point.scale * spriteScale : 1;
    const Vec2 scale = m_view->scale() * perspective;
    for (int part = 0; part < partCount; ++part)
        m_parts[part]->setScale(scale * partLooks[part].scale);

    if (!m_frozen)
        return;
    // The loop gave this part the highlight's factor of 0.5, but it now shows an ice frame, which
    // is drawn at 1.
    m_parts[hitFrontSprite]->setScale(m_parts[iceFrontSprite]->scale());
    if (isSeenFromTheSide())
        m_parts[hitBackSprite]->setScale(m_parts[iceBackSprite]->scale());
}

void PaddleSprites::setPaused(bool paused) {
    for (const Part part : {iceFrontSprite, iceBackSprite})
        m_parts[part]->setPaused(paused);
}

void PaddleSprites::blink() {
    for (const Part part : {hitFrontSprite, hitBackSprite}) {
        m_parts[part]->setVisible(true);
        m_parts[part]->setOpacity(0);
        m_parts[part]->runAction(revealBlink());
    }
}

void PaddleSprites::flash() {
    for (const Part part : {hitFrontSprite, hitBackSprite}) {
        // A new hit starts the flash over instead of adding a second one to it.
        m_parts[part]->stopAction(m_hitFlash);
        m_parts[part]->setVisible(false);
        m_parts[part]->runAction(m_hitFlash);
    }
}

void PaddleSprites::freeze() {
    // Done before the ice has faded in, so a hit during the fade already lights up the ice.
    setFrozen(true);
    for (const Part part : {iceFrontSprite, iceBackSprite}) {
        // Ends a thaw still under way, whose last step would hide the new ice.
        m_parts[part]->stopAllActions();
        m_parts[part]->setVisible(true);
        m_parts[part]->setOpacity(0);
        m_parts[part]->runAction(act::fadeIn(freezeTime));
    }
}

void PaddleSprites::thaw() {
    setFrozen(false);
    for (const Part part : {iceFrontSprite, iceBackSprite}) {
        // Ends an unfinished freeze, so that two fades do not fight over the opacity.
        m_parts[part]->stopAllActions();
        m_parts[part]->runAction({act::fadeOut(thawTime), act::hide()});
    }
}

// A hit lights up what it strikes: the highlight, or the ice around it.
void PaddleSprites::setFrozen(bool frozen) {
    // Set before the call to `rescale`, which reads it to choose the size of the hit parts.
    m_frozen = frozen;
    m_parts[hitFrontSprite]->setFrame(
        m_parts[frozen ? iceFrontSprite : highlightFrontSprite]->frame());
    m_parts[hitBackSprite]->setFrame(
        m_parts[frozen ? iceBackSprite : highlightBackSprite]->frame());
    rescale();
}

void PaddleSprites::removeStartIcon() {
    // The icon goes on following the paddle while it blinks, until `leaveStartIconBehind` clears
    // the flag.
    if (m_startIcon)
        m_startIcon->runAction(blinkOut());
}

} // namespace quib
