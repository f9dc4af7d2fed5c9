/*
 * Fills the gallery with scenes of battle and activity reports, foreign and own castles, and
 * scouts. Report scenes build JSON like the server's, pass it through the game's own normalizing
 * in stored(), put the results in the shared report lists and then open a list or a single report.
 * Castle and scout scenes go through the client instead, with scripted replies where a special
 * case is wanted, or hand their values directly to the screen. Several scenes pick reports by
 * index, so the order in which fill_battles and fill_activity lay them out matters.
 */
#include <fmt/format.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "data/texts.h"
#include "drive/gallery.h"
#include "military/reports/lib_battle_reports.h"
#include "military/reports/rules/scout_reports.h"
#include "military/reports/svc_battle_events.h"
#include "military/reports/svc_exploring.h"
#include "military/reports/svc_info_castle.h"
#include "military/reports/svc_my_info_castle.h"
#include "military/reports/svc_scout_battle_events.h"
#include "military/reports/svc_total_report.h"
#include "server/realm.h"
#include "server/server.h"
#include "world/armies/svc_world_menu.h"

namespace brisolt::drive {
namespace {

// Takes the path of a report shared in chat, then replaces its time with one counted back from
// now: an age of 7200 reads as two hours ago on whatever day the gallery runs. The date inside the
// message therefore has no effect on the result's time. A message that yields no report makes
// value() throw, which stops the scene at its cause.
BattleReport stored(Game& game, const std::string& message, Seconds age) {
  BattleReport report = game.REPORTS.norm_battle(Json::parse(message), /*in_chat=*/true).value();
  report.time = game.now() - age;
  return report;
}

/// A battle between the player and a neighbour.
std::string battle(const Game& game, bool attacked, bool won, Id id) {
  // With attacked set the player's name goes into nik and the type is 3; otherwise the names
  // change places and the type is 2. Skins, flags, units and losses stay where they are, so they
  // belong to the position and not to the person. The winner is the player's id or 999, which
  // stands for the neighbour. Braces are doubled because fmt would take single ones for
  // placeholders.
  const std::string& me = game.CONFIG.user_info.profile.nickName;
  const std::string& them = "Ярослава";
  const Id winner = won ? game.CONFIG.user_info.id : 999;
  return fmt::format(
      R"({{"id":{},"date":{},"winner":{},"looser":1,"result":{{"typeaction":{},"id":{},"nik":"{}","nik_b":"{}",
      "skin":3,"skin_b":5,"flag":"0108030E04","flag_b":"020B050902","total":{{"1":120,"9":60,"16":25}},
      "total_b":{{"2":90,"10":45,"23":4}},"lost":{{"1":30,"9":12}},"lost_b":{{"2":44,"10":20,"23":1}},
      "wounded":{{"1":18,"16":3}},"wounded_b":{{"2":12}},"resources":{{"gold":15400,"food":3200,"wood":900}}}}}})",
      id, 1'700'000'000'000 + id, winner, attacked ? 3 : 2, id, attacked ? me : them, attacked ? them : me);
}

void fill_battles(Game& game) {
  auto& list = game.REPORTS.list();
  // Runs from the oldest to the newest. Other scenes rely on the positions: battle_detail opens
  // index 0, a victory, and battle_share opens index 1, a defeat.
  list.battles = {stored(game, battle(game, true, true, 501), 7200),
                  stored(game, battle(game, false, false, 502), 3000),
                  stored(game, R"({"type":15,"id":503,"date":1,"result":{"typeaction":15,"sum_wound":42,
                                   "lost":{"1":30,"16":12}}})",
                         900),
                  stored(game, battle(game, false, true, 504), 60)};
  list.battles[0].not_read = true;
}

void fill_activity(Game& game) {
  auto& list = game.REPORTS.list();
  // The raid's experience, names, skins and flags are keyed by player id, and JSON keys are
  // strings, hence the conversion.
  const std::string me = std::to_string(game.CONFIG.user_info.profile.userId);
  // Five entries, oldest first, with the raid last. activity_hundred repeats them by that count
  // and activity_raid_wounded keeps the last one, so an entry added here means changing both. The
  // raid's wounded are keyed by army id: the player's first army, or 1 when there is none.
  list.activity = {
      stored(game, R"({"winner":5,"result":{"typeaction":1,"kind":7,"level":4,"exp":120,"wounded":{"1":6,"9":2},
                       "resources":{"gold":500,"food":200,"stone_red":3},"item":[1,30]}})",
             86400 * 2),
      stored(game, R"({"winner":0,"looser":5,"result":{"typeaction":1,"kind":64,"level":12,"wounded":{"1":14}}})",
             7200),
      stored(game, R"({"result":{"typeaction":5,"type":3,"exp":35,"resources":{"ore_1":250},"items":{"2":1}}})", 3600),
      stored(game, R"({"winner":10000,"result":{"typeaction":8,"level":6,"exp":80,
                       "resources":{"gold":4200,"wood":300,"cotton":150},"items":{"chest_1":1,"potion_heal_s":2}}})",
             1800),
      stored(game,
             fmt::format(R"({{"winner":10000,"result":{{"typeaction":20,"kind":103,"level":20,
                       "exp":{{"{0}":900,"77":850}},"name":{{"{0}":"{1}","77":"Ярослава"}},"skin":{{"{0}":3,"77":5}},
                       "flag":{{"{0}":"0108030E04","77":"020B050902"}},"army_wound":{{"{2}":40}},
                       "resources":{{"ruby":12,"metal_2":40}}}}}})",
                         me, game.CONFIG.user_info.profile.nickName,
                         game.CONFIG.arms.list.empty() ? 1 : game.CONFIG.arms.list.front().id),
             120)};
}

