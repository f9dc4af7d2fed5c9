/*
 * Draws the daily tab of the tasks window: a progress bar with reward chests above it and a
 * scrolling list of the day's tasks. The constructor builds the fixed parts, refresh() then sets
 * the chests and rebuilds the list from the daily state in the configuration, and check_progress()
 * moves the filler. Pressing a chest opens a popup whose button asks the window to fetch the gift,
 * while open_chest() plays the opening and sends the reward floating up. The chests are shared
 * through chests_, which draw_bar() fills and later methods search by chest number.
 */
#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "economy/rewards/rules/task_state.h"
#include "economy/rewards/tasks_window_tabs.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/press.h"
#include "ui/kit/row_list.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_scroll.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// The marks of the bar, as the finished tasks that they stand for. The bar is full at the last.
constexpr int marks[] = {1, 3, 6, 8, 10};
// Has to equal the last mark, or the marks and the filler would no longer end with the bar. A mark
// of 3 stands at 30 percent of the width.
constexpr int full_bar = 10;

// Heights below the top of the safe area, as shares of the screen height.
constexpr double chest_y = 0.228;
constexpr double bar_y = 0.29;
constexpr double list_top = 0.383;
constexpr double row_height = 0.062;

}  // namespace

// The unavailable case leaves the switch for the last return, so the function gives a picture
// whatever the value.
std::string svcEventCenter::DailyTab::chest_picture(Chest state) {
  switch (state) {
    case Chest::available: return "interface/tasks/tasks_chest.png";
    case Chest::received: return "interface/tasks/task_chest_opened.png";
    case Chest::unavailable: break;
  }
  return "interface/tasks/tasks_chest_fade.png";
}

svcEventCenter::DailyTab::DailyTab(Game& owner, svcEventCenter& window, Handle<Group> gr)
    : Component(owner), window_(window), gr_(std::move(gr)) {
  draw_bar();
  // An empty group for now; draw_list() removes and replaces it on every call.
  list_gr_ = gr_->add_group();
}

void svcEventCenter::DailyTab::draw_bar() {
  const Mirror mirror(game);
  const double y = SAFE_Y + _H * bar_y;
  bar_width_ = _W * 0.82;
  const double left = centerX - bar_width_ / 2;
  gr_->add_image("interface/tasks/tasks_progress_bar.png",
                 {.x = centerX, .y = y, .width = bar_width_ + _H * 0.012, .height = _H * 0.026});
  // Only one unit wide until check_progress() sets the real width. It is anchored at the end where
  // reading starts, so that it grows from there; comparing mirror.x(0, FULL_W) with 0 tells which
  // end that is.
  filler_ = gr_->add_image("interface/tasks/tasks_progress_filler.png",
                           {.x = mirror.x(0, FULL_W) == 0 ? left : left + bar_width_,
                            .y = y,
                            .width = 1,
                            .height = _H * 0.018,
                            .anchor = mirror.anchor(anchor::left)});
  for (const int mark : marks) {
    // On a bar 820 wide, mark 3 lies 246 from its start. Chests use the same formula, so each
    // stands exactly above its own count.
    const double x = left + mirror.x(bar_width_ * mark / full_bar, bar_width_);
    gr_->add_rect({_H * 0.003, _H * 0.03}, {.fill = colors::gold}, {.x = x, .y = y});
    gr_->add_text(std::to_string(mark), {.font = font_title, .size = _H * 0.022, .color = colors::gold},
                  {.x = x, .y = y + _H * 0.03});
  }
  for (const int chest : daily_chests) {
    const double x = left + mirror.x(bar_width_ * chest / full_bar, bar_width_);
    // Creates the entry. The other methods use at(), which expects the chest to have been drawn
    // here first.
    DrawnChest& drawn = chests_[chest];
    drawn.anim = game.libANIMATION.show(gr_, "chest_light",
                                        {.x = x, .y = SAFE_Y + _H * chest_y, .fit_width = _H * 0.11, .visible = false});
    drawn.img = gr_->add_image(
        chest_picture(Chest::unavailable),
        {.x = x, .y = SAFE_Y + _H * chest_y, .fit_width = _H * 0.075, .name = "chest_" + std::to_string(chest)});
    // The callback captures the number and not the entry, so it finds the chest's current state
    // when it is pressed.
    window_.press(drawn.img, [this, chest] {
      game.sound.play({.file = "ui/click.mp3"});
      show_gift_info(chest);
    });
  }
}

void svcEventCenter::DailyTab::refresh() {
  refresh_gifts();
  draw_list();
}

