/*
 * Shows three vessels that the player fills by pouring bottles, with gifts behind doors that open
 * as the level reaches their marks. find_item copies the item counts into row_ and count_bottle_,
 * and the drawing and the checks read those copies. A pour runs from use to the server and back to
 * used, which takes the new counts, raises the liquid and calls check_get_gift. That plays the
 * door of a gift reached; the door's end calls open_cell, then anim_get, which checks again when
 * done. Holds on order_act keep pours out while a request or an opening runs.
 */
#include "events/svc_event_drop.h"

#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "economy/item_refusal.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rules/item_records.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

const std::string folder = "events/secret_slots/";
constexpr double tabs_y = 0.106;
constexpr double separator_y = 0.142;
constexpr double column_x[] = {-0.31, 0, 0.31};  // Shares of the screen's width from its middle.
constexpr double label_y = 0.19;
constexpr double vessel_y = 0.49;
constexpr double vessel_height = 0.5;
constexpr double vessel_width = 0.25;
constexpr double cell_size = 0.125;  // Of the screen's width.
constexpr double pour_y = 0.815;
constexpr int open_frame = 8;  // The ninth, on which the doors stand open.
constexpr Color liquid_ink = rgb(0xd8ff8c);

std::string gift_picture(int gift) { return folder + "rewards" + std::to_string(gift) + ".png"; }

// Columns and cells count from 1 and the arrays from 0; a 0 passed here would wrap to a huge
// index.
std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

