/*
 * Draws the throne screen and carries a title from a tap on its slot to the server. The static
 * picture goes up first with empty slots, and the holders, flags and countdown are added once the
 * throne record arrives; until then record_ is empty and the slots ignore touches. Assigning runs
 * through choose(), set_throne_title(), select(), confirm() and send(), sharing panel_,
 * candidates_ and chosen_ on the way. Reply handlers keep a token of the opening they were sent
 * from and leave the widgets alone if it has ended. When a title has been set or the countdown
 * runs out, the screen is shown anew instead of being patched.
 */
#include "profile/svc_throne.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_down_panel.h"
#include "profile/svc_hall_of_fame.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/kit/veil.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

constexpr Size body_size{1080, 1920};
constexpr int throne_column = 240;
constexpr int throne_row = 960;
constexpr Color gold = rgb(0xdbd666);
constexpr Color candidate = rgb(0xcab095);
constexpr Millis fade_delay = 100;
constexpr Millis fade_time = 300;
// Shared by the tweens that fade() starts, so that refresh() can cancel them together.
constexpr const char* fade_tag = "tr_throne";
constexpr Size panel_size{920, 1340};
constexpr Size row_size{780, 130};

// Centre of a slot, measured from the middle of the body, and the side of its square.
struct SlotPlace {
  Point at;
  double size;
};
// Entry i belongs to titles[i], so the two tables must keep the same order. The emperor's place is
// the larger one at the top, with the others in two rows of two beneath it.
constexpr SlotPlace slot_places[title_count] = {
    {{0, -420}, 270}, {{-280, 40}, 220}, {{280, 40}, 220}, {{-280, 540}, 220}, {{280, 540}, 220}};

std::string emblem_of(int title) { return fmt::format("building/effects/effect10{}.png", title); }

}  // namespace

// Clears what an earlier opening left in the members before drawing. An old panel_ would count as
// an open list in touch_on() and make choose() drop its reply, and an old record_ would let slots
// react before the new record is in.
void svcThrone::show() {
  record_.reset();
  panel_ = {};
  candidates_.clear();
  chosen_ = 0;

  // Lies under everything else on the screen and takes the touches that no control catches, so
  // they do not reach what is beneath the window.
  GR->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x170f0d)}, {.anchor = anchor::top_left})->swallow_touches();
  GR->add_image("interface/throne/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  body_ = Pane::window(game, GR, body_size);
  // The frame wants the line in the window's own coordinates, so the body's -790 is scaled and
  // shifted by hand. With the body at y 960 and a scale of 0.5, it lands at 960 - 395 = 565.
  const double separator = body_.group->y() + -790 * body_.group->scale().y;
  body_.image("interface/throne/central.png", {.y = -440, .width = 720, .height = 560});
  draw_slots();

  // The panel is looked up when the button is pressed, which is why draw_info_panel() may run
  // later in show(). It has to be made visible before the fade, since fade() changes alpha only.
  press(
      body_.image("interface/throne/info_btn.png", {.x = 420, .y = -730, .width = 110, .height = 110, .name = "info"}),
      [this] {
        info_panel_->set_visible(true);
        info_panel_->to_front();
        fade(info_panel_, true);
      });
  body_.label(game.TEXTS("throne_info.info"), {.x = 420, .y = -660, .size = 28, .room = 170});

  const auto plate = body_.image("interface/throne/hall_btn.jpg", {.y = 895, .width = 440, .height = 90});
  const auto caption = body_.label(game.TEXTS("throne_info.hall_of_fame"),
                                   {.y = 893, .size = 34, .color = gold, .room = 400, .font = font_title});
  // Only the picture takes the press. The plate and caption are separate nodes, so on_look dims
  // them by hand to make the three look like one button.
  press(body_.image("interface/throne/hall_of_victory.png", {.y = 790, .width = 180, .height = 140, .name = "hall"}),
        {.action =
             [this] {
               close();
               game.SCENES.show<svcHallOfFame>({});
             },
         .on_look =
             [plate, caption](bool pressed) {
               plate->set_alpha(pressed ? 0.5 : 1);
               caption->set_alpha(pressed ? 0.5 : 1);
             }});

  add_frame({.title = game.TEXTS("throne_info.t"), .sep = separator, .sep_width = true});
  // A failure is reported even if the screen has closed meanwhile, but a record is stored only for
  // the opening that asked for it. record_ must be set before refresh(), which reads it without a
  // check.
  game.api.cgi_perform(game.cgi.throne.get_throne_info, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_throne_start");
    ThroneRecord record = read_throne(reply.json["throne"]);
    if (!opening.alive()) return;
    record_ = std::move(record);
    refresh();
  });
  draw_info_panel();
}

