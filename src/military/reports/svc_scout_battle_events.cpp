/*
 * Lists scout reports in a scrolling window that can fade in and out, with a details panel for
 * those reports that have more to tell. The rows are drawn from battles_ into a group of their
 * own, so clearing the list can redraw them without touching the title and buttons. Details are
 * laid over the window as a separate group and removed by a press beside the panel. When the
 * window hides, the mail screen is refreshed.
 */
#include "military/reports/svc_scout_battle_events.h"

#include <fmt/format.h>

#include "chat/rules/message_age.h"
#include "chat/svc_mails.h"
#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "military/reports/rules/report_rows.h"
#include "military/reports/rules/scout_reports.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

constexpr double row_width = 1016;
constexpr double row_height = 200;
constexpr Size panel_size{760, 980};
constexpr Color ink = rgb(0x3a2414);
constexpr Color light = rgb(0xf2e4c0);

}  // namespace

void svcScout_battle_events::show(const Params& params) {
  battles_ = params.arr_info;
  // fade_out sets this flag for good, so it has to be reset here or a reopened window could not
  // fade out again.
  leaving_ = false;
  add_backdrop(0, /*leaves=*/false);
  GR->add_image("interface/mail/bg_mail.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});
  for (const auto& [picture, y] :
       {std::pair{"interface/mail/decor_up.png", _H * 0.083}, std::pair{"interface/mail/decor_down.png", _H * 0.907}}) {
    // The strips are left out of hit testing, so they take no touches from what lies around them.
    GR->add_image(picture, {.x = centerX, .y = SAFE_Y + y, .width = _W, .height = _H * 0.016})->set_hit_testable(false);
  }
  const double title_y = SAFE_Y + _H * 0.045;
  GR->add_image("interface/title_scene.png", {.x = centerX, .y = title_y, .fit_height = _H * 0.07});
  GR->add_text(game.TEXTS("mails.scout"), {.font = font_title, .size = _H * 0.03, .color = colors::gold},
               {.x = centerX, .y = title_y});
  const Mirror mirror(game);
  press(
      GR->add_image("interface/army/close.png",
                    {.x = centerX + mirror.offset(_W * 0.44), .y = title_y, .fit_height = _H * 0.05, .name = "close"}),
      [this] { back(); });
  press(GR->add_image("interface/mail/clear_list.png", {.x = centerX + mirror.offset(_W * 0.42),
                                                        .y = SAFE_Y + _H * 0.955,
                                                        .fit_height = _H * 0.065,
                                                        .name = "clear"}),
        {.action = [this] { ask_to_clear(); }, .sound = ""});
  list_area_ = GR->add_group();
  draw_list();

  // Without a fade the event is called at once and the alpha is left alone; with one, the event
  // waits until the window is fully visible.
  if (params.show_time <= 0) return call(params.event);
  GR->set_alpha(0);
  scope.tween(GR, {.time = params.show_time, .alpha = 1, .on_complete = params.event});
}

// The first call wins: the exchange marks the window as leaving, and a later call returns without
// running its own event. The showed test comes first, so a call on a closed window doesn't set the
// flag.
void svcScout_battle_events::fade_out(const Leaving& leaving) {
  if (!showed() || std::exchange(leaving_, true)) return;
  const auto gone = [this, event = leaving.event] {
    const Action done = event;  // Closing ends the scope that holds this.
    close();
    call(done);
  };
  if (leaving.hide_time <= 0) return gone();
  scope.tween(GR, {.time = leaving.hide_time, .alpha = 0, .on_complete = gone});
}

void svcScout_battle_events::hide() { game.SCENES.get<svcMails>().refresh(); }

void svcScout_battle_events::ask_to_clear() {
  const auto text = [this](int line) { return game.TEXTS("mails.q1", line); };
  game.SCENES.show<svcMessage>({.title = text(1),
                                .text = text(2),
                                .btn = {{"yes", text(3),
                                         [this] {
                                           // The stored reports are emptied and saved first, then
                                           // the mail screen's count and this window's own list
                                           // follow, so that all of them agree. Answering "no"
                                           // changes nothing.
                                           game.CONFIG.scout_info.clear();
                                           game.DATA.save();
                                           // The count is touched only if the mail screen holds a
                                           // handle to it.
                                           if (auto& hub = game.SCENES.get<svcMails>(); hub.GUI.scout) {
                                             hub.GUI.scout->set_text("0");
                                           }
                                           battles_.clear();
                                           draw_list();
                                         }},
                                        {"no", text(4)}}});
}

void svcScout_battle_events::draw_list() {
  list_area_->clear();
  // The list runs from 9% to 90% of the height, which keeps it between the decor strips at 8.3%
  // and 90.7%. The scroll view is placed by its middle, hence the added half height.
  const double top = SAFE_Y + _H * 0.09;
  const double height = _H * 0.81;
  RowList rows(game.scrollView.create(
                   {.gr = list_area_, .width = _W * 0.96, .height = height, .x = centerX, .y = top + height / 2}),
               _H * 0.006);
  // Rows are laid out as 1016 by 200 and shrunk as a whole. At 1080 by 1920 the limits are 0.999
  // by width and 1.05 by height, so the width decides.
  const double scale = std::min(_W * 0.94 / row_width, _H / 1920 * 1.05);
  int index = 0;
  for (const ScoutReport& report : battles_) {
    // Reports without details are counted too, so "info_3" belongs to the third report, not to the
    // third button.
    ++index;
    const ScoutReport::Content& content = report.content;
    const Pane row(game, rows.add_row(row_height * scale)->add_group({.scale = scale}));
    const bool good = is_good_outcome(content.result);
    row.image(good ? "interface/scouts/plate_green.png" : "interface/scouts/plate_red.png",
              {.width = row_width, .height = row_height});
    row.image("interface/scouts/" + content.result + ".png", {.x = -row_width / 2 + 85, .fit_height = 120});

    // The result word serves as picture name and text key; one that has no text is shown as it
    // came.
    const std::string result = game.TEXTS.find("battle_scouts_event", content.result).value_or(content.result);
    // Length is counted in characters: up to 28 get size 40, longer ones 34.
    row.label(result, {.x = -row_width / 2 + 165,
                       .y = -35,
                       .size = utf8::length(result) > 28 ? row_height * 0.17 : row_height * 0.2,
                       .color = good ? rgb(0xb8f08c) : rgb(0xff9a8a),
                       .room = 560,
                       .align = Align::left});
    std::string line = "> " + game.TEXTS("scouts.skills_list", skill_of_sortie(content.action));
    if (names_other_side(content.result)) line += "  " + content.name2;
    row.label(line, {.x = -row_width / 2 + 165,
                     .y = 35,
                     .size = utf8::length(line) > 32 ? row_height * 0.16 : row_height * 0.18,
                     .color = light,
                     .room = 560,
                     .align = Align::left});
    // The date ends at 478, or at 358 if there is an info button. The button's ground reaches from
    // 377 to 489, so the date stays clear of it.
    row.label(GetTimeMsg(game.TEXTS, report.date, game.now()),
              {.x = row_width / 2 - (has_details(content.result) ? 150 : 30),
               .y = -64,
               .size = 26,
               .color = colors::gold,
               .align = Align::right});
    if (has_details(content.result)) {
      // The button and the dark ground under it dim together when pressed.
      const Pane info = row.part({.x = row_width / 2 - 75, .name = fmt::format("info_{}", index)});
      info.rect({112, 112}, {.fill = rgb(0x000000, 0.35), .corner_radius = 56});
      info.image("interface/mail/btn_thing_info.png", {.fit_height = 100});
      // The content is copied into the action, so the details don't depend on the list still
      // holding the report.
      press(info.group, {.action = [this, content] { show_panel_info(content); }, .sound = ""});
    }
  }
}

void svcScout_battle_events::show_panel_info(const ScoutReport::Content& content) {
  // Veil and panel share one group, so a single remove takes away both. The panel's picture
  // swallows touches; otherwise a press on the panel would reach the veil and close it.
  const auto panel_group = GR->add_group({.name = "details"});
  const auto veil = add_veil(game, panel_group, 0.5);
  on_press(game, veil,
           {.action = [panel_group] { panel_group->remove(); }, .sound = "", .pressed_alpha = 1, .slop = 1});
  const Pane panel = Pane::window(game, panel_group, panel_size, FULL_W * (IS_IPAD ? 0.5 : 0.7));
  panel.image("interface/scouts/panel_info.png", {.width = panel_size.width, .height = panel_size.height})
      ->swallow_touches();

  const Size list{panel_size.width * 0.94, panel_size.height * 0.93};
  RowList rows(game.scrollView.create({.gr = panel.group, .width = list.width, .height = list.height, .x = 0, .y = 0}),
               8);
  const double line_height = 110;
  const auto add_row = [&](const std::string& picture, const std::string& name, const std::string& count) {
    const Pane line(game, rows.add_row(line_height));
    line.rect({list.width - 20, line_height - 8}, {.fill = rgb(0x000000, 0.1), .corner_radius = 12});
    // A row without a picture keeps the gap, so names stay aligned.
    if (!picture.empty()) line.image(picture, {.x = -list.width / 2 + 70, .fit_height = 90});
    // Names of 16 characters or more drop from size 33 to 26.4.
    line.ink(name, {.x = -list.width / 2 + 130,
                    .size = utf8::length(name) >= 16 ? line_height * 0.24 : line_height * 0.3,
                    .color = ink,
                    .room = 380,
                    .align = Align::left});
    line.ink(count, {.x = list.width / 2 - 40, .size = 36, .color = ink, .align = Align::right});
  };

  const bool rtl = game.right_to_left();
  // A defense takes its points from exp2 and a success from exp1; other results get no experience
  // row.
  if (content.result == "defense" || content.result == "success") {
    const std::string gained = std::to_string(content.result == "defense" ? content.exp2 : content.exp1);
    add_row("interface/exp.png", game.TEXTS("battle_scouts_event.exp"), persian_signs_after({"+", gained}, rtl));
  }
  // A success and a loss both list what was taken, but a loss has no experience row above it. A
  // defense stops after its experience.
  if (content.result == "success" || content.result == "suffer") {
    // Poison lists the units hit; if none are given, it falls through to the resources like the
    // other actions.
    if (content.action == "poison" && !content.units.empty()) {
      for (const auto& [unit, count] : content.units) {
        // A unit that isn't found still gets a row with its count, but no picture or name.
        const auto look = search_unit(game.TEXTS, unit);
        add_row(look ? look->image : "", look ? look->name : "", std::to_string(count));
      }
    } else {
      for (const auto& [resource, amount] : listed_resources(content.rss)) {
        if (resource == "stone_viol") continue;
        add_row("raw/" + resource + ".png", game.TEXTS("res", resource), std::to_string(amount));
      }
    }
  }
}

}  // namespace brisolt
