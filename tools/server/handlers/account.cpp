#include "account/rules/credential.h"
#include "engine/base/crypto.h"
#include "engine/base/utf8.h"
#include "server/handlers/handlers.h"
#include "server/handlers/profile_tables.h"
#include "server/net/loopback.h"
#include "server/players/new_player.h"

namespace brisolt::server {
namespace {

// The `error` of a refusal. The two registrations number theirs differently.
constexpr int wrong_password = 2;
constexpr int login_taken = 1;
constexpr int email_taken = 2;
constexpr int google_known = 3;
constexpr int google_unknown = 4;
constexpr int unusable = 5;

constexpr std::size_t longest_text = 254;
constexpr std::size_t salt_bytes = 16;
/// Few: every test signs in, and the file lies on the player's own machine.
constexpr int password_rounds = 2000;

bool is_usable(std::string_view text) {
  return !text.empty() && text.size() <= longest_text && !utf8::has_control(text);
}

/// A name is saved as JSON, which would alter bytes that are not UTF-8.
bool is_usable_name(std::string_view name) { return is_usable(name) && utf8::encode(utf8::decode(name)) == name; }

std::string hash_of(std::string_view password, const Account& account) {
  return crypto::to_hex(crypto::hash_password(password, account.salt, password_rounds));
}

JsonObject session(const Realm& realm, const Player& player) {
  const Account& account = player.account;
  const UserInfo user{.id = player.id,
                      .username = account.login.empty() ? account.google_mail : account.login,
                      .profile = player.profile};
  Table<int, Id> slots;
  for (const auto& [id, building] : player.buildings) slots[building.slot] = id;

  JsonObject reply = success();
  reply.set("did", account.did).set("timestamp", realm.now_seconds()).set("user", user);
  reply.set("resources", player.res).set("buildings", player.buildings).set("slots", slots).set("units", player.units);
  reply.set("items", player.items).set("things", player.things).set("bonus", player.bonus);
  if (!player.avatar.empty()) reply.set("u_ava", player.avatar);
  reply.set("achievements", tournament_names());
  return reply;
}

/// The salt and the hash for the account that a registration makes, worked out before the world is locked.
void salt_password(const Form& form, std::map<std::string, std::string, std::less<>>& early) {
  const auto password = form.find("password");
  if (password == form.end() || !is_usable(password->second)) return;
  Account account{.salt = crypto::to_hex(crypto::random_bytes(salt_bytes))};
  early["password_hash"] = hash_of(password->second, account);
  early["salt"] = std::move(account.salt);
}

/// Null when the login or the password is unusable.
Player* create_with_password(Call& call) {
  const auto salt = call.early.find("salt"), hash = call.early.find("password_hash");
  if (!is_usable_name(call.text("login")) || salt == call.early.end() || hash == call.early.end()) return nullptr;
  Player& player = create_account(call.realm);
  call.realm.world.set_account(player, &Account::login, call.text("login"));
  player.account.salt = salt->second;
  player.account.password_hash = hash->second;
  return &player;
}

/// Accounts are made by the registrations alone. A login that no account has is refused as a wrong password is, so
/// that a mistyped one opens no empty town, and the answer tells nobody which logins exist.
JsonObject login(Call& call) {
  const Player* known = call.realm.world.find_account(&Account::login, call.text("login"));
  if (!known || hash_of(call.text("password"), known->account) != known->account.password_hash) {
    return refusal(wrong_password);
  }
  return session(call.realm, *known);
}

JsonObject register_user(Call& call) {
  World& world = call.realm.world;
  const std::string email = call.text("email");
  if (world.find_account(&Account::login, call.text("login"))) return refusal(login_taken);
  if (world.find_account(&Account::email, email)) return refusal(email_taken);
  Player* player = email.empty() || is_usable_name(email) ? create_with_password(call) : nullptr;
  if (!player) return refusal(unusable);
  world.set_account(*player, &Account::email, email);
  // The registration form reads the bare counts.
  return session(call.realm, *player).set("items", player->items.items);
}

std::optional<std::string> google_mail(const Call& call) {
  const auto mail = credential::open(call.realm.options.settings, call.text("login"));
  return mail && is_usable_name(*mail) ? mail : std::nullopt;
}

JsonObject login_google(Call& call) {
  const auto mail = google_mail(call);
  if (!mail) return refusal(unusable);
  const Player* player = call.realm.world.find_account(&Account::google_mail, *mail);
  return player ? session(call.realm, *player) : refusal(google_unknown);
}

JsonObject reg_google(Call& call) {
  const auto mail = google_mail(call);
  if (!mail) return refusal(unusable);
  if (call.realm.world.find_account(&Account::google_mail, *mail)) return refusal(google_known);
  Player& player = create_account(call.realm);
  call.realm.world.set_account(player, &Account::google_mail, *mail);
  return session(call.realm, player);
}

JsonObject check_bind(Call& call, Player&) {
  const Player* bound = call.realm.world.find_account(&Account::google_mail, call.text("mail"));
  return bound ? success().set("name", bound->profile.nickName).set("level", bound->profile.level) : success();
}

/// The player has been warned that an earlier account loses the address.
JsonObject bind_google(Call& call, Player& player) {
  const auto mail = google_mail(call);
  if (!mail) return refusal(unusable);
  World& world = call.realm.world;
  if (Player* earlier = world.find_account(&Account::google_mail, *mail))
    world.set_account(*earlier, &Account::google_mail, "");
  world.set_account(player, &Account::google_mail, *mail);
  return success();
}

}  // namespace

void add_account_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.open(cgi.server, [](Call&) { return success().set("servers", std::vector<std::string>{loopback}); });
  routes.open(cgi.timestamp, [](Call& call) { return success().set("timestamp", call.realm.now()); });
  routes.open(cgi.login, login);
  routes.open(cgi.user, register_user, salt_password);
  routes.open(cgi.login_google, login_google);
  routes.open(cgi.reg_google, reg_google);
  routes.on(cgi.check_bind, check_bind);
  routes.on(cgi.bind_google, bind_google);
}

}  // namespace brisolt::server
