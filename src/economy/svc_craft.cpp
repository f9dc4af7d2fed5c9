/*
 * Draws the window where pieces are forged from gems and broken up again, and carries out both.
 * show() builds the gem tabs, a grid of pieces per gem and the bottom panel; a touch on a piece
 * goes to refresh(), which sets chosen_ and price and decides what the panel offers. ask() puts
 * the question, sends the request and hands the reply to forged() or broken_up(), which correct
 * the counts and call refresh() again. A reply can come after the window has closed, so those two,
 * refresh() and craft_anim() check showed() before they touch its nodes.
 */
#include "economy/svc_craft.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/forge_rules.h"
#include "economy/rules/item_records.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_res.h"
#include "profile/svc_player.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr int columns = 4;
// Three rows of four. The scroll size in draw_grid() counts on three rows, so a change here or in
// columns has to be carried over there.
constexpr int cells = 12;
constexpr Millis card_check = 100;
/// Longer than any request of the card takes; after it the card has failed.
constexpr Millis card_patience = 10'000;
// Shares of _H, not pixels. anm_blink() uses the one it draws for both axes.
constexpr double blink_offsets[] = {0.01, 0.022, -0.003, -0.008, 0.01};
const std::string folder = "interface/craft/";

// Gems count from 1 here and in the whole window, while forge_gems counts from 0: gem 1 reads
// element 0.
std::string gem_picture(int gem) { return "items/" + std::string(forge_gems.at(gem - 1)) + ".png"; }

}  // namespace

// A count of zero or less gives a word from the texts instead of a digit.
std::string svcCraft::count_text(Amount count) const {
  return count > 0 ? std::to_string(count) : game.TEXTS("craft.no");
}

void svcCraft::show() {
  // Handles, cells and the choice belong to one opening, so they are emptied before anything is
  // drawn; otherwise draw_grid() would append its cells to those of the last opening. Only select
  // is left as it was.
  GUI = {};
  grids_ = {};
  chosen_.reset();
  price = 0;
  // Covers the full screen and takes the touches, so that none falls through to what lies under
  // the window.
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  const double separator = SAFE_Y + _H * 0.225;
  GR->add_image(folder + "background_for_craft_fg.png", {.x = centerX,
                                                         .y = separator + (FULL_H - separator) / 2,
                                                         .width = FULL_W,
                                                         .height = FULL_H - separator,
                                                         .alpha = 0.75});
  draw_gems(separator);
  for (int gem = 1; gem <= 4; ++gem) draw_grid(gem);
  draw_panel();
  add_frame({.title = game.TEXTS("craft.capt"), .sep = separator, .icon = svcDecorFr::Icon{"interface/bg_craft.png"}});
  refresh({}, true);
  // Has to come after the drawing, because it scales the gem pictures, switches the four scroll
  // views and reads the torch's place.
  choose_gem(select);
  scope.after(game.engine.random.between(1, 3) * 1000, [this] { anm_blink(); });
}

void svcCraft::draw_gems(double top) {
  const Mirror mirror(game);
  const double size = _H * 0.082;
  const double y = top + _H * 0.07;
  for (int gem = 1; gem <= 4; ++gem) {
    // The four tabs lie evenly about the centre: gem 1 gets -1.5 steps of 0.235 of the width, gem
    // 4 gets +1.5. The mirror is applied to the offset from the centre, not to x itself.
    const double x = centerX + mirror.offset((gem - 2.5) * _W * 0.235);
    GUI.torch[gem - 1] =
        GR->add_image(folder + "torch.png", {.x = x - _W * 0.085, .y = y + size * 0.1, .fit_height = size * 1.2});
    GUI.s_img[gem - 1] =
        GR->add_image(gem_picture(gem),
                      {.x = x, .y = y, .fit_width = size, .fit_height = size, .name = "gem_" + std::to_string(gem)});
    GR->add_image(folder + "counter.png", {.x = x, .y = y + size * 0.82, .width = size * 1.3, .height = size * 0.42});
    GUI.s_cnt[gem - 1] =
        GR->add_text(ci_norm(game.CONFIG.res.of(forge_gems[gem - 1])),
                     {.font = font_dig, .size = _H * 0.017, .color = colors::gold, .align = Align::center},
                     {.x = x, .y = y + size * 0.82});
    on_touch_down(GUI.s_img[gem - 1], [this, gem] {
      if (!order_click.free()) return;
      game.sound.click();
      choose_gem(gem);
    });
  }
  const double caption = top + _H * 0.175;
  GR->add_image("interface/frame/sep.png",
                {.x = centerX, .y = caption + _H * 0.018, .width = _W * 0.96, .height = _H * 0.02});
  GR->add<ShadowedText>(
      {.text = game.TEXTS("craft.capt2"), .style = {.font = font_title, .size = _H * 0.022, .color = colors::gold}},
      {.x = centerX, .y = caption - _H * 0.004});
}