// Draws the slots as if nobody held a title: avatar and plate hidden, name blank, and only the
// emperor's emblem showing. The handles are kept in slots_ for refresh() to fill in.
void svcThrone::draw_slots() {
  for (int i = 0; i < title_count; ++i) {
    const TitleInfo& title = titles[i];
    const auto& [at, size] = slot_places[i];
    Slot& slot = slots_[i];
    const bool emperor = title.id == 1;
    slot.button =
        body_.image(emperor ? "interface/throne/add_king.jpg" : "interface/throne/add_other.jpg",
                    {.x = at.x, .y = at.y, .width = size, .height = size, .name = fmt::format("title_{}", title.id)});
    slot.avatar = body_.image("skins/avatar1.png",
                              {.x = at.x, .y = at.y, .width = size * 0.84, .height = size * 0.84, .visible = false});
    // The parts are stacked from the edges of the square, so they follow its size. For the
    // emperor, at y -420 with size 270, the emblem sits at -420 - 135 - 58 = -613 and the plate at
    // -420 + 135 + 96 = -189.
    slot.emblem = body_.image(emblem_of(title.id),
                              {.x = at.x, .y = at.y - size / 2 - 58, .width = 110, .height = 110, .visible = emperor});
    body_.label(
        game.TEXTS("throne_info", title.key),
        {.x = at.x, .y = at.y + size / 2 + 36, .size = 36, .color = rgb(title.color), .room = 360, .font = font_title});
    slot.plate = body_.image(emperor ? "interface/throne/reg_field.png" : "interface/throne/blue_field.png",
                             {.x = at.x, .y = at.y + size / 2 + 96, .width = 360, .height = 70, .visible = false});
    slot.name =
        body_.label("", {.x = at.x, .y = at.y + size / 2 + 94, .size = 32, .color = rgb(title.color), .room = 330});
    // The enabled test reads record_ and panel_ at the time it is called, so one binding covers
    // the wait for the record, the open list and the normal state.
    press(slot.button, {.action = [this, id = title.id] { choose(id); },
                        .enabled =
                            [this, id = title.id] {
                              return record_ && touch_on(*record_, id, static_cast<bool>(panel_)) != SlotTouch::ignored;
                            }});
  }
}

