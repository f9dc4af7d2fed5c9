/*
 * Draws the worn things of a player card and lets the owner change them. The pane, things and
 * ownership passed to draw are kept for later taps, so draw has to run before any tap. A tap on
 * the own card offers buttons for a worn thing or opens the list for an empty slot, and from there
 * control goes to take_off or put_on. Both send a request, store the things from a successful
 * reply in the game's config and, if the card's opening is still alive, rebuild the slots through
 * draw.
 */
#include "profile/card_equipment.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "economy/rules/item_records.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/widgets/scroll_view.h"
#include "profile/rules/player_card.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"
#include "ui/kit/window.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr double frame_size = 180;
constexpr Size list_size{918, 960};
constexpr Size row_size{780, 150};
constexpr Color parchment_ink = rgb(0x3c2410);

// Centres of the slots in two columns beside the middle: column 0 stands at x -410, any other at
// 410. Rows go down by 205, so row 2 has y -560 + 410 = -150.
Point place_of(const EquipmentPlace& place) { return {place.column == 0 ? -410.0 : 410.0, -560 + place.row * 205.0}; }

// Null when the reference has no such thing; callers then leave out the picture or the text.
const ThingRow* row_of(const Reference& reference, ThingId thing) {
  const auto found = reference.things.find(thing);
  return found == reference.things.end() ? nullptr : &found->second;
}

}  // namespace

// Replaces the whole slot group, and with it any small buttons, which are children of that group.
// An open list is closed too, since it hangs on the card and would outlive the slots.
void CardEquipment::draw(const Pane& hero, const Things& things, bool own) {
  hero_ = hero;
  things_ = things;
  own_ = own;
  if (slots_) slots_->remove();
  close_list();
  slots_ = hero.group->add_group();
  const Pane slots(game, slots_);
  for (const EquipmentPlace& place : equipment_places) {
    const Point at = place_of(place);
    // 0 stands for an empty slot. A worn thing that the reference doesn't know still gets the
    // installed frame, only without a picture.
    const ThingId worn = worn_in(things, place.slot).value_or(0);
    const ThingRow* row = worn ? row_of(game.REFERENCE, worn) : nullptr;
    const auto frame = slots.image(
        worn ? "interface/player/box_item_installed.png" : fmt::format("interface/player/{}.png", place.frame),
        {.x = at.x, .y = at.y, .width = frame_size, .height = frame_size, .name = fmt::format("slot_{}", place.slot)});
    if (const auto picture = row ? thing_picture(row->name) : std::nullopt) {
      slots.image(*picture, {.x = at.x, .y = at.y, .width = frame_size * 0.8, .height = frame_size * 0.8});
    }
    // The slot number is copied into the action because the tap comes long after this loop has
    // ended.
    card_.press(frame,
                {.action = [this, slot = place.slot] { tap(slot); }, .sound = "ui/click2.mp3", .pressed_alpha = 1});
  }
}

// Slot numbers start at 1 and index equipment_places directly, so that table must stay in slot
// order: slot 3 is read from element 2.
void CardEquipment::tap(int slot) {
  const EquipmentPlace& place = equipment_places[slot - 1];
  const auto frame = slots_->find(fmt::format("slot_{}", slot));
  if (frame) {
    frame->tween({.time = 100, .scale = Scale{1.1, 1.1}, .passes = 2, .reflect = true, .tag = "tr_player"});
  }
  const ThingId worn = worn_in(things_, slot).value_or(0);
  if (worn) game.MINI_TIPS.show2line(caption(worn), bonus_line(worn));
  // The buttons of the slot tapped before go first, ahead of the early returns, so that they don't
  // linger when an empty slot is tapped.
  if (small_buttons_) small_buttons_->remove();
  if (!own_) return;
  if (!worn) return open_list(slot);

  small_buttons_ = slots_->add_group();
  const Pane buttons(game, small_buttons_);
  const Point at = place_of(place);
  // Puts the two buttons near the lower corners of the frame: 180 / 2 - 10 = 80 to each side of
  // the slot's centre and 80 below it.
  const double corner = frame_size / 2 - 10;
  card_.press(buttons.image("interface/btn_thing_clear.png",
                            {.x = at.x - corner, .y = at.y + corner, .fit_width = 80, .name = "thing_clear"}),
              {.action = [this, slot] { take_off(slot); }});
  card_.press(buttons.image("interface/btn_thing_exch.png",
                            {.x = at.x + corner, .y = at.y + corner, .fit_width = 80, .name = "thing_exch"}),
              {.action = [this, slot] {
                // Checked here although open_list checks again, because an exchange without
                // candidates has a message of its own, err2 instead of err3.
                if (slot_candidates(game.REFERENCE, game.CONFIG.things, slot).empty()) {
                  return game.MINI_TIPS.show(game.TEXTS("playerInfo.err2"));
                }
                open_list(slot);
              }});
}

// The request is a copy, so the slot number doesn't stay behind in the shared template. The
// opening is captured when sending: the reply may arrive after the card has closed, when hero_
// must no longer be drawn into. The new things are stored even then, because they belong to the
// game and not to the card.
void CardEquipment::take_off(int slot) {
  auto request = game.cgi.users.removeFromSlot;
  request.body["slot"] = slot;
  game.api.cgi_perform(request, [this, opening = card_.opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "slot");
    changed(reply);
    if (opening.alive()) draw(hero_, game.CONFIG.things, own_);
  });
}

