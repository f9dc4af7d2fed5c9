#include "alliance/rules/roles.h"
#include "chat/rules/chat_rules.h"
#include "chat/svc_new_chat.h"
#include "core/state/config.h"
#include "core/state/record.h"
#include "core/svc_loader.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/svc_market.h"
#include "military/reports/lib_battle_reports.h"
#include "server/durations.h"
#include "server/world/homeland.h"
#include "support/lessons.h"
#include "support/town_journey.h"
#include "town/rules/town_regulation.h"
#include "tutorial/rules/progress.h"
#include "world/view/svc_world.h"

namespace brisolt {
namespace {

using testing::Contains;

constexpr Millis day_length = 24 * 3600 * 1000;
constexpr int chest_chapter = 10;

/// A new player's first day, from the first sign-in to the next morning, against the local server, with a baron of
/// the alliance that the player joins, who is in the game too.
class DayOfAPlayer : public TownJourney {
 protected:
  DayOfAPlayer() : TownJourney({.start = Start::beginner}) {}

  server::World& world() { return driver.server().realm().world; }
  server::Player& on_server(const Client& client) { return world().players.at(client.game().CONFIG.user_info.id); }
  server::Player& me() { return on_server(player); }
  Alliance& home() { return world().alliances.at(server::home_alliance); }

  /// Another player of the same day, whose lessons lie behind them, made a baron of the home alliance.
  Client& baron() {
    Client& other = driver.add_client();
    other.sign_in_and_load();
    server::Player& them = on_server(other);
    std::string progress = progress::skipped();
    for (const int chapter : {chest_chapter, 30, 31, 32}) progress = progress::with_digit(progress, chapter, 9);
    them.progress.tutorial = progress;
    them.progress.week_taken = driver.server().realm().now() / server::day;
    them.profile.alliance = server::home_alliance;
    home().permission[them.id] = codes::baron.value;
    other.restart();
    other.sign_in();
    return other;
  }

  /// Lets the hours go by while the building is in that state, as a player who does something else meanwhile.
  void wait_while(int slot, BuildingState state) {
    constexpr Millis step = 10'000, longest = 3 * 3600 * 1000;
    for (Millis waited = 0; at(slot).state == state && waited < longest; waited += step) driver.skip(step);
    player.wait(2000);
    ASSERT_NE(at(slot).state, state) << "at slot " << slot;
  }

  /// A castle of the fourth level, the least that may ask to join an alliance, which a new player builds in a few
  /// days: the server raises it, and the player's record follows.
  void raise_castle_to_four() {
    for (auto& [id, building] : me().buildings) {
      if (building.name == "castle") building.level = std::max(building.level, 4);
    }
    config().buildings = me().buildings;
  }

  void say(Client& client, std::string_view text) {
    client.game().chat.visible(true);
    client.tap_node("msg_chat");
    client.type(text);
    client.press(Key::enter);
  }
  static std::vector<std::string> chat_lines(Client& client) {
    std::vector<std::string> out;
    for (const ChatLine& line : client.game().chat.lines(ChatRoom::main)) out.push_back(chat_text(line.msg));
    return out;
  }

  /// Back to the town with nothing over it: the cards of a new level or a gift, which come a few seconds late, are
  /// taken.
  static void close_all(Client& client) {
    client.wait(6000);
    const Game& game = client.game();
    for (int cards = 0; cards < 4 && (game.GIFT_LEVEL.showed() || game.GIFT.showed()); ++cards) {
      client.tap_node(game.GIFT_LEVEL.showed() ? "level_ok" : "gift_ok");
      client.wait(1000);
    }
    for (int presses = 0; presses < 6 && game.SCENES.top() != Scene::TOWN; ++presses) client.back();
    ASSERT_EQ(game.SCENES.top(), Scene::TOWN)
        << fmt::format("{}; {}", fmt::join(client.screens(), " "), fmt::join(client.texts(), "|"));
  }
  void close_all() { close_all(player); }

  static Amount head_count(const UnitCounts& units) {
    Amount count = 0;
    for (const auto& [unit, amount] : units) count += amount;
    return count;
  }

