/*
 * Claims the gifts for reaching levels, walking through missed ones on a timer, and shows a gift
 * on a card that fills piece by piece. A reply is handed to keep_gift at once, while its card
 * waits on a session timer, and longer if the opening story is up. An open card runs a chain:
 * items drop in, then resources, then the skill line and the button fade in, and a stage with
 * nothing to show passes straight on. The lists behind this chain belong to the card now up, so
 * hide also stops the chain.
 */
#include "economy/rewards/svc_gift_level.h"

#include <algorithm>

#include "account/lib_attribution_analytics.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/gift_cards.h"
#include "economy/rewards/rules/gift_gains.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "panels/svc_res.h"
#include "ui/kit/claim_button.h"
#include "ui/kit/look.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// Of the screen height: the card's picture is 700 by 860 at a height of 1920.
constexpr double card_width = 0.365;
constexpr double card_height = 0.448;
// At a screen height of 1920 the card is about 860 high and an icon about 95.
constexpr double entry_share = 0.11;  ///< Of the card's height, an icon.
/// How often a card that waits for the story looks again.
constexpr Millis story_patience = 500;

}  // namespace

void svcGiftLevel::get_gift(int id, std::optional<int> custom_level) {
  Request request = game.cgi.gift.get_gift_user;
  request.url = std::to_string(id);
  game.api.cgi_perform(request, [this, custom_level](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    if (!reply.succeeded()) return;
    Config& config = game.CONFIG;
    // The level is settled when the reply comes, so experience won during the card's delay does
    // not change its number. The catching up passes its own level, because the experience would
    // give the present one for every old gift.
    const int level = custom_level.value_or(level_of_experience(game.REFERENCE.levels, config.user_info.profile.exp));
    GiftReply gift = read_gift(config, reply);
    gems_to_items(gift.gains);
    // The delays belong to the session, so that a logout drops the cards that were still to come.
    std::erase_if(card_delays_, [](const Timer& delay) { return !delay.running(); });
    card_delays_.push_back(
        game.session.after(card_delay, [this, level, gains = gift.gains] { show_msg(level, gains); }));
    // Runs now and not with the card: the timer holds its own copy of the gains, and cancelling it
    // drops the card alone.
    keep_gift(game, gift);
  });
}

void svcGiftLevel::check_old_level() {
  timer.cancel();
  walk_level_ = 0;
  walk_step_ = 0;
  // Each tick looks at one level at most. With a walk level of 3 the ticks try ids 101, 102 and
  // 103, pass over those already claimed, and the fourth tick ends the timer.
  timer = game.session.every(catch_up_period, [this] {
    const Config& config = game.CONFIG;
    // Read on the first tick and then kept, so the walk has a fixed end even if experience grows
    // meanwhile.
    if (walk_level_ == 0) walk_level_ = level_of_experience(game.REFERENCE.levels, config.user_info.profile.exp);
    // Must come before the step is counted: a tick that finds a card up then waits without
    // skipping a level.
    if (showed()) return;
    if (++walk_step_ > walk_level_) return timer.cancel();
    const int id = gift_id_base + walk_step_;
    if (!config.user_info.profile.has_claimed(id)) get_gift(id, walk_step_);
  });
}

void svcGiftLevel::cancel_timers() {
  timer.cancel();
  // Cancelled before the list is cleared. A card already on the screen, and its reveal, go on.
  for (const Timer& delay : card_delays_) delay.cancel();
  card_delays_.clear();
}

void svcGiftLevel::show_msg(int level, const Gains& gains) {
  if (showed()) return;
  // The story that a new player is told first is not to be broken into: the card comes once it is over.
  if (game.SCENES.is_showed(Scene::PREHISTORY)) {
    std::erase_if(card_delays_, [](const Timer& delay) { return !delay.running(); });
    // The retry comes back through the whole method, so it waits again if the story still runs and
    // gives up if another card has opened.
    card_delays_.push_back(game.session.after(story_patience, [this, level, gains] { show_msg(level, gains); }));
    return;
  }
  // Counted after both early returns, so a card that waits through several retries is tracked
  // once, when it opens.
  game.ATTRIBUTION.trackEvent("player_level_" + std::to_string(level));
  const double width = _H * card_width;
  const double height = _H * card_height;
  GR = game.SCENES.layer(Layer::cards)->add_group({.name = "level card"});
  card_ = GR->add_group({.x = centerX, .y = SAFE_Y});
  card_->add_image("interface/gift/canvas.png", {.width = width, .height = height})->swallow_touches();
  card_->add<ShadowedText>(
      {.text = std::to_string(level), .style = {.font = font_title, .size = _H * 0.05, .color = colors::gold}},
      {.y = -height * 0.33});
  card_->add<ShadowedText>(
      {.text = game.TEXTS("gift_level.title"), .style = {.font = font_title, .size = _H * 0.028, .color = white}},
      {.y = -height * 0.22});

  // The skill points' strip and the button below it stand apart, the button clear of the card's lower trim.
  const auto strip = card_->add_image("interface/bg_title_pvp.png",
                                      {.y = height * 0.34, .width = width * 0.8, .height = height * 0.07, .alpha = 0});
  const auto skill = card_->add_text(
      text_and_figure(game.TEXTS("gift_level.skill"), std::to_string(skill_points_of(level))),
      {.font = font_title, .size = _H * 0.021, .color = colors::gold}, {.y = height * 0.34, .alpha = 0});
  const auto button = add_claim_button(game, card_, button_look::gift, {width * 0.5, height * 0.11}, [this] { hide(); },
                                       {.y = height * 0.43, .visible = false, .name = "level_ok"});
  // In the order in which reveal_end fades them in.
  last_parts_ = {strip, skill, button};

  // The entries are copied into members because the reveal goes on after this call, when the
  // caller's gains may be gone.
  items_.clear();
  resources_.clear();
  for (const auto& [id, count] : gains.items) items_.push_back({item_picture(game, id), count});
  for (const auto& [key, amount] : gains.resources) resources_.push_back({card_resource_picture(key), amount});

  game.sound.play({.file = "events/Loot.mp3", .channel = Channel::sound});
  card_->tween({.time = 500, .delay = 200, .y = centerY});

  if (items_.empty()) return reveal_resources();
  const double entry = height * entry_share;
  // Ticks count from 1, entries from 0. The last item's tick starts the resources, which put their
  // own timer into reveal_.
  reveal_ = scope.repeat(reveal_period, static_cast<int>(items_.size()), [this, entry, height](int tick) {
    const int n = tick - 1;
    const Point at = place_in_row(n, static_cast<int>(items_.size()));
    place(items_[static_cast<std::size_t>(n)], {at.x * entry * 1.3, -height * 0.1 + at.y * entry * 1.3}, true);
    if (tick == static_cast<int>(items_.size())) reveal_resources();
  });
}

