/*
 * Draws the special tasks inside the tasks window: a scroll view with two sections, tasks in hand
 * above and completed ones below, each made of a header, a fold button and its rows. A refresh
 * throws the content away, builds both sections from the config lists and then runs a layout step
 * that gives sections and rows their heights. Folding runs only that layout step, so rows are
 * hidden and moved but not rebuilt. The fold flags and the list of reward buttons belong to the
 * window, so a fold outlasts a refresh. Both sections must be drawn before the layout step, which
 * uses their handles.
 */
#include <algorithm>

#include "core/game.h"
#include "core/helpers/look_ups.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/reference.h"
#include "data/db_tasks.h"
#include "data/texts.h"
#include "economy/rewards/tasks_window_tabs.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "tutorial/svc_tutorial.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_scroll.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr double list_top = 0.155;
constexpr double header_height = 0.056;
// Read both where a row is drawn and where rows are stacked, so a change here keeps the two in
// step.
constexpr double row_height = 0.158;
/// Past this share of the step the progress is written light, on the filled part of the bar.
constexpr double light_share = 2.0 / 3.0;
/// Of what is written on the parchment of a row.
constexpr Color ink = rgb(0x3a2414);

}  // namespace

// Builds only what stays for the tab's lifetime, the dividing line and the scroll view. The list
// is empty until refresh() runs, and clear_tab() leaves both in place because it empties just the
// scroll content.
svcEventCenter::SpecialTab::SpecialTab(Game& owner, svcEventCenter& window, Handle<Group> gr)
    : Component(owner), window_(window), gr_(std::move(gr)) {
  // The list gets 0.975 - 0.155 = 0.82 of _H. The scroll view is placed by its middle, hence the
  // half height added to its y below.
  const double height = _H * (0.975 - list_top);
  gr_->add_image("interface/tasks/tasks_line.png",
                 {.x = centerX, .y = SAFE_Y + _H * list_top, .width = _W * 0.94, .height = _H * 0.006});
  scroll_ = game.scrollView.create({.gr = gr_,
                                    .width = _W * 0.96,
                                    .height = height,
                                    .x = centerX,
                                    .y = SAFE_Y + _H * list_top + _H * 0.004 + height / 2,
                                    .sHeight = height});
}

// Drops the nodes together with everything that refers to them: the section handles and the reward
// buttons that draw_row() put into ANIM_OBJ. Afterwards the sections have no group or toggle, so
// check_minimize() may run again only once both are redrawn.
void svcEventCenter::SpecialTab::clear_tab() {
  scroll_->content()->clear();
  active_ = {};
  complete_ = {};
  window_.ANIM_OBJ.clear();
}

// The layout comes last because draw_row() leaves its rows without a y, and the lower section's
// place depends on how many rows the upper one got.
void svcEventCenter::SpecialTab::refresh() {
  clear_tab();
  draw_section(active_, true);
  draw_section(complete_, false);
  check_minimize();
}

// The group sits at the middle of the scroll width, so x inside it counts from the centre, while y
// counts down from the header's top edge at 0.
void svcEventCenter::SpecialTab::draw_section(Section& section, bool active) {
  const Mirror mirror(game);
  const double width = scroll_->width();
  section.gr = scroll_->content()->add_group({.x = width / 2});
  section.header_height = _H * header_height;
  const auto header =
      section.gr->add_image(active ? "interface/tasks/task_bar_active.jpg" : "interface/tasks/task_bar_done.jpg",
                            {.y = section.header_height / 2, .width = width * 0.98, .height = section.header_height});
  header->set_scale({mirror.offset(header->scale().x), header->scale().y});
  section.gr->add_text(
      game.TEXTS(active ? "event_center.active" : "event_center.complete"),
      {.font = font_title, .size = _H * 0.024, .color = colors::gold},
      {.x = mirror.offset(-width * 0.44), .y = section.header_height / 2, .anchor = mirror.anchor(anchor::left)});
  section.toggle =
      section.gr->add_image("interface/tasks/open_close_btn.png", {.x = mirror.offset(width * 0.43),
                                                                   .y = section.header_height / 2,
                                                                   .fit_width = _H * 0.04,
                                                                   .name = active ? "fold_active" : "fold_complete"});
  // The callback captures the flag that picks the section and looks up the window's fold state
  // when pressed. A true value there means unfolded. Nothing is redrawn, as check_minimize()
  // derives the whole layout from the flags.
  window_.press(section.toggle, [this, active] {
    game.sound.click();
    bool& unfolded = active ? window_.minimize.active : window_.minimize.complete;
    unfolded = !unfolded;
    check_minimize();
  });

  const auto& list = active ? game.CONFIG.tasks.special.task_list : game.CONFIG.tasks.special.task_cmpt;
  int number = 0;
  for (const SpecialTask& task : list) {
    // A task without a definition is passed over before the count goes up, so row numbers run from
    // 1 without gaps. The test also guards draw_row(), which dereferences the definition
    // unchecked.
    if (TASKS().special.get(task.id)) draw_row(section, task, ++number, active);
  }
}

