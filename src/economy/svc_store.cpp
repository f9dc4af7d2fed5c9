/*
 * Runs the store window with a tab of gold packs and three tabs of goods, all bought with rubies.
 * show() builds every tab at once, each in its own group, and sel_tab() only switches which group
 * is visible. Goods lie in cells_, with the chosen one remembered as tab and id in selected_;
 * sel_item() fills the shared panel from it and buy() orders it. Replies write the resources first
 * and then touch the window only if it is still open.
 */
#include "economy/svc_store.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/item_records.h"
#include "economy/svc_items.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "panels/svc_res.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/shop_header.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/task_ring.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Millis sparkle_period = 1700;
// Shares of _H by which the star strays from the ruby counter, picked separately for each axis.
constexpr double star_offsets[] = {0.003, 0.005, -0.003, -0.008, 0.01};
// Indexed by the number of the Tab value in key_of(), so the order has to follow the enum. The
// keys serve as text keys and as parts of node names.
constexpr const char* tab_keys[] = {"gold", "items", "things", "artefacts"};
constexpr svcStore::Tab tabs[] = {svcStore::Tab::gold, svcStore::Tab::items, svcStore::Tab::things,
                                  svcStore::Tab::artefacts};
constexpr const char* fly_tag = "tr_store_fly";

const char* key_of(svcStore::Tab tab) { return tab_keys[static_cast<int>(tab)]; }

bool task_is_ruby_to_gold(Game& game) { return game.SCENES.get<svcDownPanel>().active_task.id == "ruby_to_gold"; }

}  // namespace

// The tab is set before the window is shown, because show() ends by selecting active_tab.
void show_store(Game& game, svcStore::Tab tab) {
  game.SCENES.get<svcStore>().active_tab = tab;
  game.SCENES.show<svcStore>();
}

// The order matters: draw_tabs() creates the groups that the two data methods fill, and the grid
// measures must be set before those run. Everything has to exist before sel_tab() is called.
void svcStore::show() {
  GUI = {};
  cells_.clear();
  selected_.reset();
  groups_.clear();
  tab_on_.clear();
  tab_off_.clear();
  ring_drawn_ = false;

  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  const double separator = SAFE_Y + _H * 0.225;
  GR->add_image("interface/item_top_bg.jpg",
                {.x = centerX, .y = separator / 2, .width = FULL_W, .height = separator + _H * 0.01});
  GR->add_image(
      "interface/item_down_bg_items.jpg",
      {.x = centerX, .y = separator + (FULL_H - separator) / 2, .width = FULL_W, .height = FULL_H - separator});
  draw_tabs(separator);
  grid_top_ = separator + _H * 0.075;
  grid_height_ = SAFE_Y + _H * 0.79 - grid_top_;
  draw_panel();
  data_tab_gold();
  data_other_tab();
  add_frame({.sep = separator, .icon = svcDecorFr::Icon{"interface/bg_store.png"}});
  game.libANIMATION.play(GR, "flame2", {.x = centerX, .y = SAFE_Y + _H * 0.075, .scale = Scale(_H * 0.00028)});
  draw_counters();
  draw_strip();
  // Added after the other parts, so that bought goods fly and the star sparkles over them.
  GUI.top = GR->add_group();
  // Quiet, so opening the store does not play the sound of a tab change.
  sel_tab(active_tab, true);
  scope.every(sparkle_period, [this] { anm_blink(); });
}

// Empties the cells that selected() points into. Code that waits for a reply must therefore hold a
// copy of a cell and not a pointer.
void svcStore::hide() {
  cells_.clear();
  selected_.reset();
}

void svcStore::draw_counters() {
  const ShopCounters counters = add_shop_counters(game, GR, "store_count_");
  GUI.ruby = counters.ruby;
  GUI.gold = counters.gold;
}

void svcStore::update_counters() {
  // Builds a short-lived ShopCounters around the two kept handles. Replies may call this with the
  // window closed, and then it does nothing.
  if (showed()) ShopCounters{GUI.ruby, GUI.gold}.update(game);
}

