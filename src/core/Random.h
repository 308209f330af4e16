#pragma once

#include <cstdlib>
#include <iterator>

namespace quib {

/// A whole number from 0 to `count - 1`. Every choice of the game comes from this one generator,
/// so a seed repeats a match only while the draws keep their order.
inline int randomBelow(int count) {
    return static_cast<int>(lrand48() % count);
}

/// From `least` to `most`, both included, for one draw.
inline int randomBetween(int least, int most) {
    return least + randomBelow(most - least + 1);
}

/// One entry of a list that is not empty, for one draw.
template <class List>
auto randomEntry(const List& list) {
    return list[randomBelow(static_cast<int>(std::size(list)))];
}

} // namespace quib
