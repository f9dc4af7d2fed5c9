// The help guide: its background, the ornament above its title, the rows of its sections, the sheet behind a page,
// the icon of its questions and the close button's pressed look. The guide shows them across the full width of a
// phone.

#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// A row is 0.98 of the title strip wide and 1.3 of it high, the strip 0.88 of the screen wide and a tenth of 0.8 of
/// it high: 931 by 112 on a phone. The root's rows hold an icon on a seal a quarter of the row right of its centre.
void declare_row(Catalogue& catalogue, const std::string& name, Plate style, bool seal) {
  catalogue.picture("interface/mail/" + name, 960, 116, [style, seal](Canvas& canvas) {
    const Box box = canvas.box().inset(5);
    plate(canvas, box, style);
    if (seal) {
      const double size = box.h * 0.84;
      well(canvas, Box::around({box.x + box.w * 0.75, box.center().y}, size * 1.5, size), {0x1a0c08, 0.45}, size / 2);
    }
    emboss(canvas, chevron_sign(Box::around({box.right() - box.h * 0.5, box.center().y}, 34, 34)), material::gold,
           {.shadow = 2});
  });
}

}  // namespace

void declare_interface_guide(Catalogue& catalogue) {
  // A warm leather desk, light enough that the page's sheet lets dark words read over it.
  catalogue.picture("interface/mail/mails_background.jpg", 540, 960,
                    [](Canvas& canvas) { backdrop(canvas, Surface::leather, 0xa87c52); });
  // Scrollwork with a book in the middle, above the title strip; it is 0.8 of the screen wide, and its ends leave room
  // for the back arrow and the close button beside it.
  catalogue.picture("interface/mail/mails_decor_upper.png", 860, 120, [](Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    separator(canvas, box.part(0.12, 0.4, 0.76, 0.2), material::gold);
    for (const double side : {0.24, 0.76}) {
      emboss(canvas, star(box.at(side, 0.5), 4, box.h * 0.22, box.h * 0.08), material::gold, {.outline = 1.2});
    }
    icon(canvas, Box::around(box.center(), box.h, box.h),
         {.glyph = "open-book",
          .material = material::ivory,
          .backing = Backing::disc,
          .color = face::crimson,
          .rim = material::gold});
  });
  catalogue.picture("interface/mail/bg.png", 700, 900,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box().inset(6), 0xfff6e0); });
  declare_row(catalogue, "mails_main_btn.png",
              {.surface = Surface::leather, .color = 0x6a2420, .rim = material::gold, .rim_width = 5}, true);
  declare_row(catalogue, "mails_battles_btn.png", {.color = palette::slate, .rim_width = 4}, false);
  // Drawn at 0.00054 of the row's width: a little under a row high.
  declare_icon(catalogue, "interface/faq.png", 196,
               {.glyph = "help", .material = material::ivory, .backing = Backing::seal, .color = face::teal});
  // As the close button that the guide and the sign-in share, pressed.
  catalogue.picture("interface/btn_thing_clear_over.png", 128, 128, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = face::crimson, .pressed = true});
    emboss(canvas, cross_sign(canvas.box().scaled(0.42)), material::ivory);
  });
}

}  // namespace brisolt::art
