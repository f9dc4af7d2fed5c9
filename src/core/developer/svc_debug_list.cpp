#include "core/developer/svc_debug_list.h"

#include <fmt/format.h>

#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_select.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "profile/svc_player.h"
#include "profile/svc_profile_settings.h"

namespace brisolt {
namespace {

constexpr Color backdrop = {0.5, 0.15, 0};
constexpr Color light_blue = {0.5, 0.5, 1};
constexpr Color green = {0, 1, 0};
constexpr double faded = 0.3;

}  // namespace

const std::vector<svcDebugList::Entry>& svcDebugList::entries() {
  static const std::vector<Entry> all{
      {.caption = "Альянс - Создание"},
      {.caption = "Альянс - Выбор", .sc = [](Game& game) { game.SCENES.show(&svcAllianceSelect::create, {}); }},
      {.caption = "Альянс - Главная",
       .sc = [](Game& game) { game.SCENES.show(&svcAllianceMain::create, {.alliance = game.CONFIG.alliance}); }},
      {.caption = "Альянс - Настройки"},
      {.caption = "Альянс - Участники"},
      {.caption = "Альянс - Статистика"},
      {.caption = "Альянс - Выбор флага"},
      {.caption = "Профиль другого игрока",
       .sc = [](Game& game) { game.SCENES.get<svcPlayer>().get_scene(game.CONFIG.user_info.id); }},
      {.caption = "Настройки профиля",
       .sc = [](Game& game) { game.SCENES.show(&svcCustomProfile::create, {.type = "SC"}); }},
      {.caption = "Альянс - Рейтинги"},
  };
  return all;
}

void svcDebugList::show() {
  GR->add_rect({_W, _H}, {.fill = backdrop}, {.x = centerX, .y = centerY});
  int row = 0;
  for (const Entry& entry : entries()) {
    const double y = SAFE_Y + ++row * _H * 0.07 + _H * 0.1;
    GR->add_text(entry.caption, {.size = _H * 0.025, .color = white},
                 {.x = SAFE_X + _W * 0.1, .y = y, .anchor = anchor::left, .name = fmt::format("entry_{}", row)});
    draw_label("SC", SAFE_X + _W * 0.7, y, light_blue, entry.sc, fmt::format("sc_{}", row));
    draw_label("SVC", SAFE_X + _W * 0.85, y, green, entry.svc, fmt::format("svc_{}", row));
  }
  add_frame({.hide_bg_frame = true});
}

void svcDebugList::draw_label(const std::string& text, double x, double y, Color color, const Opener& open,
                              std::string name) {
  const auto label = GR->add_text(text, {.size = _H * 0.035, .color = color},
                                  {.x = x, .y = y, .alpha = open ? 1 : faded, .name = std::move(name)});
  if (!open) return;
  on_touch_down(label, [this, open] {
    if (order_click.free()) open(game);
  });
}

}  // namespace brisolt