// Works like take_off, with the sound also held back once the card has closed. The list needs no
// closing here, as draw does that; after a failed reply it stays open for another choice.
void CardEquipment::put_on(int slot, ThingId thing) {
  auto request = game.cgi.users.toSlot;
  request.body["slot"] = slot;
  request.body["idThing"] = thing;
  game.api.cgi_perform(request, [this, opening = card_.opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "slot2");
    changed(reply);
    if (!opening.alive()) return;
    game.sound.play({.file = "ui/dress.mp3"});
    draw(hero_, game.CONFIG.things, own_);
  });
}

// The things are stored before the bonuses are updated and before either caller redraws from the
// config.
void CardEquipment::changed(const Reply& reply) {
  reply.read("things", game.CONFIG.things);
  game.api.update_bonuses();
}

std::string CardEquipment::caption(ThingId thing) const {
  const ThingRow* row = row_of(game.REFERENCE, thing);
  return row ? game.TEXTS("things", row->name) : "";
}

std::string CardEquipment::bonus_line(ThingId thing) const {
  const ThingRow* row = row_of(game.REFERENCE, thing);
  if (!row) return "";
  // The number is printed without trailing zeros, 5.0 as "5" and 2.5 as "2.5". The text key is
  // bonusStr without its digits.
  return text_and_percent(game.TEXTS("playerInfo.bonus", bonus_key(row->bonusStr)), fmt::format("{:g}", row->bonus));
}

// Candidates come from the config's things, not from the copy that draw received. They are looked
// up before close_list, so a slot with nothing to offer leaves a list that is already open in
// place.
void CardEquipment::open_list(int slot) {
  const auto candidates = slot_candidates(game.REFERENCE, game.CONFIG.things, slot);
  if (candidates.empty()) return game.MINI_TIPS.show(game.TEXTS("playerInfo.err3"));
  close_list();

  list_ = card_.GR->add_group({.name = "thing_list"});
  const auto veil = add_veil(game, list_, 0.5);
  on_press(game, veil, {.action = [this] { close_list(); }, .sound = "", .pressed_alpha = 1, .slop = 1});
  const Pane box = Pane::window(game, list_, list_size);
  // The window's picture swallows touches; otherwise a tap between the rows would reach the veil
  // behind it and close the list.
  box.image("interface/msg_box_large.png", {.width = list_size.width, .height = list_size.height})->swallow_touches();
  box.ink(game.TEXTS("playerInfo.select.capt") + game.TEXTS("playerInfo.slots", slot),
          {.y = -list_size.height / 2 + 80, .size = 44, .color = parchment_ink, .room = 760, .font = font_title});

  const double list_height = list_size.height - 220;
  const auto scroll = game.scrollView.create(
      {.gr = box.group, .width = row_size.width + 20, .height = list_height, .x = 0, .y = 60, .friction = 0.6});
  const auto rows = scroll->content();
  choice_ = {};
  // Each y is a row's centre, measured from the top of the scrolled content: 150 / 2 + 6 = 81 for
  // the first row, 231 for the second.
  double y = row_size.height / 2 + 6;
  for (const ThingId thing : candidates) {
    // Dereferenced without a check because slot_candidates returns only things that the reference
    // has.
    const ThingRow& row = *row_of(game.REFERENCE, thing);
    const auto line = rows->add_group({.x = (row_size.width + 20) / 2, .y = y, .name = fmt::format("thing_{}", thing)});
    const Pane cell(game, line);
    const auto ground =
        cell.image("interface/player/text_line.png", {.width = row_size.width, .height = row_size.height - 10});
    if (const auto picture = thing_picture(row.name)) {
      cell.image(*picture, {.x = -row_size.width / 2 + 80, .fit_height = row_size.height - 30});
    }
    cell.label(caption(thing), {.x = -row_size.width / 2 + 165,
                                .y = -26,
                                .size = 36,
                                .color = colors::gold,
                                .room = 420,
                                .align = Align::left});
    cell.label(bonus_line(thing),
               {.x = -row_size.width / 2 + 165, .y = 26, .size = 30, .room = 420, .align = Align::left});
    on_press(game, ground,
             {.action =
                  [this, line, cell, slot, thing] {
                    line->tween({.time = 100, .scale = Scale{1.02, 1.05}, .passes = 2, .reflect = true});
                    // One choice button serves the whole list, so the one in the row chosen before
                    // is removed first. Choosing a row sends nothing yet; only a press on the new
                    // button calls put_on.
                    if (choice_) choice_->remove();
                    choice_ = cell.image("interface/btn_dress_up.png",
                                         {.x = row_size.width / 2 - 110, .y = 20, .name = "dress_up"});
                    cell.label(game.TEXTS("playerInfo.select.btn_s"),
                               {.x = row_size.width / 2 - 110, .y = 20, .size = 30, .room = 180});
                    on_press(game, choice_, {.action = [this, slot, thing] { put_on(slot, thing); }, .sound = ""});
                  },
              .sound = "ui/click2.mp3",
              .pressed_alpha = 1});
    y += row_size.height;
  }
}

void CardEquipment::close_list() {
  if (list_) list_->remove();
  // The button goes with the list's group, so its handle is dropped as well and the next choice
  // doesn't act on it.
  choice_ = {};
}

}  // namespace brisolt
