/*
 * Builds a screen of three stacked panels once, mostly with empty texts, and keeps handles to the
 * changing parts in GUI. check_scout then fills them from the selected record and ends in
 * check_skill, which settles the price and the upgrade button. An upgrade, a switch of the
 * opposition or a countdown that runs out leads to sync_server_data, which replaces params_ and
 * runs check_scout again. The panels must therefore exist before the first check_scout.
 */
#include "military/reports/svc_scout.h"

#include <fmt/format.h>

#include <utility>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/text.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/countdown.h"
#include "ui/kit/look.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr double design_width = 1080;
constexpr double panel_width = 1016;
constexpr double slot_pitch = 190;
constexpr double skill_row_height = 70;
constexpr auto none = "---";
constexpr Color light = rgb(0xf2e4c0);

// Odd and even rows get different greys, so position 2 gets the darker one; the selected row's
// shade overrides both.
Color shade_of(int position, bool selected) {
  if (selected) return rgb(0x2b201c);
  return position % 2 == 0 ? rgb(0x0d0d0d) : rgb(0x1c1c1c);
}

}  // namespace

// Turns the 1-based selection into a record, or null for 0 and for a position past the end, as
// when a sync brings fewer scouts. The pointer leads into params_, so it must not be kept across a
// sync, which replaces that list.
const ScoutRecord* svcScout::selected() const {
  if (select_scout_ < 1 || select_scout_ > std::ssize(params_.scouts)) return nullptr;
  return &params_.scouts[select_scout_ - 1];
}

