#include "core/developer/svc_debug_list.h"

#include <fmt/format.h>

#include "alliance/rules/alliance_card.h"
#include "alliance/rules/member_list.h"
#include "alliance/rules/roles.h"
#include "alliance/svc_alliance_create.h"
#include "alliance/svc_alliance_main.h"
#include "alliance/svc_alliance_members.h"
#include "alliance/svc_alliance_select.h"
#include "alliance/svc_alliance_settings.h"
#include "alliance/svc_alliance_top.h"
#include "alliance/svc_flag_constructor.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "engine/scene/group.h"
#include "engine/scene/shapes.h"
#include "engine/scene/text.h"
#include "profile/svc_player.h"
#include "profile/svc_profile_settings.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color backdrop = {0.5, 0.15, 0};
constexpr Color light_blue = {0.5, 0.5, 1};
constexpr Color green = {0, 1, 0};
constexpr double faded = 0.3;

AllianceCard own_card_as(const Game& game, AllianceCard::Type type) {
  AllianceCard card = own_card(game.CONFIG);
  card.type = type;
  return card;
}

void open_members(Game& game) {
  Request request = game.cgi.clan.list_request;
  request.url = game.CONFIG.alliance.id;
  game.api.cgi_perform(request, [&game](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance7");
    const Rank viewer = get_alliance_right(game.CONFIG).value_or(Rank::free);
    const MemberRoll roll{.profiles = reply.value<std::vector<MemberProfile>>("profiles"),
                          .permission = reply.value<Table<Id, int>>("permission"),
                          .requests = reply.value<std::vector<JoinRequest>>("requests")};
    game.SCENES.show(&svcAllianceMembers::create,
                     {.members = member_entries(roll, viewer, true), .owna = true, .ownr = viewer});
  });
}

void open_select(Game& game) {
  game.api.cgi_perform(game.cgi.clan.top, [&game](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance14");
    std::vector<Alliance> list = reply.value<std::vector<Alliance>>("top");
    for (Alliance& alliance : list) {
      if (alliance.alias.empty()) alliance.alias = "XXX";
    }
    game.SCENES.show(&svcAllianceSelect::create, {.list = std::move(list)});
  });
}

}  // namespace

const std::vector<svcDebugList::Entry>& svcDebugList::entries() {
  using enum AllianceCard::Type;
  static const std::vector<Entry> all{
      {.caption = "Альянс - Создание", .sc = [](Game& game) { game.SCENES.show(&svcAllianceCreate::create, {}); }},
      {.caption = "Альянс - Выбор", .sc = open_select},
      {.caption = "Альянс - Главная",
       .sc = [](Game& game) { game.SCENES.show(&svcAllianceMain::create, own_card_as(game, full_screen)); },
       .svc = [](Game& game) { game.SCENES.show(&svcAllianceMain::create, own_card_as(game, windowed)); }},
      {.caption = "Альянс - Настройки",
       .sc =
           [](Game& game) {
             game.SCENES.show(&svcAllianceSettings::create,
                              std::make_shared<AllianceCard>(own_card_as(game, full_screen)));
           },
       .svc =
           [](Game& game) {
             game.SCENES.show(&svcAllianceSettings::create,
                              std::make_shared<AllianceCard>(own_card_as(game, windowed)));
           }},
      {.caption = "Альянс - Участники", .sc = open_members},
      {.caption = "Альянс - Статистика"},
      {.caption = "Альянс - Выбор флага",
       .sc =
           [](Game& game) {
             game.SCENES.show(&svcFlagConstructor::create,
                              std::make_shared<AllianceCard>(own_card_as(game, full_screen)));
           }},
      {.caption = "Профиль другого игрока",
       .sc = [](Game& game) { game.SCENES.get<svcPlayer>().get_scene(game.CONFIG.user_info.id); }},
      {.caption = "Настройки профиля",
       .sc = [](Game& game) { game.SCENES.show(&svcCustomProfile::create, {.type = "SC"}); }},
      {.caption = "Альянс - Рейтинги", .sc = [](Game& game) { open_top_alliances(game); }},
  };
  return all;
}

void svcDebugList::show() {
  GR->add_rect({_W, _H}, {.fill = backdrop}, {.x = centerX, .y = centerY});
  int row = 0;
  for (const Entry& entry : entries()) {
    const double y = SAFE_Y + ++row * _H * 0.07 + _H * 0.1;
    GR->add_text(entry.caption, {.size = _H * 0.025, .color = white},
                 {.x = SAFE_X + _W * 0.1, .y = y, .anchor = anchor::left, .name = fmt::format("entry_{}", row)})
        ->shrink_to_fit({.width = _W * 0.54});  // It ends before the first of the two buttons of its row.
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
