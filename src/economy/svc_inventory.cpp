/*
 * Shows won loot as a grid of framed pictures with amounts, drawn into the group that the caller
 * passes in. `create` fills the cells in the order items, resources, things, and one tap on the
 * background starts `take_all`. That only plays the farewell: the loot is not credited here. When
 * the background has faded, the screen asks the registry to hide it, and `hide` then removes the
 * nodes and runs the caller's `event`.
 */
#include "economy/svc_inventory.h"

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/reference.h"
#include "data/db_items.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rules/item_records.h"
#include "economy/svc_chest_break.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Color amount_color = rgb(0xf0f599);
constexpr Color taken_color = rgb(0x009633);

}  // namespace

// The object is reused from one opening to the next, so the cells and `taken_` are reset here; a
// `taken_` left true would make the new popup deaf to taps.
void svcInventory::create(const Params& params) {
  params_ = params;
  box_.clear();
  cells_.clear();
  taken_ = false;

  const double pitch = _H * 0.113;
  const Handle<Group>& gr = params_.gr;
  const Size area{pitch * params_.width + _H * 0.015, pitch * params_.height + _H * 0.015};
  bg_ = gr->add_rect(area, {.fill = black.with_alpha(0.8), .stroke = Color{0.53, 0.42, 0.2}, .stroke_width = 7});
  on_touch_down(bg_, [this] { take_all(); });
  for (int row = 1; row <= params_.height; ++row) {
    for (int column = 1; column <= params_.width; ++column) {
      // Cells are centred on the group's origin: a width of 3 puts columns at -1, 0 and 1 pitches,
      // a width of 2 at -0.5 and 0.5.
      const auto frame =
          gr->add_image("interface/items_box.png", {.x = pitch * (column - (params_.width + 1) / 2.0),
                                                    .y = pitch * (row - (params_.height + 1) / 2.0),
                                                    .width = pitch * 0.96,
                                                    .height = pitch * 0.96,
                                                    .name = "loot_cell_" + std::to_string(box_.size() + 1)});
      // Frames let the touch through, as the entries' nodes do, so that a tap anywhere on the grid
      // reaches `bg_`.
      frame->set_hit_testable(false);
      box_.push_back(frame);
    }
  }
  for (const auto& [id, count] : params_.item) add_entry(item_picture(id), count, 1);
  for (const auto& [key, amount] : params_.res) add_entry("raw/" + key + ".png", amount, key == "ruby" ? 1.5 : 1);
  for (const auto& [id, count] : params_.thing) {
    const ThingRow* thing = game.REFERENCE.things.get(id);
    add_entry(thing ? thing_picture(*thing) : std::string(), count, 1);
  }
}

void svcInventory::add_entry(const std::string& picture, Amount amount, double scale) {
  // Entries beyond the last cell are not drawn: in a 3 by 3 grid the tenth is dropped, and things
  // go first because they are added last.
  if (cells_.size() >= box_.size()) return;
  const Handle<Image>& frame = box_[cells_.size()];
  const double side = frame->shown_width();
  const Handle<Group>& gr = params_.gr;
  Cell cell;
  cell.picture = gr->add_image(picture, {.x = frame->x(),
                                         .y = frame->y(),
                                         .fit_width = side * 0.62 * scale,
                                         .fit_height = side * 0.62 * scale,
                                         .name = "loot_" + std::to_string(cells_.size() + 1)});
  cell.shade = gr->add_image(
      "interface/fog.png",
      {.x = frame->x() + side * 0.25, .y = frame->y() + side * 0.25, .width = side * 0.5, .height = side * 0.5});
  cell.amount = gr->add_text(signed_figure("+", std::to_string(amount)),
                             {.font = font_dig, .size = _H * 0.018, .color = amount_color, .align = Align::right},
                             {.x = frame->x() + side * 0.42, .y = frame->y() + side * 0.34, .anchor = anchor::right});
  for (const Handle<>& node : {Handle<>(cell.picture), Handle<>(cell.shade), Handle<>(cell.amount)}) {
    node->set_hit_testable(false);
  }
  cells_.push_back(cell);
}

void svcInventory::take_all() {
  if (taken_) return;
  taken_ = true;
  for (const Cell& cell : cells_) {
    // The picture was fitted to its cell, so its own scale is kept and the bounce returns to that
    // rather than to 1.
    const Scale normal = cell.picture->scale();
    scope.tween(cell.picture, {.time = 100,
                               .scale = Scale(normal.x * 1.15, normal.y * 1.15),
                               .tag = "tr_inventory",
                               .on_complete = [this, picture = cell.picture, normal] {
                                 scope.tween(picture, {.time = 200, .scale = normal, .tag = "tr_inventory"});
                               }});
    cell.amount->set_color(taken_color);
    for (const Handle<>& node : {Handle<>(cell.picture), Handle<>(cell.amount), Handle<>(cell.shade)}) {
      scope.tween(node, {.time = 800, .delay = 300, .alpha = 0, .tag = "tr_inventory"});
    }
  }
  // Entries are gone 1100 ms after the tap (300 delay, 800 fade); frames and background fade from
  // 1000 to 1500, and only then does the popup close.
  for (const auto& frame : box_) scope.tween(frame, {.time = 500, .delay = 1000, .alpha = 0, .tag = "tr_inventory"});
  // The spring event's screen draws itself anew from the `event` that it passes.
  scope.tween(bg_, {.time = 500, .delay = 1000, .alpha = 0, .tag = "tr_inventory", .on_complete = [this] {
                      game.SCENES.hide(key);
                    }});
  if (params_.spring) return;
  game.LOG.dispatch({.action = "items", .result = "open", .target = "chest_break"});
  game.sound.play({.file = "ui/get_item.mp3"});
}

void svcInventory::hide() {
  bg_->remove();
  for (const auto& frame : box_) frame->remove();
  for (const Cell& cell : cells_) {
    cell.picture->remove();
    cell.shade->remove();
    cell.amount->remove();
  }
  box_.clear();
  cells_.clear();
  // `event` is moved out before `params_` is reset, so whatever it starts, even another `create`,
  // is not wiped afterwards.
  const Action event = std::move(params_.event);
  const bool spring = params_.spring;
  params_ = {.spring = spring};
  // When all scenes are being closed, the nodes are still removed, but `event` does not run and no
  // other scene is touched.
  if (game.SCENES.closing_all()) return;
  if (event) event();
  if (!spring) game.SCENES.hide(Scene::CHEST_BREAK);
}

}  // namespace brisolt
