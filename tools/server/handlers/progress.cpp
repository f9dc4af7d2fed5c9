#include <algorithm>

#include "engine/base/crypto.h"
#include "events/rules/drop_event.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/world/homeland.h"

namespace brisolt::server {
namespace {

constexpr std::size_t longest_tutorial = 200;
constexpr std::size_t longest_task_state = 64 << 10;

JsonObject tutorial(Call&, Player& player) {
  JsonObject stored;
  if (!player.progress.tutorial.empty()) stored.set("hash", player.progress.tutorial);
  return success().set("tutorial", stored);
}

/// The chapter that teaches the first chest, and the last of the map's, after which the chest is given.
constexpr std::size_t chest_chapter = 10, last_map_chapter = 32;
constexpr ItemId first_chest = 70;

bool done_at(const std::string& digits, std::size_t position) {
  return digits.size() >= position && digits[position - 1] == '9';
}

JsonObject set_tutorial(Call& call, Player& player) {
  const std::string& digits = call.suffix;
  if (digits.empty() || digits.size() > longest_tutorial || digits.find_first_not_of("0123456789") != std::string::npos)
    return refusal();
  // The first chest comes once, as the map's lessons end, for the chest's lesson that follows them.
  const bool first_chest_due = !done_at(player.progress.tutorial, last_map_chapter) &&
                               done_at(digits, last_map_chapter) && !done_at(digits, chest_chapter);
  player.progress.tutorial = digits;
  JsonObject reply = tutorial(call, player);
  if (!first_chest_due) return reply;
  ++player.items.items[first_chest];
  return reply.set("items", player.items.items);
}

JsonObject tutorial_opponents(Call& call, Player& player) {
  provide_tutorial_opponents(call.realm, player);
  return success();
}

/// An empty `hash` only reads. False for one that is no encoded state.
bool store_tasks(const Call& call, std::string& stored) {
  const std::string hash = call.text("hash");
  if (hash.size() > longest_task_state || !crypto::from_base64(hash)) return false;
  if (!hash.empty()) stored = hash;
  return true;
}

/// What the daily chests pay, in the order in which they are taken.
const std::vector<Resources>& daily_chests() {
  static const std::vector<Resources> chests = {{{"gold", 1000}}, {{"food", 5000}}, {{"ruby", 25}}};
  return chests;
}

/// A new day forgets the day's tasks and its chests. True when this call ended an earlier day. A day is begun once:
/// a clock set back to a day before the last one begun begins nothing, and nor does its coming back to that day.
bool begin_day(Call& call, Progress& progress) {
  const std::int64_t today = call.realm.now() / day;
  if (today <= progress.daily_tasks_day) return false;
  const std::int64_t last = std::exchange(progress.daily_tasks_day, today);
  progress.daily_tasks.clear();
  progress.daily_chests = 0;
  return last != 0;
}

// The first call of a day answers without a state, even one that sends the last day's, so that the client starts a
// fresh list.
JsonObject daily_tasks(Call& call, Player& player) {
  Progress& progress = player.progress;
  const bool new_day = begin_day(call, progress);
  std::string sent;
  if (!store_tasks(call, sent)) return refusal();
  if (!new_day && !sent.empty()) progress.daily_tasks = sent;
  return success().set("daily", JsonObject()
                                    .set("values", daily_chests())
                                    .set("hashDaily", progress.daily_tasks)
                                    .set("counter", progress.daily_chests));
}

/// The chests are paid in order, whichever the client names, and three a day at most.
JsonObject daily_chest(Call& call, Player& player) {
  Progress& progress = player.progress;
  begin_day(call, progress);
  const auto& chests = daily_chests();
  if (progress.daily_chests >= std::ssize(chests)) return refusal();
  add(player.res, chests[static_cast<std::size_t>(progress.daily_chests++)]);
  return success().set("resources", player.res);
}

JsonObject special_tasks(Call& call, Player& player) {
  if (!store_tasks(call, player.progress.special_tasks)) return refusal();
  return success().set("spectasks", JsonObject().set("hash", player.progress.special_tasks));
}

/// The run of seven gifts for signing in, one a day, which begins again after the seventh.
const std::vector<std::pair<std::string, Amount>>& week_gifts() {
  static const std::vector<std::pair<std::string, Amount>> gifts = {
      {"gold", 2000}, {"food", 5000}, {"wood", 5000}, {"2", 2}, {"ruby", 10}, {"70", 1}, {"ruby", 50}};
  return gifts;
}

struct WeekDay {
  int index = 0;  ///< Today's place in the run.
  bool taken = false;
};

/// A clock set back before the run's first day stands on that day; one set back to a day before the last gift taken
/// finds today's taken, so that no day pays twice.
WeekDay week_day(Call& call, Progress& progress) {
  const std::int64_t today = call.realm.now() / day;
  if (progress.week_start < 0) progress.week_start = today;
  const std::int64_t days = std::max<std::int64_t>(today - progress.week_start, 0);
  return {.index = static_cast<int>(days % std::ssize(week_gifts())), .taken = progress.week_taken >= today};
}

JsonObject week_status(Call& call, Player& player) {
  const WeekDay today = week_day(call, player.progress);
  JsonObject gifts;
  int index = 0;
  for (const auto& [key, amount] : week_gifts()) gifts.set(std::to_string(index++), JsonObject().set(key, amount));
  return success().set("nmb_gift", today.index).set("taken", today.taken).set("gifts", gifts);
}

JsonObject take_week_gift(Call& call, Player& player) {
  const WeekDay today = week_day(call, player.progress);
  if (today.taken) return refusal();
  const auto& [key, amount] = week_gifts()[static_cast<std::size_t>(today.index)];
  if (const auto item = parse_number(key)) {
    player.items.items[static_cast<ItemId>(*item)] += amount;
  } else {
    player.res[key] += amount;
  }
  player.progress.week_taken = call.realm.now() / day;
  return success().set("rss", player.res).set("items", player.items.items);
}

/// What each promo code gives, once to each player.
const std::map<std::string, GiftRow, std::less<>>& promo_codes() {
  static const std::map<std::string, GiftRow, std::less<>> codes = {
      {"BRISOLT", {.resources = {{"gold", 5000}, {"ruby", 50}}, .items = {{2, 3}}}},
      {"SPRING", {.resources = {{"food", 10000}}, .items = {{70, 1}, {12, 2}}}}};
  return codes;
}

constexpr int promo_used_before = 40;
constexpr int promo_unknown = 41;

JsonObject take_promo_code(Call& call, Player& player) {
  // The token in the body must be the sender's own.
  if (call.text("did") != player.account.did) return refusal();
  const auto code = promo_codes().find(call.suffix);
  if (code == promo_codes().end()) return refusal(promo_unknown);
  std::vector<std::string>& used = player.progress.promo_codes;
  if (std::ranges::count(used, call.suffix) > 0) return refusal(promo_used_before);
  used.push_back(call.suffix);
  add(player.res, code->second.resources);
  add(player.items.items, code->second.items);
  return success().set("resources", player.res).set("items", player.items.items);
}

/// The gifts that a player may claim for himself: the first castle upgrade, the levels, the tasks and the drop event.
bool is_claimable(int id) { return id == 2 || (id > 100 && id <= 419); }

/// Each gift is paid once.
JsonObject take_gift(Call& call, Player& player) {
  const int id = static_cast<int>(call.suffix_number());
  const GiftRow* gift = call.realm.reference.gifts.get(id);
  if (!is_claimable(id) || !gift || player.profile.has_claimed(id)) return refusal();
  if (drop::place_of_gift(id) && !drop::gift_reached(id, player.items.items)) return refusal();
  add(player.res, gift->resources);
  add(player.items.items, gift->items);
  player.profile.gifts.push_back(id);
  return success().set("gifts", player.profile.gifts).set("resources", player.res).set("items", player.items.items);
}

constexpr int first_spring_gift = 501;
constexpr int last_spring_gift = 503;

/// The spring event's gifts, each paid once. The last one adds a piece of equipment, whose record comes wrapped.
JsonObject take_spring_gift(Call& call, Player& player) {
  const int id = static_cast<int>(call.suffix_number());
  const GiftRow* gift = call.realm.reference.gifts.get(id);
  if (id < first_spring_gift || id > last_spring_gift || !gift || player.profile.has_claimed(id)) return refusal();
  add(player.res, gift->resources);
  add(player.items.items, gift->items);
  player.profile.gifts.push_back(id);
  JsonObject reply =
      success().set("resources", player.res).set("items", player.items.items).set("gifts", player.profile.gifts);
  const auto& things = call.realm.reference.things;
  if (id == last_spring_gift && !things.empty()) {
    player.things.list[things.begin()->first] += 1;
    reply.set("thing", JsonObject().set("thing", player.things));
  }
  return reply;
}

}  // namespace

void add_progress_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.get_tutorial, tutorial);
  routes.on(cgi.users.set_tutorial, set_tutorial);
  routes.on(cgi.resp_nps, tutorial_opponents);
  routes.on(cgi.tasks.get_hash_daily, daily_tasks);
  routes.on(cgi.tasks.get_hash_special, special_tasks);
  routes.on(cgi.tasks.get_gift_daily, daily_chest);
  routes.on(cgi.gift.get_gift_user, take_gift);
  routes.on(cgi.gift.get_spring_user, take_spring_gift);
  routes.on(cgi.gift.get_weekgift_status, week_status);
  routes.on(cgi.gift.get_weekgift_get, take_week_gift);
  routes.on(cgi.promocode.set_promocode, take_promo_code);
  routes.on(cgi.gift.get_gift_list, [](Call&, Player& player) { return success().set("gifts", player.profile.gifts); });
}

}  // namespace brisolt::server