// Searches the server's own players by name, one after another. The name must belong to one of
// them, since the iterator is dereferenced without a test. The result refers to the server's
// record and is not a copy.
const server::Player& neighbour(Client& player, std::string_view name) {
  const auto& players = player.driver.server().realm().world.players;
  const auto is_it = [name](const auto& entry) { return entry.second.profile.nickName == name; };
  return std::ranges::find_if(players, is_it)->second;
}

// The level is read from the server's record, so the castle opens as it stands in the realm. The
// wait gives the screen time to come up before a caller taps on it. The signature is that of a
// scene, which lets foreign_castle pass this function as it is.
void explore_neighbour(Client& player, Game& game) {
  const server::Player& mordrek = neighbour(player, "Mordrek");
  game.menuWORLD.show_info_castle(mordrek.id, mordrek.castle_level());
  player.wait(400);
}

void open_scout_reports(Game& game) {
  const Seconds now = game.now();
  // The content is itself JSON carried as a string, so json_string has to quote and escape it;
  // pasted in raw it would become a nested object. Ages are subtracted from one captured moment,
  // which keeps the gaps between events exact.
  const auto event = [now](Seconds age, const std::string& content) {
    return fmt::format(R"({{"date":{},"content":{}}})", now - age, json_string(content));
  };
  // Six events with six different results, newest first, unlike the report lists above. The
  // burglary includes a resource with a count of zero, and some events carry no name or units.
  const std::string events =
      "[" + event(60, R"({"result":"success","action":"poison","name2":"Mordrek","exp1":5,"units":{"1":12,"9":3}})") +
      "," + event(600, R"({"result":"suffer","action":"burglary","rss":{"wood":0,"gold":300,"stone_viol":7}})") + "," +
      event(3600, R"({"result":"defense","action":"burn","exp2":40})") + "," +
      event(7200, R"({"result":"fail","action":"sabotage","name2":"Ярослава"})") + "," +
      event(86400, R"({"result":"catch","action":"burglary","name2":"Osric"})") + "," +
      event(90000, R"({"result":"runaway","action":"burn"})") + "]";
  game.CONFIG.scout_info = read_scout_events(Json::parse(events));
  game.SCENES.show<svcScout_battle_events>({.arr_info = game.CONFIG.scout_info});
}

// The type serves both as the list to open and as the end of its title's key: "battles" takes the
// text "mails.battles". The list must be filled beforehand.
void open_list(Game& game, const char* type) {
  game.SCENES.show<svcBattleEvents>({.type = type, .title = game.TEXTS(std::string("mails.") + type)});
}

}  // namespace

