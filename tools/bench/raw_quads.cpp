/*
 * Draws textured quads with direct GL calls, as a floor to compare the engine's frames with. The
 * engine must have drawn a frame in the same context beforehand, because state it set is reused
 * here.
 */
#include "bench/raw_quads.h"

#include <GLES2/gl2.h>

#include "bench/meter.h"

namespace brisolt::bench {

RawQuads::RawQuads(const Bitmap& picture)
    : texture_(picture.width(), picture.height()), program_(Shading::Kind::plain, 0) {
  texture_.write(0, 0, picture);
}

double RawQuads::time(std::vector<Quad> quads) const {
  // Corners run (0,0), (1,0), (1,1), (0,1), so each quad shows the entire picture.
  for (Quad& quad : quads) {
    quad[0].u = quad[0].v = quad[1].v = quad[3].u = 0;
    quad[1].u = quad[2].u = quad[2].v = quad[3].v = 1;
  }
  const Vertex& first = quads.at(0)[0];
  // The viewport, the blending and the indices are those that the engine's frame has left behind.
  return time_of([&] {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    program_.use(Affine::between({0, 0, surface.width, surface.height}, {-1, 1, 1, -1}));
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // With no buffer bound, the pointers below are addresses in `quads`, which must stay alive
    // until the draw call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(Program::position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(Program::texture_position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(Program::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    // Six indices make two triangles; the null pointer is an offset into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  });
}

}  // namespace brisolt::bench