void svcEventDrop::show() {
  for (Column& column : row_) column = {};
  count_bottle_ = 0;
  // The set lasts for one showing, so a gift asked for earlier but still not recorded as claimed
  // is opened and asked for again.
  asked_.clear();
  // The counts must be in before the drawing, since draw_event sizes the liquid from cur.
  find_item();
  GR->add_image(folder + "background_main.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  add_frame({.title = game.TEXTS("drop_event.t"), .sep = SAFE_Y + _H * separator_y});
  draw_tabs();
  event_ = GR->add_group({.name = "drop_event"});
  desc_ = GR->add_group({.name = "drop_desc"});
  draw_event();
  draw_desc();
  // Both groups and both tabs must exist by now, because check_tab writes to them.
  check_tab(select_tab);
  check_get_gift();
  find_item();
}

void svcEventDrop::find_item() {
  // A bottle gone from the items must read as none, so the count starts at 0. A column whose level
  // item is absent keeps the value it had.
  count_bottle_ = 0;
  for (const auto& [id, count] : game.CONFIG.items.items) {
    if (id == drop::bottle) count_bottle_ = count;
    for (int column = 1; column <= drop::columns; ++column) {
      if (id == drop::level_item(column)) row_[index(column)].cur = count;
    }
  }
  // Without the group there are no labels or buttons to write to, so only the counts are taken.
  if (!event_) return;
  const Mirror mirror(game);
  for (int column = 1; column <= drop::columns; ++column) {
    Column& drawn = row_[index(column)];
    drawn.label->set_text(fraction(std::to_string(drawn.cur), std::to_string(drop::total)));
    drawn.pour->set_alpha(can_pour(column) ? 1 : 0.7);
  }
  bottles_->set_text(mirror.figure(std::to_string(count_bottle_)));
}

bool svcEventDrop::is_gift(int id) const { return game.CONFIG.user_info.profile.has_claimed(id); }

bool svcEventDrop::can_pour(int column) const { return row_[index(column)].cur < drop::total && count_bottle_ >= 1; }

void svcEventDrop::draw_tabs() {
  const Mirror mirror(game);
  for (const Tab tab : {Tab::event, Tab::desc}) {
    const bool first = tab == Tab::event;
    const double x = centerX + mirror.offset(first ? -_W * 0.235 : _W * 0.235);
    const std::string name = first ? "event" : "desc";
    TabLook& look = tabs_[static_cast<std::size_t>(tab)];
    look.face = GR->add_image(
        "interface/tasks/tasks_bookmark_off.png",
        {.x = x, .y = SAFE_Y + _H * tabs_y, .width = _W * 0.46, .height = _H * 0.056, .name = "drop_tab_" + name});
    // One bookmark is mirrored: desc when reading from the left, event when reading from the
    // right. Only the sign of the horizontal scale changes, and check_tab preserves it.
    if (first == game.right_to_left()) look.face->set_scale({-look.face->scale().x, look.face->scale().y});
    look.title = GR->add_text(game.TEXTS("drop_event." + name), {.font = font_title, .size = _H * 0.024},
                              {.x = x, .y = SAFE_Y + _H * tabs_y});
    look.title->shrink_to_fit({_W * 0.4, _H * 0.05});
    look.title->set_hit_testable(false);
    // A tab is chosen as the touch begins.
    on_touch_down(look.face, [this, tab] {
      if (!order_click.free() || select_tab == tab) return;
      game.sound.play({.file = "ui/scroll.mp3", .channel = Channel::sound});
      check_tab(tab);
    });
  }
}

void svcEventDrop::check_tab(Tab tab) {
  select_tab = tab;
  for (const Tab each : {Tab::event, Tab::desc}) {
    const TabLook& look = tabs_[static_cast<std::size_t>(each)];
    const bool chosen = each == tab;
    // The scale is read before the picture changes and put back after the size, so a mirrored tab
    // stays mirrored. Dividing by its magnitude keeps the shown size: at a scale of -0.5 the width
    // is set to _W * 0.92 and shows as _W * 0.46.
    const Scale scale = look.face->scale();
    look.face->set_picture(chosen ? "interface/tasks/tasks_book_active.png" : "interface/tasks/tasks_bookmark_off.png");
    look.face->set_size({_W * 0.46 / std::abs(scale.x), _H * 0.056 / std::abs(scale.y)});
    look.face->set_scale(scale);
    look.title->set_color(chosen ? rgb(0xffff01) : rgb(0xa1a1a1));
  }
  event_->set_visible(tab == Tab::event);
  desc_->set_visible(tab == Tab::desc);
}

void svcEventDrop::draw_event() {
  const Mirror mirror(game);
  const double vessel_h = _H * vessel_height;
  const double vessel_w = _W * vessel_width;
  const double bottom = SAFE_Y + _H * vessel_y + vessel_h / 2;
  const double base = bottom - vessel_h * 0.07;  // The strip that stands for an empty vessel.
  // check_progress works out the same height from the vessel as shown, so the factor 0.84 must
  // match there or the liquid would miss the marks.
  const double full = std::floor(0.84 * vessel_h);
  const double size = _W * cell_size;
  for (int column = 1; column <= drop::columns; ++column) {
    Column& drawn = row_[index(column)];
    const std::string n = std::to_string(column);
    const double x = centerX + mirror.offset(_W * column_x[index(column)]);
    event_->add_image(folder + "background_nmb.png",
                      {.x = x, .y = SAFE_Y + _H * label_y, .width = _W * 0.24, .height = _H * 0.048});
    drawn.label = event_->add_text({}, {.font = font_dig, .size = _H * 0.026, .color = liquid_ink},
                                   {.x = x, .y = SAFE_Y + _H * label_y, .name = "drop_level_" + n});
    drawn.vessel = event_->add_image(
        folder + "base.png",
        {.x = x, .y = SAFE_Y + _H * vessel_y, .width = vessel_w, .height = vessel_h, .name = "drop_vessel_" + n});
    event_->add_image(folder + "green_light.png",
                      {.x = x, .y = base, .width = vessel_w * 0.7, .height = vessel_h * 0.02, .anchor = anchor::top});
    drawn.liquid =
        event_->add_image(folder + "green_light.png",
                          {.x = x, .y = base, .width = vessel_w * 0.7, .height = 0, .anchor = anchor::bottom});
    // With a full height of 400, the marks for cells 3, 2 and 1 lie 100, 200 and 400 above the
    // base.
    for (int cell = 1; cell <= drop::cells; ++cell) {
      Cell& place = drawn.cells[index(cell)];
      // Each cell lies just under its mark, so that the acid covers it as it reaches the mark.
      const double y = base - full * static_cast<double>(drop::threshold_of(cell)) / drop::total + size * 0.6;
      const int gift = drop::gift_of(column, cell);
      place.gift = event_->add_image(
          gift_picture(gift), {.x = x, .y = y, .fit_width = size * 0.82, .name = "drop_gift_" + std::to_string(gift)});
      place.door = game.libANIMATION.show(
          event_, "secret_cell",
          {.x = x, .y = y, .width = size, .height = size, .name = "drop_cell_" + std::to_string(gift)}, 1);
      place.door->on_end([this, column, cell] { open_cell(column, cell); });
    }
    drawn.splash = game.libANIMATION.show(
        event_, "secret_slime",
        {.x = x, .y = base, .width = vessel_w * 0.9, .height = vessel_w * 0.9, .anchor = {0.5, 0.8}, .visible = false},
        1);
    drawn.splash->on_end([splash = drawn.splash] { splash->set_visible(false); });
    // Comes after the splash is made, because check_progress moves it to the liquid's surface.
    check_progress(column);

    const double button = _H * 0.085;
    drawn.pour = event_->add_image(
        folder + "square_btn.png",
        {.x = x, .y = SAFE_Y + _H * pour_y, .width = button, .height = button, .name = "drop_pour_" + n});
    const auto bottle =
        event_->add_image(item_picture(drop::bottle), {.x = x, .y = SAFE_Y + _H * pour_y, .fit_width = button * 0.66});
    // The bottle lies over the button and would otherwise take its touches.
    bottle->set_hit_testable(false);
    press(drawn.pour,
          {.action = [this, column] { use(column); },
           .enabled = [this, column] { return order_act.free() && can_pour(column); },
           .sound = "events/drop/slime.mp3",
           .pressed_alpha = 1,
           .on_look =
               [this, column](bool pressed) {
                 row_[index(column)].pour->set_picture(folder + (pressed ? "square_btn_hit.png" : "square_btn.png"));
               }});
  }
  const double count_y = SAFE_Y + _H * 0.91;
  event_->add_image(item_picture(drop::bottle),
                    {.x = centerX + mirror.offset(_W * 0.1), .y = count_y, .fit_width = _H * 0.05});
  event_->add<ShadowedText>(
      {.text = game.TEXTS("drop_event.you_have"),
       .style = {.font = font_title, .size = _H * 0.026, .color = colors::gold}},
      {.x = centerX + mirror.offset(_W * 0.06), .y = count_y, .anchor = mirror.anchor(anchor::right)});
  bottles_ = event_->add_text({}, {.font = font_dig, .size = _H * 0.03, .color = liquid_ink},
                              {.x = centerX + mirror.offset(_W * 0.14),
                               .y = count_y,
                               .anchor = mirror.anchor(anchor::left),
                               .name = "drop_bottles"});
  find_item();
}

void svcEventDrop::draw_desc() {
  desc_->add<ShadowedText>(
      {.text = game.TEXTS("drop_event.about"),
       .style = {.size = _H * 0.02, .width = _W * 0.86, .height = _H * 0.7, .align = Align::center}},
      {.x = centerX, .y = SAFE_Y + _H * 0.52});
}

void svcEventDrop::check_progress(int column) {
  Column& drawn = row_[index(column)];
  if (!drawn.liquid) return;
  // For a vessel shown 400 high, full is 336 and a level of 25 gives 84. A level over the total is
  // drawn as the total. The liquid is anchored at its bottom, so it grows upwards from the base.
  const double full = std::floor(0.84 * drawn.vessel->shown_height());
  const double height = full * static_cast<double>(std::min(drawn.cur, drop::total)) / drop::total;
  drawn.liquid->set_height(height);
  drawn.liquid->set_visible(height > 0);
  drawn.splash->set_y(drawn.liquid->y() - height);
}

void svcEventDrop::check_get_gift() {
  if (!showed()) return;
  for (int column = 1; column <= drop::columns; ++column) {
    Column& drawn = row_[index(column)];
    // The lowest mark comes first, and a level that has passed several marks sets off each of
    // those doors in the same call.
    for (int cell = drop::cells; cell >= 1; --cell) {
      if (drawn.cur < drop::threshold_of(cell)) continue;
      Cell& place = drawn.cells[index(cell)];
      // A cell whose opening still runs is left alone, or another check would restart its door.
      if (place.opening.lifetime().alive()) continue;
      const int gift = drop::gift_of(column, cell);
      const bool claimed = is_gift(gift);
      if (claimed || asked_.contains(gift)) {
        // Taken, or asked for already: the cell stands open, in grey once the claim is recorded.
        place.door->stop();
        place.door->set_frame(open_frame);
        place.gift->to_front();
        drawn.splash->to_front();
        set_grey(place.gift, !claimed);
        continue;
      }
      // The hold stays in the cell until anim_get clears it, so use() refuses pours from the
      // door's start until the gift has flown off.
      place.opening = order_act.hold();
      place.door->set_passes(1);
      place.door->play();
    }
  }
}

void svcEventDrop::open_cell(int column, int cell) {
  Cell& place = row_[index(column)].cells[index(cell)];
  game.sound.play({.file = "events/drop/open.mp3", .channel = Channel::effect});
  place.door->set_frame(open_frame);
  place.gift->to_front();
  const int gift = drop::gift_of(column, cell);
  // Noted before the claim goes out, so that a later check_get_gift finds the gift asked for and
  // does not claim it twice.
  asked_.insert(gift);
  game.GIFT.get_gift(gift, game.TEXTS("drop_event.unlock"));
  anim_get(column, cell);
}

void svcEventDrop::anim_get(int column, int cell) {
  Cell& place = row_[index(column)].cells[index(cell)];
  const Handle<Image> gift = place.gift;
  // Place and scale are kept because the tweens change them on the image itself, which must go
  // back into its cell.
  const Point at = gift->position();
  const Scale scale = gift->scale();
  scope.tween(gift, {.time = 250, .scale = Scale(scale.x * 1.5, scale.y * 1.5)});
  // The delay of 300 outlasts the first tween's 250, so the two do not work on the scale at once.
  scope.tween(gift, {.time = 2500,
                     .delay = 300,
                     .y = SAFE_Y + _H * separator_y,
                     .scale = Scale(scale.x * 2, scale.y * 2),
                     .alpha = 0,
                     .on_complete = [this, column, cell, gift, at, scale] {
                       gift->set_position(at);
                       gift->set_scale(scale);
                       gift->set_alpha(1);
                       // Cleared before the check, which skips cells that are still opening; the
                       // check then shows this one standing open.
                       row_[index(column)].cells[index(cell)].opening = {};
                       check_get_gift();
                     }});
}

void svcEventDrop::use(int column) {
  if (!order_act.free() || !can_pour(column)) return;
  Column& drawn = row_[index(column)];
  // A splash still running from the last pour goes on instead of starting over.
  if (!drawn.splash->playing()) {
    drawn.splash->set_visible(true);
    drawn.splash->set_frame(0);
    drawn.splash->set_passes(1);
    drawn.splash->play();
  }
  auto request = game.cgi.users.useItemEvent03;
  request.body["id"] = drop::bottle;
  request.body["target"] = column;
  // The callback owns the hold, which bars a second pour before the reply. The level is not raised
  // here: it changes when used() reads the server's counts.
  game.api.cgi_perform(request, [this, busy = order_act.hold()](const Reply& reply) { used(reply); });
}

void svcEventDrop::used(const Reply& reply) {
  if (!reply.ok()) return toast_error(game, "connect");
  if (!reply.succeeded()) {
    if (showed()) show_item_refused(game);
    return game.DATA.save();
  }
  game.LOG.dispatch({.action = "items", .result = "use", .target = db_items().of(drop::bottle)});
  // The items are taken even when the screen has been closed since the pour; only the redrawing
  // below needs it open.
  take_items(game.CONFIG.items, reply.json["items"]);
  if (showed()) {
    // find_item must come first, as check_progress and check_get_gift read the levels it copies.
    find_item();
    for (int column = 1; column <= drop::columns; ++column) check_progress(column);
    check_get_gift();
  }
  game.DATA.save();
}

}  // namespace brisolt
