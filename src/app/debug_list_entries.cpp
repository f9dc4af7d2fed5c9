// What the developers' launcher lists: a screen of each feature under test, with the state it needs.

#include "core/developer/svc_debug_list.h"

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
#include "profile/svc_player.h"
#include "profile/svc_profile_settings.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

// Starts from the card that the current configuration yields and changes nothing but its type, so
// the same alliance can be seen both full screen and windowed.
AllianceCard own_card_as(const Game& game, AllianceCard::Type type) {
  AllianceCard card = own_card(game.CONFIG);
  card.type = type;
  return card;
}

// Asks the server for the roll of the player's own alliance and opens the window from the reply.
// On a failure nothing opens and a toast tells of it.
void open_members(Game& game) {
  Request request = game.cgi.clan.list_request;
  request.url = game.CONFIG.alliance.id;
  game.api.cgi_perform(request, [&game](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance7");
    // A configuration that yields no right makes the viewer `Rank::free`, so the list still opens.
    // The same rank goes both to the making of the entries and to the window.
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
      // The gaps are filled before the list is moved into the window: an alliance with an empty
      // alias becomes "XXX", while one called "ABC" keeps its own.
      if (alliance.alias.empty()) alliance.alias = "XXX";
    }
    game.SCENES.show(&svcAllianceSelect::create, {.list = std::move(list)});
  });
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference handed
// out stays good. Its handlers capture nothing and take the game as an argument, which keeps the
// list independent of any one `Game`. Where an entry has both handlers, `sc` opens the full-screen
// form and `svc` the windowed one.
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
             // The settings take a shared card. It is made inside the handler, at each press,
             // because one made along with the static list would keep the alliance as it stood on
             // the first call.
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
             // The constructor writes a saved flag into the card it is given, so it too gets a
             // card of its own and not one shared with another entry.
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

}  // namespace brisolt
