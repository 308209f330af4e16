/*
 * Builds a button from a normal and a pressed picture that share one frame and differ in their
 * plate and highlights. On both it lays a plate, a name and the paddle in separate layers, and for
 * player one an upgrade mark. The sprites are kept in lists that span both pictures, so a change
 * of paddle, name or mark reaches the one on show and the one that waits. The constructor must
 * fill these lists before it calls the methods that walk them.
 */
#include "ui/PaddleButton.h"

#include "core/GameState.h"
#include "core/PaddlesSettings.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

struct Look {
    std::string_view frame;
    std::string_view plate;
    std::string_view name;
    Vec2 paddlePosition;
};

/// By player.
constexpr std::array<Look, playerCount> looks{{
    {"menuPaddleFrame0.png", "menuPaddleBack0.png", "menuPaddleName0.png", {136, 160}},
    {"menuPaddleFrame1.png", "menuPaddleBack1.png", "menuPaddleName1.png", {136, 167}},
}};

constexpr Vec2 playerOnePlace{107, 112};
constexpr float playerPitch = 155; // player two's button stands on player one's

// The frame picture is twice as large as the touch box, and centred on it.
constexpr Vec2 touchBox{150, 150};
constexpr Vec2 frameCorner{-75, -75};
constexpr Vec2 frameCentre{150, 150};
constexpr Vec2 plateCentre{136, 160};
constexpr float dimPlateOpacity = 150;
constexpr float paddleScale = 0.4f;
constexpr float pressedHighlightOpacity = 155;

constexpr float markLowOpacity = 155;
constexpr float markRise = 0.75f; // seconds
constexpr float markFall = 1.25f;

Placement placementOf(int player) {
    Placement placement = UiLayout().uniform({playerOnePlace});
    // A lowered layout would push the lower button over the edge of the screen.
    const float lowest = std::max(placement.position.y, touchBox.y / 2 * placement.scale.y);
    // If the layout puts the place at y = 60 with scale 1, the limit of 75 wins, so player one's
    // button goes to 75 and player two's to 230.
    placement.position.y = lowest + static_cast<float>(player) * playerPitch * placement.scale.y;
    return placement;
}

} // namespace

PaddleButton::PaddleButton(int player, PressedPlate pressedPlate, std::function<void()> onClick)
    : Button(looks[player].frame, looks[player].frame, std::move(onClick)), m_player(player) {
    setContentSize(touchBox);
    placementOf(player).applyTo(*this);
    decorate(normalPicture(), dimPlateOpacity, false);
    decorate(pressedPicture(), pressedPlate == PressedPlate::lit ? opaque : dimPlateOpacity, true);
    updadePaddleForPlayer();
    setNameVisible(false);
    hideUpgradeMark();
}

void PaddleButton::decorate(Sprite& picture, float plateOpacity, bool highlighted) {
    using enum PaddleFrameSet;
    const Look& look = looks[m_player];
    // The basic paddle only gives the sprites a first frame; `updadePaddleForPlayer` then sets the
    // frames and anchors of the stored one.
    const shipParameters paddle = PaddlesSettings::getShipParameters(basicPaddle);
    const auto addLayer = [&](PaddleFrameSet set, float layerOpacity) {
        auto* sprite =
            addAt<Sprite>(picture, {.position = look.paddlePosition, .scale = Vec2(paddleScale)},
                          paddle.frameName(set, PaddleViewKind::own));
        sprite->setOpacity(layerOpacity);
        m_layers.push_back({sprite, set});
    };

    picture.setPosition(frameCorner);
    addAt<Sprite>(picture, {plateCentre}, look.plate)->setOpacity(plateOpacity);
    m_names.push_back(addAt<Sprite>(picture, {frameCentre}, look.name));
    for (const PaddleFrameSet set : {bodyFront, bodyBack, highlightFront, highlightBack})
        addLayer(set, opaque);
    // The pressed picture gets both highlights a second time, so it holds six layers against four.
    if (highlighted) {
        addLayer(highlightFront, pressedHighlightOpacity);
        addLayer(highlightBack, pressedHighlightOpacity);
    }
    // Player two's list of marks stays empty, which makes `blinkUpgradeMark` and `hideUpgradeMark`
    // do nothing there.
    if (m_player == playerOne)
        m_upgradeMarks.push_back(addAt<Sprite>(picture, {frameCentre}, "menuPaddleUpgrade.png"));
}

void PaddleButton::updadePaddleForPlayer() {
    const shipParameters paddle =
        PaddlesSettings::getShipParameters(GameState::GetInstance()->getPlayerShip(m_player));
    for (const PaddleLayer& layer : m_layers) {
        layer.sprite->setFrame(paddle.frameName(layer.frameSet, PaddleViewKind::own));
        // The anchor belongs to the paddle's own data, so it has to follow each change of paddle.
        layer.sprite->setAnchor(paddle.frameAnchors[bottomSide]);
    }
}

void PaddleButton::setNameVisible(bool visible) {
    for (Sprite* name : m_names)
        name->setVisible(visible);
}

void PaddleButton::blinkUpgradeMark() {
    for (Sprite* mark : m_upgradeMarks) {
        mark->setVisible(true);
        // Starts at the low end, since the loop begins with the fade in; fading back to the same
        // value closes the cycle of 2 s without a jump.
        mark->setOpacity(markLowOpacity);
        mark->runAction(
            act::repeatForever({act::fadeIn(markRise), act::fadeTo(markFall, markLowOpacity)}));
    }
}

void PaddleButton::hideUpgradeMark() {
    for (Sprite* mark : m_upgradeMarks) {
        // The blink has no end of its own and would run on unseen.
        mark->stopAllActions();
        mark->setVisible(false);
    }
}

} // namespace quib
