/*
 * Builds the hub of five buttons and fills the counter beside each. `refresh` computes the
 * counters of dialogs, rewards, battles and activity from the config and the stored reports, and
 * can run again whenever those change, as when the dialog list closes. The scout counter has its
 * own path: `get_scout_info` adds the fetched reports to `scout_info` and writes the count when
 * the reply arrives. `open_scout` later filters and sorts that same store before showing it.
 */
#include "chat/svc_mails.h"

#include <algorithm>

#include "chat/svc_game_events_msg.h"
#include "chat/svc_list_chats.h"
#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/svc_battle_events.h"
#include "military/reports/svc_scout_battle_events.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color counter_color = rgb(0xebfcae);
constexpr Color unread_color = rgb(0xff5e3a);

// Applied twice: to reports as they arrive, and in `open_scout` to those already stored.
bool is_kept_action(const std::string& action) {
  return action == "burn" || action == "poison" || action == "sabotage" || action == "burglary";
}

}  // namespace

// Gives back the empty counter text and puts the button's image into `button`, so one call fills
// two fields of `GUI`. `name` picks the image file and the node's name.
Handle<Text> svcMails::add_button(const char* name, const char* title_key, double y, Handle<Image>& button) {
  const bool persian = game.TEXTS.language() == Language::far;
  const double width = _W * 0.88;
  button =
      GR->add_image(fmt::format("interface/mail/btn_{}.png", name),
                    {.x = centerX, .y = y, .width = width, .height = _H * 0.085, .name = fmt::format("btn_{}", name)});
  // The picture is flipped for Persian, and `side` moves the title and the counter to match.
  // Otherwise the title starts 0.31 of the width left of the centre and may reach 0.11 right of
  // it, short of the counter centred at 0.29.
  if (persian) button->set_scale_x(-1);
  const double side = persian ? -1 : 1;
  // The title runs from the icon to the counter's well.
  GR->add_text(game.TEXTS("mails", title_key), {.font = font_title, .size = _H * 0.026, .color = colors::gold},
               {.x = centerX - side * width * 0.31, .y = y, .anchor = persian ? anchor::right : anchor::left})
      ->shrink_to_fit({.width = width * 0.42});
  return GR->add_text("", {.font = font_dig, .size = _H * 0.028, .color = counter_color},
                      {.x = centerX + side * width * 0.29, .y = y});
}

