// The older map screen's bookmarks kept on the device: their list and the form for a new one. Sizes are for a screen
// of 1080 by 1920.

#include <numbers>

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// Favourites, friends and foes, as on the live bookmarks. Shown 108 wide.
void declare_types(Catalogue& catalogue) {
  const std::pair<std::string, Color> types[] = {
      {"round-star", face::blue}, {"shaking-hands", face::forest}, {"death-skull", face::crimson}};
  for (int type = 1; const auto& [glyph, color] : types) {
    declare_icon(catalogue, "interface/marker/lb" + std::to_string(type++) + ".png", 128,
                 {.glyph = glyph, .backing = Backing::tile, .color = color});
  }
  // Around a type that is not shown, the one that is, and the form's choice. Shown 125 wide.
  const auto frame_of = [](const Material& metal, double thickness, bool glowing) {
    return [=](Canvas& canvas) {
      const Box box = canvas.box();
      const Path outer = rounded(box.scaled(0.96), 22);
      const Path inner = rounded(box.scaled(0.96 - 2 * thickness), 16);
      if (glowing) canvas.fill(outer, Color(0xffe080, 0.25));
      emboss(canvas, outer.with_hole(inner), metal, {.outline = 1.5});
    };
  };
  catalogue.picture("interface/marker/lb_frame_c.png", 144, 144, frame_of(material::iron, 0.04, false));
  catalogue.picture("interface/marker/lb_frame_o.png", 144, 144, frame_of(material::gold, 0.06, true));
  catalogue.picture("interface/marker/lb_frame.png", 144, 144, frame_of(material::gold, 0.06, true));
}

/// A bookmark's block, 432 by 154, and the rules between its parts.
void declare_blocks(Catalogue& catalogue) {
  catalogue.picture("interface/marker/frame.png", 432, 154, [](Canvas& canvas) {
    const Box box = canvas.box();
    well(canvas, box.inset(4), {0x141a26, 0.75}, 16);
    rim(canvas, box, 18, 3, material::bronze);
  });
  catalogue.picture("interface/marker/separator.png", 432, 14,
                    [](Canvas& canvas) { separator(canvas, canvas.box(), material::bronze); });
  // Held for a second to delete; shown 96 wide.
  catalogue.picture("interface/marker/delete.png", 112, 112, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::destructive, .glyph = "trash-can"});
  });
  // A page further; it points right, and is turned round for the way back. Shown 96 wide.
  catalogue.picture("interface/marker/arrow.png", 112, 112, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::neutral});
    emboss(canvas, chevron_sign(canvas.box().scaled(0.42)), material::trim, {.shadow = 2});
  });
}

/// The menu's two lines and the form's confirmation. Shown 77 and 106 wide.
void declare_choices(Catalogue& catalogue) {
  declare_icon(catalogue, "interface/marker/mapker_plus.png", 96,
               {.glyph = "position-marker",
                .material = material::ivory,
                .backing = Backing::disc,
                .color = face::forest,
                .mark = "check-mark"});
  declare_icon(catalogue, "interface/marker/mapker_stop.png", 96,
               {.glyph = "cancel", .material = material::ivory, .backing = Backing::disc, .color = face::crimson});
  catalogue.picture("interface/marker/check_mark.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::confirm});
    emboss(canvas, tick_sign(canvas.box().scaled(0.46)), material::ivory, {.shadow = 2});
  });
}

}  // namespace

void declare_interface_older_bookmarks(Catalogue& catalogue) {
  declare_types(catalogue);
  declare_blocks(catalogue);
  declare_choices(catalogue);
  // A ring of gold that closes clockwise while a delete button is held: a ninth more each frame. Shown 154 wide.
  catalogue.sheet("ring", [](Canvas& canvas, Frame frame) {
    const Point center{64, 64};
    const double share = (frame.index + 1.0) / frame.count;
    canvas.stroke(circle(center, 54), Color(0x141a26, 0.45), 10);
    Path arc;
    const double top = -std::numbers::pi / 2;
    arc.arc(center, {54, 54}, top, top + 2 * std::numbers::pi * share);
    canvas.stroke(arc, Color(0xead292), 8);
  });
}

}  // namespace brisolt::art
