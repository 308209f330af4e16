/*
 * Adds two bars to the paddle's own body and two pictures to each view, and keeps the bars for as
 * long as the feature exists. Switching on shows the pictures and makes the bars solid; stopMagnet
 * turns the bars into sensors. As fixtures the bars move with the body by themselves, while
 * updateSpritePosition has to carry the pictures along.
 */
#include "paddles/PlayerFeatureSideProtection.h"

#include "core/SoundManager.h"
#include "paddles/PaddleFrame.h"

namespace quib {

namespace {

// Opposite corners of the right bar, in metres in the paddle's frame.
constexpr Vec2 barInner{1.0f, -0.2f};
constexpr Vec2 barOuter{2.2f, 0.2f};

constexpr float pictureScale = 0.5f;

struct ShieldPicture {
    std::string_view frame;
    Vec2 anchor;
    bool flipped = false;
};

struct ShieldPair {
    int zOrder;
    ShieldPicture pictures[2];
};

// By where the paddle appears.
constexpr PerSide<ShieldPair> shieldPairs{{
    {115, {{"p0protectRight.png", {0, 0}}, {"p0protectLeft.png", {1, 0}, true}}},
    {0,
     {{"p1protectLow.png", {-0.4166667f, 1.0157895f}},
      {"p1protectUp.png", {1.0888889f, -0.5588235f}}}},
    {1, {{"p2protectRight.png", {0, 0}}, {"p2protectLeft.png", {1, 0}, true}}},
    {0,
     {{"p1protectLow.png", {1.3666667f, 1.0157895f}, true},
      {"p1protectUp.png", {-0.1555556f, -0.5588235f}, true}}},
}};

} // namespace

PlayerFeatureSideProtection::PlayerFeatureSideProtection(const FeatureContext& context,
                                                         const shipParameters& parameters,
                                                         float energy)
    : PaddleFeature(context, parameters, energy, Use::lasting), GameEntity(entityType) {
    // Negating both corners turns the right bar, with x from 1 to 2.2 m, into the left one, from
    // -2.2 to -1 m. The depth is unchanged because it runs evenly from -0.2 to 0.2 m.
    m_bars = {createFixture(body(), boxInPaddleFrame(barInner, barOuter, side())),
              createFixture(body(), boxInPaddleFrame(-barInner, -barOuter, side()))};

    for (const MatchView& view : views()) {
        const ShieldPair& pair = shieldPairs[view.relative(side())];
        for (const ShieldPicture& picture : pair.pictures) {
            Sprite* sprite =
                addSprite(view, {Batch::cubes, pair.zOrder}, picture.frame, picture.anchor);
            sprite->setFlipX(picture.flipped);
            m_looks.push_back({&view, sprite});
        }
    }
}

PlayerFeatureSideProtection::~PlayerFeatureSideProtection() {
    // The body is the paddle's and outlives a change of feature, so bars left on it would stay
    // there.
    for (b2Fixture* bar : m_bars)
        body().DestroyFixture(bar);
}

void PlayerFeatureSideProtection::updateSpritePosition() {
    if (!isFeatureRunning())
        return;
    for (const auto& [view, sprite] : m_looks) {
        const ArenaCoordinate point = view->project(position());
        const float size = perspective(view->relative(side()), point) * pictureScale;
        // Both pictures of a pair are put on the paddle's own point; their anchors shift them to
        // either side.
        sprite->setPosition(view->place(point));
        sprite->setScale(view->scale() * size);
    }
}

void PlayerFeatureSideProtection::fire() {
    for (const Look& look : m_looks)
        look.sprite->setVisible(true);
    setSolid(true);
    if (isPlayedByHuman())
        SoundManager::GetInstance()->onProtectionOn();
}

void PlayerFeatureSideProtection::stopMagnet(Ending ending) {
    if (ending == Ending::released && isPlayedByHuman())
        SoundManager::GetInstance()->onProtectionOff();
    setSolid(false);
}

// A Box2D sensor still detects overlaps but pushes nothing back, so balls pass through the bars
// once the shields are switched off.
void PlayerFeatureSideProtection::setSolid(bool solid) {
    for (b2Fixture* bar : m_bars)
        bar->SetSensor(!solid);
}

} // namespace quib
