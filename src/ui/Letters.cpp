/*
 * Places and types out the single letters of a bitmap label. Positions are divided by `scale`
 * because the letters live in the label's unscaled space; showing and hiding share one routine
 * that gives each letter its own delayed action.
 */
#include "ui/Letters.h"

#include "engine/BitmapLabel.h"

namespace quib {
namespace {

/// `start` counts from the label's middle; both are in the label's own units.
void setLetters(BitmapLabel& label, float start, float step) {
    const float middle = label.contentSize().x / 2;
    for (int i = 0; i < label.letterCount(); ++i)
        label.letter(i).setPositionX(middle + start + static_cast<float>(i) * step);
}

void switchLetters(BitmapLabel& label, bool visible, float delay, float step, int first) {
    for (int i = first; i < label.letterCount(); ++i) {
        Node& letter = label.letter(i);
        // A switch left over from an earlier call would otherwise still fire in the middle of this
        // one.
        letter.stopAllActions();
        letter.setVisible(!visible);
        letter.runAction({act::delay(delay + static_cast<float>(i - first) * step),
                          visible ? act::show() : act::hide()});
    }
}

} // namespace

void locateBMfontLable(BitmapLabel& label, float width, float scale) {
    // Spreading n letters takes n - 1 gaps: five over 200 at scale 0.5 start at -200 and step 100,
    // so they appear from -100 to 100. A single letter has no gap to divide by and goes to the
    // middle.
    const int gaps = label.letterCount() - 1;
    if (gaps > 0)
        setLetters(label, -width / 2 / scale, width / static_cast<float>(gaps) / scale);
    else
        setLetters(label, 0, 0);
}

void spreadLettersByPitch(BitmapLabel& label, float pitch, float scale) {
    locateBMfontLable(label, pitch * static_cast<float>(label.letterCount()), scale);
}

void locateBMfontLableLeft(BitmapLabel& label, float pitch, float scale) {
    setLetters(label, 0, pitch / scale);
}

void animateShowBMfontLable(BitmapLabel& label, float delay, float step, int first) {
    switchLetters(label, true, delay, step, first);
}

void eraseLetters(BitmapLabel& label, float delay, float step) {
    switchLetters(label, false, delay, step, 0);
}

} // namespace quib
