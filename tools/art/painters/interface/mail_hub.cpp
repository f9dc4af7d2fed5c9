#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/surfaces.h"

namespace brisolt::art {
namespace {

struct HubButton {
  const char* name;
  const char* glyph;
  Material material;
  Color backing;
};

}  // namespace

void declare_interface_mail_hub(Catalogue& catalogue) {
  catalogue.picture("interface/mail/background.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::leather, 0x3a2a20); });
  // Under a private dialog's bubbles and their grey time labels.
  catalogue.picture("interface/mail/dialog_background.jpg", 1080, 1920,
                    [](Canvas& canvas) { backdrop(canvas, Surface::parchment); });
  // The hub's buttons are 0.88 of the screen wide and 0.085 of it high, with their icon at the left end.
  const HubButton buttons[] = {{"dialogs", "envelope", material::ivory, face::blue},
                               {"reward", "open-treasure-chest", material::gold, face::forest},
                               {"battles", "crossed-swords", material::silver, face::crimson},
                               {"activity", "scroll-unfurled", material::ivory, face::teal},
                               {"scout", "cloak-dagger", material::silver, face::purple}};
  for (const HubButton& button : buttons) {
    catalogue.picture(std::string("interface/mail/btn_") + button.name + ".png", 950, 163, [=](Canvas& canvas) {
      const Box box = canvas.box().inset(4);
      plate(canvas, box, {.rim_width = 5, .radius = 22});
      well(canvas, box.part(0.62, 0.2, 0.34, 0.6), {0x141a26, 0.7}, 16);
      icon(canvas, box.part(0.015, 0.06, 0.16, 0.88),
           {.glyph = button.glyph, .material = button.material, .backing = Backing::disc, .color = button.backing});
    });
  }
  // The letter between the two groups of buttons: 0.16 of the screen high.
  declare_icon(catalogue, "interface/mail/new_letter.png", 300,
               {.glyph = "love-letter", .material = material::ivory, .backing = Backing::seal, .color = face::crimson});
  // A dialog's row is 0.88 of the screen wide and 0.092 of it high; a blue one has unread messages.
  catalogue.picture("interface/mail/dialog_bar.jpg", 950, 177,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box()); });
  catalogue.picture("interface/mail/dialog_bar_blue.jpg", 950, 177,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box(), 0xc9dcf0); });
  // A reward mail is 0.9 of the screen wide and 0.15 of it high; an alliance's has a violet sheet.
  catalogue.picture("interface/mail/fiol_bar.jpg", 972, 288,
                    [](Canvas& canvas) { parchment_sheet(canvas, canvas.box(), 0xd8c8ec); });
  // Under the reward mails: taking them all, 0.42 of the screen wide and 0.055 high, and clearing them.
  catalogue.picture("interface/mail/btn_take.png", 454, 106,
                    [](Canvas& canvas) { button(canvas, canvas.box().inset(3), {.color = role::confirm}); });
  catalogue.picture("interface/mail/delete_dialog.png", 106, 106, [](Canvas& canvas) {
    round_button(canvas, canvas.box(), {.color = role::destructive, .glyph = "trash-can"});
  });
}

}  // namespace brisolt::art
