#pragma once

#include <functional>
#include <string_view>

// What the two screens that start a match have in common.

namespace quib {

class Button;
class Menu;
class Node;

/// A screen's name on a plate. Heights are design pixels.
struct Heading {
    std::string_view text;
    float textY;
    float plateBottom;
    float plateScaleY;
};

void addHeading(Node& panel, const Heading& heading);

Button* addStartButton(Menu& menu, std::function<void()> onClick);

} // namespace quib
