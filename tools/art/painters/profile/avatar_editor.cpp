// The avatar editor: the frame over the photo, the mask that cuts the avatar out, and the close cross.

#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/material.h"

namespace brisolt::art {
namespace {

/// An arch over a rounded foot, six wide by seven high, the shape of every avatar.
Path avatar_shape(Box box) {
  const double r = box.w * 0.08;
  return rounded(box.inset(box.w * 0.02), r);
}

}  // namespace

void declare_profile_avatar_editor(Catalogue& catalogue) {
  // Both are laid out at 600 by 700 and stretched onto the frame, which is the screen's width.
  catalogue.picture("mask/avatar.png", 600, 700, [](Canvas& canvas) {
    canvas.fill(Paint(palette::black));
    canvas.fill(avatar_shape(canvas.box()), Paint(palette::white));
  });
  catalogue.picture("mask/transAvatar.png", 600, 700, [](Canvas& canvas) {
    const Box box = canvas.box();
    wire(canvas, avatar_shape(box), material::gold, 10);
    corner_ornaments(canvas, box.inset(14), 70, material::gold);
  });
  declare_icon(catalogue, "interface/close.png", 128,
               {.glyph = "cross-mark", .material = material::ivory, .backing = Backing::disc, .color = role::cancel});
}

}  // namespace brisolt::art
