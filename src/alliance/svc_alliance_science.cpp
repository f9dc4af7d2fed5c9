/*
 * Shows an alliance's sciences in a scrolling list under a header of totals, with windows for
 * studying, donating and the donors' table. record_ feeds it all: show() copies it in, update()
 * merges a reply into it and refreshes the header and the rows, and tick() redraws a running study
 * each second and re-reads the record when its time is up. While a window is open GUI.window is
 * set, which makes usable() false and greys the buttons behind it, so windows are opened and
 * closed through open_window() and close_window(). Replies check that their opening is still alive
 * before they touch the screen.
 */
#include "alliance/svc_alliance_science.h"

#include <algorithm>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "engine/engine.h"
#include "engine/time/scheduler.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_res.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Size bar_size{1000, 150};
constexpr Color grey_text = rgb(0x9a9a9a);
constexpr Color short_red = rgb(0xff4a3a);
// The tweens are started under these tags so that hide() can cancel them without keeping a handle
// to each.
constexpr std::string_view reward_tag = "as_reward_anim";
constexpr std::string_view shine_tag = "as_progress_anim";
constexpr double fill_width = 300;  ///< Of a running row's bar.

std::string science_text(const std::string& key) { return "obj_alliance_science." + key; }

}  // namespace

// Builds the whole screen for one opening. The order matters: lines_ must be complete before the
// rows are made from it, and the labels and rows must exist before update() fills them.
void svcAllianceScience::show(const Params& params) {
  record_ = params;
  // The count and the handle of the last opening's shine are dropped, or a leftover handle would
  // keep a new shine from starting.
  shine_count_ = 0;
  GUI.shine = {};
  lines_.clear();
  // A branch gives one caption line with the id 0, followed by its sciences. The lines keep
  // pointers to the branches, so these must live as long as lines_ does.
  for (const ScienceBranch& branch : science_branches()) {
    lines_.push_back({&branch, 0, branch.caption});
    for (const auto& [id, name] : branch.sciences) {
      // A science that the record doesn't list gets no row; one listed at level 0 does.
      if (record_.science.get(id)) lines_.push_back({&branch, id, name});
    }
  }
  GR->add_image("interface/alliance/battlelog_background.jpg",
                {.x = centerX, .y = centerY, .width = FULL_W, .height = FULL_H})
      ->swallow_touches();
  const double scale = Pane::full_screen_scale(game);
  const double title = _H * 0.07;
  const Pane header(game, GR->add_group({.x = centerX, .y = SAFE_Y + title + 130 * scale, .scale = scale}));
  draw_header(header);

  // The header is 260 design pixels high and starts right below the title, so the list begins 10
  // below its edge. The list's height is what remains down to the top of the description panel.
  const double list_top = SAFE_Y + title + 270 * scale;
  const double about_height = 220 * scale;
  const auto view = game.scrollView.create({.gr = GR,
                                            .width = _W,
                                            .height = FULL_H - SAFE_Y - list_top - about_height,
                                            .x = centerX,
                                            .top = list_top,
                                            .friction = 0.6});
  GUI.list = view;
  // A row takes 150 * 1.08 = 162 design pixels, which leaves a gap of 12 between the bars. The
  // drawing function is called again at each redraw, so it reads the current state and keeps
  // nothing from the last drawing.
  rows_.emplace(view, bar_size.height * 1.08 * scale, lines_.size(),
                [this, scale](const Handle<Group>& row, std::size_t i) {
                  row->set_scale(scale);
                  draw_line(row, lines_.at(i));
                });

  const Pane about(game, GR->add_group({.x = centerX, .y = FULL_H - SAFE_Y - about_height / 2, .scale = scale}));
  about.image("interface/alliance/red_background2.jpg", {.width = 1080, .height = 220})->swallow_touches();
  GUI.about_name = about.label("", {.y = -70, .size = 38, .color = colors::gold, .font = font_title});
  GUI.about = about.paragraph("", {.y = 25, .size = 32, .room = 980}, 130);

  add_frame({.title = game.TEXTS(science_text("science_title")), .hide_bg_frame = true});
  // Fills the labels that were made empty above, from the record as it was passed in.
  update();
  scope.every(1000, [this] { tick(); });
}

// The tweens' completions work on the screen's nodes, so they are cancelled with it. Forgetting
// the window matters for the next opening: a handle left over would make usable() false and grey
// its buttons.
void svcAllianceScience::hide() {
  game.engine.scheduler.cancel_tweens(reward_tag);
  game.engine.scheduler.cancel_tweens(shine_tag);
  rows_.reset();
  GUI.window = {};
}

