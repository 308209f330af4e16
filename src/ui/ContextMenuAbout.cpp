/*
 * Shows a column of pages in a vertical carousel that turns by itself while nobody scrolls it. A
 * tick on every frame counts the reading time, asks the carousel for the next page when it is up,
 * and moves the scroll gauge to match the carousel's offset. Two gauge sprites, one window height
 * apart, make the gauge seem to wrap around. Opening and closing start and stop both the carousel
 * and the tick, while touches must be enabled separately.
 */
#include "ui/ContextMenuAbout.h"

#include "engine/Engine.h"
#include "ui/Carousel.h"

#include <cstdlib>

namespace quib {
namespace {

constexpr Rect window{{80, 125}, {808, 405}};
constexpr float windowInset = 2; // surface pixels, at the top and at the bottom
constexpr Vec2 pageCentre{484, window.origin.y + 0.535f * window.size.y};
constexpr Rect touchArea{{70, -45}, {828, 745}};
constexpr int pageSpacing = 280;
// Large against the spacing, so a neighbour 280 away keeps about 98.5% of its size if both axes
// scale alike.
constexpr float pageFalloff = 18800;
// The pages are read downwards, from the highest index to the lowest.
constexpr int pageCount = 5;
constexpr int titlePage = pageCount - 1;

constexpr float readingTime = 5; // seconds
constexpr float turnTime = 0.7f;

constexpr Placement scrollGauge{.position = {62, 0}, .anchor = {0, 0.5f}, .z = Carousel::frontZ};
// In design pixels of scrolling: the gauge falls through the window once in a round of the pages.
constexpr int gaugePeriod = pageCount * pageSpacing;
constexpr float gaugeLead = 120;

Carousel::Shape columnShape(const UiLayout& layout) {
    Rect clip = layout.rect(window);
    // Applied after the conversion, as the inset is in surface pixels. The height loses it twice,
    // 4 in all.
    clip.origin.y += windowInset;
    clip.size.y -= 2 * windowInset;
    return {.axis = Carousel::Axis::vertical,
            .centre = pageCentre,
            .spacing = pageSpacing,
            .falloff = pageFalloff,
            .touchArea = touchArea,
            .clip = clip,
            .masks = {"verticalMaskB.png", "verticalMaskT.png"},
            .maskCorner = window.origin};
}

/// How far down the window the gauge stands, from 0 to 1.
float gaugeFraction(float scrolled) {
    // Counts backwards below zero, so the gauge runs on smoothly there: 120 gives 120 / 1400 =
    // 0.086, and -160 gives 1240 / 1400 = 0.886.
    const int intoPeriod = std::abs(static_cast<int>(scrolled)) % gaugePeriod;
    return static_cast<float>(scrolled >= 0 ? intoPeriod : gaugePeriod - intoPeriod) / gaugePeriod;
}

} // namespace

ContextMenuAbout::ContextMenuAbout()
    : m_carousel(add<Carousel>(0, columnShape(m_layout),
                               Carousel::Events{.released = [this] { m_secondsOnPage = 0; }})),
      m_gauge(addAt<Sprite>(*m_carousel, m_layout.stretched(scrollGauge), "scrollGauge.png")),
      m_gaugeCopy(addAt<Sprite>(*m_carousel, m_layout.stretched(scrollGauge), "scrollGauge.png")) {
    addPages();
}

void ContextMenuAbout::onEnterAlt() {
    m_carousel->open(titlePage);
    // Read only after opening, which itself moves the offset to reach the title page.
    m_openingOffset = m_carousel->offset();
    placeScrollGauge();
    schedule(frameInterval, [this](float dt) { tick(dt); });
}

void ContextMenuAbout::onExitAlt() {
    m_carousel->close();
    unschedule();
}

void ContextMenuAbout::setMenuEnabled(bool enabled) {
    m_carousel->setEnabled(enabled);
}

void ContextMenuAbout::tick(float dt) {
    m_secondsOnPage += dt;
    if (m_secondsOnPage > readingTime) {
        // Reset even if the carousel is busy, so a turn that falls due during a drag is put off by
        // a full reading time.
        m_secondsOnPage = 0;
        if (m_carousel->isAtRest())
            m_carousel->scrollToIndex(m_carousel->centredIndex() - 1, turnTime);
    }
    placeScrollGauge();
}

void ContextMenuAbout::placeScrollGauge() {
    const float scrolled = (m_carousel->offset() - m_openingOffset) / m_layout.scale().y;
    const float fraction = gaugeFraction(gaugeLead + scrolled);
    const float y = window.end().y - window.size.y * fraction;
    // The copy stands on the side that the gauge is farther from. On opening the fraction is
    // 0.086, which puts the gauge at 530 - 405 * 0.086 = 495 and the copy at 90, below the window.
    const float copyY = fraction < 0.5f ? y - window.size.y : y + window.size.y;
    m_gauge->setPosition(m_layout.point({scrollGauge.position.x, y}));
    m_gaugeCopy->setPosition(m_layout.point({scrollGauge.position.x, copyY}));
}

} // namespace quib