// Needs record_ to be filled. It adds flags, labels and a timer without removing earlier ones, so
// it runs once per opening; later changes go through reopen().
void svcThrone::refresh() {
  game.engine.scheduler.cancel_tweens(fade_tag);
  const ThroneRecord& record = *record_;
  if (!record.is_free()) {
    for (const double x : {-340.0, 340.0}) {
      // The flag is placed in the group directly, so its x is passed through mirrored() here. The
      // node names go by the x before mirroring.
      const Placement spot = body_.mirrored({.x = x});
      game.flag.create({.gr = body_.group, .hex = record.flag, .x = spot.x, .y = -440, .width = 170})
          ->set_name(x < 0 ? "flag_left" : "flag_right");
    }
  }
  if (record.time > 0) {
    const auto seized =
        body_.label(game.TEXTS("throne_info.throne_seized"), {.y = -150, .size = 30, .color = gold, .room = 600});
    on_press(game, seized, [this] { teleport_fort(); });
    const auto time = body_.label("", {.y = -108, .size = 34, .color = gold, .room = 600, .font = font_title});
    time->set_name("throne_time");
    // Counts the stored time down locally, one unit per second. A record with time 2 shows 2, then
    // 1, then 0, and at 0 the screen reopens to ask the server for the new state.
    scope.every(1000, [this, time] {
      if (!record_) return;
      record_->time -= 1;
      time->set_text(newTransferTime(game.TEXTS, record_->time));
      if (record_->time <= 0) reopen();
    });
    // Fills the label at once, as the first tick comes only after a second.
    time->set_text(newTransferTime(game.TEXTS, record.time));
  }
  if (record.is_free()) {
    const Pane strip = body_.part({.y = -130, .name = "throne_free"});
    strip.rect({620, 64}, {.fill = rgb(0x000000, 0.8), .corner_radius = 8});
    strip.label(game.TEXTS("throne_info.throne_free"), {.size = 32, .color = gold, .room = 580});
    on_press(game, strip.group, [this] { teleport_fort(); });
  }
  for (const auto& [id, holder] : record.titles) {
    // Ids come from the reply and index slots_, so those outside the range are skipped. Id 1 goes
    // to slots_[0], while 0 or title_count + 1 is ignored.
    if (id < 1 || id > title_count) continue;
    Slot& slot = slots_[id - 1];
    slot.plate->set_visible(true);
    slot.name->set_text(holder.name);
    slot.avatar->set_picture(fmt::format("skins/avatar{}.png", holder.skin));
    slot.avatar->set_visible(true);
    slot.emblem->set_visible(true);
  }
}

// Hiding first ends the current opening; show() then resets the members and requests a fresh
// record.
void svcThrone::reopen() {
  game.SCENES.hide(key);
  game.SCENES.show<svcThrone>();
}

// Asks for the members of the holding alliance and opens the list when they arrive. If the emperor
// has to be named first, a tip is shown and no request goes out.
void svcThrone::choose(int title) {
  if (!record_) return;
  switch (touch_on(*record_, title, static_cast<bool>(panel_))) {
    case SlotTouch::ignored: return;
    case SlotTouch::emperor_first: return game.MINI_TIPS.show(game.TEXTS("throne_info.error_imperator"));
    case SlotTouch::ask: break;
  }
  auto request = game.cgi.throne.get_list_clan;
  request.body["clan"] = record_->clan;
  game.api.cgi_perform(request, [this, title, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_throne_list");
    // Two quick taps can send two requests. The first reply opens the list, and panel_ being set
    // makes the second one drop out before it replaces candidates_.
    if (!opening.alive() || panel_) return;
    candidates_ = read_members(reply.json["list"]);
    set_throne_title(title);
  });
}