// The comparison is made at each call, so joining or leaving an alliance is noticed at the next
// redraw.
bool svcAllianceScience::foreign() const { return record_.guild_id != game.CONFIG.alliance.id; }

DurationWords svcAllianceScience::words() const {
  return {game.TEXTS("word_reduction.second"), game.TEXTS("word_reduction.minut"), game.TEXTS("word_reduction.hour"),
          game.TEXTS("word_reduction.day")};
}

// The condition for the buttons that spend or ask on behalf of the alliance: it must be the
// viewer's own, and no window may lie over the screen.
bool svcAllianceScience::usable() const { return !foreign() && !GUI.window; }

// Whether the button is enabled is settled when it is drawn: a disabled one gets the pressed
// picture, a grey caption and no handler. A change of state therefore needs a new button, which is
// why the header and the rows are redrawn.
Handle<Image> svcAllianceScience::add_button(const Pane& pane, const ButtonLook& look, bool enabled, Action action) {
  const auto button = pane.image(enabled ? look.picture : look.pressed,
                                 {.width = look.size.width, .height = look.size.height, .name = look.name});
  // The caption lies over the picture, so it is left out of hit testing for the touch to reach the
  // button.
  pane.label(look.caption, {.size = look.caption_size,
                            .color = enabled ? white : grey_text,
                            .room = look.size.width - 20,
                            .font = font_title})
      ->set_hit_testable(false);
  if (!enabled) return button;
  // Only a row's study button lets the list take a drag; the others act wherever the finger lifts.
  on_press(game, button,
           {.action = std::move(action),
            .sound = look.sound,
            .pressed_alpha = 1,
            .on_look = [button, picture = look.picture,
                        pressed = look.pressed](bool down) { button->set_picture(down ? pressed : picture); },
            .slop = look.in_list ? 5.0 / Pane::design_height : 1});
  return button;
}

void svcAllianceScience::draw_header(const Pane& pane) {
  pane.image("interface/alliance/upper_bar.jpg", {.width = 1080, .height = 260});
  pane.image("interface/alliance/red_background.jpg", {.x = -242, .y = -62, .width = 560, .height = 112});
  pane.label(record_.guild_name.empty() ? " " : Mirror(game).figure(record_.guild_name),
             {.x = -500, .y = -90, .size = 38, .color = colors::gold, .room = 560, .align = Align::left});
  GUI.level = pane.label("", {.x = -500, .y = -35, .size = 34, .align = Align::left});
  pane.image("interface/vip/progress_bar_dark.png", {.x = -250, .y = 20, .width = 500, .height = 34});
  // The fill lies in the groove of the bar, as the points bar of the VIP window does.
  GUI.bar = pane.image("interface/vip/progress_bar_light.png",
                       {.x = -493, .y = 20, .width = 486, .height = 24, .anchor = anchor::left});
  GUI.exp = pane.label("", {.x = -250, .y = 70, .size = 28, .room = 480});
  pane.image("interface/alliance/cpoints.png", {.x = -470, .y = 115, .fit_height = 44});
  GUI.points = pane.label("", {.x = -440, .y = 115, .size = 32, .align = Align::left});
  pane.image("interface/alliance/upoints.png", {.x = -200, .y = 115, .fit_height = 44});
  GUI.upoints = pane.label("", {.x = -170, .y = 115, .size = 32, .align = Align::left});

  // The buttons have a group of their own, so that draw_header_buttons() can clear them without
  // losing the labels around them.
  GUI.header_buttons = pane.part().group;
  GUI.aviable = pane.label("", {.x = 390, .y = 50, .size = 28, .room = 260});
}

// Called by update() and open_window(), whenever usable() may have changed; the old buttons are
// thrown away and made anew.
void svcAllianceScience::draw_header_buttons() {
  GUI.header_buttons->clear();
  const Pane pane(game, GUI.header_buttons);
  add_button(pane.part({.x = 200, .y = -30}),
             {.name = "donors",
              .picture = "interface/alliance/btn_orange.png",
              .size = {200, 90},
              .caption = game.TEXTS("playerInfo.btn.info")},
             usable(), [this] { ask_donors(); });
  add_button(pane.part({.x = 420, .y = -30}),
             {.name = "contribute",
              .picture = "offers/green_btn.png",
              .size = {220, 90},
              .caption = game.TEXTS(science_text("to_contribute"))},
             usable(), [this] { ask_donation(); });
}

