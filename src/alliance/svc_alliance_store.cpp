/*
 * Lists goods priced in donation points and buys one at a press. show() filters the goods and
 * hands them to lazy rows, which call draw_good() with an index when a row is needed. A purchase
 * goes to the server, whose reply brings the new item counts and points; the rows are then
 * redrawn, since both affect what they show. hide() stops the running animations and drops the
 * rows.
 */
#include "alliance/svc_alliance_store.h"

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr Size bar_size{972, 190};  ///< Nine tenths of the width.
// With bars 190 high, a row takes 228, leaving 38 between bars before scaling.
constexpr double row_pitch = 1.2;   ///< In bar heights.
constexpr Color grey_price = rgb(0x8a8a8a);
// Shared by the tweens of a purchase animation, so hide() can cancel them together.
constexpr std::string_view purchase_tag = "as_purchase";

}  // namespace

// The goods must be final before the rows are made, since the rows take their number from
// goods_.size() and later look goods up by index.
void svcAllianceStore::show(const Params& params) {
  points_ = params.upoints;
  goods_ = store_goods(params.store);
  // What the client cannot name it cannot sell.
  std::erase_if(goods_,
                [this](const StoreGood& good) { return !game.TEXTS.find("inventory", *db_items().get(good.item)); });
  GR->add_image("interface/alliance/battlelog_background.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double title_height = _H * 0.07;
  GR->add_image("interface/title.jpg",
                {.x = centerX, .y = SAFE_Y, .width = FULL_W, .height = title_height, .anchor = anchor::top});

  const double scale = Pane::full_screen_scale(game);
  const Pane line(game, GR->add_group({.x = centerX, .y = SAFE_Y + title_height + 50 * scale, .scale = scale}));
  const bool far = game.TEXTS.language() == Language::far;
  line.label(game.TEXTS("obj_alliance_science.aviable") + (far ? "" : ":"),
             {.x = -20, .size = 38, .color = colors::gold, .align = Align::right});
  line.image("interface/alliance/upoints.png", {.x = 25, .fit_height = 56});
  GUI.points = line.label("", {.x = 65, .size = 40, .align = Align::left});

  const double top = SAFE_Y + title_height + 100 * scale;
  // The height is what remains between the points line and the safe edge at the bottom, so the
  // last row is not hidden under it.
  const auto view = game.scrollView.create(
      {.gr = GR, .width = _W, .height = FULL_H - SAFE_Y - top, .x = centerX, .top = top, .friction = 0.6});
  // The bar is drawn in design units, so the row is scaled inside the callback and the pitch is
  // multiplied by the same scale; otherwise rows would overlap or drift apart.
  rows_.emplace(view, bar_size.height * row_pitch * scale, goods_.size(),
                [this, scale](const Handle<Group>& row, std::size_t index) {
                  row->set_scale(scale);
                  draw_good(row, goods_.at(index));
                });
  show_points();
  add_frame({.title = game.TEXTS("alliance_store.caption"), .hide_bg_frame = true});
}

// Tweens are cancelled first because their completion callbacks use this window and would start
// further tweens.
void svcAllianceStore::hide() {
  game.engine.scheduler.cancel_tweens(purchase_tag);
  rows_.reset();
}

void svcAllianceStore::show_points() { GUI.points->set_text(std::to_string(points_)); }

// Reads the points and the held count at the time of drawing, so a redraw is enough to bring a row
// up to date.
void svcAllianceStore::draw_good(const Handle<Group>& row, const StoreGood& good) {
  const Pane pane(game, row);
  const std::string& item = *db_items().get(good.item);
  const bool far = game.TEXTS.language() == Language::far;
  pane.image("interface/alliance/store_bar.jpg", {.width = bar_size.width, .height = bar_size.height});
  pane.image("items/" + item + ".png", {.x = -390, .fit_height = 150});

  const std::string name = game.TEXTS("inventory", item);
  pane.label(name, {.x = -290,
                    .y = -45,
                    .size = name.find('+') != std::string::npos ? 27.0 : 38.0,
                    .color = colors::gold,
                    .room = 460,
                    .align = Align::left});
  const std::string description = game.TEXTS("inventory", item + "_desc");
  // Descriptions with an exclamation mark are set smaller, at 0.012 of the design height instead
  // of 0.016, or 0.015 instead of 0.017 for Language::far.
  const bool exclaims = description.find('!') != std::string::npos;
  pane.paragraph(description,
                 {.x = -60,
                  .y = 30,
                  .size = (exclaims ? (far ? 0.015 : 0.012) : (far ? 0.017 : 0.016)) * Pane::design_height,
                  .color = white,
                  .room = 460},
                 100);

  // A price equal to the points can still be paid: 50 points buy a good at 50 but not one at 51. A
  // good out of reach is drawn grey and its button gets no press handler.
  const bool affordable = good.price <= points_;
  const Pane buy_spot = pane.part({.x = 340, .y = -15});
  const auto button = buy_spot.image(affordable ? "offers/green_btn.png" : "offers/green_btn_down.png",
                                     {.width = 230, .height = 96, .name = "buy_" + std::to_string(good.item)});
  const auto icon = buy_spot.image("interface/alliance/upoints.png", {.x = -60, .fit_height = 50});
  if (!affordable) set_grey(icon, false);
  buy_spot.label(std::to_string(good.price),
                 {.x = 20, .size = 36, .color = affordable ? white : grey_price, .room = 130});
  if (affordable) {
    on_press(game, button,
             {.action = [this, good] { buy(good); },
              .pressed_alpha = 1,
              .on_look =
                  [button](bool pressed) {
                    button->set_picture(pressed ? "offers/green_btn_down.png" : "offers/green_btn.png");
                  },
              .slop = 5.0 / Pane::design_height});
  }
  const Amount held = game.CONFIG.items.items.of(good.item);
  pane.label(game.TEXTS("drop_event.you_have") + " " + std::to_string(held),
             {.x = 340, .y = 60, .size = 30, .room = 230});
}

// The item's id is appended to the request's address. Points are not deducted here; the balance is
// taken from the reply.
void svcAllianceStore::buy(const StoreGood& good) {
  Request request = game.cgi.clan.store_buy;
  request.uri += std::to_string(good.item);
  game.api.cgi_perform(request, [this, item = good.item, opening = opening()](const Reply& reply) {
    // A refusal leaves the counts, points and rows as they were.
    if (!reply.succeeded()) return;
    // The item counts belong to the player, not the window, so they are stored before asking
    // whether the window is still open.
    game.CONFIG.items.items = reply.value<ItemCounts>("items");
    const Amount points = reply.value<Amount>("upoints");
    // Past this check the rows exist; after hide() rows_ is empty and must not be dereferenced.
    if (!opening.alive()) return;
    points_ = points;
    show_points();
    // One purchase can put other goods out of reach, so the rows are redrawn together, not just
    // the one bought.
    rows_->redraw();
    celebrate(item);
  });
}

void svcAllianceStore::celebrate(ItemId item) {
  const auto picture =
      GR->add_image("items/" + *db_items().get(item) + ".png", {.x = centerX, .y = centerY, .fit_width = _W * 0.2});
  // The picture was fitted to a width, so its scale is not 1. The growth is taken relative to this
  // value, or the picture would jump in size.
  const double size = picture->scale().x;
  const std::string tag(purchase_tag);
  // Grows by a fifth in 200 ms, then shrinks back while rising and fading over 1200 ms. The
  // picture is removed when the longer of the two ends, about 1400 ms after the start.
  picture->tween({.time = 200, .scale = Scale(size * 1.2), .tag = tag, .on_complete = [picture, size, tag, this] {
                    picture->tween({.time = 200, .scale = Scale(size), .tag = tag});
                    picture->tween(
                        {.time = 1200, .y = centerY - _H * 0.03, .alpha = 0, .tag = tag, .on_complete = [picture] {
                           picture->remove();
                         }});
                  }});
}

}  // namespace brisolt
