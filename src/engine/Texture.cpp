/*
 * Creates, fills and deletes one OpenGL ES texture of RGBA bytes. The name is made at the first
 * upload and kept for later ones; overwrite needs an upload before it, since it replaces texels
 * without allocating any.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

namespace quib {

Texture::~Texture() {
    if (name != 0)
        glDeleteTextures(1, &name);
}

void Texture::upload(const Image& image) {
    if (name == 0)
        glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter for shrinking reads mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.row(0));
}

void Texture::overwrite(int x, int y, const Image& image) const {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.row(0));
}

} // namespace quib