// Without a reply it only redraws from the record as it stands, as show() and close_window() need.
void svcAllianceScience::update(const Json* reply) {
  if (reply) merge(*reply, record_);
  GUI.level->set_text(game.TEXTS("_lvl.capt") + std::to_string(record_.level));
  // The bar shows the way from this level's start to its end: with exp0 1000, exp1 3000 and exp
  // 1500 the share is 0.25. When the two bounds are equal the share is 1, which also avoids
  // dividing by zero.
  const double span = static_cast<double>(record_.exp1 - record_.exp0);
  const double share = span > 0 ? static_cast<double>(record_.exp - record_.exp0) / span : 1;
  // The fill is anchored at its left end, so scaling moves its right one. The lower bound keeps a
  // sliver visible at the start of a level, and the upper keeps the fill inside its groove.
  GUI.bar->set_scale_x(std::clamp(share, 0.02, 1.0));
  GUI.exp->set_text(game.TEXTS("_lvl.exp") + fraction(ci_norm(record_.exp), ci_norm(record_.exp1)));
  GUI.points->set_text(ci_norm_dots(record_.points));
  GUI.upoints->set_text(ci_norm_dots(record_.upoints));
  GUI.aviable->set_text(game.TEXTS(science_text("aviable")) + ": " + std::to_string(record_.aviable));
  draw_header_buttons();
  rows_->redraw();
}

// Draws a caption or a science into a row's group. All positions are design pixels from the row's
// middle, as the group is already scaled.
void svcAllianceScience::draw_line(const Handle<Group>& row, const Line& line) {
  const Pane pane(game, row);
  // The id 0 marks a branch's caption, which has no touch handler and so can't be selected.
  if (line.id == 0) {
    pane.image("interface/polosa_gor1.png", {.y = -40, .width = 1000});
    pane.label(game.TEXTS(science_text(std::string(line.name))),
               {.y = 10, .size = 42, .color = colors::gold, .font = font_title});
    pane.image("interface/polosa_gor1.png", {.y = 60, .width = 1000});
    return;
  }
  const auto panel =
      pane.image("interface/alliance/science_bar.jpg",
                 {.width = bar_size.width, .height = bar_size.height, .name = "science_" + std::to_string(line.id)});
  // The whole bar selects the science. The small slop lets a drag that starts on a row go to the
  // list instead of counting as a press.
  on_press(game, panel,
           {.action = [this, line] { select(line); },
            .sound = "ui/click2.mp3",
            .pressed_alpha = 1,
            .slop = 5.0 / Pane::design_height});
  pane.image("interface/alliance/" + std::string(line.branch->icon) + ".png", {.x = -430, .fit_height = 110});
  if (selected_ == line.id) pane.image("interface/alliance/select.png", {.x = -430, .fit_height = 130});
  const std::string key(line.name);
  pane.label(game.TEXTS(science_text(key + ".name")),
             {.x = -350, .y = -35, .size = 34, .room = 420, .align = Align::left});
  const int level = record_.science.of(line.id);
  const Pane badge = pane.part({.x = 130, .y = -35});
  badge.image("interface/alliance/level_bkg.png", {.fit_height = 56});
  badge.label(game.TEXTS("_lvl.capt") + std::to_string(level), {.size = 28, .room = 120});

  const ScienceState state = science_state(record_, line.id);
  // In this state the row ends with the name and level, without stars, time or button.
  if (state == ScienceState::none) return;
  // A running study has its progress bar where the stars would be, so they are left out for it.
  if (state != ScienceState::in_process) {
    // At level 3 the first three stars are lit. They stand 60 apart from -320 on, that is 30 right
    // of the name's left edge.
    for (int star = 1; star <= science_top_level; ++star) {
      pane.image(star <= level ? "interface/alliance/star_on.png" : "interface/alliance/star_off.png",
                 {.x = -350 + 60 * (star - 0.5), .y = 30, .fit_height = 48});
    }
  }
  const Pane area = pane.part({.x = 370});
  if (state == ScienceState::full) {
    area.label(game.TEXTS(science_text("studied")), {.size = 34, .color = colors::gold, .room = 220});
    return;
  }
  if (state == ScienceState::in_process) {
    // What remains is worked out from the record's end time at each drawing, so no counter has to
    // be kept in step.
    const Seconds left = record_.time - game.now();
    const Seconds total = record_.sc_time.get(line.id) ? *record_.sc_time.get(line.id) : unknown_study_time;
    // With 900 of 3600 seconds left the fill is 0.75 of the bar. The clamp covers a time already
    // past, which would give more than 1, and a remainder longer than the total, which would give
    // less than 0.
    const double done =
        total > 0 ? std::clamp(1 - static_cast<double>(left) / static_cast<double>(total), 0.0, 1.0) : 1;
    pane.image("interface/alliance/progress_bar.jpg", {.x = -200, .y = 30, .width = fill_width, .height = 30});
    // Anchored at -350, the left end of the bar, which is 300 wide about -200, so the fill grows
    // from there.
    pane.image("interface/alliance/progress_bar_act.jpg",
               {.x = -350, .y = 30, .width = fill_width * done, .height = 26, .anchor = anchor::left});
    // Every third drawing of a fill past a fifth of its bar, while none runs.
    if (done > 0.2 && !GUI.shine) {
      if (shine_count_ > 1) {
        shine(pane, done);
        shine_count_ = 0;
      } else {
        ++shine_count_;
      }
    }
    area.label(game.TEXTS(science_text("left")), {.y = -25, .size = 30, .room = 220});
    // Between the end of the study and the reply that confirms it the remainder is negative; it is
    // shown as zero.
    area.label(study_duration(std::max<Seconds>(left, 0), words()),
               {.y = 20, .size = 30, .color = colors::gold, .room = 220});
    return;
  }
  // The button is live only if the science can be started now, the alliance is the viewer's own
  // and no window is open; otherwise it is drawn greyed.
  add_button(area.part({.y = -20}),
             {.name = "study_" + std::to_string(line.id),
              .picture = "interface/alliance/btn_bir.png",
              .size = {200, 80},
              .caption = game.TEXTS(science_text("study")),
              .in_list = true},
             state == ScienceState::enable && usable(), [this, id = line.id] { ask_study(id); });
  // A science without a time in the record is shown with the same fallback that the progress bar
  // uses.
  const Seconds time = record_.sc_time.get(line.id) ? *record_.sc_time.get(line.id) : unknown_study_time;
  area.label(game.TEXTS("svc_bonus.time") + " " + study_duration(time, words()), {.y = 45, .size = 24, .room = 230});
}

