/*
 * Holds one OpenGL texture from construction to destruction, so the context must be current for
 * both and for each write.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

namespace brisolt {

Texture::Texture(int width, int height, bool alpha) : bytes_(sizeof(Pixel) * width * height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // OpenGL ES 2 samples sizes that are no power of two only when clamped and without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const GLenum format = alpha ? GL_RGBA : GL_RGB;
  // The null pointer reserves the memory without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

int Texture::longest_side() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

// Leaves this texture bound.
void Texture::write(int x, int y, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
}

}  // namespace brisolt
