/*
 * Gathers quads into runs that share a texture and a blending mode, and draws each run with one
 * indexed call. `begin` must come first, as it sets the GL state and the scale that `add` uses.
 * `add` picks a run that keeps the painting order, and `flush` draws the runs in the order they
 * were opened. A run holds only a pointer to its texture, which must therefore live until the
 * flush.
 */
#include "engine/QuadBatch.h"

#include "engine/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace quib {
namespace {

// 16384 quads of 4 vertices make 65536, numbered 0 to 65535.
constexpr std::size_t mostQuads = 16384; // as many as 16-bit indices reach
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLushort, 6> quadCorners{0, 1, 2, 0, 2, 3};

enum Attribute : GLuint { positionAttribute, texelAttribute, colorAttribute };

constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    place = texel;
    tint = color;
})";

constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheet;
varying vec2 place;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(sheet, place) * tint;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The result is not asked for here: a shader that fails to compile makes the link fail, which
    // `linkProgram` reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to goes.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);

    // Starts as false, so a query that writes nothing counts as a failure too.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("no OpenGL ES 2.0 context is current, or it cannot draw");
    return program;
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not a float is normalized: colour bytes from 0 to 255 reach the shader as 0 to
    // 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(QuadBatch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void fill(GLenum target, const std::vector<T>& values, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

} // namespace

QuadBatch::QuadBatch() : m_program(linkProgram()) {
    std::vector<GLushort> indices;
    // The indices never change, so one buffer serves every run. Quad 1 gets 4, 5, 6, 4, 6, 7.
    for (std::size_t quad = 0; quad < mostQuads; ++quad)
        for (const GLushort corner : quadCorners)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));

    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteProgram(m_program);
}

void QuadBatch::begin(const Rect& viewport) {
    m_drawCalls = 0;
    m_toClipSpace = 2.0f / viewport.size;
    glViewport(static_cast<GLint>(viewport.origin.x), static_cast<GLint>(viewport.origin.y),
               static_cast<GLsizei>(viewport.size.x), static_cast<GLsizei>(viewport.size.y));
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_DITHER})
        glDisable(test);
    // Colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glActiveTexture(GL_TEXTURE0);
    // The attribute pointers refer to the buffer bound at the time, so this must precede
    // `describe`.
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    describe(positionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(texelAttribute, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void QuadBatch::add(const Texture& texture, const Quad& quad, bool blended) {
    Rect box{quad[0].position, {}};
    for (const Vertex& vertex : quad)
        box = box.including({vertex.position, {}});

    // The box is still in pixels here, as are those it is compared with; only the stored vertices
    // are converted.
    Run& run = runFor(texture, blended, box);
    // A reused run still has the bounds of its last use, which its first quad must replace.
    run.bounds = run.quads.empty() ? box : run.bounds.including(box);
    run.boxes.push_back(box);
    for (Vertex& vertex : run.quads.emplace_back(quad)) {
        // From pixels to -1 to 1: in a viewport 800 wide, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
        vertex.position = vertex.position * m_toClipSpace - 1.0f;
        vertex.texel /= texture.size;
    }
    // The indices reach no further. The other runs are drawn as well, to keep the order.
    if (run.quads.size() == mostQuads)
        flush();
}

void QuadBatch::flush() {
    for (Run& run : std::span(m_runs).first(std::exchange(m_runCount, 0)))
        draw(run);
}

bool QuadBatch::Run::overlaps(const Rect& box) const {
    // The common bounds rule out most runs before the boxes are tried one by one.
    const auto meets = [&](const Rect& other) { return !other.intersection(box).isEmpty(); };
    return meets(bounds) && std::ranges::any_of(boxes, meets);
}

// Searches from the newest run backwards. Joining an older run draws the quad before all newer
// ones, so none of those may overlap it, or the quad would end up beneath what it should cover.
QuadBatch::Run& QuadBatch::runFor(const Texture& texture, bool blended, const Rect& box) {
    const std::span runs = std::span(m_runs).first(m_runCount);
    const auto latest = std::find_if(runs.rbegin(), runs.rend(), [&](const Run& run) {
        return run.texture == &texture && run.blended == blended;
    });
    if (latest != runs.rend() &&
        std::none_of(runs.rbegin(), latest, [&](const Run& run) { return run.overlaps(box); }))
        return *latest;

    // Only ever grows. Growing may move the runs, so a returned reference holds no longer than
    // until the next call.
    m_runs.resize(std::max(m_runs.size(), m_runCount + 1));
    Run& run = m_runs[m_runCount++];
    run.texture = &texture;
    run.blended = blended;
    return run;
}

void QuadBatch::draw(Run& run) {
    (run.blended ? glEnable : glDisable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, run.texture->name);
    fill(GL_ARRAY_BUFFER, run.quads, GL_STREAM_DRAW);
    // The null pointer is offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads.size() * quadCorners.size()),
                   GL_UNSIGNED_SHORT, nullptr);
    // Empty quads are also how `add` knows a run that starts afresh.
    run.quads.clear();
    run.boxes.clear();
    ++m_drawCalls;
}

} // namespace quib