void svcAllianceScience::shine(const Pane& row, double done) {
  // In the list's own content, so that the rows' redrawing every second leaves it running.
  const double scale = row.group->scale().x;
  // The ends are turned from the row's measures into the content's. With the row at x = 540, scale
  // 1, no mirroring and done = 0.5, the shine runs from 190 to 340.
  const Point at = row.group->position();
  const double from = at.x + row.mirrored({.x = -350}).x * scale;
  const double to = at.x + row.mirrored({.x = -350 + fill_width * done}).x * scale;
  const auto picture = GUI.list->content()->add_image(
      "interface/alliance/progress_anim.png",
      {.x = from, .y = at.y + 30 * scale, .fit_height = 26 * scale, .alpha = 0, .name = "shine"});
  GUI.shine = picture;
  const std::string tag(shine_tag);
  // The time grows with the distance, so the speed is the same for any fill: half a bar, 150
  // design pixels, takes 1000 ms.
  const Millis run = static_cast<Millis>(2000 * done);
  // Three tweens in a chain: appear, run along the fill, fade out. All carry the tag, so
  // cancelling it stops the chain at whichever stage it has reached.
  picture->tween({.time = 50, .alpha = 0.99, .tag = tag, .on_complete = [this, picture, to, run, tag] {
                    picture->tween({.time = run, .x = to, .tag = tag, .on_complete = [this, picture, tag] {
                                      picture->tween(
                                          {.time = 50, .alpha = 0, .tag = tag, .on_complete = [this, picture] {
                                             picture->remove();
                                             // The handle is cleared only if it still names this
                                             // picture, so that a newer shine isn't forgotten.
                                             // While it is set, draw_line() starts no other.
                                             if (GUI.shine == picture) GUI.shine = {};
                                           }});
                                    }});
                  }});
}

// Puts the science's texts into the panel at the bottom and redraws the rows, which moves the
// selection mark to the new one.
void svcAllianceScience::select(const Line& line) {
  selected_ = line.id;
  const std::string key(line.name);
  GUI.about_name->set_text(game.TEXTS(science_text(key + ".name")));
  GUI.about->set_text(game.TEXTS(science_text(key + ".description")));
  rows_->redraw();
}

