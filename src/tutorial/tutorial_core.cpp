#include "tutorial/tutorial_core.h"

#include <cmath>

#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/widgets/scroll_view.h"
#include "panels/svc_res.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/rules/progress.h"
#include "tutorial/town_tutorial.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/dimmer.h"
#include "ui/kit/mirror.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

/// The chapters whose steps this client draws. The digits of the others read as done.
constexpr int taught_chapters[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30, 31, 32};

bool taught(int position) {
  for (const int chapter : taught_chapters)
    if (chapter == position) return true;
  return false;
}

/// A push whose reply has not come by then counts as lost, so that the next one may go.
constexpr Millis push_patience = 15'000;
constexpr Millis fade_time = 300;
constexpr double touch_through = 0.005;  ///< The alpha of a surface that is not seen and yet takes touches.
/// The skip button's strip lets the town show through.
constexpr double strip_alpha = 0.7;

std::optional<std::string> progress_in(const Reply& reply) {
  const auto hash = read_as<std::string>(reply.json["tutorial"]["hash"]);
  if (!hash) return std::nullopt;
  return progress::from_server(*hash);
}

}  // namespace

TutorialCore::TutorialCore(Game& owner)
    : Component(owner),
      overlay_scope_(owner.engine.scheduler),
      button_scope_(owner.engine.scheduler),
      push_scope_(owner.engine.scheduler) {}

// Progress.

void TutorialCore::_set_tutorial(const LoadStep& step) {
  game.api.cgi_perform(game.cgi.users.get_tutorial, [this, step](const Reply& reply) {
    if (!reply.succeeded()) {
      if (reply.ok()) toast_error(game, "error_data_tutorial");
      return call(step.failed);
    }
    // Only an empty record means a new account. Taking a garbled one for that would wipe the progress on the server.
    const Json stored = reply.json["tutorial"];
    new_user = (stored.is_object() || stored.is_list()) && stored.size() == 0;
    auto progress = new_user ? progress::new_player() : progress_in(reply);
    // A copy that is not all digits is ignored, and the string of the player's file stays.
    if (!progress) progress = game.CONFIG.itutorial;
    if (!progress) return call(step.failed);

    game.CONFIG.itutorial = progress;
    if (new_user) set_string_to_server();
    call(step.success);
  });
}

int TutorialCore::get_bit(int position) const {
  if (!taught(position)) return done;
  if (!game.CONFIG.itutorial) return 0;
  return progress::digit_at(*game.CONFIG.itutorial, position).value_or(0);
}

void TutorialCore::set_bit(int position, int value, bool push) {
  if (!game.CONFIG.itutorial) return;
  const std::string changed = progress::with_digit(*game.CONFIG.itutorial, position, value);
  if (changed == *game.CONFIG.itutorial) return;
  game.CONFIG.itutorial = changed;
  if (push) set_string_to_server();
  game.DATA.save();
}

void TutorialCore::set_string_to_server() {
  if (!game.CONFIG.itutorial) return;
  pushes_.push_back(*game.CONFIG.itutorial);
  if (!pushing_) push_next();
}

void TutorialCore::push_next() {
  if (pushes_.empty()) return;
  pushing_ = true;
  push_scope_.restart();
  const std::string sent = pushes_.front();
  const auto finish = [this] {
    push_scope_.restart();
    pushes_.pop_front();
    pushing_ = false;
    push_next();
  };
  push_scope_.after(push_patience, finish);

  Request request = game.cgi.users.set_tutorial;
  request.url = sent;
  const Lifetime this_push = push_scope_.lifetime();
  game.api.cgi_perform(request, [this, sent, this_push, finish](const Reply& reply) {
    if (!this_push.alive()) return;
    if (reply.ok() && !reply.succeeded()) toast_error(game, "error_data_tutorial");
    // A digit written since the string left is newer than the server's answer to it.
    if (reply.succeeded() && game.CONFIG.itutorial == sent)
      if (const auto progress = progress_in(reply)) game.CONFIG.itutorial = progress;
    // The push that ends the map's lessons brings the first chest, for the chest's lesson.
    if (reply.succeeded() && reply.json["items"]) game.CONFIG.items.update(reply.json["items"]);
    finish();
  });
}