void gallery_reports(Gallery& gallery) {
  constexpr Setup once{.changes_state = true};
  gallery.scene("battle_list", [](Client&, Game& game) {
    fill_battles(game);
    open_list(game, "battles");
  });
  gallery.scene("activity_list", [](Client&, Game& game) {
    fill_activity(game);
    open_list(game, "activity");
  });
  gallery.scene("activity_hundred", [](Client&, Game& game) {
    fill_activity(game);
    // The loop below copies the five entries in turn: at size 5 it appends entry 0, at size 6
    // entry 1, and at size 129 entry 4, which makes 130.
    auto& activity = game.REPORTS.list().activity;
    while (activity.size() < 130) activity.push_back(activity[activity.size() % 5]);
    open_list(game, "activity");
  });
  gallery.scene("activity_wounded", [](Client& player, Game& game) {
    fill_activity(game);
    open_list(game, "activity");
    player.tap_picture("interface/army/wounded2.png");
  });
  gallery.scene("activity_resources", [](Client& player, Game& game) {
    fill_activity(game);
    open_list(game, "activity");
    player.tap_picture("raw/stone_red.png");
  });
  gallery.scene("activity_raid", [](Client& player, Game& game) {
    fill_activity(game);
    open_list(game, "activity");
    player.tap_picture("interface/army/btn_army.png");
  });
  gallery.scene("activity_raid_wounded", [](Client& player, Game& game) {
    fill_activity(game);
    auto& activity = game.REPORTS.list().activity;
    // Other entries have wounded too, so a tap by picture could land on one of their rows instead.
    activity.erase(activity.begin(), activity.end() - 1);  // The raid alone.
    open_list(game, "activity");
    player.tap_picture("interface/army/wounded2.png");
  });
  gallery.scene("battle_lost", [](Client& player, Game& game) {
    fill_battles(game);
    open_list(game, "battles");
    player.tap_node("clear");
  });
  gallery.scene("battle_detail", [](Client&, Game& game) {
    fill_battles(game);
    const BattleReport& report = game.REPORTS.list().battles[0];
    game.SCENES.show<svcTotalReport>({.obj = report, .sets = battle_sides(game.CONFIG, report)});
  });
  gallery.scene("battle_share", once, [](Client& player, Game& game) {
    fill_battles(game);
    // Set before the report opens, so that both the screen and the tap on publish find the player
    // in an alliance.
    game.CONFIG.user_info.profile.alliance = 4;
    const BattleReport& report = game.REPORTS.list().battles[1];
    game.SCENES.show<svcTotalReport>({.obj = report, .sets = battle_sides(game.CONFIG, report)});
    player.tap_node("publish");
  });
  gallery.scene("foreign_castle", explore_neighbour);
  gallery.scene("foreign_castle_sortie", once, [](Client& player, Game& game) {
    explore_neighbour(player, game);
    player.tap_node("burglary");
  });
  gallery.scene("foreign_castle_no_scouts", [](Client& player, Game& game) {
    // One scout does not exist and the other is not free, so there is nobody to send. The reply
    // must be scripted before the castle is opened.
    player.wire.reply("users.exploring", R"({"success":1,"plac":1200,"arms":[300,450],"rss_cost":56000,
        "target":5,"scouts":[{"exist":false},{"exist":true,"free":false,"ap":0,"id":9}]})");
    explore_neighbour(player, game);
  });
  gallery.scene("own_castle", [](Client&, Game& game) {
    game.SCENES.show<svcMy_info_castle>({.plac = 8400, .arms = {1200, 950}, .rss_cost = 2'450'000, .my_city = true});
  });
  // The scout button is reached from the map, so the map is opened first. Scenes that script the
  // scouts' reply do so before calling this.
  const auto open_scouts = [](Client& player) {
    player.tap_node("btn_map");
    player.tap_node("scout");
  };
  gallery.scene("scouts", [open_scouts](Client& player, Game&) {
    open_scouts(player);
    player.tap_node("skill_103");
  });
  gallery.scene("scouts_guarding", once, [open_scouts](Client& player, Game&) {
    open_scouts(player);
    player.tap_node("opposition");
    player.tap_node("opposition");
  });
  gallery.scene("scouts_none", [open_scouts](Client& player, Game&) {
    player.wire.reply("scout.get_scout_params", R"({"success":1,"scouts":[]})");
    open_scouts(player);
  });
  gallery.scene("scouts_closed", [open_scouts](Client& player, Game&) {
    player.wire.reply("scout.get_scout_params", R"({"success":1,"fake_scout":1,"scouts":[{"id":1,"state":0,
        "skills":{"1":30,"2":30,"3":30,"4":30,"101":10,"102":10,"103":10,"104":10},"skillsUpgrade":{"1":80}}]})");
    open_scouts(player);
  });
  gallery.scene("scout_reports", [](Client&, Game& game) { open_scout_reports(game); });
  gallery.scene("scout_report_units", [](Client& player, Game& game) {
    open_scout_reports(game);
    player.tap_node("info_1");
  });
  gallery.scene("exploring_safe", [](Client&, Game& game) { game.SCENES.show(&svcExploring::show_safe); });
  gallery.scene("exploring_intelligence", [](Client&, Game& game) {
    game.SCENES.show(&svcExploring::intelligence, {.plac = 3100, .arms = {800}});
  });
  gallery.scene("battle_from_chat", [](Client&, Game& game) {
    BattleReport report = stored(game, battle(game, true, false, 601), 0);
    // battle() was told that the player lost, so the neighbour is named as the winner here and the
    // player as the loser, in step with the winner's id of 999.
    report.result.w_name = "Ярослава";
    report.result.l_name = game.CONFIG.user_info.profile.nickName;
    report.result.total_b = UnitCounts{{2, 5000}};
    game.SCENES.show<svcTotalReport>({.obj = report, .sets = {}, .transition_chat = true});
  });
}

}  // namespace brisolt::drive
