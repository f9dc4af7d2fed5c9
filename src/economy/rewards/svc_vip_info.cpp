/*
 * Draws the player's VIP status and remaining time, the points towards the next level, and a
 * browser over what each level grants. show() keeps the server's configuration and builds the
 * widgets through the three draw methods, after which two updaters fill them: UpdateVip() repeats
 * on a timer for what changes with the clock, and UpdateInfo() runs for the level being browsed.
 * The draw methods have to come first, since the updaters write through the handles that they
 * create.
 */
#include "economy/rewards/svc_vip_info.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/rules/vip_rules.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

// Heights below the top of the safe area, as shares of the screen height. The ability rows start
// at rows_top and go down by row_step, so the eighth and last lies at 0.52 + 7 * 0.056 = 0.912.
constexpr double badge_y = 0.135;
constexpr double boxes_y = 0.215;
constexpr double bar_y = 0.325;
constexpr double browser_y = 0.45;
constexpr double rows_top = 0.52;
constexpr double row_step = 0.056;

// Writes whole numbers without a decimal part and others with one digit: 15.0 becomes "15" and
// 12.34 becomes "12.3".
std::string figure(double value) {
  const auto whole = static_cast<long long>(value);
  return whole == value ? std::to_string(whole) : fmt::format("{:.1f}", value);
}

}  // namespace