void svcCraft::draw_grid(int gem) {
  const double top = SAFE_Y + _H * 0.43;
  const double height = _H * 0.36;
  // The smaller of the two limits wins, so four columns never take more than 95% of the width, and
  // three rows take at most 0.339 of _H, which fits the view's 0.36.
  const double pitch = std::min(_H * 0.113, _W * 0.95 / columns);
  Grid& grid = grids_[gem - 1];
  grid.SC = game.scrollView.create(
      {.gr = GR, .width = pitch * columns, .height = height, .x = centerX, .y = top + height / 2, .friction = 0.6});
  grid.SC->set_scroll_size({pitch * columns, pitch * 3});
  const auto content = grid.SC->content();
  const auto list = forge_list(game.REFERENCE, forge_gems[gem - 1], cells);
  for (int n = 1; n <= cells; ++n) {
    // Cells are filled row by row, and the 0.5 puts the point in the cell's middle. For n = 6 the
    // column is 5 % 4 = 1 and the row 5 / 4 = 1 in whole numbers, so both x and y are 1.5 pitches.
    const double x = pitch * ((n - 1) % columns + 0.5);
    const double y = pitch * ((n - 1) / columns + 0.5);
    const auto frame =
        content->add_image("interface/items_box.png", {.x = x, .y = y, .width = pitch * 0.96, .height = pitch * 0.96});
    // The frame is already drawn at this point, so a gem with fewer than twelve pieces still shows
    // a full grid, with its last frames empty and without a Cell.
    if (n > std::ssize(list)) continue;
    const ThingRow* thing = game.REFERENCE.things.get(list[n - 1]);
    Cell cell{.real_id = thing->id, .id = n, .count = game.CONFIG.things.list.of(thing->id)};
    cell.picture = content->add_image(thing_picture(*thing), {.x = x,
                                                              .y = y - pitch * 0.05,
                                                              .fit_width = pitch * 0.7,
                                                              .fit_height = pitch * 0.7,
                                                              .name = fmt::format("forge_{}", thing->id)});
    cell.cnt = content->add_text(count_text(cell.count),
                                 {.font = font_dig, .size = _H * 0.016, .color = white, .align = Align::center},
                                 {.x = x, .y = y + pitch * 0.36});
    // The handler keeps the piece's id rather than a pointer to its cell, since the cell is a
    // local that is copied into the vector below.
    on_touch_down(cell.picture, [this, id = thing->id] {
      if (order_click.free()) refresh(id);
    });
    (void)frame;
    grid.cells.push_back(cell);
  }
}

