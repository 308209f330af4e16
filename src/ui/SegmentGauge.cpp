/*
 * Looks up a dark and a lit frame for each segment at construction, so that a new value only swaps
 * frames.
 */
#include "ui/SegmentGauge.h"

#include "ui/UiLayout.h"

namespace quib {
namespace {

const SpriteFrame* segmentFrame(std::string_view pattern, int number) {
    std::string name(pattern);
    // The pattern must hold a '#', or `replace` throws. Number 3 turns gauge_#_d.png into
    // gauge_3_d.png.
    name.replace(name.find('#'), 1, std::to_string(number));
    return &spriteFrame(name);
}

} // namespace

SegmentGauge::SegmentGauge(const Pictures& pictures) : Sprite(pictures.back) {
    int number = 0;
    for (Segment& segment : m_segments) {
        segment.dark = segmentFrame(pictures.dark, number);
        segment.lit = segmentFrame(pictures.lit, number);
        segment.sprite = addAt<Sprite>(*this, {.anchor = anchor::lowerLeft}, *segment.dark);
        ++number;
    }
}

void SegmentGauge::setGaugeValue(int lit) {
    // Numbers start at 0: a value of 3 lights 0 to 2, a negative one none, and 10 or more all.
    for (int number = 0; const Segment& segment : m_segments)
        segment.sprite->setFrame(number++ < lit ? *segment.lit : *segment.dark);
}

} // namespace quib
