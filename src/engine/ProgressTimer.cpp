/*
 * Keeps the percentage within its range and spares the painter a timer of which nothing is
 * uncovered.
 */
#include "engine/ProgressTimer.h"

#include "engine/Painter.h"

#include <algorithm>

namespace quib {

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::paint(Painter& painter, const Transform& toSurface) const {
    if (m_percentage > 0)
        painter.paint(*this, toSurface);
}

} // namespace quib