void svcStore::draw_strip() {
  add_shop_strip(game, GR, ShopPage::store, [this] {
    // The store closes itself before the items window is shown in its place.
    close();
    game.SCENES.show<svcItems>();
  });
}

void svcStore::draw_tabs(double top) {
  std::vector<TabLabel> labels;
  for (const Tab tab : tabs) {
    labels.push_back(
        {.name = std::string("store_tab_") + key_of(tab), .text = game.TEXTS("obj_game_store", key_of(tab))});
  }
  // The place that comes back is an index into tabs, which works because the labels were added in
  // that same order.
  const auto faces = add_tab_strip(game, GR, top, labels, [this](int place) {
    if (order_click.free()) sel_tab(tabs[place]);
  });
  for (std::size_t place = 0; place < std::size(tabs); ++place) {
    const Tab tab = tabs[place];
    tab_on_[tab] = faces[place].on;
    tab_off_[tab] = faces[place].off;
    groups_[tab] = GR->add_group({.name = std::string("store_group_") + key_of(tab)});
  }
}

void svcStore::draw_panel() {
  const Mirror mirror(game);
  GUI.panel = GR->add_group();
  const ShopDescription panel = add_shop_description(game, GUI.panel);
  GUI.name = panel.name;
  GUI.desc = panel.desc;
  const double y = panel.y;
  const double width = panel.width;
  const double height = panel.height;
  const double button_width = _W * 0.32;
  const double x = centerX + mirror.offset(width * 0.29);
  GUI.btn_buy = GUI.panel->add_image(
      "interface/login_btn.png",
      {.x = x, .y = y + height * 0.27, .width = button_width, .height = button_width * 116 / 400, .name = "btn_buy"});
  GUI.panel
      ->add<ShadowedText>(
          {.text = game.TEXTS("obj_game_store.buy_title"), .style = {.font = font_title, .size = _H * 0.019}},
          {.x = x, .y = y + height * 0.27})
      ->set_hit_testable(false);
  // The button counts as enabled while its alpha is above 0, and sel_item() sets the alpha to 0
  // for goods that cannot be bought. Hiding it by other means would leave it pressable.
  press(GUI.btn_buy,
        {.action = [this] { buy(); },
         .enabled = [this] { return GUI.btn_buy->alpha() > 0; },
         .on_look =
             [this](bool pressed) {
               GUI.btn_buy->set_picture(pressed ? "interface/login_btn_over.png" : "interface/login_btn.png");
             }});
}

