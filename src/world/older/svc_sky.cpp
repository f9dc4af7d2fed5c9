/*
 * Plays the passing effects over the older map: a bonus figure, clouds, an eagle and snow, with a
 * wind that decides where the clouds come from. bind_to() hands the screen its hooks and starts
 * the wind. Clouds and eagle each have an order flag that is true while a new flight may start; a
 * flight takes it, and its last tween or clearSky() gives it back. Snow goes from start_snow()
 * through stop_snow() to end_snow(), with `work_snow_` and `is_stop_snow_` marking the stage.
 */
#include "world/older/svc_sky.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/game.h"
#include "core/helpers/number_texts.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text.h"
#include "engine/time/scheduler.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"
#include "world/rules/lib_world.h"
#include "world/rules/older_field.h"

namespace brisolt {
namespace {

// Tweens are cancelled by tag, and two tags let the snow stop without halting the clouds, the
// eagle or the bonus.
constexpr const char* transition_sky = "transition_sky";
constexpr const char* tr_snow_sky = "tr_snow_sky";

/// Where an eagle's flight begins and ends, from the middle of the screen's cell, and how it is turned.
struct BirdPath {
  Point from;
  Point to;
  double rotation = 0;
};
// Each path begins a full width or height to one side of the centre and ends as far on the other,
// so the eagle crosses the centre halfway.
std::array<BirdPath, 4> bird_paths(double w, double h) {
  return {BirdPath{{0, h}, {0, -h}, 0}, BirdPath{{0, -h}, {0, h}, 0}, BirdPath{{-w, 0}, {w, 0}, 90},
          BirdPath{{w, 0}, {-w, 0}, 90}};
}

// Before a position has been stored, the sky is placed around cell 1, 1.
CellPos screen_cell(const Game& game) { return game.CONFIG.pos.value_or(CellPos{1, 1}); }

}  // namespace

svcSky::svcSky(Game& owner) : Component(owner) {}

svcSky::~svcSky() = default;

void svcSky::bind_to(svcMain::Companions& screen) {
  // The sky comes into use with the first screen that it is bound to; from then on the wind turns for the life of the
  // program, at a pace drawn once.
  if (!wind_.running()) wind_ = scope.every(static_cast<Millis>(draw(settings_.wind)) * 1000, [this] { turn_wind(); });
  // The hooks capture `this`, so the sky has to live as long as the screen may call them.
  screen.clear_sky = [this] { clearSky(); };
  screen.snow_falls = [this] { return work_snow_; };
  screen.snow_stops = [this] { return is_stop_snow_; };
  screen.start_snow = [this] { start_snow(); };
  screen.stop_snow = [this] { stop_snow(); };
  screen.sky_to_front = [this] { to_front(); };
  screen.snow_period = [this] { return std::pair{settings_.hitchTime.from, settings_.hitchTime.to}; };
}

int svcSky::draw(Range range) const { return game.engine.random.between(range.from, range.to); }

void svcSky::turn_wind() {
  // A random direction from 1 to 4 is drawn if the settings ask for it; otherwise 0 is passed and
  // the turn follows from the present direction.
  dirWind_ = older_wind_turn(dirWind_, settings_.rndWindDir ? game.engine.random.between(1, 4) : 0);
}

void svcSky::getBonus() {
  // The group doubles as the busy mark: while one bonus is on screen, a further call does nothing.
  if (bGroup_) return;
  Random& random = game.engine.random;
  const std::string resource = random.pick(settings_.res);
  const int amount = draw(settings_.countRes);

  bGroup_ = game.SCENES.layer(Layer::screens)->add_group({.x = _W / 2, .y = _H / 2, .name = "older_sky_bonus"});
  bGroup_->add_image(fmt::format("raw/{}.png", resource), {.scale = _H * 0.00045});
  bGroup_->add_text(signed_figure("+", std::to_string(amount)),
                    {.font = font_dig, .size = _H * 0.039, .color = rgb(0xff8000)}, {.x = _H * 0.054});
  // The size depends on the screen's area in millions: 1080 by 1920 gives about 2.07, which is
  // below 3, so `c` is 1440. The group then grows from 0.288 to 1.584 and settles at 1.296.
  const double c = _W * _H / 1'000'000 < 3 ? 0.75 * _H : _H / 3;
  bGroup_->set_scale(c * 0.0002);
  bGroup_->tween({.time = 200, .scale = c * 0.0011, .tag = transition_sky, .on_complete = [this, c] {
                    bGroup_->tween(
                        {.time = 200, .scale = c * 0.0009, .tag = transition_sky, .on_complete = [this] {
                           bGroup_->tween(
                               {.time = 1500, .y = 0, .alpha = 0, .tag = transition_sky, .on_complete = [this] {
                                  // The last of the three chained tweens clears the handle, which
                                  // allows the next bonus.
                                  bGroup_->remove();
                                  bGroup_ = {};
                                }});
                         }});
                  }});

  // Only the panel's figures change: the player's resources stay what the server said.
  Resources shown = game.CONFIG.res;
  shown[resource] += amount;
  if (companions_.update_top_panel) companions_.update_top_panel(shown);
}

void svcSky::showCloud() {
  const Handle<Group> map = game.MAIN.map_layer();
  if (!orderClouds_ || !map) return;
  showed_ = true;
  orderClouds_ = false;
  const Millis time = static_cast<Millis>(draw(settings_.clouds_time)) * 1000;
  const int count = draw(settings_.clouds);
  const CellPos pos = screen_cell(game);
  const OlderField& pole = game.MAIN.pole();
  // The signs pick the corner that the clouds come from: direction 1 is plus on both axes, 2 minus
  // in x, 3 minus on both, 4 minus in y.
  const double sx = dirWind_ == 1 || dirWind_ == 4 ? 0.166 : -0.166;
  const double sy = dirWind_ == 1 || dirWind_ == 2 ? 0.166 : -0.166;
  // `side` is 1 for the start and -1 for the end, on opposite sides of the screen's cell. With
  // direction 1, column 100 and 12 columns in view, the clouds go from column 102 to column 99.
  const auto cell = [&](double side) {
    return libWORLD::get_global_pos_seg(static_cast<int>(std::floor(pos.x + side * pole.x_count * sx + 1)),
                                        static_cast<int>(std::floor(pos.y + side * pole.y_count * sy + 2)));
  };
  const Point from = cell(1);
  const Point to = cell(-1);

  grClouds_ = map->add_group({.x = from.x, .y = from.y, .alpha = 0, .name = "older_clouds"});
  const int reach = static_cast<int>(settings_.scatter * _H / 2);
  for (int number = 0; number < count; ++number) {
    // Sizes are set in ten-thousandths of the screen's height: a drawn 10 on a height of 1280
    // gives a scale of 1.28.
    const double scale = draw(settings_.clouds_size) / 10000.0 * _H;
    const auto cloud = grClouds_->add_image(fmt::format("interface/clouds/{}.png", draw({1, settings_.image})),
                                            {.x = static_cast<double>(draw({-reach, reach})),
                                             .y = static_cast<double>(draw({-reach, reach})),
                                             .scale = scale});
    // A touched cloud fades but stays in the group, which is removed as a whole at the end of the
    // flight.
    on_touch_down(cloud, [cloud] { cloud->tween({.time = 400, .alpha = 0, .tag = transition_sky}); });
  }
  grClouds_->tween({.time = settings_.anim, .alpha = 1, .tag = transition_sky});
  grClouds_->tween({.time = time, .x = to.x, .y = to.y, .tag = transition_sky, .on_complete = [this] {
                      grClouds_->remove();
                      grClouds_ = {};
                      orderClouds_ = true;
                    }});
  // The fade-out starts so late that it ends together with the flight: for 20 seconds and an
  // `anim` of 2000 it waits 18,000 ms. This needs a flight longer than `anim`.
  grClouds_->tween({.time = settings_.anim, .delay = time - settings_.anim, .alpha = 0, .tag = transition_sky});
}

void svcSky::showBird() {
  const Handle<Group> map = game.MAIN.map_layer();
  if (!orderBirds_ || !map) return;
  showed_ = true;
  orderBirds_ = false;
  const Millis time = static_cast<Millis>(draw(settings_.birds_time)) * 1000;
  const BirdPath path = bird_paths(_W, _H)[static_cast<std::size_t>(draw({0, 3}))];
  const double scale = draw(settings_.birds_size) / 10000.0 * _H;
  const CellPos pos = screen_cell(game);
  const Point centre = libWORLD::get_global_pos_seg(pos.x, pos.y);

  grBirds_ =
      map->add_group({.x = centre.x + path.from.x, .y = centre.y + path.from.y, .alpha = 0, .name = "older_bird"});
  // The eagle is a child of the group, so its own rotation and fading are separate from the
  // group's flight, turn and fading.
  bird_ = game.libANIMATION.play(grBirds_, "deagle", {.scale = scale, .rotation = path.rotation});
  const double left = -bird_->shown_width() / 2;
  const auto hit =
      grBirds_->add_rect({_H * 0.08, _H * 0.08}, {.fill = black}, {.x = left + _H * 0.051, .alpha = 0.005});
  on_touch_down(hit, [this, hit] {
    // The touch area goes at once, so a second touch finds nothing. The group flies on unseen, and
    // `orderBirds_` stays false until it arrives.
    hit->remove();
    bird_->tween({.time = 200, .alpha = 0, .tag = transition_sky});
  });

  grBirds_->tween({.time = settings_.anim, .alpha = 1, .tag = transition_sky});
  grBirds_->tween({.time = time,
                   .x = centre.x + path.to.x,
                   .y = centre.y + path.to.y,
                   .rotation = 720,
                   .tag = transition_sky,
                   .on_complete = [this] {
                     // Both timers use `bird_`, so they are cancelled before that handle is
                     // cleared.
                     for (const Timer& timer : timers_) timer.cancel();
                     timers_.clear();
                     grBirds_->remove();
                     grBirds_ = {};
                     bird_ = {};
                     orderBirds_ = true;
                   }});
  grBirds_->tween({.time = settings_.anim, .delay = time - settings_.anim, .alpha = 0, .tag = transition_sky});
  // It glides from a little before the middle of its way, and beats its wings again for the last three seconds.
  timers_.push_back(scope.after(static_cast<Millis>(time / 2.4), [this] {
    bird_->stop();
    bird_->set_frame(0);
  }));
  timers_.push_back(scope.after(time - 3000, [this] { bird_->play(); }));
}

void svcSky::to_front() {
  // A false flag means that a flight is on, and so that its group exists.
  if (!orderClouds_) grClouds_->to_front();
  if (!orderBirds_) grBirds_->to_front();
}

void svcSky::start_snow() {
  const Handle<Group> main = game.MAIN.get_gr_main();
  // Snow that is still fading out keeps its groups, so a new fall cannot start until end_snow()
  // has cleared them.
  if (snow_gr_ || ice_gr_ || !main) return;
  ice_gr_ = main->add_group({.name = "older_ice"});
  ice_gr_->to_back();
  snow_gr_ = main->add_group({.name = "older_snow"});
  // Sent to the back after the ice, the snow ends up beneath it.
  snow_gr_->to_back();
  work_snow_ = true;

  ice_ = ice_gr_->add_image("interface/new_year/ice.png",
                            {.x = centerX, .y = centerY, .width = _W, .height = _H, .alpha = 0});
  ice_fade_ = scope.after(20'000, [this] {
    ice_->tween({.time = 7000, .alpha = 0.5, .tag = tr_snow_sky});
    // Played on a channel of its own choosing so that stop_snow() can silence it there.
    game.sound.play({.file = "ice_effects.mp3", .channel = Channel::other});
  });
  timer_snowing_ = scope.every(50, [this] {
    // Twenty ticks a second with one chance in four make about five flakes a second.
    if (game.engine.random.between(1, 4) == 1) add_flake();
  });
}

