/*
 * Builds small windows as groups inside `parent_`. For units, armies, resources, items and a
 * single thing, a method first turns its data into rows of finished text and open() then draws
 * them. raid() draws its own window, since its lines hold an avatar, a flag and experience. Both
 * kinds share the form and list sizes, but they close differently: a press on the veil removes the
 * first at once, while the raid window has a close button and fades.
 */
#include "military/reports/report_popups.h"

#include <algorithm>

#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "military/reports/rules/report_rows.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr Size form_size{918, 960};
constexpr Size list_size{760, 700};
constexpr double row_height = 110;
constexpr Color ink = rgb(0x3a2414);
constexpr Millis raid_fade = 250;

// Gives an empty string for a thing that the reference does not know; the drawing code then leaves
// the picture out.
std::string thing_picture(const Reference& reference, ThingId thing) {
  const ThingRow* row = reference.things.get(thing);
  return row ? "things/" + row->name + ".png" : std::string();
}

}  // namespace

void ReportPopups::open(const std::string& caption, const std::vector<Row>& rows) const {
  const auto popup = parent_->add_group();
  const auto veil = add_veil(game_, popup, 0.6);
  on_press(game_, veil, {.action = [popup] { popup->remove(); }, .sound = "", .pressed_alpha = 1, .slop = 1});

  const Pane form = Pane::window(game_, popup, form_size);
  // The form swallows touches so that a press on it does not reach the veil behind, which would
  // remove the popup.
  form.image("interface/msg_box_large.png", {.width = form_size.width, .height = form_size.height})->swallow_touches();
  form.ink(caption, {.y = -form_size.height * 0.39, .size = 44, .color = black, .room = 600, .font = font_title});

  RowList list(game_.scrollView.create(
                   {.gr = form.group, .width = list_size.width, .height = list_size.height, .x = 0, .y = 40}),
               8);
  for (const Row& row : rows) {
    const Pane line(game_, list.add_row(row_height));
    // The plate is 6 lower than its row, 104 of 110, which leaves a gap between neighbours.
    line.rect({list_size.width, row_height - 6}, {.fill = rgb(0x000000, 0.12), .corner_radius = 12});
    // Places count from the middle of the list: 760 wide, it runs from -380 to 380, so the picture
    // sits at -320, the name starts at -255 and the count ends at 355.
    if (!row.picture.empty()) line.image(row.picture, {.x = -list_size.width / 2 + 60, .fit_height = 92});
    line.ink(row.name, {.x = -list_size.width / 2 + 125, .size = 34, .color = ink, .room = 430, .align = Align::left});
    line.ink(row.count, {.x = list_size.width / 2 - 25, .size = 38, .color = ink, .align = Align::right});
  }
}

void ReportPopups::units(const std::string& caption, const UnitCounts& units) const {
  std::vector<Row> rows;
  for (const auto& [unit, count] : units) {
    const auto look = search_unit(game_.TEXTS, unit);
    // A unit for which search_unit() finds nothing gets no row.
    if (look) rows.push_back({look->image, look->name, std::to_string(count)});
  }
  open(caption, rows);
}

void ReportPopups::armies(const std::string& caption, const Table<Id, Amount>& counts) const {
  std::vector<Row> rows;
  const auto& armies = game_.CONFIG.arms.list;
  for (const auto& [army, count] : counts) {
    const auto held = std::ranges::find(armies, army, &Army::id);
    // An army that the player no longer holds, or one placed beyond `max_armies`, has no row.
    if (held == armies.end() || held - armies.begin() >= max_armies) continue;
    // Army names go by place in the list, counted from 1, and not by id: the third army held takes
    // the text "army3".
    const auto position = held - armies.begin() + 1;
    rows.push_back({"interface/army/army_active.png",
                    game_.TEXTS("obj_exchange_units", fmt::format("army{}", position)), std::to_string(count)});
  }
  open(caption, rows);
}

void ReportPopups::resources(const Resources& resources) const {
  std::vector<Row> rows;
  // listed_resources() sets the order of the rows and drops resources that it does not know.
  for (const auto& [resource, amount] : listed_resources(resources)) {
    rows.push_back({"raw/" + resource + ".png", game_.TEXTS("res", resource), std::to_string(amount)});
  }
  open(game_.TEXTS("mails.capt_res1"), rows);
}