void svcCraft::draw_panel() {
  const Mirror mirror(game);
  const double y = SAFE_Y + _H * 0.895;
  const double width = _W * 0.96;
  const double height = _H * 0.19;
  GR->add_image("interface/description.png", {.x = centerX, .y = y, .width = width, .height = height})
      ->swallow_touches();
  GUI.name =
      GR->add_text("---", {.font = font_title, .size = _H * 0.024, .color = colors::gold, .align = Align::center},
                   {.x = centerX, .y = y - height * 0.34});
  GUI.desc = GR->add_text("---", {.size = _H * 0.018, .color = rgb(0xe8dcc0), .align = Align::center},
                          {.x = centerX, .y = y - height * 0.12});
  const double buttons = y + height * 0.24;
  const double button_width = _W * 0.34;
  const auto add_forge = [&](const std::string& picture, const std::string& name) {
    const auto button = GR->add_image(
        picture, {.x = centerX, .y = buttons, .width = button_width, .height = button_width * 116 / 400, .name = name});
    return button;
  };
  // Two buttons share one place. The grey one is drawn first, lies underneath and has no touch
  // handler; refresh() shows one or the other, depending on whether the gems suffice.
  GUI.btn_c_fake = add_forge("interface/login_btn.png", "btn_c_fake");
  set_grey(GUI.btn_c_fake, false);
  GUI.btn_c = add_forge("interface/login_btn.png", "btn_c");
  for (const auto& button : {GUI.btn_c_fake, GUI.btn_c}) {
    GR->add<ShadowedText>(
          {.text = game.TEXTS("craft.btn_create"), .style = {.font = font_title, .size = _H * 0.021, .color = white}},
          {.x = centerX, .y = buttons})
        ->set_hit_testable(false);
    (void)button;
  }
  on_touch_down(GUI.btn_c, [this] {
    if (!order_click.free() || !GUI.btn_c->visible()) return;
    game.sound.click();
    ask_forge();
  });
  GUI.btn_r = GR->add_image(
      folder + "reassemble.png",
      {.x = centerX + mirror.offset(-width * 0.37), .y = buttons, .fit_width = _H * 0.06, .name = "btn_r"});
  on_touch_down(GUI.btn_r, [this] {
    if (!order_click.free() || !GUI.btn_r->visible()) return;
    game.sound.click();
    GUI.btn_r->set_picture(folder + "reassemble_push.png");
    // The pushed picture is put back after 150 ms by the window's scope, while the question is
    // opened at once without waiting for it.
    scope.after(150, [this] { GUI.btn_r->set_picture(folder + "reassemble.png"); });
    ask_break_up();
  });
  const double cost_x = centerX + mirror.offset(width * 0.33);
  GUI.c_txt = GR->add_text("", {.font = font_dig, .size = _H * 0.02, .color = white, .align = Align::center},
                           {.x = cost_x - _H * 0.02, .y = buttons, .name = "cost_line"});
  for (int gem = 1; gem <= 4; ++gem) {
    // All four gem pictures stand in the same spot beside the cost. refresh() shows only the one
    // of the open tab, and none while nothing is chosen.
    GUI.mini[gem - 1] =
        GR->add_image(gem_picture(gem),
                      {.x = cost_x + mirror.offset(_W * 0.1), .y = buttons, .fit_width = _H * 0.032, .visible = false});
  }
}

// Opens a gem's tab: shows its grid alone, makes its picture swell, clears the choice and moves
// the flame to its torch. The choice is cleared because chosen_ is looked up in the grid of
// select, which has just changed.
void svcCraft::choose_gem(int gem) {
  select = gem;
  const double size = _H * 0.082;
  for (int each = 1; each <= 4; ++each) {
    grids_[each - 1].SC->set_visible(each == gem);
    // A tween still running from the last touch would go on changing the scale, so it is cancelled
    // before the size is put back.
    GUI.s_img[each - 1]->cancel_tweens();
    GUI.s_img[each - 1]->scale_to_width(size);
  }
  const auto& picture = GUI.s_img[gem - 1];
  // Read only after the reset above, so that quick repeated touches return to the true size and do
  // not grow the picture step by step. It swells to 0.115 / 0.082, about 1.4 times, and shrinks
  // back, 100 ms each way.
  const Scale normal = picture->scale();
  const double grown = _H * 0.115 / size;
  scope.tween(picture, {.time = 100,
                        .scale = Scale(normal.x * grown, normal.y * grown),
                        .tag = "tr_craft",
                        .on_complete = [this, picture, normal] {
                          scope.tween(picture, {.time = 100, .scale = normal, .tag = "tr_craft"});
                        }});
  refresh({}, true);
  GUI.torch_fire->remove();
  const auto& torch = GUI.torch[gem - 1];
  GUI.torch_fire = game.libANIMATION.play(
      GR, "flame", {.x = torch->x(), .y = torch->y() - torch->shown_height() * 0.55, .scale = Scale(_H * 0.0004)});
}

