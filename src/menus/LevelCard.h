#pragma once

#include "engine/Node.h"

namespace quib {

class SegmentGauge;
class TextLabel;

/// What an adventure level's card shows: its number, and its best lives and score once it is open.
class LevelCard final : public Node {
public:
    explicit LevelCard(int level);

    /// Shows the stored progress.
    void update();

private:
    int m_level;
    Node* m_closedCover;
    SegmentGauge* m_gauge;
    TextLabel* m_scoreCaption = nullptr;
    TextLabel* m_score = nullptr;
    TextLabel* m_skipped = nullptr;
};

} // namespace quib