// Builds the list of candidates for a title, which must lie between 1 and title_count because it
// indexes titles. candidates_ must already be filled. The panel starts at alpha 0 and fades in
// once it is complete.
void svcThrone::set_throne_title(int title) {
  const TitleInfo& info = titles[title - 1];
  chosen_ = 0;
  panel_ = GR->add_group({.alpha = 0, .name = "assign_panel"});
  const auto veil = add_veil(game, panel_, 0.3);
  on_press(game, veil, {.action = [this] { close_panel(); }, .sound = "", .pressed_alpha = 1, .slop = 1});
  const Pane box = Pane::window(game, panel_, panel_size);
  // Stops touches on the panel itself from reaching the veil behind it, where a press closes the
  // list.
  box.image("interface/throne/panel_list.jpg", {.width = panel_size.width, .height = panel_size.height})
      ->swallow_touches();
  box.label(utf8::upper(game.TEXTS("throne_info.assign")),
            {.y = -panel_size.height / 2 + 70, .size = 42, .color = gold, .room = 800, .font = font_title});
  box.label(game.TEXTS("throne_info", info.key), {.y = -panel_size.height / 2 + 130, .size = 36, .room = 800});

  // With a panel height of 1340 the list is 950 high and centred at -670 + 175 + 475 = -20. It
  // spans -495 to 455, which leaves room for the assign button centred at 560.
  const double list_height = panel_size.height - 390;
  const auto scroll = game.scrollView.create({.gr = box.group,
                                              .width = row_size.width + 20,
                                              .height = list_height,
                                              .x = 0,
                                              .y = -panel_size.height / 2 + 175 + list_height / 2,
                                              .friction = 0.6});
  // Shifted by half the list's width, so that rows can be laid out around x 0. The first row is
  // centred at y 69 and the next at 199.
  rows_ = scroll->content()->add_group({.x = (row_size.width + 20) / 2});
  double y = row_size.height / 2 + 4;
  for (const Id id : open_candidates(candidates_, *record_)) {
    const ThroneMember& member = candidates_.at(id);
    const auto row = rows_->add_group({.y = y, .name = fmt::format("member_{}", id)});
    const Pane cell(game, row);
    const auto plate = cell.image("interface/throne/tab.png", {.width = row_size.width, .height = row_size.height - 8});
    cell.image(fmt::format("skins/avatar{}.png", member.skin), {.x = -row_size.width / 2 + 75, .fit_height = 104});
    cell.image(emblem_of(title),
               {.x = row_size.width / 2 - 70, .width = 90, .height = 90, .visible = false, .name = "emblem"});
    cell.label(member.name,
               {.x = -row_size.width / 2 + 150, .size = 36, .color = candidate, .room = 460, .align = Align::left})
        ->set_name("nickname");
    // A press first unmarks all rows and hides the assign button; the action then marks the
    // pressed row through select(). If a press ends without its action, no row is marked and the
    // button stays hidden, so the earlier choice cannot be confirmed. Both steps find the nodes by
    // the names "emblem" and "nickname" given above.
    on_press(game, plate,
             {.action = [this, row, id, name = member.name] { select(row, id, name); },
              .pressed_alpha = 1,
              .on_look =
                  [this](bool pressed) {
                    if (!pressed) return;
                    for (const auto& each : rows_->children()) {
                      if (const auto emblem = each.as<Group>()->find("emblem")) emblem->set_visible(false);
                      if (const auto name = each.as<Group>()->find("nickname").as<ShadowedText>()) {
                        name->set_text_color(candidate);
                      }
                    }
                    assign_button_->set_visible(false);
                  }});
    y += row_size.height;
  }

  assign_button_ = box.group->add_group({.y = panel_size.height / 2 - 110, .visible = false, .name = "assign"});
  const Pane button(game, assign_button_);
  press(button.image("interface/throne/assign_btn.jpg", {.width = 360, .height = 100, .name = "assign_btn"}),
        [this, title] { confirm(title); });
  button.label(game.TEXTS("throne_info.assign"), {.y = -2, .size = 36, .room = 320, .font = font_title});
  fade(panel_, true);
}

// Marks one row only and relies on the press handler having unmarked the others. The nickname is
// kept for the question in confirm().
void svcThrone::select(const Handle<Group>& row, Id member, const std::string& nickname) {
  if (const auto emblem = row->find("emblem")) emblem->set_visible(true);
  if (const auto name = row->find("nickname").as<ShadowedText>()) name->set_text_color(gold);
  assign_button_->set_visible(true);
  chosen_ = member;
  chosen_name_ = nickname;
}

// Nothing is sent until "yes" is pressed; the "no" button carries no event.
void svcThrone::confirm(int title) {
  const std::string caption = game.TEXTS("throne_info", titles[title - 1].key);
  game.SCENES.show<svcMessage>(
      {.title = game.TEXTS("throne_info.dignity"),
       .text = chosen_name_ + " " + game.TEXTS("throne_info.assign_a_title") + " " + caption + "? " +
               game.TEXTS("throne_info.no_cancel"),
       .btn = {{.key = "yes", .title = game.TEXTS("gui.create_build.3"), .event = [this, title] { send(title); }},
               {.key = "no", .title = game.TEXTS("gui.create_build.4")}}});
}

