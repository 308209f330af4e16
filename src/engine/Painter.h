#pragma once

#include "engine/Geometry.h"

#include <optional>

namespace quib {

class ParticleSystem;
class ProgressTimer;
class Sprite;
class TextLabel;

/// Is shown every visible node of a scene, back to front. The renderer is one.
class Painter {
public:
    virtual void paint(const Sprite& sprite, const Transform& toSurface) = 0;
    virtual void paint(const ProgressTimer& timer, const Transform& toSurface) = 0;
    virtual void paint(const TextLabel& label, const Transform& toSurface) = 0;
    virtual void paint(const ParticleSystem& system, const Transform& toSurface) = 0;
    /// In whole surface pixels. Clips do not nest.
    virtual void setClip(const std::optional<Rect>& clip) = 0;

protected:
    ~Painter() = default;
};

} // namespace quib
