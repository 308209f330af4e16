#pragma once

#include "engine/Image.h"

#include <array>
#include <vector>

namespace quib {

struct Texture;

/// The one path to OpenGL ES: collects textured quads and draws them in few calls.
///
/// A quad joins an earlier call with its texture whenever nothing in between lies under it, so a
/// row of captioned buttons takes two calls, not two a button.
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
    /// The quads of one draw call.
    struct Run {
        const Texture* texture = nullptr;
        bool blended = true;
        std::vector<Quad> quads;
        std::vector<Rect> boxes; // one a quad
        Rect bounds;             // around them all

        bool overlaps(const Rect& box) const;
    };

    Run& runFor(const Texture& texture, bool blended, const Rect& box);
    void draw(Run& run);

    unsigned m_program = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    Vec2 m_toClipSpace{};
    std::vector<Run> m_runs;    // kept from frame to frame, with their memory
    std::size_t m_runCount = 0; // of those, the ones in use
    int m_drawCalls = 0;
};

} // namespace quib
