/*
 * Draws a ring of faces around a map object to choose from, and plays faces and fireworks on the
 * older screen's map. The two paths are separate: create builds the ring, whose touches send the
 * choice to the server and close it, while show plays one animation that removes itself. They meet
 * in check_main_town, which holds the castle's own ring back while the faces ring is open and
 * releases it on hide or after a played face has faded.
 */
#include "world/older/svc_emotion.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "core/game.h"
#include "core/net/lib_sockets.h"
#include "core/net/socket_commands.h"
#include "data/animations/animations.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/sprite.h"
#include "ui/kit/node_effects.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_animation.h"
#include "ui/svc_sound.h"
#include "world/older/svc_main.h"

namespace brisolt {
namespace {

constexpr double cell_height = 246;
constexpr double ring_side = 1.1 * cell_height;
constexpr double radius = ring_side / 2;
constexpr double face_side = 0.45 * cell_height;
constexpr Millis face_shown = 2000;
constexpr Millis face_fade = 1000;
// The value 2 is listed twice, so a pick by position lands on it two times in eight.
constexpr std::array<double, 8> hues{2, 2, 40, 80, 200, 240, 280, 330};

std::string face_key(int type) { return "emotions." + std::to_string(type); }

}  // namespace

void svcEmotion::check_main_town(bool may) {
  if (companions_.check_main_town) companions_.check_main_town(may);
}

void svcEmotion::create(const Open& params) {
  // Closing the ring that was open lets the map's own castle be opened again; this one holds it back once more.
  if (showed_) hide();
  check_main_town(false);
  const Handle<Group> map = game.MAIN.map_layer();
  if (!params.obj.x || !map) return;
  showed_ = true;
  city_ = params.city;
  const double px = *params.obj.x != 0 ? *params.obj.x : params.obj._x;
  const double py = params.obj.y != 0 ? params.obj.y : params.obj._y;

  GR = map->add_group({.x = px, .y = py, .name = "older_emotions"});
  GR->add_image("interface/marker/ring.png", {.width = ring_side, .height = ring_side});
  // The close button stands straight below the middle, and the faces follow it clockwise.
  for (int k = 0; k <= faces; ++k) {
    // Seven places share the circle, 360 / 7 or about 51.4 degrees apart. With k = 0 the angle is
    // 90, so x is 0 and y is 135.3, straight down as y grows downwards; k = 1 gives 141.4 degrees,
    // about (-106, 84), to the lower left.
    const double angle = (360.0 / 7 * k + 90) * std::numbers::pi / 180;
    const double x = radius * std::cos(angle);
    const double y = radius * std::sin(angle);
    if (k == 0) {
      const auto close = GR->add_image(
          "interface/marker/close_ring.png",
          {.x = x, .y = y, .width = 0.7 * face_side, .height = 0.7 * face_side, .name = "older_emotion_close"});
      on_touch_down(close, [this] { hide(); });
      continue;
    }
    const double side = face_side * (k == faces ? 1.3 : 1);
    const auto face = game.libANIMATION.play(
        GR, face_key(k), {.x = x, .y = y, .width = side, .height = side, .name = "older_emotion_" + std::to_string(k)});
    // The index is copied for each face, while city_ is read at the touch and so belongs to the
    // ring that is open then.
    on_touch_down(face, [this, k] {
      game.sockets.client.emotion({.city = city_, .emotion = k});
      hide();
      if (companions_.crutch_emotion) companions_.crutch_emotion();
    });
  }
  // Raises the ring again and again above whatever else joins the map layer. The timer also ends
  // itself once the ring is closed.
  front_ = scope.every(100, [this] {
    if (!showed_) return front_.cancel();
    GR->to_front();
  });
}

void svcEmotion::show(const Play& params) {
  const Handle<Group> map = game.MAIN.map_layer();
  if (!game.MAIN.showed() || !map) return;
  const Animation* found = find_animation(face_key(params.type));
  if (!found) return;
  Random& random = game.engine.random;
  const bool is_fireworks = params.type >= fireworks;
  // Fireworks vary in size and duration together: a draw of 3 gives 1.3, so the time becomes 1300
  // and the scale 0.8 * 1.3 = 1.04.
  const double ds = is_fireworks ? 1 + random.between(1, 6) / 10.0 : 1;
  // A copy, so that the changed time does not reach the animation that was looked up.
  Animation animation = *found;
  if (is_fireworks) animation.time = static_cast<int>(1000 * ds);

  const double scale = 0.8 * ds;
  const auto sprite = game.libANIMATION.show(
      map, animation, {.x = params.x, .scale = scale, .name = "older_played_" + std::to_string(params.type)},
      params.loop);
  // Fireworks are raised by half their drawn height: a height of 200 at scale 1.2 moves them up
  // 120. Faces go up by a fixed 0.55 of a cell, about 135.
  sprite->set_y(is_fireworks ? params.y - animation.height * scale * 0.5 : params.y - 0.55 * cell_height);
  if (is_fireworks) {
    set_hue(sprite, random.pick(hues));
    sprite->set_rotation(random.between(-10, 10));
    game.sound.play({.file = "emotion/fireworks_" + std::to_string(random.between(1, 5)) + ".mp3"});
  }
  // The timer is shared with its own callback so that the callback can cancel it when the sprite
  // is gone.
  auto front = std::make_shared<Timer>();
  *front = scope.every(30, [sprite, front] {
    if (!sprite) return front->cancel();
    sprite->to_front();
  });
  sprite->on_end([sprite] { sprite->remove(); });
  sprite->play();
  if (!is_fireworks) {
    // A face starts to fade after two seconds and is gone after three, unless its animation ended
    // earlier and removed it.
    scope.after(face_shown, [this, sprite] {
      if (!sprite) return;
      sprite->tween({.time = face_fade, .alpha = 0, .tag = "tr_emotion", .on_complete = [this, sprite] {
                       sprite->remove();
                       check_main_town(true);
                     }});
    });
  }
}

void svcEmotion::hide() {
  showed_ = false;
  GR->remove();
  GR = {};
  front_.cancel();
  check_main_town(true);
}

}  // namespace brisolt
