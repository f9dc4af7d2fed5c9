/*
 * Declares the promo code window: two panel files, a ribbon, two sunken fields and three buttons
 * that share one painter.
 */
#include "art/kit/interface.h"

namespace brisolt::art {

// The panels are 0.93 of the screen wide, 1004 at 1080, and 0.72 as high as wide.
void declare_rewards_promocode(Catalogue& catalogue) {
  // Both names get the same picture, so a change here alters both panels.
  for (const char* name : {"interface/promocode/promocode_panel.png", "interface/promocode/new_panel.png"}) {
    catalogue.picture(name, 1004, 723, [](Canvas& canvas) {
      plate(canvas, canvas.box().inset(8), {.surface = Surface::slate, .rim_width = 6, .radius = 26, .ornate = true});
    });
  }
  catalogue.picture("interface/promocode/new_field_v1.png", 804, 116,
                    [](Canvas& canvas) { ribbon(canvas, canvas.box().inset(3), face::crimson); });
  catalogue.picture("interface/promocode/promocode_field.jpg", 804, 124, [](Canvas& canvas) {
    // Gives the corners outside the well a colour, as a JPEG has no transparency.
    canvas.fill(Paint(Color(0x2a3346)));
    well(canvas, canvas.box().inset(6), palette::parchment, 14);
  });
  // This local name hides the kit's function, which is why the painter calls art::button. The
  // colour is captured by copy because it is a parameter that ends with the call.
  const auto button = [&](const char* name, Color color) {
    catalogue.picture(std::string("interface/promocode/") + name, 502, 108,
                      [color](Canvas& canvas) { art::button(canvas, canvas.box().inset(3), {.color = color}); });
  };
  button("promo_btn_check.png", role::confirm);
  button("promo_btn_exit.png", role::cancel);
  button("promocode_gift_btn.png", role::confirm);
  catalogue.picture("interface/promocode/promocode_gift_field.png", 166, 54, [](Canvas& canvas) {
    well(canvas, canvas.box().inset(2), {0x141a26, 0.9}, 12);
  });
}

}  // namespace brisolt::art