void svcGiftLevel::reveal_resources() {
  if (resources_.empty()) return reveal_end();
  const double height = _H * card_height;
  const double entry = height * entry_share;
  // Items lie at -0.1 of the card's height, so resources go below them at 0.05, or up to -0.05
  // when they are alone.
  const double row_y = items_.empty() ? -height * 0.05 : height * 0.05;
  const auto run = [this, entry, row_y](int tick) {
    const int n = tick - 1;
    const Point at = place_in_row(n, static_cast<int>(resources_.size()));
    place(resources_[static_cast<std::size_t>(n)], {at.x * entry * 1.3, row_y + at.y * entry * 1.1}, false);
    // The pause lets the last icon finish its bounce before the closing parts appear.
    if (tick == static_cast<int>(resources_.size())) scope.after(300, [this] { reveal_end(); });
  };
  reveal_ = scope.repeat(reveal_period, static_cast<int>(resources_.size()), run);
}

void svcGiftLevel::reveal_end() {
  Millis delay = 200;
  // The parts start 200, 300 and 400 ms from now. After hide the list is empty and nothing
  // happens.
  for (const Handle<>& part : last_parts_) {
    part->set_visible(true);
    part->set_alpha(0);
    part->tween({.time = 100, .delay = delay, .alpha = 1});
    delay += 100;
  }
}

// An icon drops into its place and bounces; its count grows in under it.
void svcGiftLevel::place(const Entry& entry, Point at, bool item) {
  // A late call after hide finds no card to add to.
  if (!card_) return;
  const double height = _H * card_height;
  const double size = height * entry_share;
  const auto icon = card_->add_image(
      entry.picture, {.x = at.x, .y = at.y - height * 0.07, .fit_width = size, .fit_height = size, .alpha = 0});
  // Fitting the picture to its box has already set a scale, so the bounce multiplies this one
  // instead of assuming 1.
  const Scale full = icon->scale();
  if (item) icon->set_scale({full.x / 2, full.y / 2});
  icon->tween({.time = 100, .delay = 100, .y = at.y, .alpha = 1, .on_complete = [this, icon, full, item] {
                 game.sound.play({.file = "ui/UI0.mp3", .channel = Channel::other});
                 const Scale swell = item ? full : Scale{full.x * 1.1, full.y * 1.1};
                 // Taking the fitted height as 1, an item goes from 0.5 to 1, 0.85 and back to 1,
                 // while a resource goes from 1 to 1.1, about 0.92 and back to 1.1, so resources
                 // end a tenth larger.
                 const Scale squash{swell.x, swell.y * (item ? 0.85 : 1 / 1.2)};
                 icon->tween({.time = 100, .scale = swell, .on_complete = [icon, squash, swell] {
                                icon->tween({.time = 100, .scale = squash, .on_complete = [icon, swell] {
                                               icon->tween({.time = 100, .scale = swell});
                                             }});
                              }});
               }});
  const auto count = card_->add_text(count_text(entry.count), {.font = font_dig, .size = _H * 0.02, .color = white},
                                     {.x = at.x, .y = at.y + size * 0.68, .scale = {0.5, 0.5}, .alpha = 0});
  count->tween({.time = 100, .delay = 200, .alpha = 1});
  count->tween({.time = 200, .delay = 200, .scale = Scale{1, 1}});
}

void svcGiftLevel::hide() {
  // The reveal stops before its card goes. GR is emptied at once, with no closing animation, so
  // showed() turns false here and the catching up can move on at its next tick.
  reveal_.cancel();
  card_ = {};
  last_parts_.clear();
  GR->remove();
  GR = {};
}

}  // namespace brisolt
