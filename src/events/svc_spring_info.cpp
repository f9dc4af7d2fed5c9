/*
 * Draws the trade of flowers for the season's reward and carries it out. The screen is a picture
 * above and a text panel below, with the reward, its price and the player's count of flowers. A
 * claim is sent to the server; on success the price comes off the local item table and the goods
 * in the reply go to the loot popup, which slides in over the dimmed screen. The popup's event
 * closes this screen and shows it again, so the count and the button are worked out from the
 * reduced table.
 */
#include "events/svc_spring_info.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/svc_inventory.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

const std::string folder = "interface/spring/";
constexpr Color ink = rgb(0x781100);

}  // namespace

void svcSpringInfo::show() {
  const Mirror mirror(game);
  // Added first, so it lies behind the panels until claim() inserts it again above them.
  veil_ = GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY});
  veil_->swallow_touches();
  // The line where the two panels meet. With SAFE_Y 40, _H 1920 and FULL_H 2000 it is 520: the
  // upper panel is 520 high around 260, the lower 1480 high around 1260, and together they fill
  // the height without a gap.
  const double upper = SAFE_Y + _H * 0.25;
  GR->add_image(folder + "spring_panel_up.jpg", {.x = centerX, .y = upper / 2, .width = FULL_W, .height = upper});
  GR->add_image(folder + "spring_panel_down.jpg",
                {.x = centerX, .y = upper + (FULL_H - upper) / 2, .width = FULL_W, .height = FULL_H - upper});
  const double title_y = upper + _H * 0.01;
  GR->add_image("interface/bg_title_pvp.png", {.x = centerX, .y = title_y, .width = _W * 0.8, .height = _W * 0.1});
  GR->add<ShadowedText>({.text = game.TEXTS("spring_event.title"),
                         .style = {.font = font_imapct, .size = _H * 0.028, .color = colors::gold}},
                        {.x = centerX, .y = title_y})
      ->shrink_to_fit({.width = _W * 0.66});
  GR->add_text(game.TEXTS("spring_event.desc"),
               {.size = _H * 0.017, .color = ink, .width = _W * 0.86, .height = _H * 0.16, .align = Align::center},
               {.x = centerX, .y = upper + _H * 0.135});

  // What the flowers are traded for, and their price.
  const double reward_y = upper + _H * 0.33;
  GR->add_image(folder + "reward_frame.png", {.x = centerX, .y = reward_y, .width = _W * 0.9, .height = _H * 0.2});
  // Sideways distances, alignments and anchors of this row all go through the mirror; a part
  // placed without it would not follow the others.
  const double thing_x = centerX + mirror.offset(-_W * 0.27);
  GR->add_image("things/equip_6_4_3.png", {.x = thing_x, .y = reward_y, .fit_width = _H * 0.15});
  const Align start = mirror.align(Align::left);
  const double text_x = centerX + mirror.offset(-_W * 0.1);
  GR->add_text(game.TEXTS("things.equip_6_4_3"),
               {.font = font_imapct, .size = _H * 0.022, .color = ink, .align = start},
               {.x = text_x, .y = reward_y - _H * 0.05, .anchor = mirror.anchor(anchor::left)});
  GR->add_text(
      text_and_figure_persian_signs_after(game.TEXTS("playerInfo.bonus.attackNpc"), "16", game.right_to_left()),
      {.size = _H * 0.018, .color = ink, .align = start},
      {.x = text_x, .y = reward_y - _H * 0.01, .anchor = mirror.anchor(anchor::left)});
  GR->add_image("items/flower_spring.png",
                {.x = text_x + mirror.offset(_H * 0.03), .y = reward_y + _H * 0.05, .fit_width = _H * 0.055});
  GR->add_text(
      std::to_string(price), {.font = font_imapct, .size = _H * 0.03, .color = ink, .align = start},
      {.x = text_x + mirror.offset(_H * 0.07), .y = reward_y + _H * 0.05, .anchor = mirror.anchor(anchor::left)});

  const Amount flowers = game.CONFIG.items.items.of(flower);
  const double button_y = upper + _H * 0.56;
  // Exactly 50 flowers are enough. With 49 the button is still built but stays hidden, and the
  // count below takes its place.
  const bool can_claim = flowers >= price;
  const auto button = GR->add_group({.x = centerX, .y = button_y, .visible = can_claim, .name = "spring_claim"});
  button->add_image("interface/bookmark_off_hit.png", {.width = _W * 0.5, .height = _W * 0.5 * 120 / 460});
  button
      ->add<ShadowedText>(
          {.text = game.TEXTS("spring_event.reward"), .style = {.font = font_imapct, .size = _H * 0.022}})
      ->shrink_to_fit({.width = _W * 0.42});
  // The claim dims while pressed, and makes no sound.
  press(button, {.action = [this] { claim(); }, .sound = ""});
  GR->add_text(game.TEXTS("spring_event.you_have") + " " + std::to_string(flowers),
               {.font = font_title, .size = _H * 0.02, .color = ink, .align = Align::center},
               {.x = centerX, .y = can_claim ? button_y + _H * 0.06 : button_y, .name = "spring_count"});
  // Empty until a claim succeeds, when the loot is built inside it.
  popup_ = GR->add_group();
  add_frame({.title = game.TEXTS("town_obj.build_btn.events")});
}

void svcSpringInfo::claim() {
  // The opening is taken when the request is sent, so the reply can tell whether that same showing
  // is still on screen.
  game.api.cgi_perform(game.cgi.users.get_reward_spring, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_gift_list");
    // The flowers are spent even when the screen has been left meanwhile.
    game.CONFIG.items.items[flower] -= price;
    // Everything from here on touches this showing's nodes, so a reply that comes too late stops
    // after the price has been deducted.
    if (!opening.alive()) return;
    svcInventory::Params loot{.gr = popup_, .width = 3, .height = 3, .spring = true};
    reply.read("item_add", loot.item);
    reply.read("thing_add", loot.thing);
    // The loot may be taken long after the reply, so the opening is checked again. The call needs
    // this-> because the captured variable of the same name hides the method.
    loot.event = [this, opening = this->opening()] {
      if (!opening.alive()) return;
      close();
      game.SCENES.show<svcSpringInfo>();
    };
    // Waits above the top edge while the loot is built, then the tween brings it down to the
    // centre.
    popup_->set_position(centerX, -_H * 0.3);
    game.SCENES.show(&svcInventory::create, loot);
    scope.tween(popup_, {.time = 500, .y = centerY});
    // The veil goes in before the popup: it swallows touches, so it must cover the panels but not
    // the loot.
    GR->insert(veil_);
    veil_->set_alpha(0.5);
    GR->insert(popup_);
  });
}

}  // namespace brisolt