void svcEventCenter::DailyTab::draw_list() {
  // The scroll view, lines and rows all hang on this group, so removing it clears the old list in
  // one step.
  list_gr_->remove();
  list_gr_ = gr_->add_group();
  const Mirror mirror(game);
  const double width = _W * 0.94;
  // From the top of the list at 0.383 down to 0.975, which is 0.592 of the screen height. The view
  // is placed by its middle, hence the half height added to its position.
  const double height = _H * (0.975 - list_top);
  const auto scroll = game.scrollView.create({.gr = list_gr_,
                                              .width = width,
                                              .height = height,
                                              .x = centerX,
                                              .y = SAFE_Y + _H * list_top + height / 2,
                                              .sHeight = height});
  // The lines split the row into title, progress and tick. The picture is turned by 90 degrees, so
  // its width is the height of the list.
  for (const double share : {0.66, 0.84}) {
    list_gr_->add_image("interface/tasks/tasks_line.png", {.x = centerX - width / 2 + mirror.x(width * share, width),
                                                           .y = SAFE_Y + _H * list_top + height / 2,
                                                           .width = height,
                                                           .height = _H * 0.006,
                                                           .rotation = 90});
  }

  RowList rows(scroll);
  int number = 0;
  for (const DailyTask& task : game.CONFIG.tasks.daily.task_list) {
    const TaskDefinition* def = TASKS().daily.get(task.id);
    // A stored task without a definition is skipped before the row is counted, so the coloured
    // bands still alternate.
    if (!def) continue;
    const Handle<Group> row = rows.add_row(_H * row_height);
    // The row's origin is its middle; positions below run from its left end.
    const auto at = [&](double share) { return -width / 2 + mirror.x(width * share, width); };
    if (++number % 2 == 1) {
      row->add_image("interface/tasks/tasks_colorbar.jpg", {.width = width, .height = _H * row_height * 0.94});
    }
    // The title starts at 0.03 and may take 0.6 of the width, so it ends at 0.63, short of the
    // line at 0.66.
    row->add_text(game.TEXTS(def->title_key), {.size = _H * 0.021, .color = white},
                  {.x = at(0.03), .anchor = mirror.anchor(anchor::left), .name = "daily_" + task.id})
        ->shrink_to_fit({width * 0.6, _H * row_height});
    const bool done = task.is_finished();
    // Centred at 0.75, the middle between the lines at 0.66 and 0.84. The limit of 0.17 keeps long
    // figures inside that column of 0.18.
    row->add_text(fraction(ci_norm(task.progress.cur), ci_norm(task.progress.total)),
                  {.font = font_dig, .size = _H * 0.021, .color = done ? colors::gold : white}, {.x = at(0.75)})
        ->shrink_to_fit({width * 0.17, _H * row_height});
    if (done) row->add_image("interface/tasks/tasks_ok.png", {.x = at(0.92), .fit_width = _H * 0.04});
  }
}

// Works out each chest's state afresh from the stored flags, the server's counter and the number
// of finished tasks, then redraws its picture and light to match.
void svcEventCenter::DailyTab::refresh_gifts() {
  const DailyTasks& daily = game.CONFIG.tasks.daily;
  const int finished = finished_daily(daily);
  // Position of the chest in the row, counted from 1, which is what the counter is compared with.
  // With a counter of 1 only the first chest can show as received, whatever the flags of the
  // others say.
  int place = 0;
  for (const int chest : daily_chests) {
    DrawnChest& drawn = chests_.at(chest);
    // A flag counts only once the server has paid that many chests today.
    drawn.state = ++place <= daily.counter && daily.gift_list.of(chest) ? Chest::received : Chest::unavailable;
    // A received chest stays received; any other opens up once enough tasks are done. With 6
    // finished, a chest for 6 is available and one for 8 is not.
    if (drawn.state == Chest::unavailable && chest <= finished) drawn.state = Chest::available;
    drawn.img->set_picture(chest_picture(drawn.state));
    // Repeated after each change of picture, so that the chest keeps its width in every state.
    drawn.img->scale_to_width(_H * 0.075);
    const bool glows = drawn.state == Chest::available;
    drawn.anim->set_visible(glows);
    if (glows) {
      drawn.anim->play();
    } else {
      drawn.anim->stop();
    }
  }
}

// Takes the count from the caller and does not read it from the daily state, so a refresh() alone
// does not move the bar.
void svcEventCenter::DailyTab::check_progress(int finished) {
  // On a bar 820 wide, 4 finished tasks give 328. More than 10 are held at the full width, and
  // none leaves a width of 1, never 0.
  filler_->set_width(std::max(1.0, bar_width_ * std::min(finished, full_bar) / full_bar));
  for (auto& [chest, drawn] : chests_) {
    // The light goes first and the picture second, so the chest ends up above its own glow.
    drawn.anim->to_front();
    drawn.img->to_front();
  }
}

// Gives the picture and amount of the first resource in the chest's reward. It is empty when no
// reward has been stored for the chest, and both callers then draw none.
std::optional<std::pair<std::string, Amount>> svcEventCenter::DailyTab::reward_of(int chest) const {
  const Resources* reward = window_.daily_gift.get(chest);
  if (!reward || reward->empty()) return std::nullopt;
  // A chest's gold and rubies show as the shop's packs, anything else as the resource itself.
  const auto& [key, amount] = *reward->begin();
  const std::string picture = key == "gold"   ? "store/gold15000.png"
                              : key == "ruby" ? "store/ruby_pack_40.png"
                                              : "raw/" + key + ".png";
  return std::pair{picture, amount};
}