void svcStore::data_tab_gold() {
  const auto packs = gold_packs(game.REFERENCE);
  const auto& group = groups_[Tab::gold];
  const double width = _W * 0.94;
  // Taller than the other tabs by 0.17 of _H, because the description panel is hidden on the gold
  // tab and its room is free.
  const auto scroll = game.scrollView.create({.gr = group,
                                              .width = width,
                                              .height = grid_height_ + _H * 0.17,
                                              .x = centerX,
                                              .y = grid_top_ + (grid_height_ + _H * 0.17) / 2,
                                              .friction = 0.6,
                                              .bounce = false});
  const auto content = scroll->content();
  content->add<ShadowedText>({.text = game.TEXTS("obj_game_store.c_gold"),
                              .style = {.font = font_title, .size = _H * 0.024, .color = colors::gold}},
                             {.x = width / 2, .y = _H * 0.025});
  content->add_image("interface/frame/sep.png", {.x = width / 2, .y = _H * 0.05, .width = width, .height = _H * 0.015});
  const double pitch = width / 3;
  // Rounds up to full rows of three: seven packs give (7 + 2) / 3 = 3 rows and nine boxes. The
  // last two stay empty, dimmed and without a handler.
  const auto rows = static_cast<int>((packs.size() + 2) / 3);
  for (int n = 0; n < rows * 3; ++n) {
    const double x = pitch * (n % 3 + 0.5);
    // n / 3 is a whole-number division that gives the row. Box n = 4 lies in the second column and
    // second row, at 1.5 pitches across and 1.25 * 1.5 pitches below the heading.
    const double y = _H * 0.07 + pitch * 1.25 * (n / 3 + 0.5);
    const bool filled = n < std::ssize(packs);
    const auto box = content->add_image("interface/items_box.png", {.x = x,
                                                                    .y = y,
                                                                    .width = pitch * 0.94,
                                                                    .height = pitch * 1.2,
                                                                    .alpha = filled ? 1 : 0.35,
                                                                    .name = "pack_" + std::to_string(n + 1)});
    if (!filled) continue;
    const GoldPack pack = packs[n];
    content
        ->add<ShadowedText>({.text = Mirror(game).figure(gold_pack_label(pack.gold)),
                             .style = {.font = font_dig, .size = _H * 0.02, .color = colors::gold}},
                            {.x = x, .y = y - pitch * 0.45})
        ->set_hit_testable(false);
    // The picture is found by the pack's gold amount, so each amount on offer needs a picture of
    // that name.
    content
        ->add_image("store/gold" + std::to_string(pack.gold) + ".png",
                    {.x = x, .y = y - pitch * 0.05, .fit_width = pitch * 0.8})
        ->set_hit_testable(false);
    content
        ->add_text(std::to_string(pack.rubies), {.font = font_dig, .size = _H * 0.02, .align = Align::right},
                   {.x = x + pitch * 0.05, .y = y + pitch * 0.42, .anchor = anchor::right})
        ->set_hit_testable(false);
    content->add_image("raw/ruby.png", {.x = x + pitch * 0.16, .y = y + pitch * 0.42, .fit_width = _H * 0.025})
        ->set_hit_testable(false);
    on_press(game, box, {.action = [this, pack] {
               if (order_click.free()) ask_gold(pack);
             }});
    // While the ruby_to_gold task is active, a ring marks the first pack; bought_gold() removes
    // it.
    if (n == 0 && task_is_ruby_to_gold(game)) {
      GUI.pack_ring = add_task_ring(game, content, {.x = x, .y = y, .scale = Scale(pitch * 0.006)}, fly_tag);
    }
  }
  scroll->set_scroll_size({width, _H * 0.07 + pitch * 1.25 * rows});
}

