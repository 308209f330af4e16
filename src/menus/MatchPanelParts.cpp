/*
 * Adds a heading on a plate, or a START button, to a node or menu given by the caller, and keeps
 * nothing itself. Positions across the screen are fixed here; a heading's text, heights and plate
 * scale come from the panel.
 */
#include "menus/MatchPanelParts.h"

#include "core/Fonts.h"
#include "engine/BitmapLabel.h"
#include "engine/Menu.h"
#include "ui/CaptionButton.h"
#include "ui/Letters.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

enum Z { plateZ = 10, textZ };

constexpr float headingX = 484;
constexpr Vec2 bottomCentre{0.5f, 0};
constexpr float plateScaleX = 0.65f;
constexpr float textScale = 0.3f;
constexpr float textWidth = 220;
constexpr Vec2 startPlace{480, 149};

} // namespace

void addHeading(Node& panel, const Heading& heading) {
    const UiLayout layout;
    // The plate is anchored at its bottom edge, so a larger plateScaleY makes it grow upwards from
    // plateBottom, while the text is centred on textY.
    const Placement plate{
        {headingX, heading.plateBottom}, bottomCentre, {plateScaleX, heading.plateScaleY}, plateZ};
    const Placement text{{headingX, heading.textY}, anchor::centre, Vec2(textScale), textZ};
    addAt<Sprite>(panel, layout.stretched(plate), "staticLoadingBack.png");
    auto* label = addAt<BitmapLabel>(panel, layout.stretched(text), heading.text, bitmapFont);
    locateBMfontLable(*label, textWidth, textScale);
}

Button* addStartButton(Menu& menu, std::function<void()> onClick) {
    return menu.add<CaptionButton>(0, CaptionButton::Style::positive, "START", startPlace,
                                   std::move(onClick));
}

} // namespace quib