// The overlay.

bool TutorialCore::queue(Action call) {
  if (!fading_out_) return false;
  queued_.push_back(std::move(call));
  return true;
}

void TutorialCore::check_open_box(const Box& p) {
  if (queue([this, p] { check_open_box(p); })) return;
  PARAMS = p;
  if (!GR) return show_box(p);
  GR->to_front();
  if (!faded_) return;
  faded_ = false;
  GR->tween({.time = fade_time, .alpha = 1, .tag = "visible_tutor", .on_complete = p.event});
}

void TutorialCore::show_box(const Box& p) {
  if (queue([this, p] { show_box(p); })) return;
  if (showed) return;
  showed = true;
  faded_ = false;
  overlay_scope_.restart();
  GR = game.SCENES.layer(Layer::tutorial)->add_group({.name = "tutorial"});

  const double bar = _H * 0.125;
  const auto add_bar = [&](double y, Point anchor) {
    const auto line =
        GR->add_rect({FULL_W, bar}, {.fill = black}, {.x = FULL_W / 2, .y = y, .anchor = anchor, .alpha = 0});
    line->tween({.time = fade_time, .alpha = 1, .tag = "black_line"});
    line->swallow_touches();
    return line;
  };
  if (p.black_line_up) GUI.black_line_up = add_bar(0, anchor::top);
  if (p.black_line_down) GUI.black_line_down = add_bar(FULL_H, anchor::bottom);

  const bool up = p.pos == TutorialBox::Side::up;
  // A box at the bottom stands on the screen's lower edge, and its words hang from its top, clear of a lower inset.
  const Size box{FULL_W, _H * box_share};
  const double from = up ? -box.height / 2 : FULL_H + box.height / 2;
  const double to = up ? box_top(p) + box.height / 2 : FULL_H - box.height / 2;
  GUI.bg = GR->add_image("interface/light_panel.png",
                         {.x = FULL_W / 2, .y = from, .width = box.width, .height = box.height, .alpha = 0});
  GUI.bg->tween({.time = 300, .delay = 300, .y = to, .alpha = 1, .tag = "tutor_text_box"});

  GUI.scroll = GR->add<ScrollView>({.size = box, .friction = 0.6, .scroll_bars = false}, {.x = FULL_W / 2, .y = from});
  GUI.scroll->tween({.time = 300, .delay = 100, .y = to, .tag = "tutor_text_box"});
  const TextStyle style{.size = std::round(_H * 0.02),
                        .color = rgb(0x5A2A0A),
                        .width = box.width * 0.85,
                        .align = Mirror(game).align(Align::left)};
  GUI.write = GUI.scroll->content()->add_text(
      "", style, {.x = box.width / 2, .y = FULL_H * 0.018, .anchor = anchor::top, .alpha = 0});
  GUI.write->tween({.time = 500, .delay = 450, .alpha = 1, .tag = "tutor_text_box"});
}

double TutorialCore::box_top(const Box& p) const {
  // Just below the top inset, over the top panel; the skip button stands over everything, the box too, below the
  // words' lines.
  if (!p.top) return SAFE_Y;
  // A step that keeps what it speaks of in sight says where its box begins, which would bring the button onto the
  // first line: then the box begins below the button.
  const double below_skip = GR_BTN && GUI_BTN.rect_skip ? GUI_BTN.rect_skip->screen_bounds().bottom : 0;
  return std::max(*p.top, below_skip);
}

void TutorialCore::write_text(const std::string& text, bool is_anim) {
  if (queue([this, text, is_anim] { write_text(text, is_anim); })) return;
  start_poll_.cancel();
  text_ = text;
  start_poll_ = overlay_scope_.every(10, [this, is_anim] {
    if (!GR || GUI.write->alpha() < 0.3) return;
    start_poll_.cancel();
    stop_typing();
    GUI.skip->remove();
    typed_ = 0;
    GUI.write->set_text("");
    if (is_anim) {
      start_typing();
    } else {
      typed_ = utf8::length(text_);
      GUI.write->set_text(text_);
    }
    lay_box_zone(!is_anim);
  });
}

