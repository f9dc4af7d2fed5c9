/*
 * Draws a scrolling list of bonuses in two sections, the timed ones first and the permanent ones
 * below, and keeps the count-downs running. Each drawing step takes the y at which it may start
 * and returns the y for the next, so the list is laid out in one pass from the top. Rows with an
 * end time are also remembered with their text, and a timer rewrites those texts from the clock.
 * When a bonus runs out, its keys leave the config and the list is built again from what remains.
 */
#include "economy/rewards/svc_bonus.h"

#include <cmath>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/helpers/time_texts.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/texts.h"
#include "engine/base/log.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_scroll.h"

namespace brisolt {
namespace {

constexpr double header_share = 0.2;  ///< Of the screen height, the header picture down to the separator.
constexpr double row_height = 0.11;
constexpr double vip_line = 0.026;

// Whole values lose their decimals and others keep one: 5.0 becomes "5" and 2.5 stays "2.5".
std::string figure(double value) {
  const double whole = std::round(value);
  return whole == value ? std::to_string(static_cast<long long>(whole)) : fmt::format("{:.1f}", value);
}

}  // namespace

void svcBonus::create() {
  GR->add_image("interface/bonuses/bg_bonus2.jpg",
                {.x = FULL_W / 2, .y = FULL_H / 2, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double separator = SAFE_Y + _H * header_share;
  const double height = FULL_H - separator - _H * 0.02;
  scroll_ = game.scrollView.create({.gr = GR,
                                    .width = _W * 0.96,
                                    .height = height,
                                    .x = centerX,
                                    .y = separator + _H * 0.01 + height / 2,
                                    .bounce = true});
  // The scroll view must exist by now, since the rows are added to its content and take their
  // width from it.
  filling();
  add_frame({.title = game.TEXTS("svc_bonus.t"),
             .sep = separator,
             .icon = svcDecorFr::Icon{"interface/bonuses/bg_bonus.png"}});
  scope.every(tick, [this] { update_time(); });
}

// Does nothing while the window is not shown. The list also jumps back to its top, which is why
// the timer calls this only when a row has ended.
void svcBonus::refresh() {
  if (!showed()) return;
  scroll_->content()->clear();
  scroll_->scroll_to({0, 0});
  filling();
}

void svcBonus::filling() {
  // The remembered texts belong to the rows of the previous drawing, so they are let go before new
  // rows are added.
  timed_.clear();
  std::vector<std::string> unknown;
  const auto timed = timed_rows(game.CONFIG.bonus, &unknown);
  for (const std::string& id : unknown) logging::info("НЕОПОЗНАННЫЙ БОНУС: {}", id);
  double y = add_section(game.TEXTS("svc_bonus.temporary"), 0);
  for (const BonusRow& row : timed) y = add_row(row, y);
  y = add_section(game.TEXTS("svc_bonus.permanent"), y);
  for (const BonusRow& row : permanent_rows(game.CONFIG.things, game.REFERENCE)) y = add_row(row, y);
  // The extra fifth of the height lets the last row be scrolled well clear of the bottom edge.
  scroll_->set_scroll_size({scroll_->width(), y + _H * 0.2});
  // The count-down texts are created empty. Filling them here spares the player blanks until the
  // first tick; rows found ended are ignored now and picked up by that tick.
  write_times();
}

double svcBonus::add_section(const std::string& title, double y) {
  const double width = scroll_->width();
  const Mirror mirror(game);
  const auto content = scroll_->content();
  content->add_text(title, {.font = font_title, .size = _H * 0.024, .color = colors::gold},
                    {.x = mirror.x(width * 0.04, width), .y = y + _H * 0.03, .anchor = mirror.anchor(anchor::left)});
  content->add_image("interface/frame/sep.png",
                     {.x = width / 2, .y = y + _H * 0.055, .width = width * 0.96, .height = _H * 0.016});
  return y + _H * 0.07;
}

// Returns the y below the new row, or the same y when the row is skipped, so a skipped row leaves
// no gap.
double svcBonus::add_row(const BonusRow& row, double y) {
  const std::string name = game.TEXTS(row.name_key);
  std::string description;
  for (const BonusRow::Line& line : row.lines) {
    if (!description.empty()) description += "\n";
    // The joiner stands between the words and their figure, so a line without a value goes without
    // it.
    const std::string words = game.TEXTS(line.key) + (line.value ? line.joiner : "");
    description += line.value ? text_and_percent(words, figure(*line.value)) : words;
  }
  if (row.image.empty() || name.empty() || description.empty()) {
    // Ids containing "vip" are skipped without a log entry.
    if (row.id.find("vip") == std::string::npos) logging::info("НЕОПОЗНАННЫЙ БОНУС: {}", row.id);
    return y;
  }
  const Mirror mirror(game);
  const double width = scroll_->width() * 0.96;
  const bool vip = row.id == "vip";
  // The VIP row grows with its lines: one line needs 0.086 of the height and gets the usual 0.11,
  // while four lines need 0.164 and get it.
  const double height =
      vip ? std::max(_H * row_height, _H * (0.06 + vip_line * static_cast<double>(row.lines.size()))) : _H * row_height;
  const auto panel =
      scroll_->content()->add_group({.x = scroll_->width() / 2, .y = y + height / 2, .name = "bonus_" + row.id});
  // Turns a share of the row's width into an offset from its centre, where the group has its
  // origin: 0.1 is 0.4 of the width before the centre, on the side where reading starts.
  const auto at = [&](double share) { return mirror.offset(width * (share - 0.5)); };
  panel->add_rect({width * 0.98, height * 0.94}, {.fill = black.with_alpha(0.6)});
  panel->add_image("interface/bonuses/bonus_slot.png", {.width = width, .height = height});
  panel->add_image(row.image, {.x = at(0.1), .fit_width = _H * 0.075, .fit_height = _H * 0.075});
  // A timed row gives up part of the text's room to the count-down at its far end.
  const double text_width = width * (row.ends ? 0.5 : 0.72);
  panel
      ->add_text(name, {.font = font_title, .size = _H * 0.022, .color = colors::gold},
                 {.x = at(0.2), .y = -height / 2 + _H * 0.028, .anchor = mirror.anchor(anchor::left)})
      ->shrink_to_fit({text_width, _H * 0.03});
  panel->add_text(description,
                  {.size = _H * 0.018,
                   .color = white,
                   .width = text_width,
                   .align = vip ? Align::center : mirror.align(Align::left)},
                  {.x = at(0.2) + mirror.offset(text_width / 2), .y = _H * 0.016});
  if (row.ends) {
    panel->add_text(game.TEXTS("svc_bonus.time"), {.size = _H * 0.017, .color = colors::gold},
                    {.x = at(0.86), .y = -_H * 0.015});
    // Only rows with an end time get in here, which is what lets write_times read the end without
    // checking for it.
    timed_.push_back({row, panel->add_text({}, {.font = font_dig, .size = _H * 0.021, .color = white},
                                           {.x = at(0.86), .y = _H * 0.015, .name = "left_" + row.id})});
  }
  return y + height + _H * 0.008;
}

std::vector<BonusRow> svcBonus::write_times() {
  std::vector<BonusRow> ended;
  for (const Drawn& drawn : timed_) {
    // The end is in milliseconds and the clock in seconds. Rounding down makes a row end during
    // its last second: an end of 10500 at second 10 leaves 0.
    const Seconds left = static_cast<Seconds>(
        std::floor(static_cast<double>(*drawn.row.ends) / 1000.0 - static_cast<double>(game.now())));
    drawn.left->set_text(get_diff_time(std::max<Seconds>(0, left)));
    if (left < 1) ended.push_back(drawn.row);
  }
  return ended;
}

// What has run out is dropped, and the list drawn again once every row has been looked at.
void svcBonus::update_time() {
  const std::vector<BonusRow> ended = write_times();
  for (const BonusRow& row : ended) {
    // One row may stand for several config keys. They all have to go, because the rebuild reads
    // the same config and would draw the row again.
    for (const std::string& key : keys_behind(row, game.CONFIG.bonus)) game.CONFIG.bonus.erase(key);
  }
  if (!ended.empty()) refresh();
}

}  // namespace brisolt
