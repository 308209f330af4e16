/*
 * Makes a button from one of three picture pairs and writes the same caption on each picture. The
 * labels are kept so that a later change of caption reaches them all. The button can be moved at
 * any time, while its scale stays at 0.8.
 */
#include "ui/CaptionButton.h"

#include "core/Fonts.h"
#include "engine/TextLabel.h"
#include "ui/UiLayout.h"

namespace quib {
namespace {

constexpr float buttonScale = 0.8f;
constexpr float captionSize = 42;

struct Look {
    std::string_view normal;
    std::string_view pressed;
    Vec2 captionCentre;
};

/// By style.
constexpr std::array<Look, 3> looks{{
    {"positiveButton.png", "positiveButtonPress.png", {127, 47}},
    {"negativeButton.png", "negativeButtonPress.png", {127, 47}},
    {"selectButton.png", "selectButtonPress.png", {153, 48}},
}};

// The style's value is the index, so the table must keep the order of the enumerators: `wide` is 2
// and takes selectButton.png.
const Look& lookOf(CaptionButton::Style style) {
    return looks[static_cast<std::size_t>(style)];
}

} // namespace

CaptionButton::CaptionButton(Style style, std::string_view caption, Vec2 place,
                             std::function<void()> onClick)
    : Button(lookOf(style).normal, lookOf(style).pressed, std::move(onClick)) {
    for (Sprite* picture : pictures()) {
        m_captions.push_back(addAt<TextLabel>(*picture, {lookOf(style).captionCentre}, caption,
                                              textFont, captionSize));
    }
    setPlace(place);
}

void CaptionButton::setCaption(std::string_view caption) {
    for (TextLabel* label : m_captions)
        label->setText(caption);
}

void CaptionButton::setPlace(Vec2 place) {
    UiLayout().uniform({.position = place, .scale = Vec2(buttonScale)}).applyTo(*this);
}

} // namespace quib