void TutorialCore::start_typing() {
  const std::u32string characters = utf8::decode(text_);
  typewriter_ = overlay_scope_.every(20, [this, characters] {
    if (typed_ >= characters.size()) return stop_typing();
    ++typed_;
    GUI.write->set_text(utf8::encode(std::u32string_view(characters).substr(0, typed_)));
  });
}

void TutorialCore::stop_typing() { typewriter_.cancel(); }

void TutorialCore::lay_box_zone(bool first_release_acts) {
  box_taps_ = 0;
  box_armed_ = true;
  box_acts_at_first_ = first_release_acts;
  const Bounds place = GUI.bg->bounds();
  GUI.skip = GR->add_rect(place.size(), {.fill = white},
                          {.x = place.center().x, .y = place.center().y, .alpha = touch_through});
  GUI.skip->on_touch([this](const Touch& touch) {
    on_box_touch(touch);
    return true;
  });
  check_layer();
}

void TutorialCore::on_box_touch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::began: GUI.skip->take_focus(touch.finger); return;
    case TouchPhase::moved:
      // A finger that travels reads the text further down, and is no tap.
      if (std::abs(touch.travel().x) > 5 || std::abs(touch.travel().y) > 5) {
        GUI.skip->release_focus(touch.finger);
        GUI.scroll->take_over(touch);
      }
      return;
    case TouchPhase::cancelled: return;
    case TouchPhase::ended: break;
  }
  GUI.skip->release_focus(touch.finger);
  const bool whole = typed_ >= utf8::length(text_);
  box_taps_ = whole || box_acts_at_first_ ? 2 : box_taps_ + 1;
  if (box_taps_ == 1) {
    stop_typing();
    typed_ = utf8::length(text_);
    GUI.write->set_text(text_);
    return;
  }
  if (!box_armed_) return;
  box_armed_ = false;
  if (!PARAMS.noskip) run_step_action();
}

void TutorialCore::run_step_action() {
  // The ring and the box share one action, and it runs once.
  ring_armed_ = false;
  box_armed_ = false;
  const Action action = std::exchange(global_event, {});
  call(action);
}

void TutorialCore::set_step_action(Action action) {
  if (queue([this, action] { set_step_action(action); })) return;
  global_event = std::move(action);
}

void TutorialCore::create_capture_zone(const Zone& p) {
  if (queue([this, p] { create_capture_zone(p); })) return;
  if (!GR) return;
  remove_capture_zone();
  GUI.black = add_dimmer(game, GR, {.hole = {p.x, p.y}, .scale = {p.xScale, p.yScale}});
  GUI.black->set_alpha(0);
  GUI.black->tween({.time = 500, .delay = p.delay, .alpha = 0.6, .tag = "tutor_capture_zone"});
  GUI.block_screen =
      GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.anchor = anchor::top_left, .alpha = touch_through});
  GUI.block_screen->swallow_touches();
  check_layer();
}

void TutorialCore::create_fire_zone(const Fire& p) {
  if (queue([this, p] { create_fire_zone(p); })) return;
  remove_fire_zone();
  global_event = p.event;
  const Handle<Group> parent = p.gr ? p.gr : GR;
  if (!parent) return;
  GUI.fire = game.libANIMATION.play(parent, "tutorial_circle",
                                    {.x = p.x, .y = p.y, .scale = {p.xScale, p.yScale}, .alpha = 0});
  GUI.fire->set_hit_testable(true);
  GUI.fire->tween({.time = 500, .delay = p.delay, .alpha = 1, .tag = "tutor_fire_zone"});
  if (p.anim) apply(GUI.fire, *p.anim);
  ring_armed_ = true;
  GUI.fire->on_touch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::began && ring_armed_) {
      ring_armed_ = false;
      run_step_action();
    }
    return true;
  });
  check_layer();
}

