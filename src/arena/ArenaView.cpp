/*
 * Draws the arena with its goal lights in each view, and counts the entities on its square through
 * a physics body. The constructor adds the sprites view by view, so the looks kept for a side
 * stand in view order, and then calls restartGame to bring them to their starting state. A goal
 * sends sparks, a glow and a flash to the losing side in each view, but plays a single sound. The
 * spark slots are counted by side and shared between the views.
 */
#include "arena/ArenaView.h"

#include "arena/Shapes.h"
#include "arena/SidePictures.h"
#include "core/GameState.h"
#include "core/SoundManager.h"

#include <box2d/b2_contact.h>

namespace quib {

namespace {

struct Picture {
    std::string_view frame;
    Depth depth;
};

constexpr Picture cornerPictures[] = {
    {"arena_corner_1.png", {Batch::top, 4}},   {"arena_corner_1a.png", {Batch::nearCannons, 0}},
    {"arena_corner_0.png", {Batch::top, 4}},   {"arena_corner_0a.png", {Batch::nearCannons, 0}},
    {"arena_corner_3.png", {Batch::arena, 2}}, {"arena_corner_2.png", {Batch::arena, 2}},
};

/// By `sideColorFramesParent`.
constexpr Depth framePieceDepths[] = {{Batch::top, 7}, {Batch::nearCannons, 1}, {Batch::cubes, 2}};
constexpr Depth overlayDepth{Batch::arena, 3};
constexpr Depth backgroundDepth{Batch::layer, 1};

/// One row of pixels, stretched behind both halves of a split screen.
constexpr Vec2 fillerOrigin{-89, -372};
constexpr Vec2 fillerStretch{1, 3000};

constexpr float pulseInSeconds = 0.2f;
constexpr float pulseOutSeconds = 0.3f;

void addFiller(const MatchView& view) {
    Sprite* filler = view.addSprite(backgroundDepth, "fullBack.png", anchor::lowerLeft);
    filler->setPosition(fillerOrigin * view.scale());
    filler->setScale(fillerStretch * view.scale());
}

void addBackground(const MatchView& view, bool splitScreen) {
    Sprite* background = view.addArenaPicture(backgroundDepth, pictureFile("arenaBack.png"));
    if (splitScreen)
        cutAtMiddleLine(*background);
}

Sprite* addFrameMarkerToBatchNode(const MatchView& view, const FramePiece& piece) {
    return view.addArenaPicture(framePieceDepths[static_cast<int>(piece.parent)],
                                spriteFrame(piece.name));
}

} // namespace

// Plain and coloured pieces lie in the same places, so one set is hidden whenever the other is
// shown. The marker goes with the coloured set.
void ArenaView::SideLook::setMarked(bool marked) const {
    marker->setVisible(marked);
    for (int piece = 0; piece < piecesPerSide; ++piece) {
        coloredPieces[piece]->setVisible(marked);
        plainPieces[piece]->setVisible(!marked);
    }
}

ArenaView::ArenaView(const MatchViews& views, b2World& world)
    : GameEntity(entityType), m_body(createBody(world, arenaCentre)) {
    // The centre (6, 6) serves as the half extents too: a box reaching 6 m each way from the
    // centre covers exactly 0 to 12 on both axes.
    createFixture(*m_body, boxShape(arenaCentre));
    const Ref<Action> pulse =
        act::sequence({act::fadeIn(pulseInSeconds), act::fadeOut(pulseOutSeconds)});
    // Two pulses of 0.2 s in and 0.3 s out last one second and end at zero opacity, so nothing has
    // to switch the light off afterwards.
    m_goalPulses = act::sequence({pulse, pulse});

    if (views.isSplit())
        addFiller(views[playerOne]);
    for (const MatchView& view : views) {
        addBackground(view, views.isSplit());
        for (const Picture& corner : cornerPictures)
            view.addArenaPicture(corner.depth, spriteFrame(corner.frame));
        addSides(view);
    }
    // Up to here the lights have not been darkened, nor the coloured pieces hidden. The restart
    // does both, so it must come after the sprites of all views exist.
    restartGame();
}

void ArenaView::restartGame() {
    m_lightSlots = {};
    for (int side = 0; side < sideCount; ++side) {
        for (SideLook& look : m_sides[side]) {
            look.sparks.restartGame();
            look.setMarked(false);
            for (Sprite* light : {look.glow, look.goalFlash}) {
                // A fade still running from a late goal would go on changing the opacity after it
                // is set to zero, so the actions are stopped first.
                light->stopAllActions();
                light->setOpacity(0);
            }
            // Built afresh at each restart, because the side's colour can differ in the next game.
            // The plain pieces carry no colour and keep their frames. This reads the view through
            // the stored pointer, so the views must outlive this object.
            const SidePictures pictures(side, *look.view);
            look.marker->setFrame(pictures.overlay());
            look.goalFlash->setFrame(pictures.overlay());
            look.glow->setFrame(pictures.glow());
            for (int piece = 0; piece < piecesPerSide; ++piece)
                look.coloredPieces[piece]->setFrame(pictures.framePiece(piece));
        }
    }
}

void ArenaView::setPaused(bool paused) {
    for (const auto& looks : m_sides) {
        for (const SideLook& look : looks) {
            look.glow->setPaused(paused);
            look.goalFlash->setPaused(paused);
        }
    }
}

void ArenaView::startShowTheSideId(int side) {
    for (const SideLook& look : m_sides[side])
        look.setMarked(true);
}

// The slot moves on inside the loop: in a split screen, a goal that finds slot n uses n in the
// first view and the following one in the second, wrapping at slotCount. The sound is chosen by
// colour and not by side number, so a side that shares the bottom side's colour sounds like a loss
// of player one.
void ArenaView::launchGoalLight(int side, Vec2 point) {
    for (SideLook& look : m_sides[side]) {
        look.sparks.ballHitArenaEdge(point, m_lightSlots[side]);
        m_lightSlots[side] = (m_lightSlots[side] + 1) % WallSparks::slotCount;
        look.glow->runAction(m_goalPulses);
        look.goalFlash->runAction(m_goalPulses);
    }
    // The sound takes player one's part, also in split screen.
    if (getColorCode(side) == getColorCode(bottomSide))
        SoundManager::GetInstance()->onPlayerLostPoint();
    else
        SoundManager::GetInstance()->onEnemyLostPoint();
}

// Must run once for each view, in view order, since every call appends one look to each side.
void ArenaView::addSides(const MatchView& view) {
    const ArenaParameters& arena = ArenaSettings::getArenaParameters();
    const int viewer = view.viewerSide();
    // Two rounds, so that every side's colours and lights lie over all the plain pictures.
    for (int side = 0; side < sideCount; ++side) {
        SideLook& look = m_sides[side].emplace_back(SideLook{&view, WallSparks(view, side)});
        look.marker = view.addArenaPicture(overlayDepth, SidePictures(side, view).overlay());
        for (int piece = 0; piece < piecesPerSide; ++piece) {
            // The table holds two rows for each side and one column for each viewer: piece 1 of
            // side 3 is row 3 * 2 + 1 = 7.
            look.plainPieces[piece] = addFrameMarkerToBatchNode(
                view, arena.plainFramePieces[side * piecesPerSide + piece][viewer]);
        }
    }
    for (int side = 0; side < sideCount; ++side) {
        // The look that the first round has just appended for this same view.
        SideLook& look = m_sides[side].back();
        for (int piece = 0; piece < piecesPerSide; ++piece) {
            look.coloredPieces[piece] = addFrameMarkerToBatchNode(
                view, arena.coloredFramePieces[side * piecesPerSide + piece][viewer]);
        }
        const SidePictures pictures(side, view);
        look.glow = view.addArenaPicture(glowDepths.of(side, view), pictures.glow());
        look.goalFlash = view.addArenaPicture(overlayDepth, pictures.overlay());
    }
}

int ArenaView::countOnSquare(gameEntityTypes type) const {
    int count = 0;
    // A contact counts as soon as it exists, without asking whether the shapes touch. Each body
    // met here must belong to an entity, because its type is read straight away.
    for (b2ContactEdge* edge = m_body->GetContactList(); edge; edge = edge->next) {
        if (entityOf(*edge->other)->getEntityType() == type)
            ++count;
    }
    return count;
}

} // namespace quib
