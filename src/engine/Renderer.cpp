/*
 * Turns a scene into textured quads for the batch. `draw` prepares the frame and sends itself
 * through the tree as the painter, and the nodes call back into the `paint` overloads. Sprites and
 * timers go through a `Placement`, which maps a point of the picture's canvas to a viewport pixel
 * and a texel; labels take their lines from a text atlas, and particles share one picture. All
 * positions count from the viewport's lower-left corner. Quads wait in the batch until a clip
 * changes, a run is full or the frame ends.
 */
#include "engine/Renderer.h"

#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/TextLabel.h"
#include "engine/TrueTypeFont.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace quib {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// Adding 127 rounds to the nearest: 200 at opacity 128 gives (25600 + 127) / 255 = 100. The last
// component comes out as the opacity itself.
Image::Texel premultiplied(const Node& node) {
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>((value * node.opacity() + 127) / 255);
    };
    return {scaled(node.color().r), scaled(node.color().g), scaled(node.color().b), scaled(255)};
}

Image::Texel premultiplied(ParticleSettings::Rgba color) {
    // Beyond this range the products would not fit into a byte.
    color = glm::clamp(color, 0.0f, 1.0f);
    const auto scaled = [&](float value) {
        return static_cast<std::uint8_t>(value * color.a * opaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(1)};
}

bool isDrawable(const SpriteFrame& frame) {
    return frame.texture && frame.texture->name != 0;
}

/// Not turned, or by quarter turns.
bool isUpright(const Transform& transform) {
    const Vec2 across = transform.matrix[0];
    return across.x == 0 || across.y == 0;
}

/// A quad that shows `texels`, given its lower-left corner and its two sides.
QuadBatch::Quad parallelogram(Vec2 corner, Vec2 across, Vec2 up, const Rect& texels,
                              Image::Texel color) {
    // Texel rows count downwards while positions count upwards, so the lower corners take the far
    // end of the rows.
    return {{{corner, {texels.origin.x, texels.end().y}, color},
             {corner + across, texels.end(), color},
             {corner + across + up, {texels.end().x, texels.origin.y}, color},
             {corner + up, texels.origin, color}}};
}

/// The part of a convex polygon to the left of the line through `point` along `direction`.
std::vector<Vec2> keepLeft(const std::vector<Vec2>& polygon, Vec2 point, Vec2 direction) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = cross(direction, from - point);
        const float toSide = cross(direction, to - point);
        // A corner exactly on the line is kept here and adds no crossing below, so it does not
        // appear twice.
        if (fromSide >= 0)
            kept.push_back(from);
        // The edge crosses the line. With sides of 3 and -1 the crossing lies 3 / 4 of the way
        // along.
        if (fromSide * toSide < 0)
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

} // namespace