// Gives null when the gem's grid does not hold the piece. The pointer leads into the grid's
// vector, so it must not be kept past a call that refills the grids, as show() does.
svcCraft::Cell* svcCraft::cell_of(int gem, ThingId thing) {
  auto& list = grids_[gem - 1].cells;
  const auto found = std::ranges::find(list, thing, &Cell::real_id);
  return found == list.end() ? nullptr : &*found;
}

void svcCraft::refresh(std::optional<ThingId> thing, bool quiet) {
  if (!showed()) return;
  const ThingRow* row = thing ? game.REFERENCE.things.get(*thing) : nullptr;
  const auto cost = row ? gem_cost(*row) : std::nullopt;
  // No id, an unknown id and a piece without a gem cost all end here: the choice is dropped and
  // the panel shows dashes with the grey button.
  if (!row || !cost) {
    chosen_.reset();
    for (const auto& node : {Handle<>(GUI.btn_c), Handle<>(GUI.c_txt), Handle<>(GUI.btn_r)}) node->set_visible(false);
    GUI.btn_c_fake->set_visible(true);
    GUI.name->set_text("---");
    GUI.desc->set_text("---");
  } else {
    if (!quiet) game.sound.play({.file = "ui/select_item.mp3"});
    chosen_ = *thing;
    price = cost->amount;
  }
  // Must run before the cost line is built, as that line takes the held amount from the counter's
  // text.
  renew_counters();
  for (int gem = 1; gem <= 4; ++gem) GUI.mini[gem - 1]->set_visible(chosen_ && gem == select);
  if (!chosen_) return;

  Cell* cell = cell_of(select, *thing);
  // Only a piece that the player holds can be broken up; the count comes from the cell, so callers
  // correct the cell before they call refresh().
  GUI.btn_r->set_visible(cell && cell->count > 0);
  // Compares the real amounts, not the shortened text of the counter. Holding exactly the cost is
  // enough: 5 held for a cost of 5 shows the live button.
  const bool affordable = game.CONFIG.res.of(cost->gem) >= cost->amount;
  GUI.btn_c->set_visible(affordable);
  GUI.btn_c_fake->set_visible(!affordable);
  const std::string held = GUI.s_cnt[select - 1]->text();
  // Persian swaps the two sides: what is held, then the cost.
  GUI.c_txt->set_text(game.right_to_left() ? fraction(held, std::to_string(cost->amount))
                                           : fraction(std::to_string(cost->amount), held));
  GUI.c_txt->set_color(affordable ? white : rgb(0xff5040));
  GUI.c_txt->set_visible(true);
  GUI.name->set_text(game.TEXTS("things", row->name));
  GUI.name->shrink_to_fit({.width = _W * 0.8});
  GUI.desc->set_text(
      text_and_percent(game.TEXTS("playerInfo.bonus", bonus_kind(row->bonusStr)), fmt::format("{}", row->bonus)));
  // The whole grid is put back to normal first, so that the piece chosen before loses its
  // highlight.
  for (const Cell& each : grids_[select - 1].cells) set_brightness(each.picture, 0);
  if (cell) {
    set_brightness(cell->picture, 0.15);
    anmPulsation(game, cell->picture);
  }
}

void svcCraft::renew_counters() {
  for (int gem = 1; gem <= 4; ++gem) {
    const std::string shown = ci_norm(game.CONFIG.res.of(forge_gems[gem - 1]));
    // The text is set only when it differs, so counters that did not change are left untouched.
    if (GUI.s_cnt[gem - 1]->text() != shown) GUI.s_cnt[gem - 1]->set_text(shown);
  }
}

void svcCraft::ask_forge() { ask("craft.q1", std::to_string(price), game.cgi.users.craftThings, &svcCraft::forged); }

