#include "playtest/Timing.h"

#include "engine/Renderer.h"

#include <algorithm>

namespace quib {

double Samples::quantile(double share) const {
    if (m_values.empty())
        return 0;
    std::vector<double> sorted = m_values;
    std::ranges::sort(sorted);
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

ReferenceLayer::ReferenceLayer(Vec2 surfaceSize) : m_texture(surfaceSize) {
    Image veil(static_cast<int>(surfaceSize.x), static_cast<int>(surfaceSize.y));
    std::fill(veil.row(0), veil.row(veil.height()), Image::Texel{32, 64, 96, 128});
    m_texture.upload(veil);
}

void ReferenceLayer::draw() {
    const Vec2 size = m_texture.size;
    const auto corner = [&](float x, float y) {
        return QuadBatch::Vertex{size * Vec2(x, y), size * Vec2(x, 1 - y), {255, 255, 255, 255}};
    };
    m_batch.begin({{}, size});
    m_batch.add(m_texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    m_batch.flush();
    Renderer::finish();
}

} // namespace quib
