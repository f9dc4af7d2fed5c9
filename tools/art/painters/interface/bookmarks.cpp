// The bookmark list and the form for a new bookmark. Their panel is shown up to 918 wide.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// A plate without corners to cut out, for a picture that has no transparency.
void declare_panel(Catalogue& catalogue, const std::string& name, int width, int height, Plate style) {
  style.radius = 2;
  catalogue.picture("interface/marker/" + name + ".jpg", width, height, [style](Canvas& canvas) {
    const Box box = canvas.box();
    canvas.fill(palette::ink);
    cover(canvas, rect(box), style.surface, style.color);
    vignette(canvas, box, 0.3);
    rim(canvas, box, style.radius, style.rim_width, style.rim);
  });
}

}  // namespace

void declare_interface_bookmarks(Catalogue& catalogue) {
  declare_panel(catalogue, "panel_up", 918, 100, {.surface = Surface::leather, .color = 0x6a2420, .rim_width = 6});
  declare_panel(catalogue, "panel_down", 918, 860, {.color = palette::slate, .rim_width = 6});
  declare_panel(catalogue, "go_to_btn", 392, 135,
                {.surface = Surface::parchment, .color = palette::parchment, .rim = material::bronze, .rim_width = 5});
  catalogue.picture("interface/marker/btn_save.png", 380, 116,
                    [](Canvas& canvas) { button(canvas, canvas.box(), {.color = role::confirm}); });
  catalogue.picture("interface/mail/btn_del.png", 120, 120, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::destructive});
    emboss(canvas, cross_sign({36, 34, 48, 48}), material::ivory, {.shadow = 2});
  });

  // Favourites, friends and foes.
  const std::pair<std::string, Color> labels[] = {
      {"round-star", face::blue}, {"shaking-hands", face::forest}, {"death-skull", face::crimson}};
  for (int label = 1; const auto& [glyph, color] : labels) {
    declare_icon(catalogue, "interface/marker/label_btn" + std::to_string(label++) + ".png", 144,
                 {.glyph = glyph, .backing = Backing::tile, .color = color});
  }
}

}  // namespace brisolt::art