void svcStore::data_other_tab() {
  // The smaller of two limits, so four cells fit within 95 percent of the width and do not grow
  // too large on wide screens.
  const double pitch = std::min(_H * 0.113, _W * 0.95 / 4);
  for (const auto& [tab, kind] : {std::pair{Tab::items, StoreKind::items},
                                  {Tab::things, StoreKind::things},
                                  {Tab::artefacts, StoreKind::artefacts}}) {
    const auto entries = store_entries(game.REFERENCE, kind);
    const auto scroll = game.scrollView.create({.gr = groups_[tab],
                                                .width = pitch * 4,
                                                .height = grid_height_,
                                                .x = centerX,
                                                .y = grid_top_ + grid_height_ / 2,
                                                .friction = 0.6,
                                                .bounce = false});
    const auto content = scroll->content();
    int n = 0;
    for (const StoreEntry& entry : entries) {
      const double x = pitch * (n % 4 + 0.5);
      // Whole-number division gives the row: entry 5 lies in the second column of the second row,
      // at 1.5 pitches both ways.
      const double y = pitch * (n / 4 + 0.5);
      ++n;
      Cell cell{.entry = entry, .tab = tab};
      if (tab == Tab::things) {
        const ThingRow* thing = game.REFERENCE.things.get(entry.id);
        cell.file = thing_picture(*thing);
        cell.name = game.TEXTS("things", thing->name);
        // Things have no description text of their own; theirs is made from the kind of bonus and
        // its value.
        cell.desc = text_and_percent(game.TEXTS("playerInfo.bonus", bonus_kind(thing->bonusStr)),
                                     fmt::format("{}", thing->bonus));
      } else {
        const bool artefact = tab == Tab::artefacts;
        cell.file = (artefact ? "artefacts/" : "items/") + entry.key + ".png";
        // An artefact's name is stored under its key with "_name", an item's under the bare key.
        // Both use "_desc" for the description.
        cell.name = game.TEXTS("inventory", artefact ? entry.key + "_name" : entry.key);
        cell.desc = game.TEXTS("inventory", entry.key + "_desc");
      }
      cell.box = content->add_image("interface/items_box.png",
                                    {.x = x, .y = y, .width = pitch * 0.96, .height = pitch * 0.96});
      cell.icon = content->add_image(cell.file, {.x = x,
                                                 .y = y - pitch * 0.06,
                                                 .fit_width = pitch * 0.66,
                                                 .fit_height = pitch * 0.66,
                                                 .name = fmt::format("store_{}_{}", key_of(tab), entry.id)});
      // An entry without a cost gets neither a figure nor a ruby picture.
      if (entry.cost) {
        content
            ->add_text(std::to_string(*entry.cost), {.font = font_dig, .size = _H * 0.015, .align = Align::right},
                       {.x = x + pitch * 0.12, .y = y + pitch * 0.36, .anchor = anchor::right})
            ->set_hit_testable(false);
        content->add_image("raw/ruby.png", {.x = x + pitch * 0.24, .y = y + pitch * 0.36, .fit_width = pitch * 0.15})
            ->set_hit_testable(false);
      }
      // Captures tab and id, not the cell, which is moved into cells_ just below.
      on_touch_down(cell.icon, [this, tab = tab, id = entry.id] {
        if (order_click.free()) sel_item(tab, id);
      });
      cells_.push_back(std::move(cell));
    }
    // Rows are rounded up, so nine entries give (9 + 3) / 4 = 3 rows, and a tenth of FULL_H is
    // added as room below the last one.
    scroll->set_scroll_size({pitch * 4, pitch * ((n + 3) / 4) + FULL_H * 0.1});
  }
}

// Finds the chosen cell by tab and id together, and gives nullptr if nothing is chosen or the cell
// is gone. The pointer holds only until cells_ changes.
const svcStore::Cell* svcStore::selected() const {
  if (!selected_) return nullptr;
  const auto found = std::ranges::find_if(
      cells_, [this](const Cell& cell) { return cell.tab == selected_->first && cell.entry.id == selected_->second; });
  return found == cells_.end() ? nullptr : &*found;
}

// Switches the visible group. A goods tab always starts with its first cell selected, so an
// earlier choice on that tab is not restored; the gold tab hides the panel, having no cells to
// describe.
void svcStore::sel_tab(Tab tab, bool quiet) {
  if (!showed()) return;
  if (!quiet) game.sound.play({.file = "ui/scroll.mp3"});
  for (const Tab each : tabs) {
    tab_on_[each]->set_visible(each == tab);
    tab_off_[each]->set_visible(each != tab);
    groups_[each]->set_visible(each == tab);
  }
  active_tab = tab;
  if (tab == Tab::gold) {
    GUI.tab_ring->remove();
    // Reset along with the removal, so that leaving the gold tab again draws the ring anew.
    ring_drawn_ = false;
    if (const Cell* cell = selected()) set_brightness(cell->box, 0);
    GUI.panel->set_visible(false);
  } else {
    GUI.panel->set_visible(true);
    const auto first = std::ranges::find(cells_, tab, &Cell::tab);
    if (first != cells_.end()) sel_item(tab, first->entry.id, true);
    draw_tab_ring();
  }
}

void svcStore::draw_tab_ring() {
  // The flag keeps moves between the goods tabs from stacking a second ring on the first.
  if (ring_drawn_ || !task_is_ruby_to_gold(game)) return;
  ring_drawn_ = true;
  // The unlit face gives the place, since the gold tab is not the chosen one whenever this ring is
  // drawn.
  const auto& gold_tab = tab_off_[Tab::gold];
  GUI.tab_ring = add_task_ring(
      game, GR, {.x = gold_tab->x(), .y = gold_tab->y(), .scale = Scale(gold_tab->shown_width() * 0.0045)}, fly_tag);
}

