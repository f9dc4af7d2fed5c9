#include "art/kit/icon.h"
#include "art/kit/interface.h"

namespace brisolt::art {
namespace {

/// The bar of a chat line: a leather-dark strip with a pale rim.
void line_bar(Canvas& canvas, Color color) {
  plate(canvas, canvas.box().inset(2), {.color = color, .rim_width = 3, .radius = 14});
}

}  // namespace

void declare_interface_chat(Catalogue& catalogue) {
  // The panel's header is 0.7 of the screen wide and 0.06 of it high.
  catalogue.picture("interface/chat/header.png", 756, 116, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.rim_width = 4, .radius = 10, .ornate = true});
  });
  // A line's header is 0.7 of the screen wide and 0.04 of it high; a private line's, 0.038.
  catalogue.picture("interface/chat/name_bar.png", 756, 77, [](Canvas& canvas) { line_bar(canvas, 0x2b3446); });
  catalogue.picture("interface/chat/pm_bar.png", 756, 73, [](Canvas& canvas) { line_bar(canvas, 0x6a1c1c); });
  // The strip's bar is about six buttons of 0.06 of the screen high long.
  catalogue.picture("interface/chat/strip_bar.png", 720, 116, [](Canvas& canvas) {
    band(canvas, canvas.box().inset(0, 6), {0x000000, 0.55});
  });
  // The strip's buttons are 0.06 of the screen high.
  catalogue.picture("interface/chat/btn_room.png", 116, 116,
                    [](Canvas& canvas) { round_button(canvas, canvas.box().inset(3), {.color = face::green}); });
  catalogue.picture("interface/chat/btn_fold.png", 116, 116, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(3), {.color = face::green, .glyph = "contract"});
  });
  // The go-to button sits at the right end of a line's header: 0.16 of the screen wide.
  declare_button(catalogue, "interface/chat/btn_goto.png", "interface/chat/btn_goto_hit.png", 180, 64,
                 {.color = role::neutral});
  declare_icon(catalogue, "interface/chat/pin.png", 64,
               {.glyph = "position-marker", .material = material::ruby, .backing = Backing::none});
  // A shared report's plate takes the place of the message: 0.55 of the screen wide.
  catalogue.picture("interface/chat/report_bar.png", 600, 96, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(2), {.color = 0x5a1a1a, .rim = material::gold, .rim_width = 4, .radius = 18});
  });
  declare_icon(catalogue, "interface/chat/swords.png", 96, {.glyph = "crossed-swords", .material = material::silver});
  // The online players' button stands in the panel's lower left corner: 0.05 of the screen high.
  catalogue.picture("interface/chat/btn_online.png", 96, 96, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(3), {.color = face::blue, .glyph = "person"});
  });
  // The list of the players online: a box 0.8 of the screen wide and high, with a light well 0.95 of it wide and 0.62
  // of the screen high, and rows of 0.04 of the screen high with their two round buttons.
  catalogue.picture("interface/chat/user_list.png", 864, 1536, [](Canvas& canvas) {
    plate(canvas, canvas.box().inset(4), {.color = 0x5b6068, .rim_width = 6, .radius = 36, .ornate = true});
  });
  catalogue.picture("interface/chat/user_list_well.png", 820, 1190, [](Canvas& canvas) {
    well(canvas, canvas.box().inset(4), {0xf4f1ea, 1}, 18);
  });
  catalogue.picture("interface/chat/btn_user_info.png", 72, 72, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(2), {.color = face::blue, .glyph = "magnifying-glass"});
  });
  catalogue.picture("interface/chat/btn_user_goto.png", 72, 72, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(2), {.color = role::neutral, .glyph = "position-marker"});
  });
  declare_button(catalogue, "interface/chat/btn_list_ok.png", "interface/chat/btn_list_ok_hit.png", 260, 106,
                 {.color = role::confirm});
  declare_button(catalogue, "interface/chat/btn_list_cancel.png", "interface/chat/btn_list_cancel_hit.png", 260, 106,
                 {.color = role::cancel});
  // The panel's two room tabs, 0.34 of the screen wide and 0.045 of it high. A tab that is not chosen has its caption
  // in a dark grey, so its face is a pale stone on which that caption reads.
  declare_tabs(catalogue, "interface/chat/tab_on.png", "interface/chat/tab_off.png", 364, 86,
               {.other = 0xb9b4a8, .margin_x = 3});
  // The older chat: the menu button on another player's line and the answer button on a private one, 0.04 of the
  // screen high, and the menu's items, 0.56 of the screen wide and 0.07 high.
  catalogue.picture("interface/chat/btn_line_menu.png", 72, 72, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(2), {.color = face::blue, .glyph = "scroll-unfurled"});
  });
  catalogue.picture("interface/chat/btn_answer.png", 72, 72, [](Canvas& canvas) {
    round_button(canvas, canvas.box().inset(2), {.color = role::neutral, .glyph = "quill-ink"});
  });
  catalogue.picture("interface/chat/btn_menu_private.png", 605, 134,
                    [](Canvas& canvas) { button(canvas, canvas.box().inset(3), {.color = role::neutral}); });
  catalogue.picture("interface/chat/btn_menu_close.png", 605, 134,
                    [](Canvas& canvas) { button(canvas, canvas.box().inset(3), {.color = role::cancel}); });
  // Behind the VIP level of a sender whose VIP is active, one badge for each three levels.
  const Material tiers[] = {material::bronze, material::silver, material::gold, material::ruby};
  for (int tier = 1; tier <= 4; ++tier) {
    catalogue.picture("interface/chat/vip_" + std::to_string(tier) + ".png", 150, 56, [=](Canvas& canvas) {
      plate(canvas, canvas.box().inset(2), {.color = 0x3a2416, .rim = tiers[tier - 1], .rim_width = 4, .radius = 24});
    });
  }
}

}  // namespace brisolt::art
