#pragma once

// The bitmap font is never set at its own spacing, and its texts are typed letter by letter.
// Lengths are design pixels as they appear once the label is drawn at `scale`; times are seconds.

namespace quib {

class BitmapLabel;

/// Spreads the letters' centres evenly over `width`, around the label's middle.
void locateBMfontLable(BitmapLabel& label, float width, float scale);

/// The same over a width of `pitch` for each letter.
void spreadLettersByPitch(BitmapLabel& label, float pitch, float scale);

/// Sets the letters `pitch` apart, from the label's middle to the right.
void locateBMfontLableLeft(BitmapLabel& label, float pitch, float scale);

/// Stops and hides the letters from `first` on, then shows them `step` apart after `delay`.
void animateShowBMfontLable(BitmapLabel& label, float delay, float step, int first = 0);

/// Stops and shows all letters, then hides them `step` apart after `delay`.
void eraseLetters(BitmapLabel& label, float delay, float step);

} // namespace quib
