/*
 * Answers requests about a player's own holdings, bonuses and VIP state, stores and serves profile
 * photos, and pays for watched videos. Photos are files in a folder under the realm's data
 * directory, and the player's record keeps just the file name, which links set_photo() to
 * get_photos(). Most of the other routes are small lambdas that wrap one value in a reply.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "server/durations.h"
#include "server/handlers/handlers.h"
#include "server/players/holdings.h"
#include "server/players/vip.h"
#include "server/tables/item_ids.h"
#include "server/world/throne.h"

namespace brisolt::server {
namespace {

// 512 << 10 is 524288 bytes, compared with the photo after decoding, not with its longer base64
// text.
constexpr std::size_t largest_photo = 512 << 10;
constexpr int photo_too_large = 51;
constexpr std::size_t most_photos_per_reply = 10;

std::filesystem::path photo_folder(const Realm& realm) { return realm.options.data_dir / "avatars"; }

JsonObject set_photo(Call& call, Player& player) {
  // Plain base64, which the form has carried like any other value.
  const auto photo = crypto::from_base64(call.text("avatar"));
  // The potion is only counted here. It is taken at the end, once the photo is on disk.
  if (!photo || photo->empty() || player.items.items.of(item::potion_avatar) < 1) return refusal();
  if (photo->size() > largest_photo) return refusal(photo_too_large);

  // Clients keep photos by name, so each new one needs a new name.
  const std::string name = fmt::format("{}_{}.jpg", player.id, call.realm.world.new_id());
  const std::filesystem::path folder = photo_folder(call.realm);
  // An error in creating the folder is not examined, because the write that follows then fails and
  // leads to the refusal.
  std::error_code shows_in_the_write;
  std::filesystem::create_directories(folder, shows_in_the_write);
  // The order matters: || stops at a failed write, so the player keeps his potion. The avatar name
  // changes after both steps have succeeded, so a refusal leaves the old photo in use.
  if (!files::replace(folder / name, *photo) || !take_item(player, item::potion_avatar)) return refusal();
  player.avatar = name;
  return success().set("u_ava", name).set("items", player.items);
}

JsonObject get_photos(Call& call, Player&) {
  std::vector<JsonObject> photos;
  std::istringstream ids(call.text("str_ids"));
  // Ids come joined by underscores, as in "12_7". The count is tested before the next id is read,
  // so reading stops at ten photos. Ids without a photo are skipped and use up none of the ten.
  for (std::string id; photos.size() < most_photos_per_reply && std::getline(ids, id, '_');) {
    // Text that is no number is looked up as id 0.
    const Player* owner = call.realm.world.players.get(static_cast<Id>(parse_number(id).value_or(0)));
    if (!owner || owner->avatar.empty()) continue;
    if (const auto photo = files::read(photo_folder(call.realm) / owner->avatar)) {
      photos.push_back(JsonObject().set("name", owner->avatar).set("body", crypto::to_base64(*photo)));
    }
  }
  return success().set("avatars", photos);
}

/// The running bonuses and what the worn things give, which lasts while they are worn.
Bonuses bonuses_of(const Realm& realm, const Player& player) {
  // A worn thing's bonus has no end of its own, so it is given one a year ahead. It is worked out
  // anew on each request and so does not run down.
  constexpr Millis while_worn = 365 * day;
  // A copy: the bonuses of things and titles go into the reply and are not stored with the player.
  Bonuses all = player.bonus;
  for (const auto& [slot, thing] : player.things.slots) {
    const ThingRow* row = thing ? realm.reference.things.get(thing) : nullptr;
    // The slot is part of the name, so two things with the same bonusStr keep separate entries:
    // one in slot 3 ends in "_thing3".
    if (row)
      all[fmt::format("{}_thing{}", row->bonusStr, slot)] = {.key = realm.now() + while_worn, .value = row->bonus};
  }
  for (auto& [name, effect] : title_effects(realm, player)) all[name] = effect;
  return all;
}

/// Rubies for a watched video, once in half an hour, as the client counts it.
JsonObject reward_video(Call& call, Player& player) {
  constexpr Amount rubies = 5;
  constexpr Millis wait = 30 * minute;
  const Millis now = call.realm.now();
  // A reward at 10:00 sets the next to 10:30. A request at exactly 10:30 is paid, as only an
  // earlier one is refused.
  if (now < player.next_ads_reward) return refusal();
  player.res["ruby"] += rubies;
  player.next_ads_reward = now + wait;
  return success().set("resources", player.res);
}

}  // namespace

void add_player_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.get_rss, [](Call&, Player& player) { return success().set("resources", player.res); });
  routes.on(cgi.users.power_get,
            [](Call& call, Player& player) { return success().set("power", power_of(call.realm, player)); });
  routes.on(cgi.users.get_bonuses,
            [](Call& call, Player& player) { return success().set("bonus", bonuses_of(call.realm, player)); });
  routes.on(cgi.users.skill_normalize2, [](Call&, Player& player) { return success().set("skill", player.skills); });
  routes.on(cgi.vip.get_vip_info, [](Call&, Player& player) { return success().set("vip", player.vip); });
  routes.on(cgi.vip.get_vip_config,
            [](Call&, Player&) { return success().set("config", vip_grants()).set("lvl_map", vip_thresholds()); });
  routes.on(cgi.avatars.set, set_photo);
  routes.on(cgi.avatars.get, get_photos);
  routes.on(cgi.users.get_ruby_ads, reward_video);
}

}  // namespace brisolt::server
