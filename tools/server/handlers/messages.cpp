/*
 * Takes in player feedback and serves two kinds of mail: what players write to each other, and
 * reward mails that carry resources. A handler reads its arguments from the Call, checks them,
 * changes the world and answers with success() or refusal(). Dialogs are not stored as such: they
 * are gathered on request from the one list world.mails, where two flags record which side has
 * deleted a mail. Reward mails live in world.system_mails, and both ways of claiming them go
 * through pay(), whose taken flag keeps a mail from paying twice. add_message_handlers() binds the
 * handlers to their routes.
 */
#include <algorithm>
#include <map>

#include "core/state/dialogs.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

// Counted in bytes over name, mail and message together: 16 << 10 is 16384.
constexpr std::size_t longest_feedback = 16 << 10;
constexpr std::size_t most_feedback = 200;

// Keeps the newest notes. With 200 already stored, the first one goes before the new one is
// appended, so the list does not grow past 200. Name and mail may be empty; an empty message is
// refused.
JsonObject feedback(Call& call, Player& player) {
  Feedback note{player.id, call.text("name"), call.text("mail"), call.text("message")};
  if (note.message.empty() || note.name.size() + note.mail.size() + note.message.size() > longest_feedback)
    return refusal();
  auto& notes = call.realm.world.feedback;
  if (notes.size() >= most_feedback) notes.erase(notes.begin());
  notes.push_back(std::move(note));
  return success();
}

constexpr std::size_t longest_mail = 4 << 10;  ///< 1000 characters of up to four bytes.

// The direction of the mail does not matter, so one test covers both halves of a dialog.
bool between(const Mail& mail, Id one, Id other) {
  return (mail.from == one && mail.to == other) || (mail.from == other && mail.to == one);
}

/// The columns of the dialog list, each keyed by the partner's id.
JsonObject dialog_list(const World& world, const Player& player) {
  Dialogs dialogs;
  for (const Mail& mail : world.mails) {
    if (!mail.is_kept_by(player.id)) continue;
    const Id partner = mail.from == player.id ? mail.to : mail.from;
    const auto other = world.players.find(partner);
    // A partner without a player record has no nickname or skin to show, so the mail is left out
    // of the list.
    if (other == world.players.end()) continue;
    // Adding 0 still creates the partner's entry, so a dialog with nothing unread appears in this
    // column too. Two unread mails received and one sent give 2.
    dialogs.unread[partner] += mail.to == player.id && !mail.read ? 1 : 0;
    // This and the next two columns are overwritten by each later mail of the dialog, so they end
    // up describing the last one in the order of world.mails.
    dialogs.time[partner] = mail.time;
    dialogs.mails[partner] = mail.text;
    dialogs.who[partner] = mail.from;
    dialogs.nickname[partner] = other->second.profile.nickName;
    dialogs.skin[partner] = other->second.profile.skin;
    const std::string& alias = world.alliance_of(partner).alias;
    // "0" stands for a partner without an alliance alias.
    dialogs.alias[partner] = alias.empty() ? "0" : alias;
    if (!other->second.avatar.empty()) dialogs.avatars[partner] = other->second.avatar;
  }
  return success().set_all(Json::parse(to_json(dialogs)));
}

/// The whole dialog with a partner, keyed by second.
JsonObject dialog_with(const World& world, const Player& player, Id partner) {
  // The second is the key, so two mails of one dialog with the same time would leave only the
  // later one here. send_mail() gives them different seconds for this reason.
  std::map<Seconds, std::string> texts;
  std::map<Seconds, Id> who;
  for (const Mail& mail : world.mails) {
    if (!between(mail, player.id, partner) || !mail.is_kept_by(player.id)) continue;
    texts[mail.time] = mail.text;
    who[mail.time] = mail.from;
  }
  JsonObject reply = success().set("mails", texts).set("who", who);
  // The dialog is returned even if the partner is no longer among the players; only the avatar is
  // then missing.
  if (const auto other = world.players.find(partner); other != world.players.end() && !other->second.avatar.empty()) {
    reply.set("avatar", other->second.avatar);
  }
  return reply;
}

// Opening a dialog is what marks its mails as read. Just those sent to this player change; his own
// stay unread until the partner opens the dialog.
JsonObject get_dialog(Call& call, Player& player) {
  const Id partner = call.number("ido");
  call.realm.world.mails.change_if(
      [&](const Mail& mail) { return mail.from == partner && mail.to == player.id && !mail.read; },
      [](Mail& mail) { mail.read = true; });
  return dialog_with(call.realm.world, player, partner);
}