void svcSky::add_flake() {
  Random& random = game.engine.random;
  const int radius = random.between(static_cast<int>(0.002 * _H), static_cast<int>(0.004 * _H));
  const double alpha = random.between(5, 10) / 10.0;
  const auto flake = snow_gr_->add_circle(radius, {.fill = white},
                                          {.x = static_cast<double>(random.between(1, static_cast<int>(_W))),
                                           .y = static_cast<double>(-radius),
                                           .alpha = alpha});
  const double drift = random.between(1, 80) - 0.01 * _H;
  // On a height of 1280 the radius is 2 to 5 and the limit about 3.58, so flakes of 2 and 3 count
  // as small. They end at 35 to 60 hundredths of the height, while larger ones take longer and
  // fall to 0.9 of it.
  const bool small = radius <= 0.0028 * _H;
  const double depth = small ? random.between(35, 60) / 100.0 * _H : 0.9 * _H;
  const Millis time = random.between(1, 3000) + (small ? 2500 : 5000);
  flake->tween({.time = time, .x = flake->x() + drift, .y = depth, .tag = tr_snow_sky, .on_complete = [flake] {
                  flake->remove();
                }});
}

void svcSky::stop_snow() {
  if (!work_snow_ || is_stop_snow_) return;
  game.sound.stop(Channel::other);
  // Halts the falling flakes and the ice's slow appearance; the timers go next, so that neither
  // adds a flake nor starts the ice during the fade.
  game.engine.scheduler.cancel_tweens(tr_snow_sky);
  timer_snowing_.cancel();
  ice_fade_.cancel();
  // The screen may have gone first, and its snow with it.
  if (!snow_gr_ || !ice_gr_) {
    end_snow();
    return;
  }
  is_stop_snow_ = true;
  // These fades carry no tag, so clearSky(), which cancels tweens by tag right after calling
  // stop_snow(), leaves them to run and end_snow() still comes.
  snow_gr_->tween({.time = 500, .alpha = 0});
  ice_gr_->tween({.time = 500, .alpha = 0, .on_complete = [this] { end_snow(); }});
}

void svcSky::end_snow() {
  work_snow_ = false;
  is_stop_snow_ = false;
  snow_gr_->remove();
  ice_gr_->remove();
  // With both handles empty, start_snow() can begin afresh.
  snow_gr_ = ice_gr_ = {};
  ice_ = {};
}

void svcSky::clearSky() {
  for (const Timer& timer : timers_) timer.cancel();
  timers_.clear();
  bGroup_->remove();
  grClouds_->remove();
  grBirds_->remove();
  bGroup_ = grClouds_ = grBirds_ = {};
  bird_ = {};
  // Given back here because the tweens that would do it at the end of a flight are cancelled
  // below.
  orderClouds_ = orderBirds_ = true;
  // Snow that is already fading is left to finish by itself.
  if (work_snow_ && !is_stop_snow_) stop_snow();
  game.engine.scheduler.cancel_tweens(transition_sky);
  showed_ = false;
}

}  // namespace brisolt