// Needs a task whose definition exists. Everything is placed around the row's own centre, with y
// from about -height / 2 to height / 2, and check_minimize() later moves the row as a whole.
void svcEventCenter::SpecialTab::draw_row(Section& section, const SpecialTask& task, int number, bool active) {
  const Mirror mirror(game);
  const TaskDefinition& def = *TASKS().special.get(task.id);
  const double width = scroll_->width() * 0.96;
  const double height = _H * row_height;
  // The tutorial points at the rows of the active section by these names.
  const std::string prefix = (active ? "" : "cmpt_") + std::to_string(number) + "_";
  const Handle<Group> row = section.gr->add_group();
  section.rows.push_back(row);
  // Turns a share of the row's width into an offset from its centre: 0 is the starting edge, 0.5
  // the middle, and 0.86 gives 0.36 of the width towards the far side.
  const auto at = [&](double share) { return mirror.offset(width * (share - 0.5)); };

  row->add_image("interface/alliance/frame_description.png",
                 {.width = width, .height = height * 0.94, .name = prefix + "bg"});
  row->add_image(def.icon,
                 {.x = at(0.1), .fit_width = height * 0.6, .fit_height = height * 0.6, .name = prefix + "icon"});
  // Matters only in the active section. A completed task gets the "cmpt" mark whatever its
  // progress says.
  const bool finished = task.p >= def.step;
  const std::string state = !active ? "cmpt" : finished ? "rwrd" : "actv";
  row->add_image("interface/tasks/" + state + ".png", {.x = at(0.1) - mirror.offset(height * 0.1),
                                                       .y = height * 0.27,
                                                       .fit_width = height * 0.28,
                                                       .name = prefix + "state"});
  row->add_text(game.TEXTS(def.title_key), {.font = font_title, .size = _H * 0.022, .color = ink},
                {.x = at(0.2), .y = -height * 0.3, .anchor = mirror.anchor(anchor::left), .name = prefix + "title"})
      ->shrink_to_fit({width * 0.56, height * 0.3});

  // Progress may run past the step, so it is capped for the bar and the text: 7 of 5 shows as 5 of
  // 5.
  const Amount done = std::min(task.p, def.step);
  const double bar_width = width * 0.44;
  // The x of the track's middle: it starts at share 0.2 and is 0.44 wide, so the middle falls at
  // 0.42. The progress text is centred on the same point.
  const double bar_left = at(0.2) + mirror.offset(bar_width / 2);
  row->add_image("interface/tasks/progress_track.png", {.x = bar_left,
                                                        .y = -height * 0.02,
                                                        .width = bar_width,
                                                        .height = height * 0.17,
                                                        .name = prefix + "bg_progress"});
  // Without progress there is no filler at all. As done never exceeds the step, a positive done
  // also means a positive step, so the division below cannot be by zero. The product starts as a
  // double, which keeps the fraction: 5 of 10 fills half of the inner width.
  if (done > 0) {
    row->add_image("interface/parade/replace_units_progress_line2.png",
                   {.x = at(0.2) + mirror.offset(width * 0.006),
                    .y = -height * 0.02,
                    .width = (bar_width - width * 0.012) * done / def.step,
                    .height = height * 0.11,
                    .anchor = mirror.anchor(anchor::left),
                    .name = prefix + "progress"});
  }
  // With a step of 10 the limit is about 6.67, so 6 is still written in gold and 7 in white.
  const bool light = done >= def.step * light_share;
  row->add_text(game.TEXTS("event_center.progress") + ": " + fraction(std::to_string(done), std::to_string(def.step)),
                {.font = font_dig, .size = _H * 0.017, .color = light ? white : colors::gold},
                {.x = bar_left, .y = -height * 0.02, .name = prefix + "t_progress"});
  draw_rewards(row, def, prefix);

  const Size button{width * 0.2, height * 0.36};
  // The right end of the row holds one of four things: the "ended" text for a completed task, the
  // receive button for a finished one, the help button for an unfinished one that names a help
  // page, or nothing. A finished task therefore offers no help.
  if (!active) {
    row->add_text("[" + game.TEXTS("event_center.ended") + "]", {.font = font_title, .size = _H * 0.02, .color = ink},
                  {.x = at(0.86), .name = prefix + "t_btn"})
        ->shrink_to_fit({width * 0.24, height * 0.3});
  } else if (finished) {
    const auto take = row->add<Button>({.picture = "interface/tasks/btn_reward_normal.png",
                                        .pressed_picture = "interface/tasks/btn_reward_hit.png",
                                        .size = button,
                                        .label = game.TEXTS("event_center.receive"),
                                        .label_style = {.font = font_title, .size = _H * 0.019, .color = white},
                                        .on_press = [this] { game.sound.click(); },
                                        .on_release =
                                            [this, id = def.id, gift = def.gift_id] {
                                              // The flag is read at release, not when the row is
                                              // drawn, so the window can hold back the claim while
                                              // the button stays on screen. The id and gift are
                                              // copied into the callback because it outlives this
                                              // call's references.
                                              if (window_.order_click) window_.get_gift_special(id, gift);
                                            }},
                                       {.x = at(0.86), .name = prefix + "btn"});
    // Only receive buttons go into this list; clear_tab() empties it when their rows go.
    window_.ANIM_OBJ.push_back(take);
  } else if (!def.help.empty()) {
    row->add<Button>({.picture = "interface/tasks/tasks_button.png",
                      .pressed_picture = "interface/tasks/tasks_button_hit.png",
                      .size = button,
                      .label = game.TEXTS("event_center.help"),
                      .label_style = {.font = font_title, .size = _H * 0.019, .color = white},
                      .on_press = [this] { game.sound.click(); },
                      .on_release =
                          [this, page = def.help] {
                            if (window_.order_click) game.SCENES.show(&svcTutorial::create_page, page);
                          }},
                     {.x = at(0.86), .name = prefix + "btn"});
  }
}

