#include "core/state/dialogs.h"
#include "engine/base/crypto.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

constexpr std::size_t longest_feedback = 16 << 10;
constexpr std::size_t most_feedback = 200;

JsonObject feedback(Call& call, Player& player) {
  Feedback note{player.id, call.text("name"), call.text("mail"), call.text("message")};
  if (note.message.empty() || note.name.size() + note.mail.size() + note.message.size() > longest_feedback)
    return refusal();
  auto& notes = call.realm.world.feedback;
  if (notes.size() >= most_feedback) notes.erase(notes.begin());
  notes.push_back(std::move(note));
  return success();
}

/// A chat message travels in base64.
constexpr std::size_t longest_chat_message = 4 << 10;

/// Takes a message for a room: the main one, or the sender's alliance. The rooms themselves are not kept yet.
JsonObject send_to_chat(Call& call, Player& player) {
  const std::string room = call.text("room");
  const std::string message = call.text("message");
  const bool may_speak = room == "main" || (room == "alliance" && player.profile.alliance != 0);
  if (!may_speak || message.empty() || message.size() > longest_chat_message || !crypto::from_base64(message)) {
    return refusal();
  }
  return success();
}

}  // namespace

void add_message_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.feedback, feedback);
  routes.on(cgi.chat.send, send_to_chat);
  // Nobody can write a mail yet.
  routes.on(cgi.mails.get_premail, [](Call&, Player&) { return success().set_all(Json::parse(to_json(Dialogs{}))); });
  routes.on(cgi.mails.get_number, [](Call&, Player&) { return success().set("nmb", 0); });
}

}  // namespace brisolt::server