void TutorialCore::create_arrow(const Arrow& p) {
  if (queue([this, p] { create_arrow(p); })) return;
  if (!GR) return;
  remove_fire_arrow();
  const double y = p.y + (p.arrow_down ? 1 : -1) * arrow_lift();
  GUI.arrow = game.libANIMATION.play(
      GR, "arm", {.x = p.x, .y = y, .scale = {p.xScale, p.yScale}, .rotation = p.rotation, .alpha = 0});
  GUI.arrow->tween({.time = 500, .delay = p.delay, .alpha = 1, .tag = "tutor_arrow"});
  if (p.anim) apply(GUI.arrow, *p.anim);
  check_layer();
}

void TutorialCore::apply(const Handle<>& node, const Anim& anim) {
  node->tween({.time = anim.time,
               .delay = anim.delay,
               .x = anim.x,
               .y = anim.y,
               .passes = anim.reflect ? endless : 1,
               .reflect = anim.reflect,
               .tag = "anim_zone_tutorial"});
}

void TutorialCore::remove_capture_zone() {
  GUI.black->remove();
  GUI.block_screen->remove();
}

void TutorialCore::remove_fire_zone() {
  GUI.fire->remove();
  ring_armed_ = false;
}

void TutorialCore::remove_fire_arrow() { GUI.arrow->remove(); }

void TutorialCore::check_layer() {
  if (GR) {
    // Words and the place to tap them lie above the darkness and what blocks the screen, and a step's catcher above
    // them all.
    for (const Handle<>& node : {Handle<>(GUI.bg), Handle<>(GUI.scroll), Handle<>(GUI.skip), Handle<>(GUI.catcher)})
      node->to_front();
    GR->to_front();
    // The skip button's question comes before the step, which waits out of sight until the box has closed.
    GR->set_visible(!asking_);
  }
  GR_BTN->to_front();
}

void TutorialCore::no_visible(const Hide& p) {
  if (!GR || faded_ || fading_out_) return;
  faded_ = true;
  GR->tween({.time = fade_time, .alpha = touch_through, .tag = "visible_tutor", .on_complete = p.event});
}

void TutorialCore::hide(const Hide& p) {
  if (!showed) return;
  on_hidden_.push_back(p.event);
  if (fading_out_) return;
  fading_out_ = true;
  GR->tween({.time = fade_time, .alpha = 0, .tag = "hide_tutor", .on_complete = [this] { tear_down(); }});
}

void TutorialCore::tear_down() {
  stop_typing();
  overlay_scope_.restart();
  GR->remove();
  GR = {};
  GUI = {};
  showed = false;
  faded_ = false;
  fading_out_ = false;
  box_armed_ = false;
  ring_armed_ = false;
  global_event = {};

  // What waited for the fade goes first: the events read the progress afresh and have the last word.
  auto waiting = std::move(queued_);
  queued_.clear();
  for (const auto& step : waiting) call(step);
  auto events = std::move(on_hidden_);
  on_hidden_.clear();
  for (const auto& event : events) call(event);
}

// The skip button.

