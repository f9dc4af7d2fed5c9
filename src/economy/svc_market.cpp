/*
 * Draws the market window and keeps its prices and the one purchase under way. A price reply fills
 * prices and purchase, and only then is the window shown, because drawing ends in check_tab() and
 * refresh(), which read both. refresh() shows either the goods list or, on the buy tab with a
 * purchase set, the caravan with its countdown. Pressing a row opens the amount dialog, which
 * reports back through bf, purchase and check_tab(). Replies may come after the window has closed,
 * so their handlers test showed() or the opening before touching its nodes.
 */
#include "economy/svc_market.h"

#include <fmt/format.h>

#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/svc_msg_market.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town.h"
#include "town/view/svc_town_npc.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

// Two of these make one second. Both the tick_ test in check_prices() and the repeat count in
// show_indicator() count on that, so the three change together.
constexpr Millis price_check = 500;
// Handed to the dialog as its time, where a skill bonus may still lower it before delivery_time()
// uses it.
constexpr double delivery_factor = 0.24;
const std::string folder = "interface/market/";

std::string picture_of(std::string_view res) {
  return (is_gem_key(res) ? "items/" : "raw/") + std::string(res) + ".png";
}

// Colours a price from the player's side of the trade. A cheap price is green when buying and red
// when selling, and a dear one the other way round; a fair price is white on both tabs.
Color look_color(PriceLook look, svcMarket::Tab tab) {
  const Color red = rgb(0xff3a0c);
  const Color green = rgb(0x25ea29);
  switch (look) {
    case PriceLook::cheap: return tab == svcMarket::Tab::sell ? red : green;
    case PriceLook::dear: return tab == svcMarket::Tab::sell ? green : red;
    case PriceLook::fair: return white;
  }
  return white;
}

}  // namespace

// Only a sale is multiplied by prices.coef; a purchase goes in with factor 1.
double svcMarket::price_of(const std::string& res, Tab tab) const {
  return unit_price(prices.price.of(res), tab == Tab::sell ? prices.coef : 1);
}

// Gives 0 without a purchase and turns negative once endTime has passed. The countdown therefore
// treats everything up to 0 as ended, and show_indicator() clamps the value before using it as a
// duration.
Seconds svcMarket::left() const { return purchase ? purchase->endTime - game.now() : 0; }

// The overlay is raised before the request and taken down on both the failing and the succeeding
// path of the reply, so a new early return in the handler has to hide it too.
void svcMarket::start_service(const std::string& res_buy) {
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  game.api.cgi_perform(game.cgi.users.get_market_price, [this, res_buy](const Reply& reply) {
    auto& loader = game.SCENES.get<svcLoader>();
    if (!reply.succeeded()) {
      loader.mini_load_hide();
      return toast_failure(game, reply, "market");
    }
    // The town stands still under the market; hide() sets the ship and the townspeople going
    // again.
    if (game.SCENES.is_showed(Scene::TOWN)) {
      game.ship.stop();
      game.town_npc.remove();
    }
    // The price reply alone tells whether a caravan is under way.
    prices = read_as<MarketPrices>(reply.json).value_or(MarketPrices{});
    // Has to be set before the window is shown, since refresh() chooses between list and caravan
    // by it.
    purchase = prices.purchase;
    game.SCENES.show<svcMarket>();
    // check_tab() comes first because its refresh() creates indicator_ if a caravan is on its way.
    // In that case the list is hidden and the dialog stays closed.
    if (!res_buy.empty() && showed()) {
      check_tab(Tab::buy);
      if (!indicator_) open_dialog(res_buy);
    }
    loader.mini_load_hide();
  });
}

