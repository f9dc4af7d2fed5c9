// The help guide: its background, the ornament above its title, the rows of its sections, the sheet behind a page,
// and the icon of its questions. The guide shows them across the full width of a phone.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// A row of a section: a plate with a round seal at the left end, where the icon or the arrow sits.
void declare_row(Catalogue& catalogue, const std::string& name, Plate style, Color seal) {
  catalogue.picture("interface/guide/" + name + ".png", 960, 170, [style, seal](Canvas& canvas) {
    const Box box = canvas.box().inset(6);
    plate(canvas, box, style);
    badge(canvas, Box::around({box.x + box.h * 0.55, box.center().y}, box.h * 0.62, box.h * 0.62), seal);
    emboss(canvas, chevron_sign(Box::around({box.right() - box.h * 0.45, box.center().y}, 40, 40)), material::gold,
           {.shadow = 2});
  });
}

}  // namespace

void declare_interface_guide(Catalogue& catalogue) {
  catalogue.picture("interface/guide/background.jpg", 540, 960,
                    [](Canvas& canvas) { backdrop(canvas, Surface::planks, palette::dark_wood); });
  catalogue.picture("interface/guide/decor_upper.png", 860, 120, [](Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    ribbon(canvas, box.inset(box.w * 0.06, box.h * 0.18), face::crimson);
    corner_ornaments(canvas, box, box.h * 0.7, material::gold);
  });
  catalogue.picture("interface/guide/sheet.png", 700, 900,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box().inset(6)); });
  declare_row(catalogue, "main_row",
              {.surface = Surface::leather, .color = 0x6a2420, .rim = material::gold, .rim_width = 5}, face::gold);
  declare_row(catalogue, "section_row", {.color = palette::slate, .rim_width = 4}, face::blue);
  declare_icon(catalogue, "interface/guide/faq.png", 256,
               {.glyph = "help", .material = material::ivory, .backing = Backing::seal, .color = face::teal});
  catalogue.picture("interface/guide/close_pressed.png", 120, 120, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = face::crimson, .pressed = true});
    emboss(canvas, cross_sign({36, 34, 48, 48}), material::ivory, {.shadow = 1});
  });
}

}  // namespace brisolt::art
