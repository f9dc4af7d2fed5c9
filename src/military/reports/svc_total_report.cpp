/*
 * Draws one battle between two players over the whole window and lets the viewer post it to a chat
 * room as a link. First show stores the link, then it lays out a header and two scrolling columns
 * in a group scaled to the screen, and adds the sharing controls unless the report was itself
 * opened from the chat. The sharing panel is built hidden, and publish fades it in and out. What
 * publish_chat sends is the link that show stored, so show has to run first.
 */
#include "military/reports/svc_total_report.h"

#include <fmt/format.h>

#include "chat/rules/chat_rules.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/rules/battle_detail.h"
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

// Positions and sizes inside the scaled group are in units of a layout 1080 wide, not in screen
// units.
constexpr double design_width = 1080;
constexpr double column_width = 510;
constexpr double line_height = 84;
constexpr Color green = {0, 1.0 / 3, 0};
constexpr Color red = {2.0 / 3, 0, 0};
constexpr Color ink = rgb(0x3a2414);
constexpr Millis share_fade = 300;
/// Shown for a winner whom the report does not name, and compared for a loser whom it does not name.
constexpr auto unnamed_winner = "???";
constexpr auto unnamed_loser = "-";

}  // namespace

void svcTotalReport::show(const Params& params) {
  // Replaced on every show, so a window that is shown again does not post the link of an earlier
  // battle.
  PARAMS_ID = report_link(report_link_id(params.obj, game.REPORTS.list().battles));

  add_backdrop(1, /*leaves=*/false);
  GR->add_image("interface/mail/bg_mail.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  // The smaller ratio wins, so that a layout of 1080 by 1500 fits both ways: a screen of 540 by
  // 1200 gives min(0.5, 0.8) = 0.5.
  const double scale = std::min(_W / design_width, _H / 1500);
  const Pane screen(game, GR->add_group({.x = centerX, .y = centerY, .scale = scale}));
  // The screen's height in layout units, never below 1500. The screen above gives 1200 / 0.5 =
  // 2400, which runs from -1200 to 1200 around the centre.
  const double height = _H / scale;

  draw_header(screen, params);

  const BattleResult& result = params.obj.result;
  const UnitCounts left = troops_of(result.total, result.wounded);
  const UnitCounts right = troops_of(result.total_b, result.wounded_b);
  // Applies to the right column alone, and only if the viewer is the player on the left. A report
  // without that player's name never matches.
  const bool spy = game.CONFIG.user_info.profile.nickName == result.nik && is_spy_view(left, right);
  // The header takes the upper 470 units. The same figure stands in draw_column, so both have to
  // change together.
  const double columns_top = -height / 2 + 470;
  // Only the left column gives up this room, because the share button stands beneath it.
  const double share_room = params.transition_chat ? 0 : 150;
  // The centres lie at -270 and 270, which leaves 30 units between the columns and 15 at each
  // edge. The resources go to the left column when sets.res is 0 and otherwise to the right one,
  // as a pointer into params that is needed only during this call.
  draw_column(screen, -column_width / 2 - 15, height / 2 - columns_top - share_room,
              {left, result.lost, result.wounded, params.sets.res == 0 ? &result.resources : nullptr});
  draw_column(screen, column_width / 2 + 15, height / 2 - columns_top,
              {right, result.lost_b, result.wounded_b, params.sets.res != 0 ? &result.resources : nullptr, spy});

  const Mirror mirror(game);
  const auto close_button =
      screen.image("interface/army/close.png",
                   {.x = design_width / 2 - 60, .y = -height / 2 + 60, .fit_height = 90, .name = "close"});
  press(close_button, [this] { back(); });
  if (!params.transition_chat) draw_share(screen);
  (void)mirror;
}

// Tells the outcome in one of two ways: as the viewer's own victory or defeat, by sets.win, or by
// the winner's name when the report came from the chat. Both players follow, with skin 1, an empty
// name and an empty flag for whatever the report lacks.
void svcTotalReport::draw_header(const Pane& screen, const Params& params) {
  // Dividing by the group's scale gives back the layout height that show worked with, so this is
  // the upper edge in the group's units.
  const double top = -_H / screen.group->scale().x / 2;
  const BattleResult& result = params.obj.result;
  if (!params.transition_chat) {
    const bool win = params.sets.win;
    screen.image("interface/mail/title_plate.png", {.y = top + 70, .width = 520, .height = 96});
    screen.ink(game.TEXTS(win ? "mails.rep2" : "mails.rep3"),
               {.y = top + 70, .size = 46, .color = win ? green : red, .room = 480, .font = font_title});
  } else {
    const std::string winner = result.w_name.value_or(unnamed_winner);
    const Color color = winner == result.l_name.value_or(unnamed_loser) ? red : green;
    screen.image("interface/mail/title_plate.png", {.y = top + 55, .width = 400, .height = 70});
    screen.ink(game.TEXTS("mails.winner"), {.y = top + 55, .size = 32, .color = color, .room = 360});
    screen.image("interface/mail/title_plate.png", {.y = top + 135, .width = 520, .height = 90});
    screen.ink(winner, {.y = top + 130, .size = 42, .color = color, .room = 440, .font = font_title});
  }

  const double players_y = top + 300;
  screen.image("interface/mail/vs.png", {.y = players_y, .fit_height = 120});
  const Mirror mirror(game);
  const auto player = [&](double x, int skin, const std::string& nik, const std::string& flag) {
    screen.image(fmt::format("skins/avatar{}.png", skin), {.x = x, .y = players_y, .fit_height = 170});
    screen.image("interface/fr_avatar.png", {.x = x, .y = players_y, .fit_height = 196});
    screen.image("interface/mail/name_plate.png", {.x = x, .y = players_y + 125, .width = 340, .height = 60});
    screen.label(nik, {.x = x, .y = players_y + 125, .size = 32, .room = 310});
    // The flag stands 170 units from its portrait towards the middle, at -130 and 130. It is
    // created in the group directly and not through the Pane, so its x goes through the mirror
    // here.
    game.flag.create({.gr = screen.group,
                      .hex = flag,
                      .x = mirror.offset(x < 0 ? x + 170 : x - 170),
                      .y = players_y - 40,
                      .width = 80});
  };
  player(-300, result.skin.value_or(1), result.nik.value_or(""), result.flag.value_or(""));
  player(300, result.skin_b.value_or(1), result.nik_b.value_or(""), result.flag_b.value_or(""));
}

// Fills one list downwards: army, lost, wounded, resources. An empty table gets a "mails.no" line
// instead of its rows.
void svcTotalReport::draw_column(const Pane& screen, double x, double height, const Column& column) {
  const double top = -_H / screen.group->scale().x / 2 + 470;
  const Mirror mirror(game);
  // The view is placed by its centre, hence half the height on top of the upper edge.
  const auto view = game.scrollView.create(
      {.gr = screen.group, .width = column_width, .height = height, .x = mirror.offset(x), .y = top + height / 2});
  RowList rows(view, 6);

  const auto heading = [&](int section, const std::string& picture) {
    const Pane line(game, rows.add_row(line_height));
    line.image("interface/mail/heading.png", {.width = column_width - 10, .height = line_height - 8});
    line.image(picture, {.x = -column_width / 2 + 50, .fit_height = 64});
    line.label(game.TEXTS("mails.list", section),
               {.x = -column_width / 2 + 95, .size = 32, .color = colors::gold, .room = 380, .align = Align::left});
  };
  const auto text_line = [&](const std::string& text) {
    const Pane line(game, rows.add_row(line_height));
    line.rect({column_width - 10, line_height - 8}, {.fill = rgb(0xf2e4c0, 0.85), .corner_radius = 10});
    line.paragraph(text, {.size = 30, .color = ink, .room = column_width - 40}, line_height - 14);
  };
  // An empty picture path is skipped. That is what a unit unknown to search_unit gets, so its
  // count still shows, without picture or name.
  const auto entry = [&](const std::string& picture, const std::string& name, Amount count) {
    const Pane line(game, rows.add_row(line_height));
    line.rect({column_width - 10, line_height - 8}, {.fill = rgb(0xf2e4c0, 0.85), .corner_radius = 10});
    if (!picture.empty()) line.image(picture, {.x = -column_width / 2 + 45, .fit_height = 70});
    line.ink(name, {.x = -column_width / 2 + 90, .size = 28, .color = ink, .room = 290, .align = Align::left});
    line.ink(std::to_string(count), {.x = column_width / 2 - 20, .size = 30, .color = ink, .align = Align::right});
  };
  const auto total_line = [&](Amount sum) {
    const Pane line(game, rows.add_row(line_height * 0.8));
    line.label(game.TEXTS("mails.total"),
               {.x = -column_width / 2 + 25, .size = 30, .color = colors::gold, .align = Align::left});
    line.label(std::to_string(sum),
               {.x = column_width / 2 - 20, .size = 32, .color = colors::gold, .align = Align::right});
  };
  // Counts of 0 or less get no row and do not enter the sum: 5, 0 and 7 give two rows and a total
  // of 12. A table that holds nothing but zeros is not empty, so it shows just the total, 0.
  const auto units = [&](const UnitCounts& counts) {
    Amount sum = 0;
    for (const auto& [unit, count] : counts) {
      if (count <= 0) continue;
      const auto look = search_unit(game.TEXTS, unit);
      entry(look ? look->image : "", look ? look->name : "", count);
      sum += count;
    }
    total_line(sum);
  };

  heading(1, "interface/mail/sum_army.png");
  // Ends the column here, so that neither losses nor wounded are shown beside the notice.
  if (column.is_spy) return text_line(game.TEXTS("army_msg.is_spy"));
  column.total.empty() ? text_line(game.TEXTS("mails.no")) : units(column.total);
  heading(2, "interface/mail/grave.png");
  column.lost.empty() ? text_line(game.TEXTS("mails.no")) : units(column.lost);
  heading(3, "interface/army/wounded2.png");
  column.wounded.empty() ? text_line(game.TEXTS("mails.no")) : units(column.wounded);

  // The pointer is null in the column that sets.res does not pick.
  if (!column.resources || column.resources->empty()) return text_line(game.TEXTS("mails.no"));
  heading(4, "interface/army/backpack.png");
  Amount sum = 0;
  for (const auto& [resource, amount] : *column.resources) {
    if (amount <= 0) continue;
    entry("raw/" + resource + ".png", game.TEXTS("res", resource), amount);
    sum += amount;
  }
  total_line(sum);
}

// Builds the button beneath the left column and, out of sight, the panel it opens: a dark layer
// that closes the panel when pressed, with the room buttons above it.
void svcTotalReport::draw_share(const Pane& screen) {
  const double bottom = _H / screen.group->scale().x / 2;
  const auto share = screen.image("interface/mail/btn_publish.png",
                                  {.x = -column_width / 2 - 15, .y = bottom - 80, .height = 100, .name = "publish"});
  screen.ink(
      game.TEXTS("mails.publish"),
      {.x = -column_width / 2 - 15, .y = bottom - 82, .size = 36, .color = black, .room = 290, .font = font_title});
  press(share, {.action = [this] { publish(true); }, .sound = ""});

  GR_PUBLISH = GR->add_group({.alpha = 0, .visible = false});
  const auto backdrop =
      GR_PUBLISH->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x000000, 0.6)}, {.x = centerX, .y = centerY});
  on_press(game, backdrop, {.action = [this] { publish(false); }, .sound = "", .pressed_alpha = 1, .slop = 1});
  // This group is not a child of the scaled one, so it takes over the same scale. The dark layer
  // stays outside it, being measured in screen units.
  const Pane panel(game, GR_PUBLISH->add_group({.x = centerX, .y = centerY, .scale = screen.group->scale().x}));
  // Without an alliance the "main" button stands alone in the middle; otherwise the two share the
  // width at -190 and 190.
  const bool in_alliance = game.CONFIG.user_info.profile.alliance > 0;
  const auto room_button = [&](const std::string& room, const std::string& caption, double x) {
    const auto button = panel.image("interface/mail/btn_publish.png", {.x = x, .height = 100, .name = room});
    panel.ink(caption, {.x = x, .y = -2, .size = 32, .color = black, .room = 290, .font = font_title});
    // The room is captured by value, since the press comes after this call has returned.
    press(button, {.action = [this, room] { publish_chat(room); }, .sound = ""});
  };
  if (in_alliance) room_button("alliance", game.TEXTS("mails.clan"), -190);
  room_button("main", game.TEXTS("mails.general"), in_alliance ? 190 : 0);
}

