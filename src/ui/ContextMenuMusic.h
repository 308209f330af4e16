#pragma once

#include "engine/Menu.h"

#include <array>

namespace quib {

/// The music switch: an equaliser whose bars dance while the music plays.
class ContextMenuMusic final : public Menu {
public:
    ContextMenuMusic();

    /// Applies the stored switch to the music and the bars. This is what first starts the music.
    void onEnterAlt();

private:
    struct Bar {
        std::vector<std::array<Sprite*, 2>> segments; ///< From the bottom; one on each picture.
        int level = 0;

        void setBarLevel(int newLevel);
    };

    void musicOnOffCallback();
    void startMusic();
    void stopMusic(float sinkDelay);
    void mutedMusic();
    void dance();
    void sink();

    std::array<Bar, 3> m_bars;
};

} // namespace quib