  /// What the player should find again after signing in anew.
  struct Holdings {
    std::string buildings, units, items, resources, alliance, tutorial;
    bool operator==(const Holdings&) const = default;
  };
  Holdings holdings() const {
    return {.buildings = to_json(config().buildings),
            .units = to_json(config().units),
            .items = to_json(config().items),
            .resources = to_json(config().res),
            .alliance = std::to_string(config().user_info.profile.alliance),
            .tutorial = config().itutorial.value_or("")};
  }
};

TEST_F(DayOfAPlayer, FromTheFirstLessonToTheNextMorningAndEverythingIsKept) {
  // The lessons: the town, the map and the first chest, with the day's gift that the town's end offers.
  Lessons lessons(player);
  lessons.play_all();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(me().progress.tutorial.substr(9, 11), "99999999999");
  EXPECT_EQ(me().progress.tutorial.substr(29, 3), "999");
  // The lock is left after the lesson's dead end, which costs the chest.
  ASSERT_TRUE(player.is_open(Scene::CHEST_BREAK));
  player.tap_node("back");
  player.tap_node("yes");
  player.wait(1000);
  close_all();
  ASSERT_FALSE(HasFatalFailure());

  // Build: a second farm on the last free field that takes one.
  const int farm = at(21).type;
  const int field = free_slot_for(config().buildings, game().REFERENCE, farm);
  ASSERT_NE(field, 0);
  tap_slot(field);
  player.tap_node("btn_build_1");
  player.tap_node("yes");
  ASSERT_EQ(at(field).type, farm);
  wait_while(field, BuildingState::IN_CONSTRUCTION);
  ASSERT_FALSE(HasFatalFailure());

  // Recruit: ten in the barracks, waited for and collected into the garrison.
  tap_button(barracks_slot, "middle");
  ASSERT_TRUE(player.is_open(Scene::RECRUIT_UNITS));
  player.tap_node("step_10");
  player.tap_node("recruit");
  ASSERT_EQ(at(barracks_slot).state, BuildingState::IN_PRODUCES);
  const UnitCounts garrison = config().units;
  wait_while(barracks_slot, BuildingState::IN_PRODUCES);
  ASSERT_FALSE(HasFatalFailure());
  tap_button(barracks_slot, "collect");
  EXPECT_EQ(head_count(config().units), head_count(garrison) + 10);
  close_all();
  ASSERT_FALSE(HasFatalFailure());

  // March and fight: the army that the lessons gave walks to the nearest monster and beats it.
  player.tap_node("btn_map");
  auto& map = game().SCENES.get<svcWorld>();
  const Point castle = config().world.my_castle->position();
  std::optional<Point> monster;
  for (const auto& [id, site] : world().sites) {
    if (site.type == server::SiteType::monster && site.level == 1 &&
        (!monster || distance(site.position, castle) < distance(*monster, castle)))
      monster = site.position;
  }
  ASSERT_TRUE(monster);
  const std::size_t fights = game().REPORTS.list().activity.size() + game().REPORTS.list().battles.size();
  map.teleport({.x = monster->x, .y = monster->y, .is_refresh = true});
  player.wait(1500);
  player.tap(map.get_screen_pos(*monster));
  player.tap_node("attack");
  driver.wait_until(
      "the fight's report",
      [&] { return game().REPORTS.list().activity.size() + game().REPORTS.list().battles.size() > fights; }, 600'000);
  driver.wait_until(
      "the army at home", [&] { return config().arms.selected()->state == ArmyState::DEFENSE; }, 600'000);

  // Read the report: through the mail hub, the campaigns' list, where the newest fight comes first.
  EXPECT_GT(game().REPORTS.not_read_oper(), 0);
  player.tap_node("btn_mails");
  player.wait_for(Scene::MAILS);
  player.tap_node("btn_activity");
  player.wait_for(Scene::BATTLE_EVENTS);
  EXPECT_EQ(game().REPORTS.not_read_oper(), 0);
  EXPECT_TRUE(player.shows_key("mails.rep2"));
  for (int presses = 0; presses < 4 && player.is_open(Scene::MAILS); ++presses) player.back();
  player.tap_node("btn_town");
  close_all();
  ASSERT_FALSE(HasFatalFailure());

  // Chat: a line to the baron, who answers.
  Client& other = baron();
  close_all(other);
  ASSERT_FALSE(HasFatalFailure());
  close_all();
  ASSERT_FALSE(HasFatalFailure());
  say(player, "Good morning, my lord");
  driver.wait(2500);
  EXPECT_THAT(chat_lines(other), Contains("Good morning, my lord"));
  say(other, "Glad to have you, stranger");
  driver.wait(2500);
  EXPECT_THAT(chat_lines(player), Contains("Glad to have you, stranger"));
  game().chat.visible(false);

  // Join the alliance: the player asks, and the baron takes them in.
  raise_castle_to_four();
  player.tap_node("btn_alliance");
  player.wait_for(Scene::ALLIANCE_SELECT);
  player.tap_node("join_" + std::to_string(server::home_alliance));
  player.tap_node("yes");
  player.tap_key("obj_alliance.select.cmp1");
  close_all();
  ASSERT_FALSE(HasFatalFailure());
  close_all(other);
  ASSERT_FALSE(HasFatalFailure());
  other.tap_node("btn_alliance");
  other.wait_for(Scene::ALLIANCE_MAIN);
  other.tap_node("members");
  other.wait_for(Scene::ALLIANCE_MEMBERS);
  for (int block = 1; block <= 5; ++block) other.tap_node("block_" + std::to_string(block));
  other.tap_node("member_" + std::to_string(config().user_info.id));
  other.tap_node("btn_accept");
  other.tap_key("obj_alliance.members.q1.3");
  player.wait(1000);
  EXPECT_EQ(config().user_info.profile.alliance, server::home_alliance);
  EXPECT_EQ(config().alliance.id, server::home_alliance);

  // Trade: a thousand of wood sold at the market.
  close_all();
  ASSERT_FALSE(HasFatalFailure());
  game().SCENES.get<svcMarket>().select_tab = svcMarket::Tab::sell;
  player.tap_node("btn_market");
  ASSERT_TRUE(player.is_open(Scene::MARKET));
  const Amount wood = config().res.of("wood"), gold = config().res.of("gold");
  player.tap_node("row_wood");
  player.tap_node("plus_2");
  player.tap_node("market_confirm");
  EXPECT_EQ(config().res.of("wood"), wood - 1000);
  EXPECT_GT(config().res.of("gold"), gold);
  close_all();
  ASSERT_FALSE(HasFatalFailure());

  // Midnight passes with the game open; then ninety seconds away, after which the server has given up on the
  // player, and the game signs in again by itself. The new day's gift waits in the calendar, and is taken.
  driver.skip(day_length - driver.clock().wall() % day_length + 60'000);
  player.wait(2000);
  player.sent();
  player.suspend();
  driver.skip(90'000);
  player.wire.disconnect();
  player.resume();
  driver.wait_until("the town again", [&] {
    return player.is_open(Scene::TOWN) && !player.is_open(Scene::LOADER) && !game().SCENES.get<svcLoader>().mini_bg;
  });
  EXPECT_THAT(player.sent(), Contains("connect"));
  driver.wait_until("the calendar", [&] { return player.is_open(Scene::DAILY_REWARD); });
  const std::string before_gift = to_json(config().res) + to_json(config().items);
  player.tap_node("obtain");
  player.wait(1000);
  EXPECT_NE(to_json(config().res) + to_json(config().items), before_gift);
  close_all();
  ASSERT_FALSE(HasFatalFailure());

  // Log out through the settings, and sign in again: it is all there.
  player.wait(5000);
  const Holdings kept = holdings();
  const std::size_t reports = game().REPORTS.list().activity.size() + game().REPORTS.list().battles.size();
  player.tap_node("avatar");
  player.wait_for(Scene::PLAYER);
  player.tap_node("btn_settings");
  player.tap_key("settings.log_out");
  player.wait(1000);
  ASSERT_THAT(player.screens(), testing::ElementsAre("START"));
  player.restart();
  player.sign_in();
  player.wait(5000);
  EXPECT_EQ(holdings(), kept);
  EXPECT_EQ(at(field).type, farm);
  EXPECT_EQ(config().user_info.profile.alliance, server::home_alliance);
  // The chest's, the town's and the map's lessons.
  EXPECT_EQ(config().itutorial->substr(9, 11) + config().itutorial->substr(29, 3), "99999999999999");
  EXPECT_EQ(game().REPORTS.list().activity.size() + game().REPORTS.list().battles.size(), reports);
  EXPECT_THAT(chat_lines(player), Contains("Glad to have you, stranger"));
  EXPECT_FALSE(game().coreTUTORIAL.showed);
  EXPECT_FALSE(player.is_open(Scene::DAILY_REWARD)) << "the day's gift was taken";
}

}  // namespace
}  // namespace brisolt