void svcStore::sel_item(Tab tab, int id, bool quiet) {
  if (!quiet) game.sound.play({.file = "ui/select_item.mp3"});
  // Has to run before selected_ changes, or the old cell could no longer be found and would stay
  // bright and pulsing.
  if (const Cell* previous = selected()) {
    set_brightness(previous->box, 0);
    previous->icon->cancel_tweens();
  }
  selected_ = {tab, id};
  const Cell* cell = selected();
  if (!cell) return;
  set_brightness(cell->box, 0.35);
  anmPulsation(game, cell->icon);
  GUI.name->set_text(cell->name);
  // Fitted again for each text, as the names differ in length.
  GUI.name->shrink_to_fit({.width = _W * 0.8});
  GUI.desc->set_text(cell->desc);
  // Judged by the rubies held now, which is why bought() selects the same cell again after paying.
  GUI.btn_buy->set_alpha(can_buy(cell->entry, game.CONFIG.res.of("ruby")) ? 1 : 0);
}

void svcStore::ask_gold(const GoldPack& pack) {
  // Too few rubies bring up only a short tip; the question with its yes and no is not opened.
  if (pack.rubies > game.CONFIG.res.of("ruby")) return game.MINI_TIPS.show(game.TEXTS("gui.buy_error_1.2"));
  const auto texts = game.TEXTS.list("gui.buy_gold_1");
  const auto yes = [this, pack] {
    // One of three coin sounds plays on the yes itself, before the server has answered.
    constexpr const char* sounds[] = {"ui/gold_1.mp3", "ui/gold_2.mp3", "ui/gold_3.mp3"};
    game.sound.play({.file = game.engine.random.pick(sounds)});
    auto request = game.cgi.users.buy_gold;
    request.url = pack.id;
    game.api.cgi_perform(request, [this, pack](const Reply& reply) { bought_gold(pack, reply); });
  };
  game.SCENES.show(&svcMessage::price,
                   {.title = texts.at(0),
                    .text = texts.at(1) + std::to_string(pack.gold) + texts.at(2),
                    .align = Align::left,
                    .price = {.text = texts.at(3) + std::to_string(pack.rubies), .img = "raw/ruby.png", .scale = 0.5},
                    .btn = {{"yes", texts.at(4), yes}, {"no", texts.at(5)}}});
}

// Books the rubies and gold from the reply into CONFIG, then refreshes the counters. If the
// resources cannot be read, the amounts stay as they were, but the purchase is still logged and
// shown.
void svcStore::bought_gold(const GoldPack& pack, const Reply& reply) {
  if (!reply.succeeded()) return toast_failure(game, reply, "store");
  Resources res;
  const bool has_resources = reply.read("resources", res);
  if (has_resources) {
    game.CONFIG.res["ruby"] = res.of("ruby");
    game.CONFIG.res["gold"] = res.of("gold");
  }
  update_counters();
  game.LOG.dispatch({.action = "transaction", .result = "buy", .resource = "gold", .count = pack.gold});
  if (has_resources) game.SCENES.get<svcRes>().update(res);
  if (!showed()) return;
  // Both task rings go after a purchase of gold, the one on the tab and the one on the first pack.
  GUI.tab_ring->remove();
  GUI.pack_ring->remove();
  anm_rub("raw/gold.png", pack.gold);
}

void svcStore::buy() {
  const Cell* cell = selected();
  if (!order_buy.free() || !cell) return;
  // Copied because the store may close before the reply, and hide() empties cells_.
  const Cell chosen = *cell;
  // Things go to a request of their own and under the body key "thing"; items and artefacts share
  // the other one.
  auto request = chosen.tab == Tab::things ? game.cgi.users.buyThings : game.cgi.users.buy;
  request.body[chosen.tab == Tab::things ? "thing" : "item"] = chosen.entry.id;
  request.body["count"] = 1;
  // The hold lives in the handler's capture, so order_buy stays taken until the handler is gone
  // and a second press meanwhile orders nothing.
  game.api.cgi_perform(request, [this, chosen, busy = order_buy.hold()](const Reply& reply) { bought(chosen, reply); });
}

