// The jewellery forge: its header, its backdrop, the torches by the gems and the hammer that falls.

#include "art/kit/effects.h"
#include "art/kit/icon.h"
#include "art/kit/interface.h"
#include "art/kit/surfaces.h"
#include "art/kit/treasures.h"

namespace brisolt::art {
namespace {

const std::string folder = "interface/craft/";

/// An anvil under a glowing crown, for the header: 0.225 of the screen high, wide enough for a tablet.
void anvil_header(Canvas& canvas) {
  // Mixes two scales: fractions of the box, and the anvil's own pixels, drawn for 1440 by 432. A
  // new picture size moves the ledge, crown and gems but leaves the anvil where it is.
  const Box box = canvas.box();
  canvas.fill(vertical(box, 0x301810, 0x100806));
  glow(canvas, box.at(0.5, 0.5), box.h * 0.8, Color(0xff7a20, 0.4));
  cover(canvas, rect({0, box.h * 0.78, box.w, box.h * 0.22}), Surface::masonry, 0x3a2c28);
  // Spans 560 to 880, centred on 720, half the width. Moved down 30, its foot lies at 380, below
  // the ledge's top edge at 337, so it stands on the stone.
  const Path anvil = svg("M560 250H880L840 290H780V330H840V350H600V330H660V290H600Z");
  emboss(canvas, anvil.moved({0, 30}), material::iron, {.depth = 8, .outline = 2.5});
  // Centred at 216 and 130 high, the crown ends at 281, just where the anvil's top begins at 280.
  crown(canvas, Box::around(box.at(0.5, 0.5), 170, 130), material::gold, 0xdc2840);
  for (int i = 0; i < 6; ++i) sparkle(canvas, box.at(0.38 + i * 0.05, 0.34 + (i % 3) * 0.07), 14, 0xffd080);
  gem(canvas, Box::around(box.at(0.28, 0.75), 70, 70), 0x3cb848, Cut::emerald);
  gem(canvas, Box::around(box.at(0.72, 0.76), 70, 70), 0x2f84e8, Cut::drop);
  vignette(canvas, box, 0.75);
}

void backdrop_fg(Canvas& canvas) {
  const Box box = canvas.box();
  cover(canvas, rect(box), Surface::masonry, 0x2c2228);
  glow(canvas, box.at(0.5, 0.05), box.w * 0.8, Color(0xff8030, 0.25));
  vignette(canvas, box, 0.7);
}

void torch(Canvas& canvas) {
  const Box box = canvas.box();
  // The handle comes first so that the iron collar covers its upper end: it starts at 58 of 192,
  // and the collar runs from 40 to 64.
  wire(canvas, segment(box.at(0.5, 0.3), box.at(0.5, 0.98)), material::wood, box.w * 0.22);
  emboss(canvas, svg("M14 40H50L44 64H20Z"), material::iron, {.depth = 4, .outline = 1.5});
}

void counter(Canvas& canvas) { well(canvas, canvas.box().inset(3), {0x0c0a10, 0.85}, 14); }

void reassemble(Canvas& canvas, bool pushed) {
  const Box box = canvas.box();
  round_button(canvas, box, {.color = role::destructive, .pressed = pushed});
  icon(canvas, box.scaled(0.6), {.glyph = "anvil-impact", .material = material::ivory});
}

void hammer_light(Canvas& canvas) {
  const Box box = canvas.box();
  // The light fades out 648 pixels from the centre of the 1080 square. The corners, 764 away, stay
  // fully clear, while the middles of the sides, 540 away, keep a faint tint.
  canvas.fill(radial(box.center(), box.w * 0.6, Color(0xffa040, 0.55), Color(0x000000, 0)));
}

}  // namespace

void declare_interface_forge(Catalogue& catalogue) {
  // Filed outside the folder that the forge's other pictures share.
  catalogue.picture("interface/bg_craft.png", 1440, 432, anvil_header);
  catalogue.picture(folder + "background_for_craft_fg.png", 1080, 1500, backdrop_fg);
  // Beside each gem, 0.1 of the screen high.
  catalogue.picture(folder + "torch.png", 64, 192, torch);
  catalogue.picture(folder + "counter.png", 200, 64, counter);
  catalogue.picture(folder + "reassemble.png", 128, 128, [](Canvas& canvas) { reassemble(canvas, false); });
  catalogue.picture(folder + "reassemble_push.png", 128, 128, [](Canvas& canvas) { reassemble(canvas, true); });
  catalogue.picture(folder + "craft_background.png", 1080, 1080, hammer_light);
}

}  // namespace brisolt::art
