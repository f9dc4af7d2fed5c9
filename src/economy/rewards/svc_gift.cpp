/*
 * Claims one-off gifts from the server and shows what they brought on a card that slides in from
 * the right. A claim's reply is turned into gains, which show_msg displays before keep_gift runs
 * and the data is saved. GR holds the touch shield and the card, card_ the card alone. Closing
 * empties card_ at once but GR only when the animation ends, so a second tap does nothing and no
 * new card opens over the one that is leaving.
 */
#include "economy/rewards/svc_gift.h"

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "economy/rewards/rules/gift_gains.h"
#include "engine/scene/effects.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "panels/svc_res.h"
#include "ui/kit/claim_button.h"
#include "ui/kit/look.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

/// Of the screen height: the card's picture is 700 by 820 at a height of 1920.
constexpr double card_width = 0.365;
constexpr double card_height = 0.427;

}  // namespace

void svcGift::get_gift_list(const LoadStep& step) {
  game.api.cgi_perform(game.cgi.gift.get_gift_list, [this, step](const Reply& reply) {
    if (!reply.succeeded()) {
      toast_failure(game, reply, "error_gift_list");
      // Both outcomes report to the step; the stored list is left as it was on a failure.
      return step.failed();
    }
    reply.read("gifts", game.CONFIG.user_info.profile.gifts);
    step.success();
  });
}

void svcGift::get_gift(int id, const std::string& title) {
  Request request = game.cgi.gift.get_gift_user;
  request.url = std::to_string(id);
  game.api.cgi_perform(request, [this, id, title](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return;
    Config& config = game.CONFIG;
    GiftReply gift = read_gift(config, reply);
    gems_to_items(gift.gains);
    show_msg(title, gift.gains);
    keep_gift(game, gift);
    // A reply without the list still has to mark this gift as claimed, so its id is appended by
    // hand. A list that does come replaces the local one. Either way the mark is made before the
    // save below.
    if (!reply.read("gifts", config.user_info.profile.gifts)) config.user_info.profile.gifts.push_back(id);
    game.DATA.save();
  });
}

void svcGift::show_msg(const std::string& title, const Gains& gains) {
  if (showed()) return;
  GR = game.SCENES.layer(Layer::cards)->add_group({.name = "gift card"});
  // A nearly invisible sheet over the whole screen takes the touches that miss the card, so
  // nothing beneath reacts while it is up.
  GR->add_rect({FULL_W, FULL_H}, {.fill = black.with_alpha(0.01)}, {.x = FULL_W / 2, .y = FULL_H / 2})
      ->swallow_touches();
  const double width = _H * card_width;
  const double height = _H * card_height;
  const Point place{centerX, centerY - _H * 0.03};
  card_ = GR->add_group({.x = place.x + _W, .y = place.y, .scale = {0.8, 0.8}});
  const auto canvas = card_->add_image("interface/gift/canvas_reward.png", {.width = width, .height = height});
  canvas->swallow_touches();
  canvas->set_filter(filter::Wobble{.amplitude = 8});
  // One line that shrinks to the ribbon's face: a second line would fall out of it.
  card_
      ->add_text(title, {.font = font_title, .size = _H * 0.026, .color = colors::gold, .align = Align::center},
                 {.y = -height * 0.33})
      ->shrink_to_fit({.width = width * 0.6});

  const double entry = height * 0.16;
  const auto add_row = [&](const auto& entries, double y, const auto& picture_of) {
    const int total = static_cast<int>(entries.size());
    int n = 0;
    for (const auto& [key, count] : entries) {
      // The card has room under a row only for its button, so more than two of a kind stand closer in one row.
      const double x = total <= 2 ? place_in_row(n, total).x * entry * 1.3 : (n - (total - 1) / 2.0) * entry * 1.2;
      ++n;
      card_->add_image(picture_of(key), {.x = x, .y = y, .fit_width = entry, .fit_height = entry});
      card_->add_text(count_text(count), {.font = font_dig, .size = _H * 0.02, .color = white},
                      {.x = x, .y = y + entry * 0.66});
    }
  };
  // With both kinds the rows sit 0.12 of the card's height above and below its centre; a single
  // kind takes the middle, slightly raised.
  const bool both = !gains.items.empty() && !gains.resources.empty();
  add_row(gains.items, both ? -height * 0.12 : -height * 0.02, [this](ItemId id) { return item_picture(game, id); });
  add_row(gains.resources, both ? height * 0.12 : -height * 0.02, card_resource_picture);

  add_claim_button(game, card_, button_look::gift_rewards, {width * 0.5, height * 0.12}, [this] { hide(); },
                   {.y = height * 0.36, .name = "gift_ok"});

  // The card overshoots to 1.05 and settles at 1. The second tween replaces the first in opening_,
  // so that hide cancels whichever is running and the closing motion has the card to itself.
  opening_ = card_->tween({.time = 500, .x = place.x, .scale = Scale{1.05, 1.05}, .on_complete = [this] {
                             opening_ = card_->tween({.time = 100, .scale = Scale{1, 1}});
                           }});
}

void svcGift::hide() {
  if (!card_) return;
  opening_.cancel();
  const double width = _H * card_width;
  const double height = _H * card_height;
  // Taking the handle out of card_ makes a repeated call return at the top.
  const Handle<Group> card = std::exchange(card_, {});
  // It swells a little, drifting up and left, then falls away down and right.
  card->tween({.time = 100, .scale = Scale{1.05, 1.05}});
  card->tween({.time = 100, .x = -width * 0.05, .y = -height * 0.05, .relative = true});
  // Relative moves add up: -0.05 and then 0.2 leave the card 0.15 of its size right of and below
  // its place.
  card->tween({.time = 300, .delay = 100, .x = width * 0.2, .y = height * 0.2, .relative = true});
  card->tween({.time = 300, .delay = 100, .scale = Scale{0.8, 0.8}, .alpha = 0, .on_complete = [this] {
                 // The group goes last, after 400 ms in all; until then showed() stays true.
                 GR->remove();
                 GR = {};
               }});
}

}  // namespace brisolt
