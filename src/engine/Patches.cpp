#include "engine/Patches.h"

#include "engine/Image.h"

#include <algorithm>

namespace quib {
namespace {

// In design pixels.
constexpr float cellSide = 16;
constexpr float smallestArea = 96 * 96;
/// Solid patches are drawn without blending, which costs a draw call: worth it only for a backdrop.
constexpr float smallestSolidArea = 640 * 480;

enum class Fill { clear, mixed, solid };

/// Texels, with exclusive ends.
struct Block {
    int left, top, right, bottom;
    Fill fill;
};

/// Looks one texel beyond the block, as far as filtering reaches, but not beyond `bounds`.
Fill fillOf(const Image& sheet, const Block& block, const Block& bounds) {
    const int left = std::max(block.left - 1, bounds.left);
    const int right = std::min(block.right + 1, bounds.right);
    unsigned anyAlpha = 0;
    unsigned everyAlpha = 255;
    for (int y = std::max(block.top - 1, bounds.top); y < std::min(block.bottom + 1, bounds.bottom);
         ++y) {
        for (const Image::Texel* texel = sheet.row(y) + left; texel != sheet.row(y) + right;
             ++texel) {
            anyAlpha |= texel->a;
            everyAlpha &= texel->a;
        }
        if (anyAlpha != 0 && everyAlpha != 255)
            return Fill::mixed;
    }
    return anyAlpha == 0 ? Fill::clear : Fill::solid;
}

/// Grows the block that ends right above `run` and is as wide, or else starts a new one.
void addRun(std::vector<Block>& blocks, const Block& run) {
    if (run.fill == Fill::clear)
        return;
    const auto above = std::ranges::find_if(blocks, [&](const Block& block) {
        return block.bottom == run.top && block.left == run.left && block.right == run.right &&
               block.fill == run.fill;
    });
    if (above != blocks.end())
        above->bottom = run.bottom;
    else
        blocks.push_back(run);
}

std::vector<Block> findBlocks(const Image& sheet, const Block& bounds, int cell, bool withSolid) {
    std::vector<Block> blocks;
    for (int top = bounds.top; top < bounds.bottom; top += cell) {
        Block run{bounds.left, top, bounds.left, std::min(top + cell, bounds.bottom), Fill::clear};
        while (run.right < bounds.right) {
            Block next{run.right, run.top, std::min(run.right + cell, bounds.right), run.bottom};
            next.fill = fillOf(sheet, next, bounds);
            if (next.fill == Fill::solid && !withSolid)
                next.fill = Fill::mixed;
            if (next.fill == run.fill)
                next.left = run.left;
            else
                addRun(blocks, run);
            run = next;
        }
        addRun(blocks, run);
    }
    return blocks;
}

} // namespace

std::vector<Patch> findPatches(const SpriteFrame& frame, const Image& sheet) {
    const float area = frame.trimmed.size.x * frame.trimmed.size.y;
    if (area < smallestArea)
        return {};

    const float density = frame.texels.size.x / frame.trimmed.size.x;
    const auto whole = [](float texels) { return static_cast<int>(texels); };
    const Block bounds{whole(frame.texels.origin.x), whole(frame.texels.origin.y),
                       whole(frame.texels.end().x), whole(frame.texels.end().y)};
    const auto onCanvas = [&](int x, int y) {
        return frame.trimmed.origin + Vec2(x - bounds.left, bounds.bottom - y) / density;
    };

    std::vector<Patch> patches;
    for (const Block& block :
         findBlocks(sheet, bounds, whole(cellSide * density), area >= smallestSolidArea))
        patches.push_back({onCanvas(block.left, block.bottom), onCanvas(block.right, block.top),
                           block.fill == Fill::solid});
    // Solid ones first, so that blending is switched on once.
    std::ranges::stable_sort(patches, std::greater(), &Patch::solid);
    return patches;
}

} // namespace quib