void svcCraft::ask(const std::string& texts_key, const std::string& amount, const Request& action,
                   void (svcCraft::*answered)(ThingId, const Reply&)) {
  if (!chosen_) return;
  // The piece is fixed when the question opens. The request and the reply's handler both use this
  // copy, so a later change of chosen_ cannot turn the answer to another piece.
  const ThingId thing = *chosen_;
  const ThingRow* row = game.REFERENCE.things.get(thing);
  // The list is read by position: title, question, lead-in to the price, then the labels for yes
  // and no.
  const auto texts = game.TEXTS.list(texts_key);
  const auto yes = [this, thing, action, answered] {
    // The thing is written into a copy, so the shared request in game.cgi stays without a body
    // entry of this window's.
    Request request = action;
    request.body["thing"] = thing;
    game.api.cgi_perform(request, [this, thing, answered](const Reply& reply) { (this->*answered)(thing, reply); });
  };
  game.SCENES.show(&svcMessage::price,
                   {.title = texts.at(0),
                    .text = texts.at(1) + game.TEXTS("things", row->name) + "?",
                    .price = {.text = texts.at(2) + amount + " ", .img = gem_picture(select), .scale = 0.4},
                    .btn = {{"yes", texts.at(3), yes}, {"no", texts.at(4)}}});
}

void svcCraft::forged(ThingId thing, const Reply& reply) {
  const ThingRow* row = game.REFERENCE.things.get(thing);
  const std::string picture = row ? thing_picture(*row) : std::string();
  const auto texts = game.TEXTS.list("craft.q1");
  if (!reply.succeeded()) {
    // A failure too is told only after the hammer has played; the counts and the stored things
    // stay as they were.
    return craft_anim([this, picture, title = texts.at(0)] {
      game.SCENES.show(&svcMessage::img, {.title = title,
                                          .text = game.TEXTS("craft.err1"),
                                          .img = {{.file = picture}},
                                          .btn = {{"ok", game.TEXTS("craft.ok")}}});
    });
  }
  Resources res;
  if (reply.read("resources", res)) game.SCENES.get<svcRes>().update(res);
  if (const auto things = read_things(reply.json["things"])) game.CONFIG.things = *things;
  // Each grid is searched, because the player may have changed tabs since asking. With the window
  // closed nothing is looked up, and the next show() reads its counts from the config.
  for (int gem = 1; gem <= 4; ++gem) {
    if (Cell* cell = showed() ? cell_of(gem, thing) : nullptr) {
      ++cell->count;
      cell->cnt->set_text(count_text(cell->count));
    }
  }
  // Comes after the counts, since it reads them: a first piece, going from 0 to 1, now brings up
  // the break-up button. If another piece has been chosen meanwhile, the panel is left alone.
  if (showed() && chosen_ == thing) refresh(thing, true);
  game.sound.play({.file = "ui/make.mp3"});
  craft_anim([this, picture, title = texts.at(0)] {
    game.SCENES.show(&svcMessage::img, {.title = title,
                                        .text = game.TEXTS("craft.cmp1"),
                                        .img = {{.file = picture}},
                                        .btn = {{"ok", game.TEXTS("craft.ok")}}});
  });
  if (row)
    game.LOG.dispatch({.action = "craft", .result = "create", .target = row->name, .type = piece_type(row->target)});
}

void svcCraft::ask_break_up() {
  // The format drops needless zeros: 2.0 is written "2" and 2.5 stays "2.5".
  ask("craft.q2", fmt::format("{:g}", refund_of(price)), game.cgi.users.destroyThings, &svcCraft::broken_up);
}