void svcAllianceScience::tick() {
  // Only the running study's row counts down: one that has a row and is not yet fully studied.
  const bool has_row = std::ranges::find(lines_, record_.queue, &Line::id) != lines_.end();
  // A queue of 0 means that no study is running, and then the second passes without any redrawing.
  if (record_.queue == 0 || !has_row || science_state(record_, record_.queue) != ScienceState::in_process) return;
  // The last second, with nothing left, still counts as running; the record is asked for again
  // from the next one on.
  if (record_.time - game.now() >= 0) return rows_->redraw();
  // The study has ended: one re-read a tick until the record says so.
  Request request = game.cgi.clan.get_science_info;
  // The record's own alliance is named, so the countdown also ends properly on another alliance's
  // screen.
  request.body["clan_id"] = record_.guild_id;
  // A failed reply shows no message, as the next tick asks again while the study still stands as
  // running.
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    if (opening.alive() && reply.succeeded()) update(&reply.json);
  });
}

// Opens an empty window and returns its pane for the caller to fill. An earlier window is closed
// first, since its handles to prices and buttons would otherwise mix with the new ones.
Pane svcAllianceScience::open_window(Size size, const std::string& caption, const std::string& panel_picture) {
  close_window();
  GUI.window = GR->add_group();
  // A touch beside the panel falls on the veil and closes the window; the panel's picture swallows
  // its own touches, so that one inside doesn't.
  const auto veil = GUI.window->add_rect({FULL_W, FULL_H}, {.fill = rgb(0x000000, 0.6)}, {.x = centerX, .y = centerY});
  on_touch_down(veil, [this] { close_window(); });
  const Pane panel = Pane::window(game, GUI.window, size);
  GUI.panel = panel.group;
  panel.image(panel_picture, {.width = size.width, .height = size.height})->swallow_touches();
  panel.label(
      caption,
      {.y = -size.height / 2 + 70, .size = 40, .color = colors::gold, .room = size.width - 180, .font = font_title});
  on_press(game,
           panel.image("interface/mail/btn_del.png",
                       {.x = size.width / 2 - 60, .y = -size.height / 2 + 60, .name = "window_close"}),
           {.action = [this] { close_window(); }});
  // The screen's buttons take their disabled look while a window is open.
  draw_header_buttons();
  rows_->redraw();
  return panel;
}

// Does nothing when no window is open, so callers need not ask first.
void svcAllianceScience::close_window() {
  if (!GUI.window) return;
  GUI.window->remove();
  // The handles are emptied before update(), which redraws the buttons: usable() must see that the
  // window is gone. An empty window_aviable also tells check_donation() that there is nothing to
  // refresh.
  GUI.window = {};
  GUI.panel = {};
  GUI.prices.clear();
  GUI.price_buttons.clear();
  GUI.price_marks.clear();
  GUI.window_aviable = {};
  update();
}

// The cost isn't in the record, so it is fetched before the window opens. A reply without a cost
// is treated like a failed one.
void svcAllianceScience::ask_study(int id) {
  Request request = game.cgi.clan.get_config_learn;
  request.uri += std::to_string(id);
  game.api.cgi_perform(request, [this, id, opening = opening()](const Reply& reply) {
    const auto cost = reply.get<StudyCost>("cost");
    if (!reply.succeeded() || !cost) return toast_error(game, "connect");
    if (opening.alive()) show_study(id, *cost);
  });
}

