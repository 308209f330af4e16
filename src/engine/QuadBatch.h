#pragma once

#include "engine/Image.h"

#include <array>
#include <vector>

namespace quib {

struct Texture;

/// The one path to OpenGL ES: collects textured quads, and draws them when the state changes.
class QuadBatch {
public:
    struct Vertex {
        Vec2 position;      ///< Pixels from the viewport's lower-left corner.
        Vec2 texel;         ///< From the texture's upper-left corner.
        Image::Texel color; ///< Premultiplied.
    };
    /// In order round the edge.
    using Quad = std::array<Vertex, 4>;

    /// Throws `std::runtime_error` where the context cannot draw.
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    /// Sets every state that it relies on, since the host may have used the context.
    void begin(const Rect& viewport);
    void add(const Texture& texture, const Quad& quad, bool blended = true);
    void flush();

    /// Since `begin`.
    int drawCalls() const { return m_drawCalls; }

private:
    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    Vec2 m_toClipSpace{};
    std::vector<Quad> m_quads;
    const Texture* m_texture = nullptr;
    bool m_blended = true;
    int m_drawCalls = 0;
};

} // namespace quib