void svcCraft::broken_up(ThingId thing, const Reply& reply) {
  const ThingRow* row = game.REFERENCE.things.get(thing);
  const std::string picture = row ? thing_picture(*row) : std::string();
  const auto texts = game.TEXTS.list("craft.q2");
  if (!reply.succeeded()) {
    return game.SCENES.show(&svcMessage::img, {.title = texts.at(0),
                                               .text = game.TEXTS("craft.err2"),
                                               .img = {{.file = picture}},
                                               .btn = {{"ok", game.TEXTS("craft.ok")}}});
  }
  Resources res;
  if (reply.read("resources", res)) game.SCENES.get<svcRes>().update(res);
  if (const auto things = read_things(reply.json["things"])) game.CONFIG.things = *things;
  const std::string refund = fmt::format("{:g}", refund_of(price));
  const std::string gem = gem_picture(select);
  for (int each = 1; each <= 4; ++each) {
    if (Cell* cell = showed() ? cell_of(each, thing) : nullptr) {
      // Held at zero, so a cell never shows a negative count. From 1 it goes to 0, and the refresh
      // below then hides the break-up button.
      cell->count = std::max<Amount>(cell->count - 1, 0);
      cell->cnt->set_text(count_text(cell->count));
    }
  }
  if (showed() && chosen_ == thing) refresh(thing, true);
  const bool far = game.right_to_left();
  game.SCENES.show(&svcMessage::rece_lost,
                   {.title = texts.at(0),
                    .rece_lost = {{{.count = persian_signs_after({"-", "1"}, far), .img = picture, .size = 0.7},
                                   {.count = persian_signs_after({"+", refund}, far), .img = gem, .size = 0.7}}},
                    .btn = {{"ok", "OK"}}});
}

void svcCraft::craft_anim(Action then) {
  // Without a window there is nothing to draw on, so the result is told at once instead of being
  // lost.
  if (!showed()) return then();
  order_exit.hold(scope);
  GUI.craft_add = GR->add_group();
  const auto layer = add_veil(game, GUI.craft_add, 0.01);
  (void)layer;
  const auto back = GUI.craft_add->add_image(folder + "craft_background.png",
                                             {.x = centerX, .y = centerY, .fit_width = _W, .alpha = 0});
  const auto hammer = game.libANIMATION.play(GUI.craft_add, "craft_hammer",
                                             {.x = centerX, .y = centerY, .scale = Scale(_W * 0.0016), .alpha = 0});
  for (const Handle<>& node : {Handle<>(back), Handle<>(hammer)}) {
    scope.tween(node, {.time = 500, .alpha = 1, .tag = "tr_craft"});
    // The fade-out starts at 2500 ms and lasts 500, so it ends just as the timer below removes the
    // layer at 3000. These times have to be changed together.
    scope.tween(node, {.time = 500, .delay = 2500, .alpha = 0, .tag = "tr_craft"});
  }
  scope.after(3000, [this, then = std::move(then)] {
    // The exit is freed and the layer removed before the message opens, so neither outlasts the
    // animation.
    order_exit.release(scope);
    GUI.craft_add->remove();
    then();
  });
}

void svcCraft::anm_blink() {
  const auto& gem = GUI.s_img[game.engine.random.between(0, 2)];
  const double p = game.engine.random.pick(blink_offsets) * _H;
  // The same offset is added to x and taken from y, so the sparkle moves along one diagonal of the
  // gem.
  GUI.sparkle = game.libANIMATION.play(GR, "light_shield", {.x = gem->x() + p, .y = gem->y() - p}, 1);
  // The sprite is captured by value, so it is this sparkle that goes, whatever GUI.sparkle holds
  // by then. The next one is set off only after this one ends, which keeps the chain to one
  // sparkle at a time.
  GUI.sparkle->on_end([this, sparkle = GUI.sparkle] {
    sparkle->remove();
    scope.after(game.engine.random.between(1, 3) * 1000, [this] { anm_blink(); });
  });
}

void svcCraft::leave() {
  // The forge goes back to the player's own card; it closes once the card shows, or once the card has failed.
  auto& loader = game.SCENES.get<svcLoader>();
  loader.mini_load_show();
  // Both the card's answer and the timer below can call this. It remembers the opening it was made
  // for and does nothing once that one is over, so a late call cannot close a newer opening.
  const auto done = [this, opening = opening()] {
    if (!opening.alive()) return;
    game.SCENES.get<svcLoader>().mini_load_hide();
    close();
  };
  game.SCENES.get<svcPlayer>().get_scene({}, done);
  Millis waited = 0;
  // The counter lives inside the mutable lambda and grows by 100 ms a tick, so the patience of
  // 10,000 ms runs out at the hundredth tick.
  scope.every(card_check, [this, done, waited]() mutable {
    waited += card_check;
    if (game.SCENES.is_showed(Scene::PLAYER) || waited >= card_patience) done();
  });
}

}  // namespace brisolt