void ReportPopups::items(const std::vector<ItemId>& items) const {
  std::vector<Row> rows;
  for (const ItemId item : items) {
    // Equal items are not added up: an item that comes twice gets two rows, each with a count of
    // 1.
    if (const auto look = search_item(game_.TEXTS, item)) rows.push_back({look->image, look->name, "1"});
  }
  open(game_.TEXTS("mails.capt_item"), rows);
}

void ReportPopups::thing(ThingId thing) const {
  const ThingRow* row = game_.REFERENCE.things.get(thing);
  std::vector<Row> rows;
  // For an unknown thing the window still opens, with its caption and no rows.
  if (row) rows.push_back({thing_picture(game_.REFERENCE, thing), game_.TEXTS("things", row->name), "1"});
  open(game_.TEXTS("mails.capt_item"), rows);
}

void ReportPopups::raid(const BattleResult& result) const {
  // The name finds a raid window that is already there. It stays in the group until its fade-out
  // ends, so a press during that fade opens no second one.
  if (parent_->find("raid_popup")) return;
  const auto popup = parent_->add_group({.alpha = 0, .name = "raid_popup"});
  add_veil(game_, popup, 0.6);
  scope_.tween(popup, {.time = raid_fade, .alpha = 1});

  const Pane form = Pane::window(game_, popup, form_size);
  form.image("interface/msg_box_large.png", {.width = form_size.width, .height = form_size.height})->swallow_touches();
  form.ink(game_.TEXTS("obj_alliance.members_title"),
           {.y = -form_size.height * 0.39, .size = 44, .color = black, .room = 600, .font = font_title});
  const auto close = form.close_button({form_size.width / 2 - 50, -form_size.height / 2 + 50});
  // Captures the scope itself and not `this`, so the button still works when this ReportPopups
  // object is gone. The scope has to outlive the window.
  on_press(game_, close, {.action = [popup, &scope = scope_] {
             scope.tween(popup, {.time = raid_fade, .alpha = 0, .on_complete = [popup] { popup->remove(); }});
           }});

  const Mirror mirror(game_);
  RowList list(game_.scrollView.create(
                   {.gr = form.group, .width = list_size.width, .height = list_size.height, .x = 0, .y = 40}),
               8);
  const auto& raid = result.raid;
  // A member may come from just one of the raid's tables, so the lookups below must cope with
  // gaps: without a skin avatar 1 is shown, and without a flag or a thing that part is left out.
  for (const Id member : raid_participants(result)) {
    const Pane line(game_, list.add_row(200));
    line.rect({list_size.width, 194}, {.fill = rgb(0x000000, 0.12), .corner_radius = 12});
    line.image(fmt::format("skins/avatar{}.png", raid.skin.get(member) ? *raid.skin.get(member) : 1),
               {.x = -list_size.width / 2 + 90, .y = -15, .fit_height = 130});
    line.image("interface/fr_avatar.png", {.x = -list_size.width / 2 + 90, .y = -15, .fit_height = 150});
    line.ink(raid.name.of(member), {.x = -list_size.width / 2 + 90, .y = 78, .size = 28, .color = ink, .room = 170});
    if (const std::string* flag = raid.flag.get(member)) {
      // The flag is created straight in the group and not through the Pane, so its x goes through
      // the mirror here.
      game_.flag.create({.gr = line.group, .hex = *flag, .x = mirror.offset(-100), .y = 0, .width = 70});
    }
    line.image("interface/exp.png", {.x = 40, .fit_height = 70});
    const std::string gained = ci_norm(raid.exp.of(member));
    line.ink(persian_signs_after({"+", gained}, game_.right_to_left()),
             {.x = 90, .size = 40, .color = ink, .align = Align::left});
    if (const ThingId* thing = raid.thing.get(member)) {
      const std::string picture = thing_picture(game_.REFERENCE, *thing);
      if (!picture.empty()) line.image(picture, {.x = list_size.width / 2 - 80, .fit_height = 120});
    }
  }
}

}  // namespace brisolt