JsonObject send_mail(Call& call, Player& player) {
  const Id partner = call.number("ido");
  const std::string text = call.text("text");
  World& world = call.realm.world;
  const auto other = world.players.find(partner);
  // The length is in bytes, not characters. Writing to oneself, to an unknown id or to a bot is
  // refused before anything is stored.
  if (text.empty() || text.size() > longest_mail || partner == player.id || other == world.players.end() ||
      other->second.is_bot()) {
    return refusal();
  }
  // One message a second in a dialog: a second that is taken passes to the next.
  Seconds time = call.realm.now() / 1000;
  // The result is later than every mail of this dialog, in whatever order they are stored, even if
  // the clock was set back. With mails at 100 and 101 and a clock at 100, time goes to 101 and
  // then 102. Mails that one side has deleted count as well, because the other side may still see
  // them.
  for (const Mail& mail : world.mails) {
    if (between(mail, player.id, partner) && mail.time >= time) time = mail.time + 1;
  }
  world.add_mail({.from = player.id, .to = partner, .time = time, .text = text});
  // The notice tells the partner who wrote but does not carry the text.
  call.realm.push(partner, "newmail",
                  JsonObject().set("success", 1).set("id", player.id).set("name", player.profile.nickName));
  return dialog_with(world, player, partner);
}

/// Ends the dialog for the player alone: the partner keeps it until deleting it too.
JsonObject delete_dialog(Call& call, Player& player) {
  const Id partner = call.number("ido");
  World& world = call.realm.world;
  // The sender's or the receiver's flag is set, depending on which side of this mail the player is
  // on. Mails he has already deleted are passed over.
  world.change_mails(
      [&](const Mail& mail) { return between(mail, player.id, partner) && mail.is_kept_by(player.id); },
      [&](Mail& mail) { (mail.from == player.id ? mail.deleted_by_sender : mail.deleted_by_receiver) = true; });
  // This has to follow the marking, since the player's flag may be the second one. A mail that the
  // partner still keeps has one flag and stays.
  world.mails.erase_if([](const Mail& mail) { return mail.deleted_by_sender && mail.deleted_by_receiver; });
  return dialog_list(call.realm.world, player);
}

// Returns copies, taken mails included; callers that care look at the taken flag.
std::vector<RewardMail> reward_mails_of(const World& world, Id player) {
  std::vector<RewardMail> mails;
  for (const SystemMail& held : world.system_mails) {
    if (held.to == player) mails.push_back(held.mail);
  }
  return mails;
}

JsonObject reward_list(const World& world, const Player& player) {
  const std::string mails = to_json(reward_mails_of(world, player.id));
  return success().set_all(Json::parse(R"({"sysmails":{"mails":)" + mails + "}}"));
}

/// Pays what the mail carries into the stock, once.
bool pay(SystemMail& held, Player& player) {
  // The check of the receiver matters to get_reward(), which looks an id up among the mails of all
  // players.
  if (held.mail.taken || held.to != player.id) return false;
  // Gold and ruby are the resources paid here, and an amount that is absent, zero or negative adds
  // nothing.
  for (const char* resource : {"gold", "ruby"}) {
    if (const auto amount = held.mail.rss_map.get(resource); amount && *amount > 0) player.res[resource] += *amount;
  }
  held.mail.taken = true;
  return true;
}

JsonObject get_reward(Call& call, Player& player) {
  const std::int64_t id = call.number("ido");
  auto& mails = call.realm.world.system_mails;
  const auto held = std::ranges::find(mails, id, [](const SystemMail& mail) { return mail.mail.id; });
  if (held == mails.end()) return refusal();
  // pay() has to change the stored mail, so the position found is turned into an index and the
  // mail is fetched through at(). A mail already taken, or held for someone else, ends in a
  // refusal.
  return pay(mails.at(static_cast<std::size_t>(held - mails.begin())), player) ? success() : refusal();
}

JsonObject get_reward_all(Call& call, Player& player) {
  // The condition already picks the player's untaken mails, so the result of pay() needs no check.
  // The reply is built afterwards and shows them as taken.
  call.realm.world.system_mails.change_if(
      [&](const SystemMail& held) { return held.to == player.id && !held.mail.taken; },
      [&](SystemMail& held) { pay(held, player); });
  return reward_list(call.realm.world, player)
      .set("resources", player.res)
      .set("items", player.items.items)
      .set("artifact", player.items.artifact);
}

JsonObject untaken_rewards(const World& world, const Player& player) {
  int count = 0;
  for (const RewardMail& mail : reward_mails_of(world, player.id)) count += mail.taken ? 0 : 1;
  return success().set("nmb", count);
}

}  // namespace

void add_message_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.feedback, feedback);
  routes.on(cgi.mails.get_premail, [](Call& call, Player& player) { return dialog_list(call.realm.world, player); });
  routes.on(cgi.mails.get_dialog, get_dialog);
  routes.on(cgi.mails.send_mail, send_mail);
  routes.on(cgi.mails.delete_, delete_dialog);
  routes.on(cgi.mails.get_number, [](Call& call, Player& player) { return untaken_rewards(call.realm.world, player); });
  routes.on(cgi.mails.get_mails, [](Call& call, Player& player) { return reward_list(call.realm.world, player); });
  routes.on(cgi.mails.get_reward, get_reward);
  routes.on(cgi.mails.get_reward_all, get_reward_all);
  // Only what has been taken goes; a mail that still pays stays.
  routes.on(cgi.mails.delete_reward, [](Call& call, Player& player) {
    call.realm.world.system_mails.erase_if(
        [&](const SystemMail& held) { return held.to == player.id && held.mail.taken; });
    return reward_list(call.realm.world, player);
  });
}

}  // namespace brisolt::server