void svcVipInfo::show(const Params& params) {
  // Kept as a member because each press of an arrow reads the levels from it again.
  config_ = params.response;
  // Without both parts there is nothing to browse or measure, so the window closes before anything
  // is drawn.
  if (!config_.json["config"] || !config_.json["lvl_map"]) return close();
  GR->add_image("interface/vip/background.jpg", {.x = FULL_W / 2, .y = FULL_H / 2, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  // The browser starts at the player's level, even one that the configuration does not list, such as 0: its rows then
  // stay as first drawn until a listed level is browsed to.
  browsed_ = game.CONFIG.vip_info.lvl;
  draw_header();
  draw_points();
  draw_browser();
  add_frame({.title = game.TEXTS("vip_info.vip")});
  // Started once per showing, because each run schedules the next one itself.
  UpdateVip();
  UpdateInfo(browsed_);
}

void svcVipInfo::draw_header() {
  const Mirror mirror(game);
  const double y = SAFE_Y + _H * badge_y;
  const int level = game.CONFIG.vip_info.lvl;
  // The active picture is only a start: UpdateVip() sets the right one before show() returns.
  badge_ = GR->add_image("interface/vip/vip_active.png",
                         {.x = centerX, .y = y, .fit_width = _W * 0.34, .name = "vip_badge"});
  const std::string word = game.TEXTS("vip_info.vip");
  // The order of the words is built by hand for each reading direction: level 3 gives the word and
  // then 3, or 3 and then the word.
  badge_text_ =
      GR->add_text(game.right_to_left() ? fmt::format("{} {}", level, word) : fmt::format("{} {}", word, level),
                   {.font = font_title, .size = _H * 0.03}, {.x = centerX, .y = y});
  // Makes a captioned box and returns it with its still empty value text. Side -1 and 1 are the
  // two halves of the screen, passed through Mirror for the reading direction.
  const auto add_box = [&](double side, const char* caption) {
    const auto box = GR->add_group({.x = centerX + mirror.offset(side * _W * 0.28), .y = SAFE_Y + _H * boxes_y});
    box->add_text(game.TEXTS(std::string("vip_info.") + caption), {.size = _H * 0.019, .color = colors::gold},
                  {.y = -_H * 0.025});
    box->add_image("interface/vip/value_strip.png", {.y = _H * 0.012, .width = _W * 0.34, .height = _H * 0.042});
    return std::pair{box, box->add_text({}, {.font = font_dig, .size = _H * 0.022}, {.y = _H * 0.012})};
  };
  // Only the text is kept here, while the duration also keeps its box, which UpdateVip() hides
  // when the status has run out.
  status_ = add_box(-1, "status").second;
  std::tie(duration_box_, duration_) = add_box(1, "duration");
}

// Shows the points as they stand when the window opens; neither updater redraws the bar.
void svcVipInfo::draw_points() {
  const VipInfo& vip = game.CONFIG.vip_info;
  const double y = SAFE_Y + _H * bar_y;
  const double width = _W * 0.68;
  const double left = centerX - width / 2;
  GR->add_text(game.TEXTS("vip_info.points"), {.size = _H * 0.02, .color = colors::gold},
               {.x = centerX, .y = y - _H * 0.04});
  GR->add_image("interface/vip/progress_bar_dark.png", {.x = centerX, .y = y, .width = width, .height = _H * 0.03});
  Table<int, Amount> lvl_map;
  read(config_.json["lvl_map"], lvl_map);
  const VipProgress progress = vip_progress(lvl_map, vip.lvl, vip.pts);
  const bool rtl = game.right_to_left();
  // A share of 0 draws no light bar at all. A share of 0.25 covers a quarter of the dark bar,
  // starting from its left end, or from its right end in a right-to-left layout.
  if (progress.share > 0) {
    GR->add_image("interface/vip/progress_bar_light.png", {.x = rtl ? left + width : left,
                                                           .y = y,
                                                           .width = width * progress.share,
                                                           .height = _H * 0.022,
                                                           .anchor = rtl ? anchor::right : anchor::left});
  }
  GR->add_image("interface/vip/vip_points2.png", {.x = rtl ? left + width : left, .y = y, .fit_width = _H * 0.05});
  // Without a pair of figures to show, the text for the highest level takes their place.
  const std::string figures = progress.figures ? fraction(std::to_string(progress.figures->first),
                                                          std::to_string(progress.figures->second), " /")
                                               : game.TEXTS("vip_info.max");
  GR->add_text(figures, {.font = font_dig, .size = _H * 0.02},
               {.x = rtl ? left : left + width, .y = y + _H * 0.035, .anchor = rtl ? anchor::left : anchor::right});
  // Stays empty until UpdateInfo() is called for a level above the player's own.
  need_ = GR->add_text({}, {.size = _H * 0.019, .color = colors::gold}, {.x = centerX, .y = y + _H * 0.07});
}

void svcVipInfo::draw_browser() {
  const double y = SAFE_Y + _H * browser_y;
  GR->add_image("interface/vip/_field_vip.png", {.x = centerX, .y = y, .width = _W * 0.4, .height = _H * 0.06});
  browsed_text_ = GR->add_text(game.TEXTS("vip_info.vip") + " " + std::to_string(browsed_),
                               {.font = font_title, .size = _H * 0.026, .color = colors::gold},
                               {.x = centerX, .y = y, .name = "vip_browsed"});
  const int levels = static_cast<int>(config_.json["config"].size());
  for (const int step : {-1, 1}) {
    const auto arrow = GR->add_image(
        "interface/vip/_new_arrow.png",
        {.x = centerX + step * _W * 0.3, .y = y, .fit_height = _H * 0.06, .name = step < 0 ? "vip_prev" : "vip_next"});
    // One picture serves both arrows. The negative horizontal scale flips it, and multiplying the
    // current scale keeps the size that fit_height gave it.
    if (step < 0) arrow->set_scale({-arrow->scale().x, arrow->scale().y});
    // Down to level 1 and up to the last listed one; neither arrow turns the other way from a level beyond them.
    on_touch_down(arrow, [this, step, levels] {
      // With 10 listed levels, the next arrow does nothing at 10. From level 0 the previous arrow
      // does nothing, while the next one leads to 1.
      if (step < 0 ? browsed_ <= 1 : browsed_ >= levels) return;
      browsed_ += step;
      UpdateInfo(browsed_);
    });
  }
  const Mirror mirror(game);
  // Row i belongs to ability i, and UpdateInfo() relies on the same pairing.
  for (std::size_t i = 0; i < list_ability.size(); ++i) {
    Row& row = rows_[i];
    row.group = GR->add_group({.x = centerX,
                               .y = SAFE_Y + _H * (rows_top + row_step * static_cast<double>(i)),
                               .name = std::string("vip_") + list_ability[i]});
    row.group->add_image("interface/vip/_new_strip.jpg", {.width = _W * 0.9, .height = _H * 0.05});
    row.group->add_text(game.TEXTS(std::string("vip_info.") + list_ability[i]), {.size = _H * 0.021},
                        {.x = mirror.offset(-_W * 0.42), .anchor = mirror.anchor(anchor::left)});
    row.value = row.group->add_text("0", {.font = font_dig, .size = _H * 0.022, .color = rgb(0xf9ff99)},
                                    {.x = mirror.offset(_W * 0.42),
                                     .anchor = mirror.anchor(anchor::right),
                                     .name = std::string("vip_value_") + list_ability[i]});
  }
}

void svcVipInfo::UpdateVip() {
  const VipInfo& vip = game.CONFIG.vip_info;
  // The end time is divided by 1000 to match the unit of game.now(). An end of 90000 gives 90, so
  // the status still counts as active at 90 and has ended at 91.
  const bool active = game.now() <= vip.time / 1000;
  badge_->set_picture(active ? "interface/vip/vip_active.png" : "interface/vip/vip_off.png");
  // Applied after each change of picture, so that both badges are drawn at the same width.
  badge_->scale_to_width(_W * 0.34);
  badge_text_->set_color(rgb(active ? 0xf9ff99 : 0x9f9f9f));
  status_->set_text(game.TEXTS(active ? "vip_info.active" : "vip_info.deactive"));
  duration_box_->set_visible(active);
  if (active) duration_->set_text(vip_duration(vip.time / 1000 - game.now(), game.right_to_left()));
  // Each run books the next, so a change shows at most about one period late. A second direct call
  // would start a second chain of timers beside the first.
  scope.after(check_period, [this] { UpdateVip(); });
}

void svcVipInfo::UpdateInfo(int level) {
  const std::vector<Json> levels = config_.json["config"].elements();
  // A level outside the list changes nothing on screen, and the test also protects the index
  // below.
  if (level < 1 || level > static_cast<int>(levels.size())) return;
  // Levels count from 1 and the list from 0, so level 3 is element 2. The reference points into
  // the local vector, which must outlive it.
  const Json& grants = levels[static_cast<std::size_t>(level - 1)];
  browsed_text_->set_text(game.TEXTS("vip_info.vip") + " " + std::to_string(level));
  const VipInfo& vip = game.CONFIG.vip_info;
  // Only levels above the player's own have points still to collect; for the others the line is
  // hidden.
  need_->set_visible(level > vip.lvl);
  if (level > vip.lvl) {
    // The points that the level requires minus those the player has: 1500 required with 1200
    // collected leaves 300. The map's keys are level numbers written as text.
    const Amount missing =
        static_cast<Amount>(config_.json["lvl_map"][std::to_string(level)].number().value_or(0)) - vip.pts;
    const std::string need = game.TEXTS("vip_info.need");
    const std::string points = game.TEXTS("vip_info.points");
    need_->set_text(game.right_to_left() ? fmt::format("{} {} {}", points, missing, need)
                                         : fmt::format("{} {} {}", need, missing, points));
  }
  for (std::size_t i = 0; i < list_ability.size(); ++i) {
    const auto value = grants[list_ability[i]].number();
    // A level need not grant every ability. A row without a number is hidden but keeps its place,
    // so the rows below it do not move up.
    rows_[i].group->set_visible(value.has_value());
    if (value) {
      rows_[i].value->set_text(persian_signs_after({"+", figure(*value), "%"}, game.right_to_left()));
    }
  }
}

}  // namespace brisolt