// The title names the level that the study leads to: at level 2 it shows 3.
void svcAllianceScience::show_study(int id, const StudyCost& cost) {
  const auto found = std::ranges::find(lines_, id, &Line::id);
  const std::string key = found == lines_.end() ? "" : std::string(found->name);
  const Pane panel = open_window({860, 620}, game.TEXTS(science_text(key + ".name")) + " " + game.TEXTS("_lvl.capt") +
                                                 std::to_string(record_.science.of(id) + 1));
  // Having exactly the cost is enough. The answer colours the points red when they fall short and
  // decides whether the study button works.
  const bool affordable = cost.points <= record_.points;
  panel.label(game.TEXTS(science_text("required")) + ":", {.x = -40, .y = -120, .size = 34, .align = Align::right});
  panel.image("interface/alliance/cpoints.png", {.y = -120, .fit_height = 48});
  // The points, then the cost at a space's width, whatever their length: "150 / 200" left to right in either
  // direction. Persian lays the line out from the icon leftwards, so there the cost comes first from the icon.
  const Pane::Words have{.x = 40, .y = -120, .size = 34, .color = affordable ? white : short_red, .align = Align::left};
  const Pane::Words needed{.x = 40, .y = -120, .size = 34, .align = Align::left};
  const std::string points = std::to_string(record_.points);
  const std::string costs = "/ " + std::to_string(cost.points);
  const bool far = game.right_to_left();
  const auto beside_icon = panel.label(far ? costs : points, far ? needed : have);
  // Whichever text comes second starts 10 past the first: if that is 60 wide, at 40 + 60 + 10 =
  // 110. The colour stays with the points in either order.
  Pane::Words following = far ? have : needed;
  following.x += beside_icon->shown_width() + 10;
  panel.label(far ? points : costs, following);
  panel.label(game.TEXTS("svc_bonus.time") + " " + study_duration(cost.time, words()), {.y = -40, .size = 32});
  panel.label("EXP " + signed_figure("+", std::to_string(cost.add_exp)), {.y = 30, .size = 32, .color = colors::gold});

  add_button(panel.part({.x = -190, .y = 190}),
             {.name = "study_cancel",
              .picture = "interface/gift/btn_normal.png",
              .size = {300, 100},
              .caption = game.TEXTS("obj_alliance.btn_cancel"),
              .caption_size = 32,
              .pressed = "interface/gift/btn_hit.png"},
             true, [this] { close_window(); });
  add_button(panel.part({.x = 190, .y = 190}),
             {.name = "study_go",
              .picture = "interface/alliance/btn_bir.png",
              .size = {300, 100},
              .caption = game.TEXTS(science_text("study")),
              .caption_size = 32},
             affordable, [this, id] {
               Request request = game.cgi.clan.set_learn;
               request.uri += std::to_string(id);
               game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
                 // No answer at all gives the connection message. When the server has answered
                 // with a refusal, the missing permission alone is named, and the window stays
                 // open.
                 if (!reply.ok()) return toast_error(game, "connect");
                 constexpr int no_permission = 17;
                 if (!reply.succeeded()) {
                   if (reply.error() == no_permission) toast_error(game, "permission");
                   return;
                 }
                 if (!opening.alive()) return;
                 // close_window() redraws from the record as it was; the reply with the started
                 // study is merged right after it.
                 close_window();
                 update(&reply.json);
               });
             });
}

// The prices are fetched at each opening of the window, so it shows the current ones.
void svcAllianceScience::ask_donation() {
  game.api.cgi_perform(game.cgi.clan.get_config_don, [this, opening = opening()](const Reply& reply) {
    const auto options = reply.get<std::vector<DonationOption>>("cost");
    if (!reply.succeeded() || !options) return toast_error(game, "connect");
    if (opening.alive()) show_donation(*options);
  });
}

// The window is opened first, because open_window() empties the lists of prices, buttons and marks
// that the loop below fills.
void svcAllianceScience::show_donation(const std::vector<DonationOption>& options) {
  const Pane panel = open_window({980, 700}, game.TEXTS(science_text("to_contribute")));
  // The handlers keep an option's index and read it from here, so options_ and donating_ must have
  // the same length and order as the blocks drawn.
  options_ = options;
  donating_.assign(options.size(), false);
  for (std::size_t i = 0; i < options.size(); ++i) {
    const DonationOption& option = options[i];
    // The columns are placed about the second option: the first three stand at -300, 0 and 300.
    const Pane block = panel.part({.x = (static_cast<double>(i) - 1) * 300, .y = 0});
    const auto price = block.part({.y = -60}).group;
    GUI.prices.push_back(price);
    const Pane price_pane(game, price);
    const auto button = price_pane.image("offers/green_btn.png",
                                         {.width = 260, .height = 96, .name = "donate_" + std::to_string(i + 1)});
    GUI.price_buttons.push_back(button);
    // Two marks are added per option, the coin and then the amount, so option i has the marks 2i
    // and 2i + 1; check_donation() counts on that order. They let touches through to the button
    // under them.
    for (const Handle<>& mark :
         {Handle<>(price_pane.image(std::string("raw/") + option.currency() + ".png", {.x = -70, .fit_height = 50})),
          Handle<>(price_pane.label(ci_norm(option.price()), {.x = 25, .size = 34, .room = 150}))}) {
      mark->set_hit_testable(false);
      GUI.price_marks.push_back(mark);
    }
    // It gives as the finger lifts, without a click; the donation's own sound follows the reply.
    on_press(
        game, button,
        {.action = [this, i] { donate(i, options_.at(i)); },
         .enabled = [this, i] { return may_donate(options_.at(i)) && !donating_.at(i); },
         .sound = "",
         .pressed_alpha = 1,
         .on_look =
             [button](bool down) { button->set_picture(down ? "offers/green_btn_down.png" : "offers/green_btn.png"); },
         .slop = 1});
    block.image("interface/alliance/upoints.png", {.x = -60, .y = 50, .fit_height = 44});
    block.label(signed_figure("+", std::to_string(option.upoints)),
                {.x = -20, .y = 50, .size = 30, .align = Align::left});
    block.image("interface/alliance/cpoints.png", {.x = -60, .y = 110, .fit_height = 44});
    block.label(signed_figure("+", std::to_string(option.points)),
                {.x = -20, .y = 110, .size = 30, .align = Align::left});
  }
  GUI.window_aviable = panel.label("", {.y = 270, .size = 32});
  // The buttons were all drawn in their enabled look; this sets the number of donations left and
  // corrects the pictures.
  check_donation();
}