// The emperor has a request of its own without a title field. For title 3, say, the dignity
// request is used and carries title 3 in its body.
void svcThrone::send(int title) {
  auto request = title == 1 ? game.cgi.throne.set_throne_king : game.cgi.throne.set_throne_dignity;
  request.body["did"] = game.CONFIG.did;
  request.body["userId"] = chosen_;
  if (title != 1) request.body["title"] = title;
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    // A reply that is not ok leaves the list open, so the choice can be tried again. One that is
    // ok but did not succeed shows its own error and closes the list.
    if (!reply.ok()) return toast_failure(game, reply);
    if (!reply.succeeded()) toast_failure(game, reply, "error_throne_set");
    if (!opening.alive()) return;
    if (reply.succeeded()) return fade(panel_, false, [this] { reopen(); });
    close_panel();
  });
}

// panel_ is emptied before the fade, so the list counts as closed at once and a second call does
// nothing. The local handle keeps hold of the group until it can be removed.
void svcThrone::close_panel() {
  if (!panel_) return;
  const auto panel = panel_;
  panel_ = {};
  fade(panel, false, [panel] { panel->remove(); });
}

// Changes alpha alone and calls then when finished, 400 ms after the start with the delay
// included. A node faded out is still there, so callers hide or remove it in then.
void svcThrone::fade(const Handle<>& node, bool in, Action then) {
  node->tween({.time = fade_time,
               .delay = fade_delay,
               .alpha = in ? 1.0 : 0.0,
               .tag = fade_tag,
               .on_complete = std::move(then)});
}

// Built once per opening and kept hidden; the info button shows it and the close button hides it
// again after its fade, so it can be opened repeatedly.
void svcThrone::draw_info_panel() {
  info_panel_ = GR->add_group({.alpha = 0, .visible = false, .name = "info_panel"});
  add_veil(game, info_panel_, 0.3)->swallow_touches();
  const Pane box = Pane::window(game, info_panel_, {900, 1300});
  box.image("interface/throne/info_panel.png", {.width = 900, .height = 1300})->swallow_touches();
  box.ink(utf8::upper(game.TEXTS("svc_tutorial.t_descript")),
          {.y = -560, .size = 44, .color = rgb(0x7a1c10), .room = 780, .font = font_title});
  const auto scroll =
      game.scrollView.create({.gr = box.group, .width = 780, .height = 860, .x = 0, .y = -40, .friction = 0.6});
  scroll->content()->add_text(
      game.TEXTS("throne_info.info_desk"),
      // Clear of the paper's ragged edges on either side, which are some 395 units from its middle.
      {.size = 34, .color = rgb(0x3c2410), .width = 700, .align = game.right_to_left() ? Align::right : Align::left},
      {.x = 40, .y = 10, .anchor = anchor::top_left});
  const auto close_button =
      box.image("interface/throne/assign_btn.jpg", {.y = 540, .width = 360, .height = 100, .name = "info_close"});
  box.label(game.TEXTS("svc_feedback.tb_msg_error_0.2"), {.y = 538, .size = 36, .room = 320, .font = font_title});
  on_press(game, close_button,
           [this] { fade(info_panel_, false, [panel = info_panel_] { panel->set_visible(false); }); });
}

// Needs no open throne screen, hence static. The town is hidden only if it is showing, so that the
// map is what the player sees.
void svcThrone::jump_to_fort(Game& game) {
  game.SCENES.get<svcDownPanel>().check_pannel(svcDownPanel::Mode::map);
  game.SCENES.get<svcWorld>().go_to_cell(throne_column, throne_row);
  if (game.SCENES.is_showed(Scene::TOWN)) game.SCENES.hide(Scene::TOWN);
}

void svcThrone::teleport_fort() {
  jump_to_fort(game);
  close();
}

}  // namespace brisolt
