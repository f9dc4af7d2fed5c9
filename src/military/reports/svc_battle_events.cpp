/*
 * Shows one of the two report lists, marks its reports read and lets the player clear it. show
 * draws the frame once and draw_list fills the area below it, again at each refresh. Rows are
 * drawn on demand from the copies in shown_, and draw_row picks the drawing method by the kind of
 * report. Those methods put figures in through add_badge and add_extra, which share badges_ and
 * extras_ for the row in hand, and draw_strip then lays out what was gathered.
 */
#include "military/reports/svc_battle_events.h"

#include <fmt/format.h>

#include "chat/svc_mails.h"
#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/sprite.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/report_popups.h"
#include "military/reports/rules/report_rows.h"
#include "military/reports/svc_total_report.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/veil.h"

namespace brisolt {
namespace {

// Rows are drawn around their middle, so x runs from -508 to 508, and y from -115 to 115 for a
// battle or from -150 to 150 for an activity. draw_list scales the whole row to the screen.
constexpr double row_width = 1016;
constexpr double battle_row_height = 230;
constexpr double activity_row_height = 300;
constexpr Color won_green = rgb(0x9be26a);
constexpr Color lost_red = rgb(0xff6a5a);
constexpr Color won_blue = rgb(0x1f4f99);
constexpr Color dark_red = rgb(0xa3201a);
constexpr Color ink = rgb(0x3a2414);

/// The badges' places in a row: two up, two down.
constexpr Point badge_places[] = {{140, -25}, {380, -25}, {140, 60}, {380, 60}};
/// The strip of small pictures: the height of its line, and of a picture and its caption at full size.
constexpr double strip_y = 70;
constexpr double extra_height = 62;
constexpr double caption_below = 42;
constexpr double caption_size = 24;
constexpr double caption_room = 76;

/// An item's count under its picture: "x3", and in Persian "3x".
std::string item_count(Amount count, bool persian) {
  return persian_signs_after({"x", std::to_string(count)}, persian);
}

}  // namespace

// Gives the stored list itself, not a copy, so marking and clearing through it change what is
// saved. The choice follows battles_shown_, which show must set before the first draw.
std::vector<BattleReport>& svcBattleEvents::reports() const {
  BattleList& list = game.REPORTS.list();
  return battles_shown_ ? list.battles : list.activity;
}

void svcBattleEvents::show(const Params& params) {
  // Any type but "activity" shows the battles.
  battles_shown_ = params.type != "activity";
  title_ = params.title;
  add_backdrop(1, /*leaves=*/false);
  GR->add_image("interface/mail/bg_mail.jpg", {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H});

  const double title_y = SAFE_Y + _H * 0.045;
  GR->add_image("interface/title_scene.png", {.x = centerX, .y = title_y, .fit_height = _H * 0.07});
  GR->add_text(params.title, {.font = font_title, .size = _H * 0.03, .color = colors::gold},
               {.x = centerX, .y = title_y});
  const Mirror mirror(game);
  const auto close_button =
      GR->add_image("interface/army/close.png",
                    {.x = centerX + mirror.offset(_W * 0.44), .y = title_y, .fit_height = _H * 0.05, .name = "close"});
  press(close_button, [this] { back(); });
  const auto clear = GR->add_image(
      "interface/mail/clear_list.png",
      {.x = centerX + mirror.offset(_W * 0.42), .y = SAFE_Y + _H * 0.955, .fit_height = _H * 0.065, .name = "clear"});
  press(clear, {.action = [this] { ask_to_clear(); }, .sound = ""});

  // The rows get a group of their own, so that draw_list can empty it without touching the title
  // and the buttons.
  list_area_ = GR->add_group();
  draw_list();
}

// The rows go before shown_, because their drawing callback reads shown_ by index. The mails are
// refreshed last, after draw_list has marked the reports read.
void svcBattleEvents::hide() {
  rows_.reset();
  shown_.clear();
  game.SCENES.get<svcMails>().refresh();
}

void svcBattleEvents::refresh() {
  if (showed()) draw_list();
}

// The list is looked up when the player answers, and only the shelf on show is emptied; the other
// keeps its reports.
void svcBattleEvents::ask_to_clear() {
  const auto text = [this](int line) { return game.TEXTS("mails.q1", line); };
  game.SCENES.show<svcMessage>({.title = text(1),
                                .text = text(2),
                                .btn = {{"yes", text(3),
                                         [this] {
                                           reports().clear();
                                           game.DATA.save();
                                           refresh();
                                         }},
                                        {"no", text(4)}}});
}

void svcBattleEvents::draw_list() {
  std::vector<BattleReport>& listed = reports();
  // Every report of the shelf becomes read, including those in rows that are never scrolled into
  // view. This is saved before anything is drawn.
  for (BattleReport& report : listed) report.not_read = false;
  game.DATA.save();
  game.DATA.save_options();

  // Each row is drawn from a copy of its report, newest first: the list may be synced, drawn again or cleared while a
  // popup of it is open. Only the rows in view are drawn.
  shown_.assign(listed.rbegin(), listed.rend());
  // The old rows are dropped before the group that holds their view is cleared, and the new ones
  // are made on the new view.
  rows_.reset();
  list_area_->clear();
  const double top = SAFE_Y + _H * 0.09;
  const double height = _H * 0.81;
  const auto view = game.scrollView.create(
      {.gr = list_area_, .width = _W * 0.96, .height = height, .x = centerX, .y = top + height / 2});
  view->set_name("report_list");
  // The tighter bound wins. With _W 1080 and _H 1920 the width gives about 0.999 against 1.05;
  // with _W 1920 and _H 1080 the height gives about 0.591 against 1.776.
  const double scale = std::min(_W * 0.94 / row_width, _H / 1920 * 1.05);
  const double row_height = (battles_shown_ ? battle_row_height : activity_row_height) * scale;
  // The pitch is the scaled row plus a small gap: at scale 0.999 and _H 1920 a battle row takes
  // about 230 + 11.5. The callback holds `this` and reads shown_, so both must outlive rows_.
  rows_ = std::make_unique<LazyRows>(view, row_height + _H * 0.006, shown_.size(),
                                     [this, scale](const Handle<Group>& place, std::size_t index) {
                                       // The scale sits on the group, so the drawing methods work
                                       // in unscaled row pixels.
                                       draw_row(Pane(game, place->add_group({.scale = scale})), shown_[index]);
                                     });
}

void svcBattleEvents::draw_row(const Pane& row, const BattleReport& report) {
  // One window draws all the rows in turn, so the places taken and the pictures gathered must
  // start from nothing for each.
  badges_ = 0;
  extras_.clear();
  const ReportKind kind = report.result.typeaction;
  if (battles_shown_) {
    // The notice may be named in either field, and it is tested first, so that it is drawn whether
    // or not it names two sides.
    if (kind == ReportKind::lost_wounded || report.type == ReportKind::lost_wounded) {
      row.image("interface/mail/bg_simple_msg.jpg", {.width = row_width, .height = battle_row_height});
      draw_lost_wounded(row, report);
    } else if (names_both_sides(report.result)) {
      row.image("interface/mail/bg_simple_msg.jpg", {.width = row_width, .height = battle_row_height});
      draw_battle(row, report);
    } else {
      return;  // Its place stays empty.
    }
  } else {
    row.image("interface/mail/pve_mainbar.png", {.width = row_width, .height = activity_row_height});
    if (kind == ReportKind::npc_fight || kind == ReportKind::raid_boss) draw_fight(row, report);
    if (kind == ReportKind::mine) draw_mine(row, report);
    if (kind == ReportKind::lair_loot) draw_lair_loot(row, report);
  }
  // The strip comes after the row's body, because the place and size of each picture depend on how
  // many were added.
  draw_strip(row);
  // A time of 0 counts as no time, and the row then shows no age.
  if (report.time != 0) {
    const double top_edge = -(battles_shown_ ? battle_row_height : activity_row_height) / 2;
    row.ink(passed_time(game.TEXTS, report.time, game.engine.clock.wall_seconds()),
            {.x = row_width / 2 - 30,
             .y = top_edge + 34,
             .size = 28,
             .color = battles_shown_ ? ink : colors::gold,
             .align = Align::right});
  }
}

// Takes the next free place of four. In a lair report with experience and four resources, the
// experience and three resources become badges and the fourth resource goes into the strip, where
// `red` has no effect. The check also keeps the index within badge_places.
void svcBattleEvents::add_badge(const Pane& row, const std::string& icon, Amount value, bool red, Action on_touch) {
  if (badges_ >= std::ssize(badge_places)) {
    // Beyond the four places a figure goes into the strip of small pictures.
    add_extra(icon, ci_norm(value), std::move(on_touch));
    return;
  }
  const Point place = badge_places[badges_++];
  const Pane badge = row.part({.x = place.x, .y = place.y});
  const auto ground =
      badge.image(red ? "interface/mail/pve_red_bg.png" : "interface/mail/pve_green_bg.png", {.alpha = 0.5});
  badge.image(icon, {.x = -75, .fit_height = 62});
  badge.label(ci_norm(value), {.x = 20, .size = 36, .room = 130});
  // Only the plate answers a touch, and a badge without an action is not made pressable.
  if (on_touch) press(ground, {.action = std::move(on_touch), .sound = ""});
}

void svcBattleEvents::add_extra(std::string picture, std::string caption, Action on_touch) {
  extras_.push_back({.picture = std::move(picture), .caption = std::move(caption), .on_touch = std::move(on_touch)});
}

// Picture, caption offset, text size and text width shrink together: at scale 0.5 the picture is
// 31 high and its caption stands 21 below the line, at size 12 within 38.
void svcBattleEvents::draw_strip(const Pane& row) {
  const int count = static_cast<int>(extras_.size());
  for (int place = 0; place < count; ++place) {
    Extra& extra = extras_[static_cast<std::size_t>(place)];
    const StripPlace at = strip_place(place, count);
    const auto image = row.image(extra.picture, {.x = at.x, .y = strip_y, .fit_height = extra_height * at.scale});
    if (!extra.caption.empty()) {
      row.label(extra.caption, {.x = at.x,
                                .y = strip_y + caption_below * at.scale,
                                .size = caption_size * at.scale,
                                .room = caption_room * at.scale});
    }
    if (extra.on_touch) press(image, {.action = std::move(extra.on_touch), .sound = ""});
  }
  // The actions were moved out above, so the entries are spent and must not be drawn again.
  extras_.clear();
}

void svcBattleEvents::draw_fight(const Pane& row, const BattleReport& report) {
  const BattleResult& result = report.result;
  // A missing winner or one of 0 counts as lost. The mark stored_side, which store_fetched puts on
  // raid reports, is above 0 and so counts as won.
  const bool won = report.winner.value_or(0) > 0;
  const double top = -activity_row_height / 2;
  row.label(game.TEXTS(won ? "mails.rep2" : "mails.rep3"), {.x = -row_width / 2 + 30,
                                                            .y = top + 34,
                                                            .size = 36,
                                                            .color = won ? won_green : lost_red,
                                                            .align = Align::left,
                                                            .font = font_title});

  const int kind = shown_npc_kind(result);
  const Mirror mirror(game);
  // A large kind is drawn 148 high instead of 185.
  const double npc_scale = is_large_npc(kind) ? 0.8 : 1.0;
  const auto figure = game.libANIMATION.play(row.group, fmt::format("battle.npc_{}.idle", kind),
                                             {.x = mirror.offset(-395), .y = 30, .fit_height = 185 * npc_scale});
  row.image(fmt::format("interface/npc_lvl/{}.png", shown_level(result)), {.x = -275, .y = -40, .fit_height = 70});
  row.label(game.TEXTS.find("npc", kind).value_or(""),
            {.x = -225, .y = -40, .size = 32, .room = 225, .align = Align::left});

  // Popup actions hold copies, since the report is a reference into shown_, which is refilled at
  // each draw.
  const UnitCounts wounded = result.wounded;
  // A lost fight shows its wounded at most, and nothing when there are none. The return skips
  // experience, loot and strip pictures alike.
  if (!won) {
    if (wounded_sum(result) > 0) {
      add_badge(row, "interface/army/wounded2.png", wounded_sum(result), true,
                [this, wounded] { ReportPopups(game, scope, GR).units(game.TEXTS("mails.capt_army1"), wounded); });
    }
    return;
  }

  const Id user = game.CONFIG.user_info.profile.userId;
  add_badge(row, "interface/exp.png", experience_of(result, user));
  // This is the action for an ordinary fight; a raid replaces it below before the badge is added.
  // Unlike in a lost fight, the badge is drawn even when the sum is 0.
  Action open_wounded = [this, wounded] {
    ReportPopups(game, scope, GR).units(game.TEXTS("mails.capt_army1"), wounded);
  };
  if (result.typeaction == ReportKind::raid_boss) {
    // A raid's wounded are counted by army.
    open_wounded = [this, armies = result.army_wound] {
      ReportPopups(game, scope, GR).armies(game.TEXTS("mails.capt_army1"), armies);
    };
  }
  add_badge(row, "interface/army/wounded2.png", wounded_sum(result), true, open_wounded);

  const Resources resources = result.resources;
  const auto open_resources = [this, resources] { ReportPopups(game, scope, GR).resources(resources); };
  // With experience and wounded already placed, these two fill the four places exactly. Only the
  // second opens the list of resources, so a fight with a single badge resource and no small
  // pictures has no way to it.
  const auto [first, second] = badge_resources(result);
  add_badge(row, "raw/" + first + ".png", resources.of(first));
  if (second) add_badge(row, "raw/" + *second + ".png", resources.of(*second), false, open_resources);

  if (result.typeaction == ReportKind::raid_boss) {
    const BattleResult raid = result;
    add_extra("interface/army/btn_army.png", {}, [this, raid] { ReportPopups(game, scope, GR).raid(raid); });
    // The piece is looked up under the player's own id, and it is drawn only if the player got one
    // and the reference table knows it.
    if (const ThingId* thing = result.raid.thing.get(user)) {
      if (const ThingRow* piece = game.REFERENCE.things.get(*thing)) {
        add_extra("things/" + piece->name + ".png", {},
                  [this, id = *thing] { ReportPopups(game, scope, GR).thing(id); });
      }
    }
  } else {
    const std::vector<ItemId> items = result.item;
    for (const ItemId item : items) {
      // An item without a known look is left out of the strip, but the popup still receives the
      // whole list, whichever picture is touched.
      if (const auto look = search_item(game.TEXTS, item)) {
        add_extra(look->image, {}, [this, items] { ReportPopups(game, scope, GR).items(items); });
      }
    }
  }
  for (const std::string& gem : small_resources(result)) {
    add_extra("raw/" + gem + ".png", {}, open_resources);
  }
  (void)figure;
}

void svcBattleEvents::draw_mine(const Pane& row, const BattleReport& report) {
  const BattleResult& result = report.result;
  const double top = -activity_row_height / 2;
  row.label(game.TEXTS("mails.rep1"), {.x = -row_width / 2 + 30,
                                       .y = top + 34,
                                       .size = 36,
                                       .color = colors::gold,
                                       .align = Align::left,
                                       .font = font_title});
  row.image(mine_picture(result), {.x = -390, .y = 10, .fit_height = 150});
  row.label(game.TEXTS("mimi_mine", shown_mine_type(result)), {.x = -390, .y = 105, .size = 28, .room = 220});

  add_badge(row, "interface/exp.png", result.exp);
  // Only the first entry of the resources becomes a badge; the check keeps an empty table from
  // being dereferenced.
  if (!result.resources.empty()) {
    const auto& [resource, amount] = *result.resources.begin();
    add_badge(row, "raw/" + resource + ".png", amount);
  }
  for (const auto& [item, count] : result.items) {
    // The keys are texts. One that is not a number, or whose item has no known look, is skipped.
    const auto id = parse_number(item);
    const auto look = id ? search_item(game.TEXTS, static_cast<ItemId>(*id)) : std::nullopt;
    if (look) add_extra(look->image, item_count(count, game.right_to_left()));
  }
}

void svcBattleEvents::draw_lair_loot(const Pane& row, const BattleReport& report) {
  const BattleResult& result = report.result;
  const double top = -activity_row_height / 2;
  row.label(game.TEXTS("mails.lairs_loot"), {.x = -row_width / 2 + 30,
                                             .y = top + 34,
                                             .size = 36,
                                             .color = colors::gold,
                                             .align = Align::left,
                                             .font = font_title});
  row.image("building/lair/kind1.png", {.x = -390, .y = 10, .fit_height = 150});
  row.label(game.TEXTS("builds.lair"), {.x = -390, .y = 105, .size = 28, .room = 220});
  row.image(fmt::format("interface/npc_lvl/{}.png", shown_level(result)), {.x = -275, .y = -40, .fit_height = 70});

  // Without experience the first place stays free for a resource.
  if (result.exp > 0) add_badge(row, "interface/exp.png", result.exp);
  // Resources beyond the free places move into the strip by way of add_badge, ahead of the items
  // added below.
  for (const auto& [resource, amount] : result.resources) add_badge(row, "raw/" + resource + ".png", amount);
  // The key itself names the picture here, with no look-up as in draw_mine, so each entry is added
  // whatever its key is.
  for (const auto& [item, count] : result.items)
    add_extra("items/" + item + ".png", item_count(count, game.right_to_left()));
}

// Both names are dereferenced without a check, so it may be called only after names_both_sides has
// held, as draw_row sees to.
void svcBattleEvents::draw_battle(const Pane& row, const BattleReport& report) {
  const BattleResult& result = report.result;
  const BattleSides sides = battle_sides(game.CONFIG, report);
  const double top = -battle_row_height / 2;
  row.ink(game.TEXTS(sides.win ? "mails.rep2" : "mails.rep3"), {.x = -row_width / 2 + 30,
                                                                .y = top + 34,
                                                                .size = 38,
                                                                .color = sides.win ? won_blue : dark_red,
                                                                .align = Align::left,
                                                                .font = font_title});

  row.image("interface/mail/sword.png", {.x = -430, .y = 30, .fit_height = 110});
  row.image("interface/mail/name_plate.png", {.x = -215, .y = 30, .width = 330, .height = 64});
  row.label(*result.nik, {.x = -215, .y = 30, .size = 32, .room = 300});
  row.image("interface/mail/vs.png", {.y = 30, .fit_height = 100});
  row.image("interface/mail/name_plate.png", {.x = 215, .y = 30, .width = 330, .height = 64});
  row.label(*result.nik_b, {.x = 215, .y = 30, .size = 32, .room = 300});
  row.image("interface/mail/shield.png", {.x = 430, .y = 30, .fit_height = 110});

  const auto info = row.image("interface/mail/btn_thing_info.png", {.x = 0, .y = top + 40, .fit_height = 70});
  // The report and the sides are copied into the action, so the total report shows the same
  // outcome as the row even if the list has changed by then.
  press(info, {.action = [this, report, sides] { game.SCENES.show<svcTotalReport>({.obj = report, .sets = sides}); },
               .sound = ""});
}

void svcBattleEvents::draw_lost_wounded(const Pane& row, const BattleReport& report) {
  const BattleResult& result = report.result;
  const double top = -battle_row_height / 2;
  // A notice without a sum shows 0. The number is joined directly to the text, so any space
  // between them has to come from the text.
  row.ink(game.TEXTS("mails.lost_wounded_title") + std::to_string(result.sum_wound.value_or(0)),
          {.x = -row_width / 2 + 30,
           .y = top + 34,
           .size = 36,
           .color = dark_red,
           .align = Align::left,
           .font = font_title});
  row.paragraph(game.TEXTS("mails.lost_wounded_desc"),
                {.x = -60, .y = 25, .size = 32, .color = ink, .room = 800, .align = Align::left}, 120);
  // The popup lists the units lost, not the wounded, from a copy that outlives a redraw of the
  // list.
  const UnitCounts lost = result.lost;
  const auto info = row.image("interface/mail/btn_thing_info.png", {.x = 430, .y = 25, .fit_height = 90});
  press(info, {.action = [this, lost] { ReportPopups(game, scope, GR).units(game.TEXTS("mails.capt_army3"), lost); },
               .sound = ""});
}

}  // namespace brisolt
