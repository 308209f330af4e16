#pragma once

#include "engine/SpriteFrame.h"

namespace quib {

class Image;

/// Covers what is not clear of a large frame with a few rectangles, so that drawing in software
/// spends nothing on the rest. Gives none where the frame is as well drawn whole.
std::vector<Patch> findPatches(const SpriteFrame& frame, const Image& sheet);

} // namespace quib