void svcStore::bought(const Cell& cell, const Reply& reply) {
  if (!reply.succeeded()) return toast_failure(game, reply, "store");
  Config& config = game.CONFIG;
  if (cell.tab == Tab::things) {
    // The whole table of things is replaced, but only if the reply's one could be read; otherwise
    // the old table stays.
    if (const auto things = read_things(reply.json["things"])) config.things = *things;
  } else {
    take_items(config.items, reply.json["items"]);
  }
  Resources res;
  const bool has_resources = reply.read("resources", res);
  if (has_resources) {
    config.res["ruby"] = res.of("ruby");
    config.res["gold"] = res.of("gold");
  }
  game.LOG.dispatch({.action = "shop", .result = "buy", .target = std::to_string(cell.entry.id)});
  if (showed()) {
    update_counters();
    anm_rub(cell.file, {});
    game.sound.play({.file = "ui/buy.mp3"});
  }
  if (has_resources) game.SCENES.get<svcRes>().update(res);
  // Selecting the cell again checks the price against the reduced rubies and hides the button if
  // they no longer suffice.
  if (showed()) sel_item(cell.tab, cell.entry.id);
}

// Lets the bought picture pop up in the middle and fly to the top, while the buy button gives a
// short pulse. Only gold packs pass an amount, which is written under the picture.
void svcStore::anm_rub(const std::string& picture, std::optional<Amount> gold) {
  const auto flying = GUI.top->add_group({.x = centerX, .y = centerY});
  const auto icon = flying->add_image(picture);
  // Brings pictures of any size to a width of 0.1 of _H; the max() keeps a zero width from
  // dividing. With _H at 1000 and a picture 200 wide, full is 0.5, and the icon grows from 0.05 to
  // 0.6 and settles at 0.5.
  const Scale full = Scale(_H * 0.1 / std::max(1.0, icon->width()));
  icon->set_scale(Scale(full.x * 0.1, full.y * 0.1));
  scope.tween(
      icon,
      {.time = 200, .scale = Scale(full.x * 1.2, full.y * 1.2), .tag = fly_tag, .on_complete = [this, icon, full] {
         scope.tween(icon, {.time = 200, .scale = full, .tag = fly_tag});
       }});
  if (gold) {
    flying->add<ShadowedText>(
        {.text = times(std::to_string(*gold)), .style = {.font = font_dig, .size = _H * 0.03, .color = colors::yellow}},
        {.y = _H * 0.07});
  }
  // Waits 200 ms for the icon to grow, then rises and fades for 1200 ms and removes the group with
  // all it contains.
  scope.tween(
      flying,
      {.time = 1200, .delay = 200, .y = SAFE_Y + _H * 0.03, .alpha = 0, .tag = fly_tag, .on_complete = [flying] {
         flying->remove();
       }});
  const Scale normal = GUI.btn_buy->scale();
  scope.tween(
      GUI.btn_buy,
      {.time = 100, .scale = Scale(normal.x * 1.1, normal.y * 1.1), .tag = fly_tag, .on_complete = [this, normal] {
         scope.tween(GUI.btn_buy, {.time = 200, .scale = normal, .tag = fly_tag});
       }});
}

void svcStore::anm_blink() {
  // The previous star is removed first, so there is one at most. The next appears near the ruby
  // counter: with _H at 1000, an offset of 0.01 moves it by 10.
  GUI.star->remove();
  const double dx = game.engine.random.pick(star_offsets) * _H;
  const double dy = game.engine.random.pick(star_offsets) * _H;
  GUI.star = game.libANIMATION.play(GUI.top, "star", {.x = GUI.ruby->x() + dx, .y = GUI.ruby->y() + _H * 0.03 + dy}, 1);
}

}  // namespace brisolt
