#include "account/title/title_scenery.h"

#include "account/title/svc_select_server.h"
#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "engine/scene/group.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr Millis fog_time = 25'000;
constexpr int fog_banks = 3;  ///< On their way at any time.
/// The banks drift about seventeen pixels a step on a phone's screen: each step redraws the foot of the screen, which
/// without a graphics card costs most of a core at every frame.
constexpr int fog_steps_per_second = 6;

/// `lead` is how far its centre starts beyond the right edge, as a share of its width.
void send_fog_bank(const Metrics& screen, const Handle<Group>& layer, double lead) {
  const auto bank =
      layer->add_image("interface/player/fog.png", {.y = screen.SAFE_Y + screen._H * 0.91, .scale = screen._H * 0.001});
  bank->set_x(screen.FULL_W + bank->shown_width() * lead);
  bank->tween({.time = fog_time,
               .x = bank->shown_width() / -2,
               .steps_per_second = fog_steps_per_second,
               .on_complete = [bank] { bank->remove(); }});
}

}  // namespace

void add_title_scenery(const Game& game, const Handle<Group>& parent, double logo_height) {
  const Metrics& screen = game.metrics;
  const auto bg =
      parent->add_image("interface/bg.jpg", {.x = screen.centerX, .y = screen.centerY, .fit_height = screen.FULL_H});
  if (bg->shown_width() < screen.FULL_W) bg->scale_to_width(screen.FULL_W);
  bg->swallow_touches();

  const double y = screen.SAFE_Y + screen._H * logo_height;
  const auto add_logo = [&](double alpha) {
    return parent->add_image("interface/brisolt_title.png",
                             {.x = screen.centerX, .y = y, .fit_height = screen._H * 0.3, .alpha = alpha});
  };
  add_logo(0.8)->set_filter(filter::ZoomBlur{.center = {0.4, 0.4}, .intensity = 0.3});
  add_logo(1);
}

void add_fog(const Game& game, const Handle<Group>& parent) {
  const auto layer = parent->add_group({.name = "fog"});
  send_fog_bank(game.metrics, layer, 0.08);
  layer->scope().every(fog_time / fog_banks, [&game, layer] { send_fog_bank(game.metrics, layer, 0.5); });
}

void add_server_button(Game& game, const Handle<Group>& parent) {
  if (!game.pInfo.is_simulator) return;
  const Metrics& screen = game.metrics;
  const double inset = screen._H * 0.04;
  const auto button = parent->add_image(
      "interface/btn_server.png",
      {.x = screen.SAFE_X + screen._W - inset, .y = screen.SAFE_Y + inset, .fit_height = screen._H * 0.045});
  on_touch_down(button, [&game] { game.SCENES.show<svcSelectServer>(); });
}

}  // namespace brisolt