void Renderer::draw(const Node* scene, const Rect& viewport) {
    // `setClip` and the view test work from this, so it is set first.
    m_viewport = viewport;
    m_batch.begin(viewport);
    // Clearing obeys the scissor, so one left over from earlier must be off by then.
    setClip(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    const Vec2 stretch = viewport.size / m_surfaceSize;
    // No offset is needed, as `glViewport` already adds the viewport's origin.
    if (scene)
        scene->visit(*this, Transform{{stretch.x, 0, 0, stretch.y, 0, 0}});
    m_batch.flush();
}

void Renderer::finish() {
    glFinish();
}

Image Renderer::capture(const Rect& area) {
    Image image(static_cast<int>(area.size.x), static_cast<int>(area.size.y));
    glReadPixels(static_cast<GLint>(area.origin.x), static_cast<GLint>(area.origin.y),
                 image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.row(0));
    // OpenGL delivers the bottom row first, so the rows are swapped in pairs: of five, 0 with 4
    // and 1 with 3, while the middle one stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.row(top), image.row(top + 1), image.row(bottom));
    return image;
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    // The scissor applies when a call is drawn, so the quads collected so far must go out under
    // the old clip.
    m_batch.flush();
    m_visible = {{}, m_viewport.size};
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Vec2 stretch = m_viewport.size / m_surfaceSize;
    // Rounds both edges rather than an edge and a size, so that adjoining clips meet. At a stretch
    // of 1.25, a clip from 1 to 3 covers pixels 1 to 4.
    const Vec2 low = glm::round(clip->origin * stretch);
    m_visible = m_visible.intersection({low, glm::round(clip->end() * stretch) - low});
    // The scissor counts from the window's corner, unlike `m_visible`, which counts from the
    // viewport's.
    const Vec2 corner = m_viewport.origin + m_visible.origin;
    // `glScissor` refuses negative sizes; a clip outside the viewport thus shows nothing.
    const Vec2 size = glm::max(m_visible.size, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(corner.x), static_cast<GLint>(corner.y),
              static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
}

QuadBatch::Vertex Renderer::Placement::vertex(Vec2 canvasPoint) const {
    // How far the point lies across the trimmed part, from its lower-left corner. The vertical
    // share is then turned over for the texels.
    const Vec2 share = (canvasPoint - frame.trimmed.origin) / frame.trimmed.size;
    return {canvasToViewport(canvasPoint),
            frame.texels.origin + Vec2(share.x, 1 - share.y) * frame.texels.size, color};
}

Renderer::Placement Renderer::place(const Sprite& sprite, const Transform& toViewport) {
    const Rect& shown = sprite.shownCanvas();
    // Moves the shown part's corner to the sprite's origin. Flipped, a part from 10 to 50 sends x
    // = 10 to 40 and x = 50 to 0.
    const Transform canvasToSprite =
        sprite.isFlipX() ? Transform{{-1, 0, 0, 1, shown.end().x, -shown.origin.y}}
                         : Transform{{1, 0, 0, 1, -shown.origin.x, -shown.origin.y}};
    return {sprite.frame(), toViewport * canvasToSprite, premultiplied(sprite)};
}

void Renderer::paint(const Sprite& sprite, const Transform& toViewport) {
    if (isDrawable(sprite.frame()))
        paintWindow(place(sprite, toViewport), sprite.shownCanvas());
}

void Renderer::paintWindow(const Placement& placement, const Rect& window) {
    // Cuts each rectangle to the window. Those outside come out empty, and `paintRectangle` leaves
    // them out.
    const auto paintInWindow = [&](Vec2 low, Vec2 high, bool blended) {
        paintRectangle(placement, glm::max(low, window.origin), glm::min(high, window.end()),
                       blended);
    };
    const SpriteFrame& frame = placement.frame;
    // Slanted patches could open hairline seams where their corners meet a neighbour's edge.
    if (frame.patches.empty() || !isUpright(placement.canvasToViewport))
        return paintInWindow(frame.trimmed.origin, frame.trimmed.end(), true);
    // A solid patch of a translucent sprite must still be blended.
    for (const Patch& patch : frame.patches)
        paintInWindow(patch.low, patch.high, !patch.solid || placement.color.a < 255);
}

void Renderer::paintRectangle(const Placement& placement, Vec2 low, Vec2 high, bool blended) {
    const Rect rect{low, high - low};
    if (rect.isEmpty() || !isInView(placement.canvasToViewport.bounds(rect)))
        return;
    m_batch.add(*placement.frame.texture,
                {placement.vertex(low), placement.vertex({high.x, low.y}), placement.vertex(high),
                 placement.vertex({low.x, high.y})},
                blended);
}

void Renderer::paint(const ProgressTimer& timer, const Transform& toViewport) {
    if (!isDrawable(timer.frame()))
        return;
    const Placement placement = place(timer, toViewport);
    const Vec2 size = timer.frame().size;
    // The bar hangs from the top: a quarter of a canvas 80 high starts at 60 and is 20 high. A
    // full radial timer is a plain window too, which saves the sectors.
    const float share = timer.percentage() / 100;
    if (timer.shape() == ProgressTimer::Shape::barFromTop || share == 1)
        return paintWindow(placement, {{0, size.y * (1 - share)}, {size.x, size.y * share}});
    // Two cuts by straight lines only bound a sector of less than half a turn, so the circle goes
    // by quarters: 60 percent takes 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6.
    for (float from = 0; from < share; from += 0.25f)
        paintSector(placement, from, std::min(from + 0.25f, share));
}

void Renderer::paintSector(const Placement& placement, float from, float to) {
    // Clockwise from twelve o'clock: 0 points up and 0.25 to the right.
    const auto hand = [](float turns) {
        return Vec2(std::sin(turns * fullTurn), std::cos(turns * fullTurn));
    };
    const Vec2 low = placement.frame.trimmed.origin;
    const Vec2 high = placement.frame.trimmed.end();
    // The hands turn about the middle of the whole canvas, not of the trimmed part, which may lie
    // off centre.
    const Vec2 centre = placement.frame.size / 2.0f;
    // Clockwise of `from` is to the left of its reversed hand, and short of `to` is to the left of
    // that hand.
    const std::vector<Vec2> sector =
        keepLeft(keepLeft({low, {high.x, low.y}, high, {low.x, high.y}}, centre, -hand(from)),
                 centre, hand(to));

    // A fan of triangles, each a quad whose last corner is its first.
    for (std::size_t i = 2; i < sector.size(); ++i)
        m_batch.add(*placement.frame.texture,
                    {placement.vertex(sector[0]), placement.vertex(sector[i - 1]),
                     placement.vertex(sector[i]), placement.vertex(sector[0])});
}

void Renderer::paint(const TextLabel& label, const Transform& toViewport) {
    constexpr float smallestFontSize = 2; // pixels
    const Vec2 scale(glm::length(toViewport.matrix[0]), glm::length(toViewport.matrix[1]));
    // In steps of a quarter pixel, so that nearly equal scales ask for the same letters: 20.1
    // becomes 20.
    const Vec2 pixelSize = glm::round(scale * label.fontSize() * 4.0f) / 4.0f;
    if (std::min(pixelSize.x, pixelSize.y) < smallestFontSize ||
        !isInView(toViewport.bounds({{}, label.contentSize()})))
        return;

    const float share = shareOnTheLeft(label.alignment());
    for (const TextLabel::Line& line : label.lines()) {
        if (line.width == 0)
            continue;
        // One texel a pixel, unless the line would then be wider than the atlas.
        const float stretch = std::max(1.0f, line.width * scale.x / (0.95f * TextAtlas::size.x));
        const auto entry = m_text.line(label.font(), line.text, pixelSize / stretch, m_batch);
        // The step of one texel along the line; `up` is the same across it.
        const Vec2 across = toViewport.matrix[0] / scale.x * stretch;
        const Vec2 up = toViewport.matrix[1] / scale.y * stretch;
        const Vec2 size = entry.texels.size;

        // The point on the baseline that has `share` of the line's width to its left.
        const Vec2 onBaseline = toViewport(
            line.topLeft + Vec2(line.width * share, -label.font().ascent() * label.fontSize()));
        // Goes back by the same share of the texels' width, so a difference from the measured
        // width spreads according to the alignment, and then down by what lies below the baseline.
        const Vec2 corner = onBaseline - across * (size.x * share) - up * (size.y - entry.baseline);
        // Starting on a whole pixel keeps unstretched upright letters sharp, with texels falling
        // on pixels.
        m_batch.add(m_text.texture(),
                    parallelogram(glm::round(corner), across * size.x, up * size.y, entry.texels,
                                  premultiplied(label)));
    }
}

void Renderer::paint(const ParticleSystem& system, const Transform& toViewport) {
    const SpriteFrame& picture = system.picture();
    if (!isDrawable(picture))
        return;
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float radians = particle.spin * fullTurn / 360;
        // Positive spin turns clockwise: at 90 degrees the picture's right side points down.
        const Vec2 side = Vec2(std::cos(radians), -std::sin(radians)) * particle.size;
        const Vec2 across = toViewport.matrix[0] * side.x + toViewport.matrix[1] * side.y;
        // `side` turned a quarter anticlockwise, then carried through the transform like `across`.
        const Vec2 up = toViewport.matrix[1] * side.x - toViewport.matrix[0] * side.y;
        // The position is the picture's centre, hence half of both sides is taken off. Only the
        // particle's own colour counts, not the node's tint or opacity.
        m_batch.add(*picture.texture,
                    parallelogram(toViewport(particle.position) - (across + up) / 2.0f, across, up,
                                  picture.texels, premultiplied(particle.color)));
    }
}

} // namespace quib