// Removing the old popup first means that at most one is open. With close set, that removal is all
// the call does.
void svcEventCenter::DailyTab::show_gift_info(int chest, bool close) {
  popup_->remove();
  if (close) return;
  const DrawnChest& drawn = chests_.at(chest);
  const double width = _H * 0.21;
  const double height = _H * 0.16;
  // Keeps the whole popup on screen with a margin of 3 percent. With a screen 1000 wide and a
  // popup of 400, the middle stays between 230 and 770, so a chest at 100 gets its popup at 230.
  const double x = std::clamp(drawn.img->x(), width / 2 + _W * 0.03, FULL_W - width / 2 - _W * 0.03);
  popup_ = gr_->add_group({.x = x, .y = drawn.img->y() + _H * 0.13, .name = "chest_popup"});
  popup_->add_image("interface/tasks/tasks_panel_gift.png", {.width = width, .height = height})->swallow_touches();
  if (const auto reward = reward_of(chest)) {
    popup_->add_image(reward->first, {.x = -width * 0.2, .y = -height * 0.2, .fit_width = height * 0.36});
    // Beside its icon the amount stands alone; the "x" comes with the reward that floats up from the opened chest.
    popup_->add_text(ci_norm(reward->second), {.font = font_dig, .size = _H * 0.022, .color = colors::gold},
                     {.x = width * 0.16, .y = -height * 0.2});
  }
  const std::string& received = game.TEXTS("event_center.received");
  // A received chest shows a caption where the button would be, so it cannot be requested again
  // from here.
  if (drawn.state == Chest::received) {
    popup_->add_text(received, {.font = font_title, .size = _H * 0.022, .color = colors::gold}, {.y = height * 0.22});
    return;
  }
  const auto button = popup_->add<Button>({.picture = "interface/tasks/tasks_button.png",
                                           .pressed_picture = "interface/tasks/tasks_button_hit.png",
                                           .size = Size{width * 0.8, height * 0.34},
                                           .label = game.TEXTS("event_center.receive"),
                                           .label_style = {.font = font_title, .size = _H * 0.02, .color = white},
                                           .on_press = [this] { game.sound.click(); },
                                           .on_release =
                                               [this, chest] {
                                                 if (!window_.order_click) return;
                                                 window_.get_gift_from_server(chest);
                                                 // Closes the popup without waiting for the server.
                                                 // The popup holds the very button whose callback is
                                                 // running, so this comes last.
                                                 show_gift_info(chest, true);
                                               }},
                                          {.y = height * 0.22, .name = "receive"});
  // A chest that is not yet earned still shows the button, dimmed and disabled, along with the
  // reward to come.
  button->set_enabled(drawn.state == Chest::available);
  if (drawn.state != Chest::available) button->set_alpha(0.5);
}

// Hides the chest and its light while a one-time opening animation plays in the same place.
void svcEventCenter::DailyTab::open_chest(int chest) {
  DrawnChest& drawn = chests_.at(chest);
  drawn.anim->stop();
  drawn.anim->set_visible(false);
  drawn.img->set_visible(false);
  const auto opening = game.libANIMATION.play(gr_, "chest_tasks_open",
                                              {.x = drawn.img->x(), .y = drawn.img->y(), .fit_width = _H * 0.11}, 1);
  opening->on_end([this, chest, opening] {
    opening->remove();
    // Needed before refresh_gifts(), which changes the picture and the light but never makes the
    // chest itself visible again.
    chests_.at(chest).img->set_visible(true);
    refresh_gifts();
    anim_res(chest);
  });
}

void svcEventCenter::DailyTab::anim_res(int chest, bool clear) {
  // Only one reward floats at a time. With clear set, the call just takes the current one away.
  floating_->remove();
  if (clear) return;
  const auto reward = reward_of(chest);
  if (!reward) return;
  const DrawnChest& drawn = chests_.at(chest);
  // Drawn in a layer of the scene and not in the tab's own group, so it does not go away with the
  // tab; that is what the clear call is for.
  floating_ =
      game.SCENES.layer(Layer::amounts)->add_group({.x = drawn.img->x(), .y = drawn.img->y(), .name = "chest_reward"});
  floating_->add_image(reward->first, {.fit_width = _H * 0.06});
  floating_->add_text(times(ci_norm(reward->second)), {.font = font_dig, .size = _H * 0.024, .color = colors::gold},
                      {.y = _H * 0.045});
  floating_->tween({.time = 1800, .y = drawn.img->y() - _H * 0.08});
  // The fade starts after 1000 ms and lasts 800, so it ends together with the rise of 1800 ms, and
  // the group is removed at that point.
  floating_->tween({.time = 800, .delay = 1000, .alpha = 0, .on_complete = [this] { floating_->remove(); }});
}

}  // namespace brisolt
