#pragma once

#include "engine/Painter.h"
#include "engine/QuadBatch.h"
#include "engine/TextAtlas.h"

namespace quib {

class Node;
struct SpriteFrame;

/// Draws a scene tree with OpenGL ES 2.0, for every host. It changes nothing in the tree.
class Renderer final : private Painter {
public:
    explicit Renderer(Vec2 surfaceSize) : m_surfaceSize(surfaceSize) {}

    /// Clears the framebuffer and draws `scene`, which may be null, stretched over `viewport`.
    void draw(const Node* scene, const Rect& viewport);
    /// Of the last drawing.
    int drawCalls() const { return m_batch.drawCalls(); }

    /// Returns once everything that was drawn is in the framebuffer.
    static void finish();
    /// What a rectangle of the framebuffer holds.
    static Image capture(const Rect& area);

private:
    /// A sprite on its way to the batch.
    struct Placement {
        const SpriteFrame& frame;
        Transform canvasToViewport;
        Image::Texel color;

        QuadBatch::Vertex vertex(Vec2 canvasPoint) const;
    };

    void paint(const Sprite& sprite, const Transform& toViewport) override;
    void paint(const ProgressTimer& timer, const Transform& toViewport) override;
    void paint(const TextLabel& label, const Transform& toViewport) override;
    void paint(const ParticleSystem& system, const Transform& toViewport) override;
    void setClip(const std::optional<Rect>& clip) override;

    static Placement place(const Sprite& sprite, const Transform& toViewport);
    /// `window` is the part of the canvas to draw.
    void paintWindow(const Placement& placement, const Rect& window);
    void paintRectangle(const Placement& placement, Vec2 low, Vec2 high, bool blended);
    /// Less than half a turn, clockwise from twelve o'clock, in turns.
    void paintSector(const Placement& placement, float from, float to);
    bool isInView(const Rect& box) const { return !box.intersection(m_visible).isEmpty(); }

    Vec2 m_surfaceSize;
    Rect m_viewport;
    Rect m_visible; // in pixels of the viewport
    QuadBatch m_batch;
    TextAtlas m_text;
};

} // namespace quib
