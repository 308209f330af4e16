#pragma once

#include "playtest/Playtest.h"

namespace quib {

/// Plays for one human, with a finger whose id is the player's number: it goes for the ball that
/// will reach its goal line first.
class PaddleBot {
public:
    PaddleBot(Playtest& game, int player) : m_game(game), m_player(player) {}

    /// Call it before each frame. Outside play it only lifts its finger.
    void play();
    /// Holds the finger where it sends the paddle to `metres` from the player's left.
    void steerTo(float metres);
    /// While it steers: taps with a second finger.
    void useFeature();
    void liftFinger();

private:
    Vec2 fingerFor(float metres) const;

    Playtest& m_game;
    int m_player;
    bool m_fingerDown = false;
};

} // namespace quib