// Brings the donation window up to date with the record and the player's resources. The other
// windows leave window_aviable empty, so for them it returns at once.
void svcAllianceScience::check_donation() {
  if (!GUI.window_aviable) return;
  GUI.window_aviable->set_text(game.TEXTS(science_text("aviable")) + ": " + std::to_string(record_.aviable));
  for (std::size_t i = 0; i < GUI.prices.size() && i < options_.size(); ++i) {
    const bool may = may_donate(options_[i]);
    GUI.price_buttons[i]->set_picture(may ? "offers/green_btn.png" : "offers/green_btn_down.png");
    // The coin and the amount go grey; the button takes its disabled picture.
    for (std::size_t mark = 2 * i; mark < 2 * i + 2 && mark < GUI.price_marks.size(); ++mark) {
      set_grey(GUI.price_marks[mark], may);
    }
  }
}

bool svcAllianceScience::may_donate(const DonationOption& option) const {
  // Both limits must allow it: donations left in the record, and enough of the option's own
  // currency. A balance equal to the price will do.
  return record_.aviable > 0 && game.CONFIG.res.of(option.currency()) >= option.price();
}

void svcAllianceScience::donate(std::size_t number, const DonationOption& option) {
  // The flag keeps a second touch on the same option from sending twice while its reply is
  // awaited; other options have flags of their own.
  if (!may_donate(option) || donating_.at(number)) return;
  donating_[number] = true;
  Request request = game.cgi.clan.set_donate;
  // The server counts the options from one, so the first block, number 0, sends 1.
  request.uri += std::to_string(number + 1);
  game.api.cgi_perform(request, [this, number, option, opening = opening()](const Reply& reply) {
    // The flag is released before the result is looked at, so that a refusal doesn't leave the
    // option locked. The bound is checked because a window opened meanwhile may have brought a
    // shorter list.
    if (opening.alive() && number < donating_.size()) donating_[number] = false;
    if (!reply.succeeded()) {
      constexpr int no_donations_left = 30;
      if (reply.error() == no_donations_left) toast_error(game, "max_aviable");
      return;
    }
    // The multiplier may be missing from the reply; the points then fly out as for 1.
    const auto coef = reply.get<int>("coef");
    game.sound.play({.file = std::string(donation_sound(coef))});
    game.LOG.dispatch({.action = "alliance", .result = "donate", .target = "science"});
    // The donation has been made even if the screen was closed meanwhile, so the sound, the log
    // and the resources come before the check of the opening.
    game.SCENES.get<svcRes>().update(reply.value<Resources>("resources"));
    if (!opening.alive()) return;
    update(&reply.json);  // Its resources and multiplier are no science fields, and stay out of the record.
    // Follows update(), as it reads the number of donations left from the merged record.
    check_donation();
    fly_out(number, option, coef.value_or(1));
  });
}