void svcMails::show() {
  // The handler of this request writes to `GUI.scout`, which is made further down, so it counts on
  // the reply coming after that.
  get_scout_info();
  // Opening the hub counts as having seen the news: the flag is cleared and saved before the down
  // panel is told to update. Without a list for this `did` there is no flag to clear.
  if (BattleList* reports = game.OPTIONS.battle_list.get(game.CONFIG.did)) reports->is_attenton = false;
  game.DATA.save();
  game.SCENES.get<svcDownPanel>().setAttention();

  GR->add_image("interface/mail/background.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double top = SAFE_Y + _H * 0.2;
  GUI.dialogs = add_button("dialogs", "dialogs", top, GUI.btn_dialogs);
  GUI.count_reward = add_button("reward", "reward", top + _H * 0.1, GUI.btn_reward);
  GR->add_image("interface/mail/new_letter.png",
                {.x = centerX, .y = top + _H * 0.24, .fit_width = _H * 0.16, .fit_height = _H * 0.16})
      ->set_hit_testable(false);
  GR->add_text(game.TEXTS("mails.new_letter"), {.font = font_title, .size = _H * 0.024, .color = rgb(0xff0000)},
               {.x = centerX, .y = top + _H * 0.335})
      ->set_hit_testable(false);
  GR->add_image("interface/mail/heading.png",
                {.x = centerX, .y = top + _H * 0.41, .width = _W * 0.9, .height = _H * 0.05});
  GR->add_text(game.TEXTS("mails.notification"), {.font = font_title, .size = _H * 0.026, .color = colors::gold},
               {.x = centerX, .y = top + _H * 0.41})
      ->shrink_to_fit({.width = _W * 0.8});
  GUI.battles = add_button("battles", "battles", top + _H * 0.5, GUI.btn_battles);
  GUI.activity = add_button("activity", "activity", top + _H * 0.6, GUI.btn_activity);
  GUI.scout = add_button("scout", "scout", top + _H * 0.7, GUI.btn_scout);

  on_touch_down(GUI.btn_dialogs, [this] { game.SCENES.show<svcListChats>(); });
  on_touch_down(GUI.btn_reward, [this] { open_rewards(); });
  on_touch_down(GUI.btn_battles, [this] {
    game.SCENES.show<svcBattleEvents>({.type = "battles", .title = game.TEXTS("mails.battles")});
  });
  on_touch_down(GUI.btn_activity, [this] {
    game.SCENES.show<svcBattleEvents>({.type = "activity", .title = game.TEXTS("mails.activity")});
  });
  on_touch_down(GUI.btn_scout, [this] { open_scout(); });

  add_frame({.title = game.TEXTS("mails.title"), .sep = SAFE_Y + _H * 0.12});
  // Comes last, because it writes into the counters made above.
  refresh();
}

void svcMails::refresh() {
  if (!showed()) return;
  const Dialogs& dialogs = game.CONFIG.prm_dialogs;
  // Unread messages are summed over the partners: 2 from one and 3 from another show as 5 with a
  // plus sign. Colour and size are set in both cases, so that a sum back at 0 also loses the red.
  Amount unread = 0;
  for (const auto& [partner, count] : dialogs.unread) unread += count;
  GUI.dialogs->set_text(unread > 0 ? persian_signs_after({"+", std::to_string(unread)}, game.right_to_left()) : "");
  GUI.dialogs->set_color(unread > 0 ? unread_color : counter_color);
  GUI.dialogs->set_font_size(_H * (unread > 0 ? 0.036 : 0.028));

  const int rewards = game.CONFIG.indicator.mail_reward;
  GUI.count_reward->set_text(rewards > 0 ? std::to_string(rewards) : "");

  const BattleList* reports = game.OPTIONS.battle_list.get(game.CONFIG.did);
  // Twelve reports of which 3 are unread show as "12(3)"; with none unread the text is "12".
  const auto count = [](std::size_t all, int unread_reports) {
    return unread_reports > 0 ? fmt::format("{}({})", all, unread_reports) : std::to_string(all);
  };
  GUI.battles->set_text(count(reports ? reports->battles.size() : 0, game.REPORTS.not_read_server()));
  GUI.activity->set_text(count(reports ? reports->activity.size() : 0, game.REPORTS.not_read_oper()));
}

// New reports are added to the stored ones, not put in their place. A failed reply leaves the
// store as it was.
void svcMails::get_scout_info() {
  game.api.cgi_perform(game.cgi.scout.get_event_scout, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "error_event_info");
    auto& stored = game.CONFIG.scout_info;
    const auto rows = reply.json["battles"].elements();
    if (!rows.empty()) {
      for (const Json& row : rows) {
        ScoutReport report;
        if (!read(row, report)) continue;
        // The report itself comes as JSON text; one that is not is left out, and the others are kept.
        if (!read(row["content"].unwrapped(), report.content)) continue;
        if (is_kept_action(report.content.action)) stored.push_back(std::move(report));
      }
      game.DATA.save();
    }
    // The reports are stored even if the hub has closed meanwhile; only the text needs the same
    // opening to be alive. The count is also written when no new rows came.
    if (opening.alive()) GUI.scout->set_text(std::to_string(stored.size()));
  });
}

void svcMails::open_rewards() {
  game.api.cgi_perform(game.cgi.mails.get_mails, [this](const Reply& reply) {
    if (reply.succeeded()) game.SCENES.show<svcGameEventsMsg>({.response = reply});
  });
}

void svcMails::open_scout() {
  auto& stored = game.CONFIG.scout_info;
  if (!stored.empty()) {
    std::erase_if(stored, [](const ScoutReport& report) { return !is_kept_action(report.content.action); });
    game.DATA.save();
    // Newest first; reports of the same date keep their stored order.
    std::stable_sort(stored.begin(), stored.end(),
                     [](const ScoutReport& a, const ScoutReport& b) { return a.date > b.date; });
  }
  game.SCENES.show<svcScout_battle_events>({.arr_info = stored});
}

}  // namespace brisolt
