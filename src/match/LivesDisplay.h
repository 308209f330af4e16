#pragma once

#include "core/GameTypes.h"
#include "core/Sides.h"
#include "engine/Node.h"

namespace quib {

class Sprite;

/// The lives of each side or team: in each of four slots a plate, with a tick for every life.
class LivesDisplay final : public Node {
public:
    /// A slot has no room for more. Lives beyond these are counted but not shown.
    static constexpr int maxTicks = 30;

    LivesDisplay();

    /// Lays out the slots of the game type, with nothing showing yet.
    void reset(gameType type);
    /// Brings up the plates, dimmed.
    void beforeGameGone();
    /// Lights a slot's plate and counts its ticks up.
    void incrementPlayerLifes(int slot, int lives);
    /// A life that is lost or won blinks.
    void setPlayerLifes(int slot, int lives);
    /// Dims a slot's plate.
    void setPlayerOutOfGame(int slot);
    /// Puts out one of player one's ticks with a flash, as it is turned into coins.
    void cashIn(int life);

private:
    struct Slot {
        Sprite* plate = nullptr;
        std::array<Sprite*, maxTicks> ticks{};
        int livesShown = 0;
    };

    PerSide<Slot> m_slots;
    Sprite* m_flash = nullptr;
};

} // namespace quib