void svcAllianceScience::fly_out(std::size_t number, const DonationOption& option, int coef) {
  // The window may have been closed while the reply was on its way, and then there is no panel to
  // fly from.
  if (!GUI.panel) return;
  // Each line flies out 0.2 of the screen's height above its own in the option's block, and rises another 0.1.
  const double scale = GUI.panel->scale().y;
  // Positions in the panel are scaled with it, so a share of the screen's height is divided by the
  // scale to keep its size on the screen.
  const Pane panel(game, GUI.panel);
  const Pane pane =
      panel.part({.x = (static_cast<double>(number) - 1) * 300, .y = -_H * 0.2 / scale, .name = "fly_out"});
  // A multiplier of 1 isn't shown. With 3, an option of 10 points gives a caption for 3 and a
  // figure of +30.
  if (coef > 1)
    pane.label(times(std::to_string(coef)), {.y = -60, .size = 56, .color = colors::gold, .font = font_title});
  pane.image("interface/alliance/upoints.png", {.x = -60, .y = 50, .fit_height = 44});
  pane.label(signed_figure("+", std::to_string(option.upoints * coef)),
             {.x = -20, .y = 50, .size = 34, .align = Align::left});
  pane.image("interface/alliance/cpoints.png", {.x = -60, .y = 110, .fit_height = 44});
  pane.label(signed_figure("+", std::to_string(option.points * coef)),
             {.x = -20, .y = 110, .size = 34, .align = Align::left});
  const Handle<Group> group = pane.group;
  // The figures pass over the window for a second and must not catch touches meant for the price
  // buttons.
  group->set_hit_testable(false);
  group->tween({.time = 1000,
                .y = group->y() - _H * 0.1 / scale,
                .alpha = 0,
                .tag = std::string(reward_tag),
                .on_complete = [group] { group->remove(); }});
}

// The request names no alliance; the button that leads here works only on the player's own.
void svcAllianceScience::ask_donors() {
  game.api.cgi_perform(game.cgi.clan.get_info, [this, opening = opening()](const Reply& reply) {
    if (!reply.succeeded()) return toast_error(game, "connect");
    if (!opening.alive()) return;
    // This week's and the previous week's deposits arrive as two tables by name, and donor_rows()
    // makes one list of them. A table missing from the reply must not stop the window, so no error
    // is raised for it here.
    const auto rows =
        donor_rows(reply.value<Table<std::string, Amount>>("week"), reply.value<Table<std::string, Amount>>("prev"));
    const Size size{980, 1200};
    const Pane panel =
        open_window(size, game.TEXTS(science_text("deposit_statistics")), "interface/alliance/info_pnl.jpg");
    // The columns follow from this width: their middles are at -270, 45 and 315.
    constexpr double width = 900;
    // The middles of 40, 30 and 30 per cent of the rows' width.
    const std::array<double, 3> columns{-width * 0.3, width * 0.05, width * 0.35};
    const std::array<const char*, 3> headings{"name", "week", "prev"};
    for (std::size_t c = 0; c < columns.size(); ++c) {
      panel.label(game.TEXTS(science_text("table_info_colum"), headings[c]),
                  {.x = columns[c], .y = -470, .size = 30, .color = colors::gold, .room = 280});
    }
    panel.image("interface/alliance/line_yellow.jpg", {.y = -430, .width = width, .height = 4});
    const auto view = game.scrollView.create({.gr = panel.group, .width = width, .height = 820, .x = 0, .y = 20});
    constexpr double row_height = 70;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // A row's middle is at 450, half the content's width, so the column offsets of the headings
      // fit the rows too. The first row lies at y = 35 and the second at 105.
      const Pane row(game, view->content()->add_group({.x = 450, .y = row_height * (static_cast<double>(i) + 0.5)}));
      row.image("interface/alliance/info_strip.jpg",
                {.width = 900, .height = row_height - 4, .alpha = i % 2 == 0 ? 1 : 0.4});
      row.label(rows[i].name, {.x = columns[0], .size = 30, .room = 340});
      row.label(std::to_string(rows[i].week), {.x = columns[1], .size = 30, .room = 260});
      row.label(std::to_string(rows[i].prev), {.x = columns[2], .size = 30, .room = 260});
    }
    // Twelve rows make 840, just more than the view's 820, so up to eleven fit without scrolling.
    view->set_scroll_size({width, row_height * static_cast<double>(rows.size())});
    // The lines between the columns, over the rows.
    for (const double x : {-width * 0.1, width * 0.2}) {
      // The lines stand at -90 and 180, where the columns meet. They lie over the list, so they
      // are kept out of hit testing for drags to reach it.
      panel.image("interface/alliance/line_yellow.jpg", {.x = x, .y = -25, .width = 4, .height = 910})
          ->set_hit_testable(false);
    }
  });
}

}  // namespace brisolt
