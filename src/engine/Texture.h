#pragma once

#include "engine/Image.h"

namespace quib {

/// A texture of the OpenGL ES context. It knows its size before it has any texels.
struct Texture {
    explicit Texture(Vec2 texels) : size(texels) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // These need the context, and leave the texture bound.
    /// `image` has the texture's size.
    void upload(const Image& image);
    void overwrite(int x, int y, const Image& image) const;

    const Vec2 size;
    unsigned name = 0; ///< 0 until it is uploaded; what lies on it is not drawn till then.
};

} // namespace quib