// Gathers the gift's resources first and its items after them, then draws the first three. An item
// for which no look is found is left out before the counting, so it takes up no place. A gift id
// without a record leaves the line empty.
void svcEventCenter::SpecialTab::draw_rewards(const Handle<Group>& row, const TaskDefinition& def,
                                              const std::string& prefix) {
  const Mirror mirror(game);
  const double width = scroll_->width() * 0.96;
  const double height = _H * row_height;
  std::vector<std::pair<std::string, Amount>> rewards;
  if (const GiftRow* gift = game.REFERENCE.gifts.get(def.gift_id)) {
    for (const auto& [key, amount] : gift->resources) rewards.emplace_back("raw/" + key + ".png", amount);
    for (const auto& [item, count] : gift->items) {
      if (const auto look = search_item(game.TEXTS, item)) rewards.emplace_back(look->image, count);
    }
  }
  int number = 0;
  for (const auto& [picture, amount] : rewards) {
    if (number == 3) break;
    // Uses the count from zero, giving shares 0.23, 0.43 and 0.63 of the row. The count then goes
    // up, so the names end in 1, 2 and 3.
    const double x = mirror.offset(width * (0.23 - 0.5) + width * 0.2 * number);
    ++number;
    row->add_image(picture, {.x = x,
                             .y = height * 0.27,
                             .fit_width = height * 0.24,
                             .fit_height = height * 0.24,
                             .name = prefix + "rw_" + std::to_string(number)});
    row->add_text(times(ci_norm(amount)), {.font = font_dig, .size = _H * 0.017, .color = ink},
                  {.x = x + mirror.offset(height * 0.15),
                   .y = height * 0.27,
                   .anchor = mirror.anchor(anchor::left),
                   .name = prefix + "rw_count_" + std::to_string(number)});
  }
}

// Stacks the sections from the top, each starting where the one before ends. It sets every value
// from the flags and row counts instead of adjusting old ones, so it can be called repeatedly. If
// _H were 1000, an unfolded upper section with two rows would take 56 + 2 * 158 = 372, and the
// lower one would start there; folded, it would start at 56.
void svcEventCenter::SpecialTab::check_minimize() {
  double y = 0;
  for (Section* section : {&active_, &complete_}) {
    const bool unfolded = section == &active_ ? window_.minimize.active : window_.minimize.complete;
    section->gr->set_y(y);
    section->toggle->set_visible(!section->rows.empty());
    // The picture is flipped upside down while unfolded. Taking the absolute value first stops
    // repeated calls from flipping it back.
    section->toggle->set_scale(
        {section->toggle->scale().x, std::abs(section->toggle->scale().y) * (unfolded ? -1 : 1)});
    y += section->header_height;
    // Rows are placed by their middle, so the first one lies half a row below the header.
    double row_y = section->header_height + _H * row_height / 2;
    for (const Handle<Group>& row : section->rows) {
      row->set_visible(unfolded);
      row->set_y(row_y);
      row_y += _H * row_height;
    }
    // Hidden rows keep a position but add no height, so a folded section takes up just its header.
    if (unfolded) y += _H * row_height * static_cast<double>(section->rows.size());
  }
  scroll_->set_scroll_size({scroll_->width(), y + _H * 0.02});
}

}  // namespace brisolt
