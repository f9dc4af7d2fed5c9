#include "account/rules/session_start.h"

namespace brisolt {
namespace {

/// A table that is there but is no table would sign the player into an empty town.
bool is_table_or_absent(const Json& value) { return !value || value.is_object() || value.is_list(); }

}  // namespace

void Credentials::store_in(Config& config) const {
  config.sign_mode = mode;
  config.login = login;
  config.password = password;
}

std::optional<Config> state_after_sign_in(const Config& before, const Reply& reply, const Credentials& credentials) {
  const auto did = reply.value<std::string>("did");
  if (!reply.succeeded() || did.empty() || !reply.json["user"]["profile"].is_object()) return std::nullopt;
  if (!is_table_or_absent(reply.json["buildings"]) || !is_table_or_absent(reply.json["resources"])) return std::nullopt;

  const auto user = reply.value<UserInfo>("user");
  const bool same_account = user.id == before.user_info.id && user.username == before.user_info.username;
  Config state = same_account ? before : Config{};

  credentials.store_in(state);
  state.did = did;
  state.user_info = user;
  state.res = reply.value<Resources>("resources");
  state.buildings = reply.value<Buildings>("buildings");
  state.slots = reply.json["slots"];
  state.units = reply.value<UnitCounts>("units");
  state.items = reply.value<Items>("items");
  state.things = reply.value<Things>("things");
  state.avatar = reply.value<std::string>("u_ava");
  reply.read("achievements", state.achievements);
  state.skills = {};  // Loading fills these two.
  state.bonus = {};
  if (user.profile.alliance == 0) state.alliance = {};
  return state;
}

}  // namespace brisolt