// Handles from an earlier opening are dropped before anything is drawn. The tabs and the list must
// both exist before check_tab(), which reaches into tab_on_, tab_off_, tab_label_, list_ and
// rows_.
void svcMarket::show() {
  rows_.clear();
  headings_.clear();
  tab_on_.clear();
  tab_off_.clear();
  tab_label_.clear();
  // show_indicator() returns at once while this handle is set, so a leftover one would keep the
  // caravan from being drawn.
  indicator_ = {};
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  GR->add_image(folder + "background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  const double separator = SAFE_Y + _H * 0.12;
  draw_tabs(separator);
  draw_list(separator + _H * 0.12);
  add_frame({.title = game.TEXTS("market.t"), .sep = separator});

  auto& panel = game.SCENES.get<svcDownPanel>();
  // The panel's own purchase timer rests while the market runs its countdown; hide() calls the
  // panel's check_buy() in return.
  if (game.SCENES.is_showed(Scene::DOWN_PANEL) && panel.tmr_buy_market.running()) panel.tmr_buy_market.cancel();
  check_tab(select_tab);
  // Starting from 0 puts the first price check on the second timer call, one second after opening.
  tick_ = 0;
  scope.every(price_check, [this] { check_prices(); });
}

// Clears what belongs to one opening, then gives the screen back to the panel and the town.
// select_tab is left alone, so the next opening starts on the same tab.
void svcMarket::hide() {
  hide_indicator();
  rows_.clear();
  bf.reset();
  purchase.reset();
  // A time of 0 counts as run out in check_prices(), so these prices are not taken for current
  // ones.
  prices.time = 0;
  prices.coefficientForceTime = 0;
  // When all scenes are closing, the dialog, the panel and the town are not touched or started
  // again.
  if (game.SCENES.closing_all()) return;
  // The amount dialog trades at this window's prices and does not outlive it.
  if (game.SCENES.is_showed(Scene::MSG_MARKET)) game.SCENES.hide(Scene::MSG_MARKET);
  if (game.SCENES.is_showed(Scene::DOWN_PANEL)) game.SCENES.get<svcDownPanel>().check_buy();
  if (game.SCENES.is_showed(Scene::TOWN)) {
    game.town_npc.new_();
    game.ship.start(game.SCENES.get<svcTown>().GR_MAIN);
  }
}

void svcMarket::draw_tabs(double top) {
  const double width = _W * 0.3;
  const double height = width * 96 / 256;
  const Mirror mirror(game);
  int place = 0;
  for (const Tab tab : {Tab::sell, Tab::buy}) {
    // The tabs sit at -0.5 and +0.5 of a tab width from the centre, stretched by 1.05 to leave a
    // small gap between them.
    const double x = centerX + mirror.offset((place++ - 0.5) * width * 1.05);
    const double y = top + height / 2 + _H * 0.004;
    const std::string name = tab == Tab::sell ? "sell" : "buy";
    tab_off_[tab] = GR->add_image(folder + "tab_off.png",
                                  {.x = x, .y = y, .width = width, .height = height, .name = "tab_" + name});
    tab_on_[tab] = GR->add_image(folder + "tab_on.png", {.x = x, .y = y, .width = width, .height = height});
    // The lit face and the label lie over the unlit one, which has the touch handler, so neither
    // may catch the touch itself.
    tab_on_[tab]->set_hit_testable(false);
    tab_label_[tab] = GR->add<ShadowedText>(
        {.text = game.TEXTS("market", name), .style = {.font = font_title, .size = _H * 0.022}}, {.x = x, .y = y});
    tab_label_[tab]->set_hit_testable(false);
    on_touch_down(tab_off_[tab], [this, tab] {
      if (!order_click.free()) return;
      game.sound.play({.file = "ui/scroll.mp3"});
      check_tab(tab);
    });
  }
  const double headings = top + _H * 0.09;
  const Mirror m(game);
  // The headings are kept in headings_ so that refresh() can hide them together with the list.
  const auto heading = [&](const char* key, double x) {
    headings_.push_back(
        GR->add_text(game.TEXTS("market", key) + ":",
                     {.font = font_title, .size = _H * 0.018, .color = colors::gold, .align = Align::center},
                     {.x = centerX + m.offset(x), .y = headings}));
  };
  heading("goods", -_W * 0.28);
  heading("price", _W * 0.06);
  heading("you_have", _W * 0.3);
}

// Builds each row once and keeps its text handles in rows_; refresh() later rewrites only prices
// and stocks. The "0" texts stand until then.
void svcMarket::draw_list(double top) {
  const double height = SAFE_Y + _H * 0.98 - top;
  const double width = _W * 0.94;
  list_ = game.scrollView.create(
      {.gr = GR, .width = width, .height = height, .x = centerX, .y = top + height / 2, .friction = 0.6});
  const auto content = list_->content();
  const Mirror mirror(game);
  const double row_height = _H * 0.075;
  // Running height of the content. A title takes 0.055 of _H and a row 0.075, so a first section
  // with four rows ends at 0.055 + 4 * 0.075 = 0.355 of _H. The final value becomes the scroll
  // height.
  double y = 0;
  for (const MarketSection& section : market_sections()) {
    // check_tab() finds the gem title by this name, so the prefix and the section title are part
    // of that lookup.
    const auto title =
        content->add_group({.x = width / 2, .y = y + _H * 0.025, .name = "section_" + std::string(section.title)});
    title->add_image("interface/settings/stripe.png", {.width = width, .height = _H * 0.04});
    title->add<ShadowedText>({.text = game.TEXTS("market", section.title),
                              .style = {.font = font_title, .size = _H * 0.02, .color = colors::gold}});
    y += _H * 0.055;
    for (const std::string_view res : section.rows) {
      Row row{.res = std::string(res)};
      row.group = content->add_group({.x = width / 2, .y = y + row_height / 2, .name = "row_" + row.res});
      const auto plate = row.group->add_image(folder + "row.png", {.width = width, .height = row_height * 0.94});
      row.group->add_image(
          picture_of(res),
          {.x = mirror.offset(-width * 0.42), .fit_width = row_height * 0.7, .fit_height = row_height * 0.7});
      row.group
          ->add<ShadowedText>(
              {.text = game.TEXTS("res", res), .style = {.font = font_title, .size = _H * 0.018, .color = white}},
              {.x = mirror.offset(-width * 0.22)})
          ->shrink_to_fit({.width = width * 0.26});
      row.price = row.group->add_text("0", {.font = font_dig, .size = _H * 0.02, .align = Align::center},
                                      {.x = mirror.offset(width * 0.06)});
      row.stock =
          row.group->add_text("0", {.font = font_dig, .size = _H * 0.02, .color = colors::gold, .align = Align::center},
                              {.x = mirror.offset(width * 0.32)});
      // The key is captured by value because row is a local that ends with this pass of the loop.
      on_press(game, plate, {.action = [this, res = row.res] {
                 if (order_click.free()) open_dialog(res);
               }});
      rows_.push_back(row);
      y += row_height;
    }
  }
  list_->set_scroll_size({width, y});
}

// Switches the tab and redraws the figures. It does nothing while the window is closed, and it
// also serves as the general redraw after a trade or a delivery.
void svcMarket::check_tab(Tab tab) {
  if (!showed()) return;
  for (const Tab each : {Tab::sell, Tab::buy}) {
    const bool chosen = each == tab;
    tab_on_[each]->set_visible(chosen);
    tab_off_[each]->set_visible(!chosen);
    tab_label_[each]->set_text_color(chosen ? rgb(0xffea00) : rgb(0xb8af4e));
    tab_label_[each]->set_scale(Scale(chosen ? 1.1 : 0.9));
  }
  list_->scroll_to({0, 0});
  // Gems can be sold but not bought here, so their title and rows show on the sell tab only.
  const bool gems = tab == Tab::sell;
  if (const auto title = list_->content()->find("section_gems")) title->set_visible(gems);
  for (const Row& row : rows_) {
    if (is_gem_key(row.res)) row.group->set_visible(gems);
  }
  // Set before refresh(), which takes the price factor, the colours and the caravan test from it.
  select_tab = tab;
  refresh();
}

void svcMarket::refresh() {
  for (const Row& row : rows_) {
    const double base = prices.price.of(row.res);
    // Gems are rounded to whole numbers and other goods to two decimals: a base of 1.5 with a coef
    // of 0.9 shows 1.35 on the sell tab and 1.5 on the buy tab. The {:g} format drops trailing
    // zeros.
    const double shown = math_round(base * (select_tab == Tab::sell ? prices.coef : 1), is_gem_key(row.res) ? 0 : 2);
    row.price->set_text(fmt::format("{:g}", shown));
    // The look compares the base price, without coef, with the nominal one. Both tabs thus judge a
    // price alike and differ only in its colour.
    row.price->set_color(look_color(price_look(base, nominal_price(row.res)), select_tab));
    row.stock->set_text(ci_norm(game.CONFIG.res.of(row.res)));
  }
  // A caravan takes the place of the list on the buy tab only; selling goes on while it travels.
  const bool caravan = select_tab == Tab::buy && purchase;
  list_->set_visible(!caravan);
  for (const auto& heading : headings_) heading->set_visible(!caravan);
  if (caravan) {
    show_indicator();
  } else {
    hide_indicator();
  }
}

void svcMarket::open_dialog(const std::string& res) {
  // check_prices() needs this key to open the dialog again at a new price.
  bf = res;
  game.SCENES.show<svcMsgMarket>({.type = select_tab,
                                  .res = res,
                                  .price = price_of(res, select_tab),
                                  .time = delivery_factor,
                                  .taxe = prices.taxes});
}

// Asks for new prices once the present ones have run out. Every second timer call goes on to the
// test, which makes it one test a second.
void svcMarket::check_prices() {
  if (++tick_ % 2 != 0) return;
  // Prices still hold in the very second named by their time: with a time of 100 nothing is
  // fetched at 100, and at 101 the request goes out.
  if (prices.time - game.now() >= 0) return;
  // The token ties the reply to this opening. After closing and opening again, an old reply would
  // otherwise overwrite the newer prices.
  game.api.cgi_perform(game.cgi.users.get_market_price, [this, opening = opening()](const Reply& reply) {
    if (!opening.alive()) return;
    if (!reply.succeeded()) return toast_failure(game, reply, "market");
    const auto fresh = read_as<MarketPrices>(reply.json).value_or(MarketPrices{});
    // The taxes from the start of the opening stay in force over later replies, and a purchase
    // already known is kept when the reply names none.
    const double taxes = prices.taxes;
    const std::optional<Purchase> held = purchase;
    prices = fresh;
    prices.taxes = taxes;
    purchase = fresh.purchase ? fresh.purchase : held;
    refresh();
    // The dialog copied its price when it opened, so it is closed and shown again to take the new
    // one.
    if (!game.SCENES.is_showed(Scene::MSG_MARKET) || !bf) return;
    auto& dialog = game.SCENES.get<svcMsgMarket>();
    dialog.timer_cancel();
    const Tab tab = dialog.type;
    // Read before hiding, because the dialog's hide() sets its amount to 0. It is put back after
    // show(), and refresh(0) then works out the figures for it.
    const Amount kept = dialog.amount;
    game.SCENES.hide(Scene::MSG_MARKET);
    game.SCENES.show<svcMsgMarket>(
        {.type = tab, .res = *bf, .price = price_of(*bf, tab), .time = delivery_factor, .taxe = prices.taxes});
    game.SCENES.get<svcMsgMarket>().amount = kept;
    game.SCENES.get<svcMsgMarket>().refresh(0);
  });
}

void svcMarket::show_indicator() {
  // refresh() calls this on each redraw with a caravan; the first test leaves a running countdown
  // and a moving car as they are.
  if (indicator_ || !showed() || !purchase) return;
  indicator_ = GR->add_group({.name = "caravan"});
  // Its timer and the car's way go with it.
  Scope& indicator_scope = indicator_->scope();
  const double road_y = SAFE_Y + _H * 0.55;
  const auto road = indicator_->add_image(folder + "road.png", {.x = centerX, .y = road_y, .fit_width = _W * 0.96});
  // The car travels over the middle 80 percent of the road picture, from start to start + length,
  // where the castle stands.
  const double length = road->shown_width() * 0.8;
  const double start = centerX - length / 2;
  indicator_->add_image(folder + "castle.png",
                        {.x = start + length, .y = road_y - _H * 0.045, .fit_height = _H * 0.12});
  // The car begins at the share of the way already covered, so a market opened midway does not
  // send it from the start again: a share of 0.25 puts it a quarter along.
  const double share = car_share(*purchase, game.now());
  const auto car = indicator_->add_image(
      folder + "car.png",
      {.x = start + length * share, .y = road_y - _H * 0.01, .fit_height = _H * 0.08, .name = "car"});
  countdown_ = indicator_->add_text(
      "00:00", {.font = font_dig, .size = _H * 0.03, .color = colors::gold, .align = Align::center},
      {.x = centerX, .y = road_y + _H * 0.12});
  force_button_ = indicator_->add_image(
      "interface/login_btn.png",
      {.x = centerX, .y = road_y + _H * 0.2, .width = _W * 0.4, .height = _W * 0.4 * 116 / 400, .name = "btn_force"});
  indicator_
      ->add<ShadowedText>({.text = game.TEXTS("market.force"), .style = {.font = font_title, .size = _H * 0.022}},
                          {.x = centerX, .y = road_y + _H * 0.2})
      ->set_hit_testable(false);
  on_press(game, force_button_, {.action = [this] {
             if (order_click.free()) ask_speed_up();
           }});

  // Updates the clock and any message box lying over the market. At zero the button goes and the
  // box is closed, so speeding up can no longer be confirmed; before that, the cost in the box
  // follows the time left.
  const auto tick = [this] {
    const Seconds remaining = left();
    const std::string shown = remaining <= 0 ? "00:00" : get_diff_time(remaining);
    countdown_->set_text(shown);
    force_button_->set_visible(shown != "00:00");
    if (!game.SCENES.is_showed(Scene::MSG)) return;
    if (shown == "00:00") return game.SCENES.hide(Scene::MSG);
    auto& box = game.SCENES.get<svcMessage>().message.text;
    // Looked up with find() because the open box may have no such line, and then its text stays as
    // it is.
    if (const auto line = box.find("canvas2"); line != box.end()) {
      line->second->set_text(game.TEXTS("market.frc.3") + ": " +
                             ci_norm(speed_up_cost(prices.coefficientForceTime, remaining)));
    }
  };
  tick();
  // Clamped because endTime may already have passed, and a negative value would give a negative
  // count and duration.
  const Seconds remaining = std::max<Seconds>(left(), 0);
  // Two ticks for each second left: 90 seconds give 180 ticks of 500 ms, while the car's tween
  // below runs 90,000 ms.
  indicator_scope.repeat(price_check, static_cast<int>(2 * remaining), [tick](int) { tick(); });
  // On arrival the car fades for one more second, and only then are the goods asked for.
  indicator_scope.tween(car, {.time = remaining * 1000, .x = start + length, .on_complete = [this, car] {
                                car->tween({.time = 1000, .alpha = 0, .on_complete = [this] { arrived(); }});
                              }});
}

// Clearing the handle is what lets show_indicator() draw a later caravan.
void svcMarket::hide_indicator() {
  indicator_->remove();
  indicator_ = {};
}

void svcMarket::arrived() {
  game.api.cgi_perform(game.cgi.users.get_market_res, [this](const Reply& reply) { collected(reply); });
}

// Books the delivered goods. The resources are updated even if the market has been closed
// meanwhile; the rising amounts and the redraw need it open.
void svcMarket::collected(const Reply& reply) {
  if (!reply.succeeded()) return toast_failure(game, reply, "market2");
  Resources res;
  // Without resources in the reply nothing is booked, and the purchase and the caravan stay in
  // place.
  if (!reply.read("resources", res)) return;
  // Compares the reply with the amounts held so far, so it runs before update() is given the new
  // ones.
  if (showed()) show_res(res, game.CONFIG.res);
  game.SCENES.get<svcRes>().update(res);
  game.sound.play({.file = "kassa.mp3"});
  if (!showed()) return;
  hide_indicator();
  // Cleared before check_tab(), or its refresh() would draw the caravan once more.
  purchase.reset();
  check_tab(select_tab);
}

// Offers to end the wait for rubies. The cost is worked out at the moment of the press, and the
// countdown keeps the figure in the open box up to date.
void svcMarket::ask_speed_up() {
  const Seconds remaining = left();
  const Amount cost = speed_up_cost(prices.coefficientForceTime, remaining);
  const std::string goods = purchase ? rss_key(purchase->resourceId) : std::string();
  const std::string name = goods.empty() ? std::string() : game.TEXTS("res", goods);
  // Rubies that exactly match the cost are enough; only a higher cost leads to the refusal, which
  // has a single button.
  if (cost > game.CONFIG.res.of("ruby")) {
    const auto texts = game.TEXTS.list("gui.buy_error_1");
    return game.SCENES.show(
        &svcMessage::show,
        {.title = texts.at(0), .text = texts.at(1), .color = rgb(0xc00000), .btn = {{"cancel", texts.at(2)}}});
  }
  const auto texts = game.TEXTS.list("market.frc");
  // For right-to-left languages the question is put together in reverse, with the mark first and
  // the text last, and aligned right.
  const bool far = game.right_to_left();
  const auto yes = [this] {
    game.api.cgi_perform(game.cgi.building.force_buy_market, [this](const Reply& reply) {
      if (!reply.succeeded()) return toast_failure(game, reply, "force_buy");
      Resources res;
      if (!reply.read("resources", res)) return;
      if (showed()) {
        hide_indicator();
        show_res(res, game.CONFIG.res);
      }
      game.SCENES.get<svcRes>().update(res);
      // Tested again after the update, because the reply counts for the resources even when no
      // market is open to redraw.
      if (!showed()) return;
      purchase.reset();
      check_tab(select_tab);
    });
  };
  game.SCENES.show(&svcMessage::price,
                   {.title = texts.at(0),
                    .text = far ? "?\"" + name + " \"" + texts.at(1) : texts.at(1) + " \"" + name + "\"?",
                    .align = far ? Align::right : Align::left,
                    .price = {.text = texts.at(2) + ": " + ci_norm(cost), .img = "raw/ruby.png", .scale = 0.5},
                    .btn = {{"yes", texts.at(3), yes}, {"no", texts.at(4)}}});
}

// Shows at most one gain and one loss. With gold going from 100 to 150 and another resource from
// 80 to 30, +50 rises first and -50 after it.
void svcMarket::show_res(const Resources& fresh, const Resources& old) {
  std::optional<std::pair<std::string, Amount>> gain;
  std::optional<std::pair<std::string, Amount>> loss;
  for (const auto& [key, amount] : fresh) {
    const Amount* before = old.get(key);
    // Keys that the old table lacks and amounts that did not change are passed over. If several
    // resources rise or several fall, the last one met in each direction is shown.
    if (!before || *before == amount) continue;
    (amount > *before ? gain : loss) = std::pair{key, amount - *before};
  }
  std::vector<std::pair<std::string, Amount>> changes;
  if (gain) changes.push_back(*gain);
  if (loss) changes.push_back(*loss);
  int n = 0;
  for (const auto& [key, change] : changes) {
    // Timed by the session and drawn on the amounts layer, not in this window, so the figures
    // still appear if the market closes first. They start after 700 and 1400 ms.
    game.session.after(700 * ++n, [&game = game, key = key, change = change, this] {
      const auto group = game.SCENES.layer(Layer::amounts)->add_group({.x = centerX, .y = centerY});
      group->add_image("raw/" + key + ".png", {.x = -_H * 0.04, .fit_width = _H * 0.06});
      group->add_text(signed_figure(change > 0 ? "+" : "-", std::to_string(change > 0 ? change : -change)),
                      {.font = font_dig,
                       .size = _H * 0.03,
                       .color = change > 0 ? Color{0, 1, 0, 0.7} : Color{1, 0, 0, 0.7},
                       .align = Align::left},
                      {.x = _H * 0.01, .anchor = anchor::left});
      group->tween({.time = 2000, .y = centerY - _H * 0.2, .alpha = 0, .on_complete = [group] { group->remove(); }});
    });
  }
}

}  // namespace brisolt