// The panel must be visible before it fades in and may be hidden only after it has faded out, or
// the fade would not be seen. One completion handler serves both directions and therefore checks
// which one has ended.
void svcTotalReport::publish(bool shown) {
  if (shown) {
    GR->insert(GR_PUBLISH);
    GR_PUBLISH->set_visible(true);
  }
  scope.tween(GR_PUBLISH, {.time = share_fade, .alpha = shown ? 1.0 : 0.0, .on_complete = [this, shown] {
                             if (!shown) GR_PUBLISH->set_visible(false);
                           }});
}

void svcTotalReport::publish_chat(const std::string& room) {
  // The link for id 0 points to no report, so nothing is sent.
  if (PARAMS_ID == report_link(0)) return;
  const std::string text = b64(PARAMS_ID);
  const Profile& profile = game.CONFIG.user_info.profile;
  // Any room but "alliance" goes to the main chat. The pending message carries the same encoded
  // text, with the sender's details taken from the viewer's profile.
  game.chat.send_message(
      text, room == "alliance" ? ChatRoom::alliance : ChatRoom::main,
      std::make_shared<svcNewChat::PendingMessage>(svcNewChat::PendingMessage{.channel = room,
                                                                              .date = game.engine.clock.wall_seconds(),
                                                                              .message = text,
                                                                              .level = profile.level,
                                                                              .avatar = profile.skin,
                                                                              .name = profile.nickName}));
}

}  // namespace brisolt
