#pragma once

#include <array>

namespace quib {

// Side i runs from corner i to corner i + 1. Sides are plain numbers, as they index and rotate.
inline constexpr int bottomSide = 0;
inline constexpr int rightSide = 1;
inline constexpr int topSide = 2;
inline constexpr int leftSide = 3;
inline constexpr int noSide = -1;
inline constexpr int sideCount = 4;

// The humans. In split screen each has the view of the same number.
inline constexpr int playerOne = 0;
inline constexpr int playerTwo = 1;
inline constexpr int playerCount = 2;

template <class T>
using PerSide = std::array<T, sideCount>;

/// Where a side or a corner appears to somebody who has `viewerSide` at the bottom.
constexpr int relativeSide(int side, int viewerSide) {
    return (side - viewerSide + sideCount) % sideCount;
}

/// Whether a number names a side (or a corner), and can index a `PerSide`.
constexpr bool isSide(int id) {
    return id >= 0 && id < sideCount;
}

constexpr bool isLeftOrRight(int side) {
    return side == leftSide || side == rightSide;
}

} // namespace quib