void svcScout::show(const Params& params) {
  params_ = convert(params.response.json, game.now());
  select_scout_ = params_.scouts.empty() ? 0 : 1;
  select_skill_ = 1;
  // The number of slots is settled here for the whole showing; a later sync changes what the slots
  // display, not how many there are.
  max_scouts_ = static_cast<int>(params_.scouts.size());
  // The panels append to the lists in GUI. Without this reset a second showing would add its slots
  // and rows after the old ones, and the positions would point at the wrong handles.
  GUI = {};

  add_backdrop(1, /*leaves=*/false);
  GR->add_image("interface/mail/bg_mail.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  // The smaller ratio is taken so that a 1080 by 1760 layout fits both ways. On a 1080 by 1920
  // screen the ratios are 1 and 1.09, so the scale is 1.
  const double scale = std::min(_W / design_width, _H / 1760);
  screen_ = Pane(game, GR->add_group({.x = centerX, .y = centerY, .scale = scale}));
  // The top edge is in design units, measured from the middle of the screen, hence the division by
  // scale. At 1080 by 1920 it is -960 + 153.6 = -806.4. The panels then cover 5 to 565, 585 to
  // 1105 and 1125 to 1595 below it.
  const double top = -_H / scale / 2 + _H * 0.08 / scale;
  draw_scouts_panel(top);
  draw_skills_panel(top + 585);
  draw_upgrade_panel(top + 1125);
  add_frame({.title = game.TEXTS("scouts.title")});

  check_scout(select_scout_);
  // The exit action is stored before the enter action runs, so if entering closes the screen at
  // once, hide still finds it.
  exit_ = params.exit;
  call(params.enter);
}

// The exchange empties exit_ before calling it, so one showing runs its exit action at most once.
void svcScout::hide() { call(std::exchange(exit_, {})); }

void svcScout::draw_scouts_panel(double top) {
  const Pane panel = screen_.part({.y = top + 285});
  panel.image("interface/scouts/panel_scouts.png", {.width = panel_width, .height = 560});

  const auto row = game.scrollView.create(
      {.gr = panel.group, .type = svcScroll::Type::H, .width = 960, .height = 190, .x = 0, .y = -175});
  for (int index = 1; index <= max_scouts_; ++index) {
    // Slot middles lie at half pitches: 95 for the first, 285 for the second. The pushes below
    // keep slot n at index n - 1 of GUI.slots.
    const auto slot =
        row->content()->add_group({.x = slot_pitch * (index - 0.5), .y = 95, .name = fmt::format("scout_{}", index)});
    // The invisible ground takes the press for the whole slot. It keeps its own alpha at 1, and
    // on_look dims the slot group instead, so ring and icon fade together.
    const auto ground = slot->add_rect({slot_pitch - 10, 180}, {.fill = transparent});
    slot->add_image("interface/scouts/light_circle.png", {.fit_height = 175, .name = "ring"});
    slot->add_image("interface/scouts/scout_icon.png", {.fit_height = 150, .name = "icon"});
    slot->add_image("interface/scouts/scout_icon_dim.png", {.fit_height = 150, .name = "dim"});
    press(ground, {.action = [this, index] { check_scout(index); },
                   .enabled = [this, index] { return index != select_scout_; },
                   .sound = "",
                   .pressed_alpha = 1,
                   .on_look = [slot](bool pressed) { slot->set_alpha(pressed ? 0.5 : 1); }});
    GUI.slots.push_back(slot);
  }

  const double lines_x = -60;
  const Pane::Words words{.size = 32, .color = light, .room = 500, .align = Align::left};
  // These handles are set only when fake_scout is false, and check_scout writes to them under the
  // same condition. A new text in this branch needs its update inside that condition too.
  if (!params_.fake_scout) {
    panel.label(game.TEXTS("scouts.opposition"), {.x = -300, .y = -35, .size = 32, .color = colors::gold, .room = 380});
    GUI.toggle = panel.image("interface/scouts/btn_opposition.png", {.x = -300, .y = 40, .name = "opposition"});
    GUI.toggle_caption = panel.ink(game.TEXTS("scouts.opposition_on"),
                                   {.x = -300, .y = 38, .size = 32, .color = white, .room = 290, .font = font_title});
    press(GUI.toggle, {.action = [this] { request_for_opposition(); },
                       .enabled = [this] { return toggle_of(selected()) != Toggle::disabled; },
                       .sound = "",
                       .on_look = [this](bool pressed) { GUI.toggle_caption->set_alpha(pressed ? 0.5 : 1); }});
    GUI.assignment = panel.ink(
        "",
        {.x = lines_x, .y = -40, .size = words.size, .color = words.color, .room = words.room, .align = words.align});
    GUI.target = panel.ink(
        "",
        {.x = lines_x, .y = 20, .size = words.size, .color = words.color, .room = words.room, .align = words.align});
    GUI.state = panel.ink(
        "", {.x = lines_x, .y = 80, .size = words.size, .color = words.color, .room = 330, .align = words.align});
    GUI.left = panel.ink(
        "", {.x = 470, .y = 80, .size = words.size, .color = words.color, .room = 190, .align = Align::right});
  } else {
    panel.label(game.TEXTS("scouts.not_available"), {.y = -30, .size = 40, .color = colors::gold, .room = 900});
    panel.paragraph(game.TEXTS("scouts.not_available_desc"), {.y = 60, .size = 32, .color = light, .room = 860}, 100);
  }
  // These two lines are drawn in both cases. For a fake scout the "0/0" and "00:00" stay as they
  // are, because check_scout skips them.
  GUI.sorties = panel.ink(labelled(game.TEXTS("scouts.sorties"), params_.fake_scout ? "0/0" : "0/6"),
                          {.x = -470, .y = 215, .size = 32, .color = light, .room = 440, .align = Align::left});
  GUI.reloads = panel.ink(labelled(game.TEXTS("scouts.reloads"), "00:00"),
                          {.x = 470, .y = 215, .size = 32, .color = light, .room = 440, .align = Align::right});
}

void svcScout::draw_skills_panel(double top) {
  const Pane panel = screen_.part({.y = top + 260});
  panel.image("interface/scouts/panel_skills.png", {.width = panel_width, .height = 520});
  panel.label(labelled(game.TEXTS("scouts.characters"), ""),
              {.x = -450, .y = -215, .size = 32, .color = colors::gold, .align = Align::left});
  panel.label(labelled(game.TEXTS("scouts.base_chance"), ""),
              {.x = 450, .y = -215, .size = 32, .color = colors::gold, .align = Align::right});

  RowList rows(game.scrollView.create({.gr = panel.group, .width = 960, .height = 420, .x = 0, .y = 30}), 0);
  for (int position = 1; position <= std::ssize(skills_order); ++position) {
    const Pane row(game, rows.add_row(skill_row_height));
    // The row's place on screen and the skill's number are different things: the position drives
    // the selection and the shading, while the number picks the text and, later, goes to the
    // server.
    const int skill = skills_order[position - 1];
    const auto shade = row.rect({960, skill_row_height}, {.fill = shade_of(position, false)},
                                {.name = fmt::format("skill_{}", skill)});
    row.ink(game.TEXTS("scouts.skills_list", skill),
            {.x = -450, .size = 32, .color = light, .room = 600, .align = Align::left});
    GUI.skill_values.push_back(row.ink("", {.x = 450, .size = 32, .color = light, .align = Align::right}));
    press(shade, {.action = [this, position] { check_skill(position); },
                  .enabled = [this, position] { return position != select_skill_; },
                  .sound = "",
                  .pressed_alpha = 1,
                  .on_look = [row = row.group](bool pressed) { row->set_alpha(pressed ? 0.5 : 1); }});
    GUI.skill_rows.push_back(shade);
  }
}

void svcScout::draw_upgrade_panel(double top) {
  const Pane panel = screen_.part({.y = top + 235});
  panel.image("interface/scouts/panel_upgrade.png", {.width = panel_width, .height = 470});
  GUI.exp = panel.ink("", {.y = -195, .size = 32, .color = light, .room = 900});
  panel.label(game.TEXTS("scouts.upgrade_skills"),
              {.y = -135, .size = 38, .color = colors::gold, .room = 900, .font = font_title});
  panel.rect({620, 76}, {.fill = rgb(0x000000, 0.35), .corner_radius = 12}, {.y = -60});
  GUI.skill_name = panel.ink("", {.y = -60, .size = 34, .color = white, .room = 560});
  // Each points away from the middle, whichever way the line reads.
  const double outward = game.right_to_left() ? -1 : 1;
  const auto previous =
      panel.image("interface/scouts/arrow.png", {.x = -380, .y = -60, .scale = {-outward, 1}, .name = "previous"});
  const auto next =
      panel.image("interface/scouts/arrow.png", {.x = 380, .y = -60, .scale = {outward, 1}, .name = "next"});
  // The current skill is read at the time of the press, so the arrows step on from whatever was
  // chosen last, be it by arrow or by row.
  press(previous, {.action = [this] { check_skill(previous_skill(select_skill_)); }, .sound = ""});
  press(next, {.action = [this] { check_skill(next_skill(select_skill_)); }, .sound = ""});
  GUI.chance = panel.ink("", {.y = 15, .size = 34, .color = light, .room = 900});

  // Both pictures lie in the same place, and set_lock shows one at a time. The caption is drawn
  // after them, so it covers either.
  GUI.upgrade_off = panel.image("interface/scouts/btn_upgrade_hit.png", {.y = 100});
  GUI.upgrade_on = panel.image("interface/scouts/btn_upgrade.png", {.y = 100, .name = "upgrade"});
  const auto caption =
      panel.ink(game.TEXTS("scouts.upgrade"), {.y = 98, .size = 36, .color = black, .room = 320, .font = font_title});
  press(GUI.upgrade_on, {.action = [this] { upgrade(); },
                         .enabled = [this] { return upgrade_enabled_; },
                         .sound = "",
                         .on_look = [caption](bool pressed) { caption->set_alpha(pressed ? 0.5 : 1); }});
  GUI.cost = panel.ink("", {.y = 185, .size = 32, .color = light, .room = 900});
  // The button stays shut until check_skill has compared experience with cost.
  set_lock(false);
}

// True opens the upgrade and false shuts it, the reverse of what the name suggests. The flag
// blocks the press while the two pictures show the state.
void svcScout::set_lock(bool enabled) {
  upgrade_enabled_ = enabled;
  GUI.upgrade_on->set_visible(enabled);
  GUI.upgrade_off->set_visible(!enabled);
}

// Returns a running timer only if at least one second is left; otherwise it writes "---" and
// returns an empty one. A moment already past thus starts no countdown, whose end would sync,
// redraw and count to the same moment again.
Timer svcScout::count_to(Seconds moment, const Handle<Text>& label, const std::string& caption) {
  const Seconds left = moment - game.now();
  if (left < 1) {
    label->set_text(labelled(caption, none));
    return {};
  }
  return count_down(game, scope,
                    {.until = moment,
                     .show = [label, caption](Seconds left) { label->set_text(labelled(caption, time2str(left))); },
                     .on_end = [this] { sync_server_data(); }});
}

// Redraws what depends on the selected scout. It also serves after a sync with the index
// unchanged, so it must not return early when the selection is the same. With no record, the
// fields fall back to 0 or "---".
void svcScout::check_scout(int index) {
  select_scout_ = index;
  const ScoutRecord* scout = selected();
  for (int slot = 1; slot <= std::ssize(GUI.slots); ++slot) {
    // A slot whose scout is gone after a sync has all three pictures hidden but keeps its place in
    // the row.
    const bool present = slot <= std::ssize(params_.scouts);
    const auto& group = GUI.slots[slot - 1];
    group->find("ring")->set_visible(present && slot == select_scout_);
    group->find("icon")->set_visible(present && slot == select_scout_);
    group->find("dim")->set_visible(present && slot != select_scout_);
  }
  for (int position = 1; position <= std::ssize(skills_order); ++position) {
    const Amount value = scout ? scout->skills.of(skills_order[position - 1]) : 0;
    GUI.skill_values[position - 1]->set_text(percent_text(value, game.right_to_left()));
  }

  if (!params_.fake_scout) {
    // An empty key, or one that has no text in the list, shows "---".
    const auto listed = [this](const std::string& list, const std::string& key) {
      return key.empty() ? std::string(none) : game.TEXTS.find("scouts", list, key).value_or(none);
    };
    GUI.assignment->set_text(
        labelled(game.TEXTS("scouts.assignment"), scout ? listed("action_list", scout->action) : none));
    GUI.target->set_text(
        labelled(game.TEXTS("scouts.target"), scout && !scout->target_name.empty() ? scout->target_name : none));
    GUI.state->set_text(
        labelled(game.TEXTS("scouts.state"), scout ? listed("state_list", std::to_string(scout->state)) : none));
    // The old countdowns go first: they write to the same labels, and would go on showing the
    // previous scout's time over the new one's.
    left_timer_.cancel();
    ap_timer_.cancel();
    left_timer_ = count_to(scout ? scout->timer : -1, GUI.left, game.TEXTS("scouts.left"));
    // The points are capped for display only, so a scout with more than the maximum shows a full
    // fraction; the record keeps its real number.
    GUI.sorties->set_text(labelled(game.TEXTS("scouts.sorties"),
                                   fraction(std::to_string(scout ? std::min(scout->ap, shown_sortie_points) : 0),
                                            std::to_string(shown_sortie_points))));
    ap_timer_ = count_to(scout ? scout->timer_ap : 0, GUI.reloads, game.TEXTS("scouts.reloads"));

    // Of the three cases only switch_off changes the caption; disabled keeps the "on" wording but
    // is greyed, and the button's enabled test refuses the press.
    const Toggle toggle = toggle_of(scout);
    GUI.toggle_caption->set_text(
        game.TEXTS(toggle == Toggle::switch_off ? "scouts.opposition_off" : "scouts.opposition_on"));
    set_grey(GUI.toggle, toggle != Toggle::disabled);
    set_grey(GUI.toggle_caption, toggle != Toggle::disabled);
  }
  GUI.exp->set_text(
      labelled(game.TEXTS("scouts.exp_point"), std::to_string(scout && !params_.fake_scout ? scout->exp : 0)));
  // This comes last and runs even though the skill is unchanged, since cost, chance and lock
  // depend on the scout as well.
  check_skill(select_skill_);
}

// The position must lie between 1 and the number of skills, as it indexes skills_order unchecked.
// Rows are shaded afresh so that the former choice loses its colour.
void svcScout::check_skill(int position) {
  select_skill_ = position;
  const int skill = skills_order[position - 1];
  GUI.skill_name->set_text(game.TEXTS("scouts.skills_list", skill));
  for (int row = 1; row <= std::ssize(GUI.skill_rows); ++row) {
    GUI.skill_rows[row - 1]->set_color(shade_of(row, row == position));
  }
  const ScoutRecord* scout = selected();
  const Amount cost = scout ? scout->skillsUpgrade.of(skill) : 0;
  const Amount exp = scout && !params_.fake_scout ? scout->exp : 0;
  const bool rtl = game.right_to_left();
  GUI.cost->set_text(labelled(game.TEXTS("scouts.need_exp_point"), std::to_string(cost)));
  // Experience equal to the cost is enough: 40 against 40 opens the button. The test for a
  // selected scout is needed because without one both sides are 0, and 0 >= 0 would open it.
  set_lock(select_scout_ != 0 && exp >= cost);
  GUI.chance->set_text(
      labelled(game.TEXTS("scouts.base_chance"), chance_text(scout ? scout->skills.of(skill) : 0, rtl)));
}

void svcScout::sync_server_data(MergedRefresh::Ticket ticket) {
  // The lambda captures the ticket only to hold it; the answer itself doesn't use it. The
  // selection survives the new list unless that list is empty.
  game.api.cgi_perform(game.cgi.scout.get_scout_params, opening().guard([this, ticket](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_get_scout");
    params_ = convert(reply.json, game.now());
    if (params_.scouts.empty()) select_scout_ = 0;
    check_scout(select_scout_);
  }));
}

// The button is shut before the request goes out, so a second press can't pay twice while the
// answer is pending. After a success, the sync reaches check_skill, which opens it again if the
// remaining experience allows. After a failure it stays shut until check_skill next runs.
void svcScout::upgrade() {
  set_lock(false);
  const ScoutRecord* scout = selected();
  auto request = game.cgi.scout.set_upgrade;
  request.body["scout"] = scout ? scout->id : 0;
  request.body["skill"] = skills_order[select_skill_ - 1];
  game.api.cgi_perform(request, opening().guard([this](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_upgrade_scout");
    sync_server_data();
  }));
}

void svcScout::request_for_opposition() {
  const ScoutRecord* scout = selected();
  if (!scout) return;
  // The id and direction are copied now, because the message box may answer much later, when a
  // sync could have replaced the record. An idle scout is switched on; one in another state is
  // called off.
  const auto send = [this, id = scout->id, on = scout->state == idle_state] {
    auto request = game.cgi.scout.opposition_scout;
    request.body["target"] = game.CONFIG.own_id != 0 ? game.CONFIG.own_id : game.CONFIG.user_info.id;
    // The order goes along only when calling off; switching on is a request without one.
    if (!on) request.body["order"] = "cansel";
    request.body["scout"] = id;
    game.api.cgi_perform(request, opening().guard([this](const Reply& reply) {
      if (!reply.succeeded()) return toast_failure(game, reply, "error_scout_opposition");
      sync_server_data();
    }));
  };
  // Switching on is sent at once. Otherwise the player is asked first, and only "yes" runs the
  // same send.
  if (toggle_of(scout) == Toggle::switch_on) return send();
  game.SCENES.show<svcMessage>({.title = game.TEXTS("scouts.opposition"),
                                .text = game.TEXTS("scouts.msg_opposition_off"),
                                .btn = {{"yes", game.TEXTS("mails.q1", 3), send}, {"no", game.TEXTS("mails.q1", 4)}},
                                .y = true});
}

}  // namespace brisolt