void TutorialCore::skip_tutorial() {
  if (GR_BTN) return;
  // A strip under the player's portrait in the top panel, which slides in from the left edge.
  const auto& frame = game.SCENES.get<svcRes>().GUI.frame;
  if (!frame) return;
  const double width = frame->shown_width() * 1.1;
  const double height = width * 0.45;
  // The portrait's place in the panel, which stands below the top inset; on a tablet the strip keeps nearer to it.
  const double y = frame->y() + frame->shown_height() + height * (IS_IPAD ? 0.7 : 0.55) + (IS_IPAD ? 0 : SAFE_Y);
  button_scope_.restart();
  GR_BTN = game.SCENES.layer(Layer::tutorial)->add_group({.name = "tutorial_skip"});
  GUI_BTN.rect_skip = GR_BTN->add_image("interface/tutorial_skip.png",
                                        {.x = 0, .y = y, .width = width, .height = height, .alpha = strip_alpha});
  const Language language = game.lang();
  const double size_share = language == Language::international ? 0.35 : language == Language::far ? 0.295 : 0.33;
  // Written from the left in every language, as the strip comes from the left.
  GUI_BTN.txt_skip =
      GR_BTN->add_text(game.TEXTS("itutorial.skip_tutorial.title"),
                       {.size = std::round(height * size_share), .color = white, .width = width, .align = Align::left},
                       {.x = 0, .y = y});
  GUI_BTN.rect_skip->tween({.time = 500, .delay = 100, .x = width * 0.6, .tag = "tutor_skip"});
  GUI_BTN.txt_skip->tween({.time = 500, .delay = 100, .x = width * 0.7, .tag = "tutor_skip"});

  GUI_BTN.rect_skip->on_touch([this](const Touch& touch) {
    const auto pressed = [this](bool down) {
      GUI_BTN.rect_skip->set_alpha(down ? 0.5 : strip_alpha);
      GUI_BTN.txt_skip->set_alpha(down ? 0.5 : 1);
    };
    if (touch.phase == TouchPhase::began) {
      pressed(true);
      game.sound.click();
      GUI_BTN.rect_skip->take_focus(touch.finger);
    } else if (touch.phase == TouchPhase::moved) {
      if (std::abs(touch.travel().y) > _H * 0.05 || std::abs(touch.travel().x) > _H * 0.05) {
        pressed(false);
        GUI_BTN.rect_skip->release_focus(touch.finger);
      }
    } else if (GUI_BTN.rect_skip->has_focus(touch.finger)) {
      pressed(false);
      GUI_BTN.rect_skip->release_focus(touch.finger);
      confirm_skip();
    }
    return true;
  });
  check_layer();
}

void TutorialCore::confirm_skip() {
  const auto answer = [this](int line) { return game.TEXTS("army_msg.teleport", line); };
  const auto skip = [this] {
    game.CONFIG.itutorial = progress::skipped();
    set_string_to_server();
    game.DATA.save();
    // Once the box has closed; the overlay's own timers may be gone by then, as a chapter hides its step.
    button_scope_.after(0, [this] { game.townTUTORIAL.check_events(); });
  };
  // The chapters keep the boxes' buttons locked, but for this one.
  game.townTUTORIAL.free_the_box(true);
  game.SCENES.show<svcMessage>({.title = game.TEXTS("itutorial.skip_tutorial.title"),
                                .text = game.TEXTS("itutorial.skip_tutorial.msg"),
                                .btn = {{"yes", answer(2), skip}, {"no", answer(3)}},
                                .y = true});
  asking_ = game.SCENES.is_showed(Scene::MSG);
  check_layer();
  // However the box closes, by a button or by the back key, the step comes back.
  button_scope_.every(100, [this] {
    if (!asking_ || game.SCENES.is_showed(Scene::MSG)) return;
    asking_ = false;
    game.townTUTORIAL.free_the_box(false);
    check_layer();
  });
}

void TutorialCore::hide_skip_tutorial(Action then) {
  // The overlay goes with the button, and then what follows: also when none is up.
  const auto hide_and_go_on = [this, then = std::move(then)] {
    if (showed) return hide({then});
    call(then);
  };
  if (!GR_BTN) return hide_and_go_on();
  const double width = GUI_BTN.rect_skip->shown_width();
  for (const Handle<>& node : {Handle<>(GUI_BTN.rect_skip), Handle<>(GUI_BTN.txt_skip)})
    node->tween({.time = 500, .delay = 100, .x = -width, .alpha = 0.6, .tag = "tutor_skip"});
  button_scope_.after(600, [this, hide_and_go_on] {
    GR_BTN->remove();
    GR_BTN = {};
    GUI_BTN = {};
    hide_and_go_on();
  });
}

void TutorialCore::clear() {
  game.townTUTORIAL.clear();
  game.mapTUTORIAL.clear();
  game.chestTUTORIAL.clear();
  overlay_scope_.restart();
  button_scope_.restart();
  push_scope_.restart();
  GR->remove();
  GR_BTN->remove();
  GR = {};
  GR_BTN = {};
  GUI = {};
  GUI_BTN = {};
  showed = faded_ = fading_out_ = box_armed_ = ring_armed_ = asking_ = false;
  global_event = {};
  queued_.clear();
  on_hidden_.clear();
  pushes_.clear();
  pushing_ = false;
  new_user = false;
}

}  // namespace brisolt
