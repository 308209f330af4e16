#pragma once

#include "engine/Sprite.h"

#include <array>

namespace quib {

/// A gauge of ten segments that light up from the first on. It starts dark.
class SegmentGauge final : public Sprite {
public:
    /// Frame names, with '#' for a segment's number. All have the same canvas.
    struct Pictures {
        std::string_view back;
        std::string_view dark;
        std::string_view lit;
    };

    /// The long gauge of lives and of progress.
    static constexpr Pictures wide{"gaugeBack.png", "gauge_#_d.png", "gauge_#_a.png"};

    explicit SegmentGauge(const Pictures& pictures);

    /// Lights the first `lit` segments; any number will do.
    void setGaugeValue(int lit);

private:
    struct Segment {
        Sprite* sprite;
        const SpriteFrame* dark;
        const SpriteFrame* lit;
    };

    std::array<Segment, 10> m_segments{};
};

} // namespace quib
