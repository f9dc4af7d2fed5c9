#include "engine/base/crypto.h"
#include "server/handlers/handlers.h"
#include "server/tables/item_ids.h"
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

JsonObject set_tutorial(Call& call, Player& player) {
  const std::string& digits = call.suffix;
  if (digits.empty() || digits.size() > longest_tutorial || digits.find_first_not_of("0123456789") != std::string::npos)
    return refusal();
  player.progress.tutorial = digits;
  return tutorial(call, player);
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

JsonObject daily_tasks(Call& call, Player& player) {
  Progress& progress = player.progress;
  const std::int64_t today = call.realm.now() / day;
  if (std::exchange(progress.daily_tasks_day, today) != today) progress.daily_tasks.clear();
  if (!store_tasks(call, progress.daily_tasks)) return refusal();

  const std::vector<GiftRow> chests = {{.resources = {{"gold", 1000}}, .items = {{item::boost_b5, 2}}},
                                       {.resources = {{"gold", 2500}}, .items = {{item::potion_heal_s, 2}}},
                                       {.resources = {{"ruby", 25}}, .items = {{item::chest_1, 1}}}};
  return success().set("daily",
                       JsonObject().set("values", chests).set("hashDaily", progress.daily_tasks).set("counter", 0));
}

JsonObject special_tasks(Call& call, Player& player) {
  if (!store_tasks(call, player.progress.special_tasks)) return refusal();
  return success().set("spectasks", JsonObject().set("hash", player.progress.special_tasks));
}

}  // namespace

void add_progress_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.get_tutorial, tutorial);
  routes.on(cgi.users.set_tutorial, set_tutorial);
  routes.on(cgi.resp_nps, tutorial_opponents);
  routes.on(cgi.tasks.get_hash_daily, daily_tasks);
  routes.on(cgi.tasks.get_hash_special, special_tasks);
  routes.on(cgi.gift.get_gift_list, [](Call&, Player& player) { return success().set("gifts", player.profile.gifts); });
}

}  // namespace brisolt::server
